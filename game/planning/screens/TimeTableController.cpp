/*
 * Connects the timetable's buttons to the plan editor, and the editor's plan to the grid, the
 * preview panel, the store and the hub. Start opens the day, loads the stored plan into the editor
 * and applies the quest's limits before the hub makes its offer. After that a press goes to the
 * editor first, and the grid, selection frame and preview are redrawn from its new state. Edits
 * stay in the editor's copy until EditFinishOnClick puts them into the store and saves them, so
 * the two plans can differ while editing.
 */
#include "game/planning/screens/TimeTableController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/content/GameContent.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/ScreenSession.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/planning/screens/DescriptionController.h"
#include "game/planning/screens/EnterRoomManager.h"
#include "game/quests/screens/CurrentQuestSimpleShowing.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kPlanGlideSeconds = 0.25f;
// The selection frame stands this far outside the selected cell.
constexpr float kFrameMargin = 5;
// The prefix of the extra-period class buttons' names ("extra:k").
constexpr std::string_view kExtraButtonPrefix = "extra:";

}  // namespace

// The prefix keeps an after-school button's name apart from a regular button whose code reads the
// same.
std::string ExtraClassButtonName(std::string_view code) {
  return std::string(kExtraButtonPrefix) + std::string(code);
}

std::array<std::string, TimeTableController::kClassButtonCount> TimeTableController::ClassButtonNames() {
  const std::vector<std::string>& regular = TimetableEditor::InitialRegularCodes();
  const std::vector<std::string>& extra = TimetableEditor::InitialExtraCodes();
  // The regular count is checked apart from the total because it is also the index where the
  // after-school names begin. A wrong size would let the copies below run past the array or shift
  // names onto other buttons.
  if (regular.size() != static_cast<size_t>(kRegularButtonCount) ||
      regular.size() + extra.size() != static_cast<size_t>(kClassButtonCount)) {
    throw std::logic_error("the timetable editor's class buttons do not match the editor's codes");
  }
  std::array<std::string, kClassButtonCount> names;
  std::copy(regular.begin(), regular.end(), names.begin());
  std::transform(extra.begin(), extra.end(), names.begin() + kRegularButtonCount, ExtraClassButtonName);
  return names;
}

// Either component may be absent, which leaves a null pointer; later uses of the hub and the quest
// lines test for it.
void TimeTableController::Awake() {
  hub = GetNode().GetComponent<EnterRoomManager>();
  questLines = GetNode().GetComponentInChildren<CurrentQuestSimpleShowing>();
  DrawCatalogue();
  GeneralPanelOpen(0);
}

void TimeTableController::DrawCatalogue() {
  // This runs from Awake, before FindStore has filled codeasset, so it reads the catalogue
  // straight from the content service.
  const auto* content = GetEngine().Service<GameContent>();
  if (content == nullptr) return;
  const ClassCodeList& catalogue = content->classes;
  // The shipped catalogue always holds every position the rules read; a shorter one (a broken test set-up)
  // leaves the buttons undrawn rather than reading past its end.
  if (static_cast<int>(catalogue.ClassList.size()) < classpos::kCount) {
    engine::LogError("timetable editor: the class catalogue is incomplete; the class buttons are not drawn");
    return;
  }
  const std::vector<std::string>& regular = TimetableEditor::InitialRegularCodes();
  const std::vector<std::string>& extra = TimetableEditor::InitialExtraCodes();
  for (int i = 0; i < kClassButtonCount; ++i) {
    // Button indexes run through the regular codes and then the after-school ones, the same order
    // as ClassButtonNames, so picture and press agree on the class.
    const bool isExtra = i >= kRegularButtonCount;
    const std::string& code =
        isExtra ? extra[static_cast<size_t>(i - kRegularButtonCount)] : regular[static_cast<size_t>(i)];
    const ClassCodeItem& item =
        catalogue
            .ClassList[isExtra ? ExtraCellPosition(catalogue, code) : RegularCellPosition(catalogue, code)];
    TimetableCell cell;
    cell.background = item.ClassColor;
    cell.icon = item.IconSprite;
    cell.iconTint = kCellIconTint;
    cell.name = item.ClassName;
    ClassInputButtonList[static_cast<size_t>(i)].GetNode().GetComponent<ClassPanelItemSetting>()->Draw(cell);
  }
  // The students' names stand above the after-school columns.
  for (size_t s = 0; s < studentNames.size(); ++s) {
    studentNames[s].SetText(catalogue.ClassList[static_cast<size_t>(classpos::kFirstStudent) + s].ClassName);
  }
}

void TimeTableController::ClassInputButtonOnClick(int index) {
  const std::array<std::string, kClassButtonCount> names = ClassButtonNames();
  // The view points into the local array, which therefore has to live until the handler returns.
  std::string_view name = names[static_cast<size_t>(index)];
  if (index < kRegularButtonCount) {
    OnClickClassInputButton(name);
  } else {
    // The editor knows bare codes, so "extra:k" is passed on as "k".
    name.remove_prefix(kExtraButtonPrefix.size());
    OnClickExtraClassInputButton(name);
  }
}

void TimeTableController::Start() {
  if (!FindStore()) return;
  // A day that was played out ends here: the calendar moves on, the new day starts at its first period
  // (whatever an interrupted day left in "ClassOrder") and the hub looks at the new day.
  const TimetableOpening opening = OpenTimetableDay(keys::PlusOneDay.Get(datamanager->Prefs()));
  // The day has to advance before the plan is loaded and the hub refreshed, since both read the
  // store. The hub steps its countdown first and then files the event day, using the new nowday.
  if (opening.advanceDay) {
    datamanager->AddOneday();
    for (const PrefWrite& write : opening.writes) datamanager->Prefs().SetInt(write.key, write.value);
    if (hub != nullptr) {
      hub->CheckDDayFlag();
      hub->CheckStudyGuideDay(datamanager->nowday);
    }
  }
  LoadTimeTable();
  // The limits work on the plan just loaded and may change the store's copy, so they come after
  // loading and before the hub reads that copy for its offer.
  ApplyQuestRestrictions();
  if (hub != nullptr) {
    hub->planCheck = [this] { return ValidTimeTableCheck(); };
    hub->ReadyForEnterRoom();
  }
  if (questLines != nullptr) questLines->DatamanagerInitialSetting(*datamanager);
  GetEngine().Platform().SetTargetFrameRate(kFrameRate);
}

bool TimeTableController::FindStore() {
  const std::optional<ScreenSession> session = ScreenSession::Open(GetEngine(), "timetable");
  if (!session) return false;
  datamanager = session->store;
  codeasset = session->content->classes;
  return true;
}

void TimeTableController::LoadTimeTable() {
  editor_.LoadPlan(datamanager->CurrentTimeTable);
  RedrawAll();
}

void TimeTableController::ApplyQuestRestrictions() {
  const bool hasSlot = !datamanager->CurrentQuestList.empty();
  // Slot 0 counts as a quest only when its status is not none. ValidTimeTableCheck later relies on
  // this flag and on the copy made below.
  hasQuestDataWithTimeTable = hasSlot && datamanager->CurrentQuestList[0].Queststatus != QuestStatus::none;
  if (!hasQuestDataWithTimeTable) return;
  QuestDataWithTimeTable = datamanager->CurrentQuestList[0];
  const int weekday = datamanager->Dayinfo[day::kDay];
  const RestrictionResult result = editor_.ApplyQuestRestrictions(QuestDataWithTimeTable, weekday);
  DisableExcludedButtons(result.disabledCodes);
  // Redrawing and storing are separate answers: the editor's plan may change on screen without the
  // store taking it.
  if (result.planChanged) RedrawAll();
  if (result.storeTakesPlan) datamanager->CurrentTimeTable = editor_.currentTimetable;
}

void TimeTableController::DisableExcludedButtons(const std::vector<std::string>& codes) {
  for (engine::Button* button : ClassInputButtonList.All()) {
    std::string_view name = button->GetNode().Name();
    // The excluded codes carry no prefix, so an after-school button's name is cut down to its code
    // before the search.
    if (name.starts_with(kExtraButtonPrefix)) name.remove_prefix(kExtraButtonPrefix.size());
    if (std::find(codes.begin(), codes.end(), name) == codes.end()) continue;
    button->SetInteractable(false);
    // The index kTabCount picks the colour entry after those of the tabs themselves.
    if (auto* image = button->GetNode().GetComponent<engine::Image>()) image->color = kTabColors[kTabCount];
  }
}

void TimeTableController::RedrawAll() {
  for (int period = 0; period < kCellCount; ++period) RedrawCell(period);
  RedrawExtras();
}

void TimeTableController::RedrawCell(int period) {
  timeTableitems[static_cast<size_t>(period)].Draw(editor_.PeriodCell(codeasset, period));
}

void TimeTableController::RedrawExtras() {
  for (int i = 0; i < kExtraCount; ++i) {
    // Cell i belongs to position kFirstExtraCharacter + i; with positions starting at 12, cell 2
    // shows position 14.
    ExtraTableItems[static_cast<size_t>(i)].Draw(editor_.ExtraCell(codeasset, kFirstExtraCharacter + i));
  }
}

void TimeTableController::OpenEditing() {
  editmode = true;
  if (hub != nullptr) hub->SetEditing(true);
  // The preview takes its working values each time editing opens, before the first preview is
  // asked for.
  description->SettingUpValues(codeasset, *datamanager);
  selectionFrame->SetActive(true);
  // The panels wait below the canvas and slide in a moment later.
  editTween->Snap(false);
  editPanels->SetActive(true);
  StartSequence(OpenPanelsLater());
}

engine::Sequence TimeTableController::OpenPanelsLater() {
  co_await engine::Wait(kPanelOpenDelay);
  // Editing may have been finished during the wait; without this test the panels would slide in
  // over a closed editor.
  if (editmode) PanelClosedOpenTween(true);
}

void TimeTableController::PanelClosedOpenTween(bool open) {
  if (open) {
    editTween->Open();
  } else if (editTween->IsOpen()) {
    editTween->Close();
  } else {
    // Editing ended before the panels began to slide in: they are put away at once.
    editTween->Snap(false);
  }
  // The resting place is noted on the first call, before the plan has moved. Later targets are
  // measured from it, so opening again in the middle of a glide does not make the plan creep
  // upwards.
  if (!planHomeKnown_) {
    planHome_ = planTween->GetNode().rect.position;
    planHomeKnown_ = true;
  }
  planTween->MoveTo({planHome_.x, open ? planHome_.y - kPlanRise : planHome_.y}, kPlanGlideSeconds);
}

void TimeTableController::ClassButtonOnClick(int period) {
  // The first press on a cell also opens the editor. That has to happen before the preview, which
  // needs the values OpenEditing sets up.
  if (!editmode) OpenEditing();
  TouchSoundPlay();
  editor_.SelectPeriod(period);
  ShowSelection();
  PreviewSelected();
}

void TimeTableController::StudentButtonOnClick(int position) {
  if (!editmode) OpenEditing();
  TouchSoundPlay();
  // The period of the position is selected first, so the after-school panels show and a delete clears
  // this position's block; then the position itself.
  const int clamped = std::clamp(position, kFirstExtraCharacter, kLastExtraCharacter);
  // The clamp keeps the period lookup within the after-school positions. Periods are numbered from
  // 1 and cells from 0, hence the minus one.
  editor_.SelectPeriod(PeriodOfExtraPosition(clamped) - 1);
  editor_.SelectStudent(position);
  ShowSelection();
  PreviewSelected();
}

void TimeTableController::OnClickClassInputButton(std::string_view code) {
  TouchSoundPlay();
  const float now = static_cast<float>(GetEngine().Clock().UnscaledTime());
  const PressOutcome outcome = editor_.OnClickClassInputButton(code, now);
  // An ignored press leaves the plan as it was, so after the touch sound nothing is redrawn.
  if (outcome == PressOutcome::ignored) return;
  RedrawAll();
  // When the selection has moved on, the preview follows it to the new cell; otherwise it shows
  // the class that was just pressed.
  if (outcome == PressOutcome::writtenAndMoved) {
    ShowSelection();
    PreviewSelected();
  } else {
    description->FindoutDescTypes(code);
  }
}

void TimeTableController::OnClickExtraClassInputButton(std::string_view code) {
  TouchSoundPlay();
  const float now = static_cast<float>(GetEngine().Clock().UnscaledTime());
  const PressOutcome outcome = editor_.OnClickExtraClassInputButton(code, now);
  if (outcome == PressOutcome::ignored) return;
  // Unlike a regular press, the frame and preview are refreshed after every accepted outcome,
  // whether or not the selection moved.
  RedrawAll();
  ShowSelection();
  PreviewSelected();
}

void TimeTableController::MainTargetOnclick() {
  TouchSoundPlay();
  PreviewSelected();
}

void TimeTableController::GeneralPanelOpen(int index) {
  // An index outside the tabs changes nothing, so one page stays open; a valid one closes the
  // others in the same loop.
  if (index < 0 || index >= kTabCount) return;
  for (int i = 0; i < kTabCount; ++i) {
    const size_t tab = static_cast<size_t>(i);
    tabPages[tab].SetActive(i == index);
    tabImages[tab].color = i == index ? kTabColors[tab] : kTabIdle;
    tabLabels[tab].color = i == index ? kTabLabel : kTabIdleLabel;
  }
}

void TimeTableController::RandomFilling() {
  TouchSoundPlay();
  editor_.RandomFilling(GetEngine().Rng());
  RedrawAll();
  // The selected cell may hold another class after the filling, so the preview is read again from
  // the new plan.
  PreviewSelected();
  RefreshHub();
}

void TimeTableController::DeleteAll() {
  NegativeSoundPlay();
  editor_.DeleteAll();
  RedrawAll();
  // The cleared plan has no class to describe, so the preview falls back to its default text.
  description->DefaultText();
  RefreshHub();
}

void TimeTableController::DeleteSeleted() {
  NegativeSoundPlay();
  editor_.DeleteSeleted();
  RedrawAll();
  description->DefaultText();
  RefreshHub();
}

void TimeTableController::EditFinishOnClick() {
  // The store must hold the finished plan before RefreshHub, because the hub judges the store's
  // copy and not the editor's.
  datamanager->CurrentTimeTable = editor_.currentTimetable;
  datamanager->SaveTimeTable();
  TouchSoundPlay();
  selectionFrame->SetActive(false);
  PanelClosedOpenTween(false);
  // Clearing the flag also stops a panel opening that is still waiting in OpenPanelsLater.
  editmode = false;
  if (hub != nullptr) hub->SetEditing(false);
  RefreshHub();
  // The quest lines measure the plan too.
  if (questLines != nullptr) questLines->DatamanagerInitialSetting(*datamanager);
}

bool TimeTableController::ValidTimeTableCheck() {
  // Without an active quest the check gets a blank one, so the plan is not measured against a
  // quest with status none.
  const QuestSaveData slot0 = hasQuestDataWithTimeTable ? QuestDataWithTimeTable : QuestSaveData{};
  if (editor_.ValidTimeTableCheck(datamanager->CurrentTimeTable, slot0)) return true;
  // The store takes the cleared plan without writing it: the record keeps the last finished edit.
  datamanager->CurrentTimeTable = editor_.currentTimetable;
  RedrawAll();
  RefreshHub();
  return false;
}

void TimeTableController::ShowSelection() {
  const bool extra = editor_.ExtraPanelsShown();
  // The after-school tab goes with periods 7 and 8, and moving back to periods 1–6 returns to the regular
  // classes. The tabs follow only a change of the kind of cell, so a tab the player opened stays open
  // while the selection moves within its kind.
  if (!selectedExtra_ || *selectedExtra_ != extra) {
    if (extra) {
      GeneralPanelOpen(kExtraTab);
    } else if (tabPages[kExtraTab].ActiveSelf()) {
      GeneralPanelOpen(0);
    }
    selectedExtra_ = extra;
  }
  // This relies on studentindex being an after-school position whenever the after-school panels
  // show, as the subtraction turns it into an index from 0.
  const ClassPanelItemSetting& target =
      extra ? ExtraTableItems[static_cast<size_t>(editor_.studentindex - kFirstExtraCharacter)]
            : timeTableitems[static_cast<size_t>(editor_.tableindex)];
  const engine::RectTransform& cell = target.GetNode().rect;
  // The margin is added on both sides: a cell at (100, 40) sized 80 by 60 gets a frame at (95, 35)
  // sized 90 by 70.
  selectionFrame->rect =
      engine::RectTransform::At(cell.position.x - kFrameMargin, cell.position.y - kFrameMargin,
                                cell.size.x + 2 * kFrameMargin, cell.size.y + 2 * kFrameMargin);
}

void TimeTableController::PreviewSelected() {
  if (editor_.ExtraPanelsShown()) {
    description->StudentPreview(editor_.studentindex);
  } else {
    // The plan is one string with two characters per period, so index 3 reads the characters at 6
    // and 7.
    description->FindoutDescTypes(
        std::string_view(editor_.currentTimetable).substr(2 * editor_.tableindex, 2));
  }
}

void TimeTableController::TouchSoundPlay() {
  // The sound belongs to the store's carrier object; a screen running without one stays silent.
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

void TimeTableController::NegativeSoundPlay() { negativesound->PlayOneShot(kNegativeClip); }

void TimeTableController::RefreshHub() {
  if (hub != nullptr) hub->ReadyForEnterRoom();
}

}  // namespace game
