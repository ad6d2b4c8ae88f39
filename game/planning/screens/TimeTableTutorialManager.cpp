/*
 * Runs a scripted lesson on the timetable editor in step with a talk. Each cue of the talk calls
 * NextStep, which lifts the parts in question onto a highlight layer and then either resumes the
 * talk or waits for a press on one part. Listeners added at the start report presses; only the
 * awaited part puts the lifted parts back, moves on to the next target and resumes the talk. The
 * widgets must therefore exist before Start. Closing the lesson restores the widget tree and
 * stores the finished plan together with the first quest.
 */
#include "game/planning/screens/TimeTableTutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "game/planning/TimetableEditor.h"
#include "game/planning/screens/ChatBoxController.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/planning/screens/TimeTableTutorial.h"

namespace game {
namespace {

// The class codes of periods 1–6 come in the order regular (12), rest (3), activity (8).
constexpr int kRegularCount = 12;
// Used with kRegularCount to cut ranges out of the code list, so these counts must follow any
// change to that list.
constexpr int kActivityCount = 8;
// The cells the lesson points at (periods 2, 3 and 7) and the tabs the player presses at its end.
constexpr int kSecondPeriod = 1;
constexpr int kThirdPeriod = 2;
constexpr int kSeventhPeriod = 6;
constexpr int kActivityTab = 1;
constexpr int kRestTab = 2;
constexpr int kTargetPlanCell2 = 2;
constexpr int kTargetPreview = 1;
constexpr int kTargetAfterRest = 4;
constexpr int kTargetSeventhPeriod = 6;
constexpr int kArrowBobPixels = 14;
constexpr float kArrowFrameSeconds = 1.0f / 30;

}  // namespace

void TimeTableTutorialManager::Start() {
  // The lesson listens to its parts beside the editor's own handlers, which still do the editing.
  const auto listen = [](engine::Node* node, std::function<void()> handler) {
    // A part that was not built is passed over here; a step that needs it finds out in Await.
    if (node == nullptr) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->AddListener(std::move(handler));
  };
  if (editor != nullptr) {
    for (int period = 0; period < TimeTableController::kCellCount; ++period) {
      if (ClassPanelItemSetting* cell = editor->timeTableitems[period])
        listen(&cell->GetNode(), [this, period] { ClassObjectClicked(period); });
    }
  }
  for (const std::string& code : TimetableEditor::InitialRegularCodes()) {
    // Rest buttons need two quick presses to move the lesson on, so they report to a check of
    // their own instead of the single-press handler.
    if (std::find(kRestCodes.begin(), kRestCodes.end(), code) != kRestCodes.end()) {
      listen(view.ClassButton(code), [this] { RestDobleClickCheck(); });
    } else {
      listen(view.ClassButton(code), [this, code] { ClassItemOnClick(code); });
    }
  }
  for (const std::string& code : TimetableEditor::InitialExtraCodes())
    listen(view.ClassButton(code, true), [this, code] { ExtraClassOnClick(code); });
  listen(view.randomFill, [this] { ClassItemOnClick("RandomFilling"); });
  const std::vector<engine::Node*> tabs = TabBoxes();
  for (int tab = 0; tab < static_cast<int>(tabs.size()); ++tab) listen(tabs[tab], [this, tab] { SubTabOnClick(tab); });
}

// Maps the lesson's running target number to a widget. The order follows the script, since
// PutBackTarget simply counts up; inserting an entry shifts the ones after it and the kTarget
// constants that name them.
engine::Node* TimeTableTutorialManager::Target(int index) const {
  const auto cell = [this](int period) -> engine::Node* {
    if (editor == nullptr || editor->timeTableitems[period] == nullptr) return nullptr;
    return &editor->timeTableitems[period]->GetNode();
  };
  switch (index) {
    case 0: return view.ClassButton("k1");
    case 1: return view.previewPanel;
    case 2: return cell(kSecondPeriod);
    case 3: return view.ClassButton("ni");
    case 4: return cell(kThirdPeriod);
    case 5: return view.ClassButton("re");
    case 6: return cell(kSeventhPeriod);
    case 7: return view.ClassButton("k", true);
    case 8: return view.randomFill;
    default: return nullptr;
  }
}

std::vector<engine::Node*> TimeTableTutorialManager::ClassButtons(int tab) const {
  const std::vector<std::string>& codes = TimetableEditor::InitialRegularCodes();
  const int restCount = static_cast<int>(kRestCodes.size());
  // Rests stand between the regular classes and the activities in the list. With three rests the
  // activities are entries 15 to 22 and the rests 12 to 14. The loop stops at the end of a shorter
  // list.
  const int first = tab == 0 ? 0 : tab == kActivityTab ? kRegularCount + restCount : kRegularCount;
  const int count = tab == 0 ? kRegularCount : tab == kActivityTab ? kActivityCount : restCount;
  std::vector<engine::Node*> nodes;
  for (int i = first; i < first + count && i < static_cast<int>(codes.size()); ++i)
    nodes.push_back(view.ClassButton(codes[static_cast<size_t>(i)]));
  return nodes;
}

std::vector<engine::Node*> TimeTableTutorialManager::TabBoxes() const {
  // The three class-kind tabs; the after-school tab opens by itself with periods 7 and 8.
  return {view.tabs[0], view.tabs[1], view.tabs[2]};
}

void TimeTableTutorialManager::NextStep() {
  if (lessonStep >= kStepCount) {
    engine::LogWarning("tutorial: a lesson cue after the last step is ignored");
    return;
  }
  // The step is counted before it is carried out, because resuming the talk inside the switch may
  // bring the next cue at once, and that cue must find the new number.
  const int step = lessonStep++;
  switch (step) {
    case 0:
      if (timetable != nullptr) timetable->SetActive(true);
      if (blockingPanel != nullptr) blockingPanel->SetActive(true);
      if (chatBox != nullptr) chatBox->MoveTo(ChatBoxController::Place::LessonTop);
      Resume();
      break;
    case 1:
      BringForward(ClassButtons(0));
      Resume();
      break;
    case 2:
      // This step does not resume the talk itself; the sequence does so through FinishArrowAni
      // when the arrow has finished.
      StartSequence(PlayFirstArrow());
      break;
    case 3:
    case 6:
    case 12:
    case 13:
    case 16:
      // These steps share one body because currentTarget already points at the right part: each
      // accepted press has moved it on by one.
      BringForward(Target(currentTarget));
      Await(Target(currentTarget));
      break;
    case 4:
      BringForward(Target(currentTarget));
      Resume();
      break;
    case 5:
    case 14:
      if (chatBox != nullptr) chatBox->MoveInLesson();
      PutBackTarget();
      Resume();
      break;
    case 7:
      // Puts back the activity buttons lifted by the press on period 2, so that only the one
      // button to be pressed stands in front.
      HideSubMenu();
      BringForward(Target(currentTarget));
      Await(Target(currentTarget));
      break;
    case 8:
      BringForward(Target(kTargetPreview));
      Resume();
      break;
    case 9:
      PutBackTarget();
      if (chatBox != nullptr) chatBox->MoveInLesson();
      // Overrides the count that PutBackTarget has just raised, since the preview was shown out of
      // turn. Step 12 then waits for target 4, the cell of period 3, and step 13 for target 5, the
      // button "re".
      currentTarget = kTargetAfterRest;
      Resume();
      break;
    case 10:
      // The rest buttons are shown on their own page, not over the activities the player just used.
      if (editor != nullptr) editor->GeneralPanelOpen(kRestTab);
      BringForward(ClassButtons(kRestTab));
      Resume();
      break;
    case 11:
      HideSubMenu();
      Resume();
      break;
    case 15:
      // Set outright because step 14 raised the count without a press: it stood at 6 after "re"
      // was taken and at 7 after step 14, while the cell of period 7 is target 6.
      currentTarget = kTargetSeventhPeriod;
      BringForward(Target(currentTarget));
      Await(Target(currentTarget));
      break;
    case 17:
      BringForward(Target(currentTarget));
      if (arrows[1] != nullptr && Target(currentTarget) != nullptr) {
        PlaceArrowOver(*arrows[1], *Target(currentTarget));
        arrows[1]->SetActive(true);
        StartSequence(BobArrow(1));
      }
      Await(Target(currentTarget));
      break;
    case 18:
      arrowBobbing_ = false;
      if (arrows[1] != nullptr) arrows[1]->SetActive(false);
      BringForward(TabBoxes());
      if (chatBox != nullptr) chatBox->MoveInLesson();
      Resume();
      break;
    case 19:
      PutBackAll();
      // In the last two steps this holds the number of a tab and not an index for Target; the
      // awaited node comes from TabBoxes instead.
      currentTarget = kRestTab;
      BringForward(TabBoxes()[kRestTab]);
      BringForward(view.planCard);
      Await(TabBoxes()[kRestTab]);
      break;
    case 20:
      currentTarget = 0;
      BringForward(TabBoxes()[0]);
      if (chatBox != nullptr) chatBox->MoveInLesson();
      Await(TabBoxes()[0]);
      break;
    default:
      break;
  }
}

void TimeTableTutorialManager::BringForward(engine::Node* node) {
  // Missing parts are ignored, so lists that contain null entries can be passed in whole.
  if (node == nullptr || highlightLayer == nullptr || node->Parent() == nullptr) return;
  const bool already = std::any_of(inFront_.begin(), inFront_.end(), [node](const InFront& f) { return f.node == node; });
  if (already) return;
  // A holder stands exactly where the part's parent is, so the part keeps its own rectangle (and the
  // editor, which places its selection frame by the cells' rectangles, sees nothing change).
  engine::Node& parent = *node->Parent();
  // The holder's place is the parent's screen position relative to the layer: a parent at y 780
  // and a layer at y 100 give 680.
  const engine::RectF parentRect = parent.WorldRect();
  const engine::RectF layerRect = highlightLayer->WorldRect();
  engine::Node& holder = highlightLayer->AddChild("Forward:" + node->Name());
  holder.rect = engine::RectTransform::At(parentRect.x - layerRect.x, parentRect.y - layerRect.y, parentRect.w,
                                          parentRect.h);
  // The parent and sibling index must be noted before the node moves, as they are all that
  // PutBackAll has to restore it.
  inFront_.push_back({node, &parent, node->SiblingIndex(), &holder});
  node->SetParent(holder);
}

void TimeTableTutorialManager::BringForward(const std::vector<engine::Node*>& nodes) {
  for (engine::Node* node : nodes) BringForward(node);
}

void TimeTableTutorialManager::PutBackAll() {
  // In reverse, so parts of one parent regain their places in order.
  for (auto it = inFront_.rbegin(); it != inFront_.rend(); ++it) {
    // Three neighbours lifted in turn from places 0, 1 and 2 all record index 0, because the
    // earlier ones have already left. Returned last to first, each is put in front of the one
    // before and the old order comes back. The node leaves its holder before the holder is
    // destroyed, or it would go with it.
    it->node->SetParent(*it->parent);
    it->node->SetSiblingIndex(it->siblingIndex);
    GetEngine().Destroy(*it->holder);
  }
  inFront_.clear();
}

void TimeTableTutorialManager::PutBackTarget() {
  PutBackAll();
  ++currentTarget;
}

void TimeTableTutorialManager::HideSubMenu() { PutBackAll(); }

void TimeTableTutorialManager::Await(engine::Node* node) {
  // Replaces whatever was awaited before; the lesson waits for one part at a time.
  awaited_ = node;
  if (node == nullptr) {
    engine::LogError("tutorial: a lesson step waits for a part the editor does not have; the talk goes on");
    Resume();
  }
}

bool TimeTableTutorialManager::TakeAwaited(const engine::Node* node) {
  // The null test is needed because awaited_ is null while nothing is awaited, and a button that
  // was not found would otherwise match it.
  if (node == nullptr || node != awaited_) return false;
  // Cleared before the talk resumes, since the next step may set a new awaited part during that
  // call, and clearing it afterwards would lose it.
  awaited_ = nullptr;
  PutBackTarget();
  Resume();
  return true;
}

void TimeTableTutorialManager::Resume() {
  if (resumeTalk) resumeTalk();
}

void TimeTableTutorialManager::ClassObjectClicked(int period) {
  if (editor == nullptr || editor->timeTableitems[period] == nullptr) return;
  // Comes first because accepting the press puts all lifted parts back; activities lifted before
  // it would be returned at once.
  if (!TakeAwaited(&editor->timeTableitems[period]->GetNode())) return;
  // The class kinds the talk turns to next: activities for period 2 (shown while the talk names them),
  // rests for period 3.
  if (period == kSecondPeriod) {
    editor->GeneralPanelOpen(kActivityTab);
    BringForward(ClassButtons(kActivityTab));
  } else if (period == kThirdPeriod) {
    editor->GeneralPanelOpen(kRestTab);
  }
}

void TimeTableTutorialManager::ClassItemOnClick(std::string_view code) {
  if (code == "RandomFilling") {
    // The arrow stops only when the lesson is waiting for this button; an earlier press fills the
    // plan but leaves the lesson alone.
    if (awaited_ != nullptr && awaited_ == view.randomFill) {
      arrowBobbing_ = false;
      if (arrows[1] != nullptr) arrows[1]->SetActive(false);
    }
    TakeAwaited(view.randomFill);
    return;
  }
  TakeAwaited(view.ClassButton(code));
}

void TimeTableTutorialManager::ExtraClassOnClick(std::string_view code) { TakeAwaited(view.ClassButton(code, true)); }

void TimeTableTutorialManager::RestDobleClickCheck() {
  engine::Node* rest = view.ClassButton("re");
  if (rest == nullptr || awaited_ != rest) return;
  const double now = GetEngine().Clock().UnscaledTime();
  // A negative time means that no press has been counted yet. Every press becomes the start of the
  // next pair, so a slow press followed by a quick one still succeeds. The limit is the editor's
  // own, so both agree on what a double press is, and unscaled time keeps it independent of the
  // game's speed.
  const bool doublePress = lastRestPress_ >= 0 && now - lastRestPress_ < TimetableEditor::kDoublePressSeconds;
  lastRestPress_ = now;
  if (doublePress) TakeAwaited(rest);
}

void TimeTableTutorialManager::SubTabOnClick(int tab) {
  const std::vector<engine::Node*> tabs = TabBoxes();
  if (tab < 0 || tab >= static_cast<int>(tabs.size())) return;
  TakeAwaited(tabs[static_cast<size_t>(tab)]);
}

void TimeTableTutorialManager::FinishArrowAni() {
  if (arrows[0] != nullptr) arrows[0]->SetActive(false);
  // The buttons go back without advancing currentTarget, because the arrow was only an
  // illustration and no target has been dealt with.
  HideSubMenu();
  Resume();
}

void TimeTableTutorialManager::PlaceArrowOver(engine::Node& arrow, const engine::Node& target) {
  const engine::RectF rect = target.WorldRect();
  const engine::RectF layer = arrow.Parent() != nullptr ? arrow.Parent()->WorldRect() : engine::RectF{};
  const engine::Vec2 size = arrow.rect.size;
  // Centres the arrow over the target with its lower edge on the target's top. A target at x 100
  // and 120 wide with an arrow 40 wide gives 100 + 60 - 20 = 140, less the layer's own x.
  arrow.rect = engine::RectTransform::At(rect.x + rect.w / 2 - size.x / 2 - layer.x, rect.y - size.y - layer.y,
                                         size.x, size.y);
}

engine::Sequence TimeTableTutorialManager::PlayFirstArrow() {
  engine::Node* arrow = arrows[0];
  // The arrow points at the middle level of the first subject, whose number the talk explains.
  if (arrow != nullptr) {
    if (engine::Node* level = view.ClassButton("k2")) PlaceArrowOver(*arrow, *level);
    arrow->SetActive(true);
    const float restY = arrow->rect.position.y;
    const int frames = static_cast<int>(kArrowAnimationSeconds / kArrowFrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
      // Three bobs down towards the buttons and back.
      const float phase = static_cast<float>(frame % 24) / 24.0f;
      // One bob takes 24 frames, or 0.8 seconds: the arrow is 7 pixels down at frame 6, 14 at
      // frame 12 and 7 again at frame 18.
      arrow->rect.position.y = restY + kArrowBobPixels * (phase < 0.5f ? phase * 2 : (1 - phase) * 2);
      co_await engine::Wait(kArrowFrameSeconds);
    }
    arrow->rect.position.y = restY;
  }
  // Runs even when there is no arrow, because the talk is waiting for it.
  FinishArrowAni();
}

engine::Sequence TimeTableTutorialManager::BobArrow(int index) {
  engine::Node* arrow = arrows[static_cast<size_t>(index)];
  if (arrow == nullptr) co_return;
  arrowBobbing_ = true;
  const float restY = arrow->rect.position.y;
  // Clearing the flag ends the loop at its next wake-up, up to one frame later, and the arrow then
  // returns to its resting height.
  for (int frame = 0; arrowBobbing_; ++frame) {
    const float phase = static_cast<float>(frame % 24) / 24.0f;
    arrow->rect.position.y = restY + kArrowBobPixels * (phase < 0.5f ? phase * 2 : (1 - phase) * 2);
    co_await engine::Wait(kArrowFrameSeconds);
  }
  arrow->rect.position.y = restY;
}

void TimeTableTutorialManager::CloseTimeTableTutorial(DataManager& store) {
  arrowBobbing_ = false;
  awaited_ = nullptr;
  // The lifted parts must be back under the editor before it is hidden below, or they would stay
  // on the highlight layer.
  PutBackAll();
  if (editor != nullptr) store.CurrentTimeTable = editor->currentTimetable();
  store.SaveTimeTable();
  QuestSaveData first;
  first.QuestIndex = kFirstQuestIndex;
  first.ObjectLevel = 0;
  first.questtitle = "당신만의 수업을 진행해보세요";
  first.QuestShortDesc = {"이번주는 교육지침이 없습니다"};
  first.Qtype = QuestType::Free;
  first.Queststatus = QuestStatus::Inprogress;
  first.QuestDeadLine = kNoDeadline;
  first.QuestGiver = 0;
  // Slot 0 has to exist before it is written; the other quests in a longer list stay as they are.
  if (store.CurrentQuestList.empty()) store.CurrentQuestList.resize(1);
  store.CurrentQuestList[0] = first;
  store.SaveCurrentQuestList();
  for (engine::Node* arrow : arrows) {
    if (arrow != nullptr) arrow->SetActive(false);
  }
  if (blockingPanel != nullptr) blockingPanel->SetActive(false);
  if (timetable != nullptr) timetable->SetActive(false);
}

}  // namespace game
