/*
 * Runs the timetable lesson as numbered steps, one for each NextStep call. A step moves editor
 * widgets under the highlight layer, then either resumes the talk or records one widget in
 * awaited_. Start adds listeners beside the editor's own; they lead to TakeAwaited, which ignores
 * presses on other widgets, puts the highlighted parts back, advances currentTarget and resumes
 * the talk. Steps build on the currentTarget and the highlights left by earlier ones, so their
 * order matters. CloseTimeTableTutorial stores the plan and the first quest.
 */
#include "game/planning/screens/TimeTableTutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "game/planning/TimetableEditor.h"
#include "game/planning/screens/TutorialGuide.h"

namespace game {
namespace {

// The class codes of periods 1–6 come in the order regular (12), rest (3), activity (8).
constexpr int kRegularCount = 12;
constexpr int kActivityCount = 8;
// The cells the lesson points at (periods 2, 3 and 7) and the tabs the player presses at its end.
constexpr int kSecondPeriod = 1;
constexpr int kThirdPeriod = 2;
constexpr int kSeventhPeriod = 6;
constexpr int kActivityTab = 1;
constexpr int kRestTab = 2;
// These are indices into Target(), a numbering apart from the cells above: the cell of period 3 is
// cell 2 but target 4.
constexpr int kTargetPlanCell2 = 2;
constexpr int kTargetPreview = 1;
constexpr int kTargetAfterRest = 4;
constexpr int kTargetSeventhPeriod = 6;
constexpr int kArrowBobPixels = 14;
constexpr float kArrowFrameSeconds = 1.0f / 30;

}  // namespace

// Puts a slash before each button name, so "k1" becomes "/k1", the form the header's other
// screen-wide links use.
std::array<std::string, TimeTableController::kClassButtonCount> TimeTableTutorialManager::ClassButtonPaths() {
  std::array<std::string, TimeTableController::kClassButtonCount> paths =
      TimeTableController::ClassButtonNames();
  for (std::string& path : paths) path.insert(0, "/");
  return paths;
}

// Compares node names among the linked buttons. A code without a button gives null, which listen
// and BringForward ignore and Await answers by letting the talk go on.
engine::Node* TimeTableTutorialManager::ClassButton(std::string_view code, bool extra) const {
  const std::string name = extra ? ExtraClassButtonName(code) : std::string(code);
  for (engine::Button* button : classButtons.All()) {
    if (button->GetNode().Name() == name) return &button->GetNode();
  }
  return nullptr;
}

void TimeTableTutorialManager::Start() {
  // The lesson listens to its parts beside the editor's own handlers, which still do the editing.
  const auto listen = [](engine::Node* node, std::function<void()> handler) {
    if (node == nullptr) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->AddListener(std::move(handler));
  };
  for (int period = 0; period < TimeTableController::kCellCount; ++period)
    listen(&editor->timeTableitems[static_cast<size_t>(period)].GetNode(),
           [this, period] { ClassObjectClicked(period); });
  for (const std::string& code : TimetableEditor::InitialRegularCodes()) {
    // Rest buttons get a handler that wants a double press; the other codes react to a single one.
    if (std::find(kRestCodes.begin(), kRestCodes.end(), code) != kRestCodes.end()) {
      listen(ClassButton(code), [this] { RestDobleClickCheck(); });
    } else {
      listen(ClassButton(code), [this, code] { ClassItemOnClick(code); });
    }
  }
  for (const std::string& code : TimetableEditor::InitialExtraCodes())
    listen(ClassButton(code, true), [this, code] { ExtraClassOnClick(code); });
  // Random filling shares the class buttons' handler, which tells it apart by this name.
  listen(randomFill.get(), [this] { ClassItemOnClick("RandomFilling"); });
  const std::vector<engine::Node*> boxes = TabBoxes();
  for (int tab = 0; tab < static_cast<int>(boxes.size()); ++tab)
    listen(boxes[tab], [this, tab] { SubTabOnClick(tab); });
}

// Once the random filling has been used, currentTarget stands at 9, for which this returns null;
// the last steps take their parts from TabBoxes instead.
engine::Node* TimeTableTutorialManager::Target(int index) const {
  const auto cell = [this](int period) -> engine::Node* {
    return &editor->timeTableitems[static_cast<size_t>(period)].GetNode();
  };
  switch (index) {
    case 0:
      return ClassButton("k1");
    case 1:
      return previewPanel.get();
    case 2:
      return cell(kSecondPeriod);
    case 3:
      return ClassButton("ni");
    case 4:
      return cell(kThirdPeriod);
    case 5:
      return ClassButton("re");
    case 6:
      return cell(kSeventhPeriod);
    case 7:
      return ClassButton("k", true);
    case 8:
      return randomFill.get();
    default:
      return nullptr;
  }
}

std::vector<engine::Node*> TimeTableTutorialManager::ClassButtons(int tab) const {
  const std::vector<std::string>& codes = TimetableEditor::InitialRegularCodes();
  const int restCount = static_cast<int>(kRestCodes.size());
  // The list runs regular, rest, activity: tab 0 takes indices 0–11, the rest tab 12–14 and the
  // activity tab 15–22. The loop also stops at the end of a shorter list.
  const int first = tab == 0 ? 0 : tab == kActivityTab ? kRegularCount + restCount : kRegularCount;
  const int count = tab == 0 ? kRegularCount : tab == kActivityTab ? kActivityCount : restCount;
  std::vector<engine::Node*> nodes;
  for (int i = first; i < first + count && i < static_cast<int>(codes.size()); ++i)
    nodes.push_back(ClassButton(codes[static_cast<size_t>(i)]));
  return nodes;
}

std::vector<engine::Node*> TimeTableTutorialManager::TabBoxes() const {
  return {&tabs[0], &tabs[1], &tabs[2]};
}

void TimeTableTutorialManager::NextStep() {
  if (lessonStep >= kStepCount) {
    engine::LogWarning("tutorial: a lesson cue after the last step is ignored");
    return;
  }
  const int step = lessonStep++;
  switch (step) {
    case 0:
      timetable->SetActive(true);
      blockingPanel->SetActive(true);
      chatBox->MoveTo(ChatBoxController::Place::LessonTop);
      Resume();
      break;
    case 1:
      BringForward(ClassButtons(0));
      Resume();
      break;
    case 2:
      StartSequence(PlayFirstArrow());
      break;
    // These steps wait for one target each. As the earlier steps leave it, currentTarget is 0 at
    // step 3, 2 at step 6, 4 at step 12, 5 at step 13 and 7 at step 16.
    case 3:
    case 6:
    case 12:
    case 13:
    case 16:
      BringForward(Target(currentTarget));
      Await(Target(currentTarget));
      break;
    // The preview is shown without a wait, so no press advances currentTarget; PutBackTarget in
    // step 5 moves it from 1 to 2.
    case 4:
      BringForward(Target(currentTarget));
      Resume();
      break;
    case 5:
    case 14:
      chatBox->MoveInLesson();
      PutBackTarget();
      Resume();
      break;
    case 7:
      // Clears the activity buttons that ClassObjectClicked brought forward after the cell of
      // period 2 was used.
      HideSubMenu();
      BringForward(Target(currentTarget));
      Await(Target(currentTarget));
      break;
    case 8:
      // Named by its constant because currentTarget has already gone on to 4.
      BringForward(Target(kTargetPreview));
      Resume();
      break;
    case 9:
      PutBackTarget();
      chatBox->MoveInLesson();
      // PutBackTarget has just counted from 4 to 5 for a preview that was no new target, so the
      // index returns to the cell of period 3.
      currentTarget = kTargetAfterRest;
      Resume();
      break;
    case 10:
      // The rest buttons are shown on their own page, not over the activities the player just used.
      editor->GeneralPanelOpen(kRestTab);
      BringForward(ClassButtons(kRestTab));
      Resume();
      break;
    case 11:
      HideSubMenu();
      Resume();
      break;
    case 15:
      // Step 14 has counted on to 7, so the index is set back to the cell of period 7.
      currentTarget = kTargetSeventhPeriod;
      BringForward(Target(currentTarget));
      Await(Target(currentTarget));
      break;
    case 17:
      BringForward(Target(currentTarget));
      if (Target(currentTarget) != nullptr) {
        // The arrow is placed before BobArrow starts, since that sequence takes the height it
        // finds as the resting height.
        PlaceArrowOver(arrows[1], *Target(currentTarget));
        arrows[1].SetActive(true);
        StartSequence(BobArrow(1));
      }
      Await(Target(currentTarget));
      break;
    case 18:
      arrowBobbing_ = false;
      arrows[1].SetActive(false);
      BringForward(TabBoxes());
      chatBox->MoveInLesson();
      Resume();
      break;
    case 19:
      // Step 18 brought the three tabs forward together; they go back so that just the rest tab
      // and the plan card stand out.
      PutBackAll();
      // From here on currentTarget holds a tab number, not an index into Target().
      currentTarget = kRestTab;
      BringForward(TabBoxes()[kRestTab]);
      BringForward(planCard.get());
      Await(TabBoxes()[kRestTab]);
      break;
    case 20:
      currentTarget = 0;
      BringForward(TabBoxes()[0]);
      chatBox->MoveInLesson();
      Await(TabBoxes()[0]);
      break;
    default:
      break;
  }
}

void TimeTableTutorialManager::BringForward(engine::Node* node) {
  if (node == nullptr || node->Parent() == nullptr) return;
  const bool already =
      std::any_of(inFront_.begin(), inFront_.end(), [node](const InFront& f) { return f.node == node; });
  if (already) return;
  // A holder stands exactly where the part's parent is, so the part keeps its own rectangle (and the
  // editor, which places its selection frame by the cells' rectangles, sees nothing change).
  engine::Node& parent = *node->Parent();
  const engine::RectF parentRect = parent.WorldRect();
  const engine::RectF layerRect = highlightLayer->WorldRect();
  engine::Node& holder = highlightLayer->AddChild("Forward:" + node->Name());
  // World positions become positions inside the layer: a parent at x 120 under a layer starting at
  // x 20 gets a holder at x 100.
  holder.rect = engine::RectTransform::At(parentRect.x - layerRect.x, parentRect.y - layerRect.y,
                                          parentRect.w, parentRect.h);
  // The sibling index has to be read before SetParent takes the part out of its old parent.
  inFront_.push_back({node, &parent, node->SiblingIndex(), &holder});
  node->SetParent(holder);
}

void TimeTableTutorialManager::BringForward(const std::vector<engine::Node*>& nodes) {
  for (engine::Node* node : nodes) BringForward(node);
}

void TimeTableTutorialManager::PutBackAll() {
  // In reverse, so parts of one parent regain their places in order.
  for (auto it = inFront_.rbegin(); it != inFront_.rend(); ++it) {
    // Two neighbours at places 0 and 1 are both recorded with index 0, because the first has left
    // when the second is read. The second returns to 0, then the first to 0 ahead of it, which
    // restores the order.
    it->node->SetParent(*it->parent);
    it->node->SetSiblingIndex(it->siblingIndex);
    // The part has left the holder by now, so it does not go down with it.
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
  awaited_ = node;
  // A part that does not exist can't be pressed, so waiting for it would stop the lesson for good.
  if (node == nullptr) {
    engine::LogError("tutorial: a lesson step waits for a part the editor does not have; the talk goes on");
    Resume();
  }
}

bool TimeTableTutorialManager::TakeAwaited(const engine::Node* node) {
  if (node == nullptr || node != awaited_) return false;
  // Cleared at once, so a further press on the same part does nothing until a step awaits it
  // again.
  awaited_ = nullptr;
  PutBackTarget();
  Resume();
  return true;
}

void TimeTableTutorialManager::Resume() { guide->ResumeTalkLater(); }

void TimeTableTutorialManager::ClassObjectClicked(int period) {
  // TakeAwaited puts back whatever is in front, so it must run before the next buttons are brought
  // forward; the other way round they would vanish from the front at once.
  if (!TakeAwaited(&editor->timeTableitems[static_cast<size_t>(period)].GetNode())) return;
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
    // Checked before TakeAwaited, which clears awaited_. A random filling pressed at another time
    // leaves the arrow alone.
    if (awaited_ != nullptr && awaited_ == randomFill.get()) {
      arrowBobbing_ = false;
      arrows[1].SetActive(false);
    }
    TakeAwaited(randomFill.get());
    return;
  }
  TakeAwaited(ClassButton(code));
}

void TimeTableTutorialManager::ExtraClassOnClick(std::string_view code) {
  TakeAwaited(ClassButton(code, true));
}

void TimeTableTutorialManager::RestDobleClickCheck() {
  engine::Node* rest = ClassButton("re");
  // Presses made before the lesson waits for the rest button are not timed, so they can't form
  // half of a double press.
  if (rest == nullptr || awaited_ != rest) return;
  const double now = GetEngine().Clock().UnscaledTime();
  // The first press finds -1 and just leaves its time; the next counts if it follows within
  // kDoublePressSeconds. A slower one becomes the first press of a new pair.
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
  arrows[0].SetActive(false);
  // The regular class buttons of step 1 stay in front while the arrow plays and return to their
  // places here.
  HideSubMenu();
  Resume();
}

void TimeTableTutorialManager::PlaceArrowOver(engine::Node& arrow, const engine::Node& target) {
  const engine::RectF rect = target.WorldRect();
  const engine::RectF layer = arrow.Parent() != nullptr ? arrow.Parent()->WorldRect() : engine::RectF{};
  const engine::Vec2 size = arrow.rect.size;
  // Centres the arrow above the target with its lower edge on the target's top. With the layer at
  // 0, a target at x 100, y 300, 80 wide, and an arrow 40 by 50, the arrow lands at x 120, y 250.
  arrow.rect = engine::RectTransform::At(rect.x + rect.w / 2 - size.x / 2 - layer.x,
                                         rect.y - size.y - layer.y, size.x, size.y);
}

engine::Sequence TimeTableTutorialManager::PlayFirstArrow() {
  engine::Node& arrow = arrows[0];
  // The arrow points at the middle level of the first subject, whose number the talk explains.
  if (engine::Node* level = ClassButton("k2")) PlaceArrowOver(arrow, *level);
  arrow.SetActive(true);
  const float restY = arrow.rect.position.y;
  // 2.4 seconds at 30 frames a second make 72 frames, three rounds of 24.
  const int frames = static_cast<int>(kArrowAnimationSeconds / kArrowFrameSeconds);
  for (int frame = 0; frame < frames; ++frame) {
    // Three bobs down towards the buttons and back.
    const float phase = static_cast<float>(frame % 24) / 24.0f;
    // The offset rises and falls in a straight line: 0 pixels at frame 0, 7 at frame 6, 14 at
    // frame 12 and 7 again at frame 18.
    arrow.rect.position.y = restY + kArrowBobPixels * (phase < 0.5f ? phase * 2 : (1 - phase) * 2);
    co_await engine::Wait(kArrowFrameSeconds);
  }
  arrow.rect.position.y = restY;
  FinishArrowAni();
}

// Bobs until another method clears arrowBobbing_, then sets the arrow back to its starting height
// when the current wait ends.
engine::Sequence TimeTableTutorialManager::BobArrow(int index) {
  engine::Node& arrow = arrows[static_cast<size_t>(index)];
  arrowBobbing_ = true;
  const float restY = arrow.rect.position.y;
  for (int frame = 0; arrowBobbing_; ++frame) {
    const float phase = static_cast<float>(frame % 24) / 24.0f;
    arrow.rect.position.y = restY + kArrowBobPixels * (phase < 0.5f ? phase * 2 : (1 - phase) * 2);
    co_await engine::Wait(kArrowFrameSeconds);
  }
  arrow.rect.position.y = restY;
}

void TimeTableTutorialManager::CloseTimeTableTutorial(DataManager& store) {
  arrowBobbing_ = false;
  awaited_ = nullptr;
  // Parts still in front return under the editor first; left in the highlight layer, they would
  // not be hidden with the timetable node.
  PutBackAll();
  store.CurrentTimeTable = editor->currentTimetable();
  store.SaveTimeTable();
  QuestSaveData first;
  first.QuestIndex = kFirstQuestIndex;
  first.ObjectLevel = 0;
  first.questtitle = *firstQuestTitle;
  first.QuestShortDesc = {*firstQuestLine};
  first.Qtype = QuestType::Free;
  first.Queststatus = QuestStatus::Inprogress;
  first.QuestDeadLine = kNoDeadline;
  first.QuestGiver = 0;
  // Slot 0 has to exist before it is written. Quests in later slots are kept.
  if (store.CurrentQuestList.empty()) store.CurrentQuestList.resize(1);
  store.CurrentQuestList[0] = first;
  store.SaveCurrentQuestList();
  for (engine::Node* arrow : arrows.All()) arrow->SetActive(false);
  blockingPanel->SetActive(false);
  timetable->SetActive(false);
}

}  // namespace game
