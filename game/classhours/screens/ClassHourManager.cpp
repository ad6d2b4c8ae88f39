#include "game/classhours/screens/ClassHourManager.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/classhours/ActionPop.h"
#include "game/classhours/PeriodCommit.h"
#include "game/classhours/RoomWeather.h"
#include "game/classhours/StressStatus.h"
#include "game/classhours/screens/ClassStartVelocityQuiz.h"
#include "game/classhours/screens/InspectorCotroller.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/classhours/screens/PresentWarningManager.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "game/content/GameContent.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/ScreenSession.h"
#include "game/planning/TimetableEditor.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/screens/StudentQuestmanager.h"

namespace game {
namespace {

using namespace classflow;

// The preferences the students' pictures read when the screen opens.
// The light colour of a try without a teacher roll (activity, rest, after school).
constexpr int kNeutralLight = 2;
// The student-quest manager refreshes its request button this long after it got the store; the start
// button acts only after that, so a waiting result has been seen before a press is judged.
constexpr float kQuestButtonDelay = 0.3f;

}  // namespace

ClassHourManager::~ClassHourManager() = default;

void ClassHourManager::Start() {
  const std::optional<ScreenSession> session = ScreenSession::Open(GetEngine(), "class room");
  if (!session) return;
  carrier_ = session->carrier;
  datamanager_ = session->store;
  content_ = session->content;
  GetEngine().Platform().SetTargetFrameRate(kFrameRate);
  effects_.rules = std::make_unique<ClassEffects>(day_, *datamanager_, *session->random);
  engine::Preferences& prefs = datamanager_->Prefs();
  StudentInts stored{};
  for (int s = 0; s < kStudentCount; ++s) stored[s] = keys::Stress.At(s).Get(prefs);
  aniControl->Setup(stored, keys::Outfit.Get(prefs), keys::NowSkin.Get(prefs), true);
  // A day that a talk or a mini event already made rainy stays rainy when the room opens again.
  aniControl->SetWeather(roomweather::OfDay(prefs, QuestDayNumber(datamanager_->Dayinfo)));
  talkmanager->Setup(*datamanager_, *content_, *this);
  PreWarmanager->onTouched = [this] { InRegulaClassPopOnClick(); };
  IconReset();
  StartSequence(MakeUpScene());
}

engine::Sequence ClassHourManager::MakeUpScene() {
  co_await engine::Wait(kOpeningWait);
  studentQuest->DataManagerSetting(*datamanager_);
  classcodeAsset_ = content_->classes;
  currentTimeTable_ = datamanager_->CurrentTimeTable;
  ClassHourDataSetting(classcodeAsset_, *datamanager_);
  inspectorScript->RefRegValue = datamanager_->Dayinfo.size() > 5 ? datamanager_->Dayinfo[5] : 250;
  const ParaColorList& colors = datamanager_->colorlist;
  inspectorScript->paracolor = {colors.red, colors.green, colors.yellow, colors.blue};
  engine::Preferences& prefs = datamanager_->Prefs();
  ClassOrder_ = keys::ClassOrder.Get(prefs);
  for (int s = 0; s < kStudentCount; ++s) {
    day_.stressStatus[s] = StressStatusFromStored(keys::Stress.At(s).Get(prefs), s);
  }
  ShowComingPeriod();
  for (engine::Tween* tween : topbottomtween) {
    tween->Open();
  }
  if (ClassOrder_ == kFirstPeriod) talkmanager->StudentTalkInitilize();
  startvelocityquiz->StartButtonReady(ClassOrder_);
  co_await engine::Wait(kQuestButtonDelay);
  // Wait one frame more: the quest manager's refresh falls due at the same moment and must come first.
  co_await engine::NextFrame();
  opened_ = true;
  startvelocityquiz->OpeningFinished();
}

void ClassHourManager::SetClassOrder(int classOrder) {
  ClassOrder_ = classOrder;
  if (datamanager_ != nullptr) keys::ClassOrder.Set(datamanager_->Prefs(), classOrder);
}

void ClassHourManager::TouchSoundPlay() {
  if (carrier_ != nullptr) carrier_->TouchSoundPlay();
}

void ClassHourManager::ShowWeather(Weather weather) {
  engine::Preferences& prefs = datamanager_->Prefs();
  const int today = QuestDayNumber(datamanager_->Dayinfo);
  roomweather::Note(prefs, today, weather);
  aniControl->SetWeather(roomweather::OfDay(prefs, today));
}

void ClassHourManager::ClassTypeFind() {
  // The outside callers (the pre-class check, the mini-event panel's finish) start the day's chain; once
  // it runs, or once the day has ended, a late or second call must not start another.
  if (!opened_ || chainRunning_ || dayEnded_) {
    engine::LogWarning(
        "class room: ClassTypeFind while the day's chain runs, ended or not yet opened; ignored");
    return;
  }
  chainRunning_ = true;
  PlayNext();
}

void ClassHourManager::PlayNext() {
  // The first period of the visit loads working stress and trust (the students' animators come with
  // their controllers from StudentAniControl); every later one refreshes the quest lines first.
  if (!day_.LoadStressAndTrust(*datamanager_)) studentQuest->InClassUpdateQuestSimpleView();
  const NextPeriod next = game::ClassTypeFind(classcodeAsset_, currentTimeTable_, ClassOrder_);
  runningKind_ = next.kind;
  switch (next.kind) {
    case PeriodKind::endOfDay:
      ClassFinished();
      return;
    case PeriodKind::finishByEvent:
      ClassFinishedByEvent();
      return;
    default:
      break;
  }
  SelectedClassSetting(next.entry, next.classOrder);
  switch (next.kind) {
    case PeriodKind::regular:
      StartRegular();
      break;
    case PeriodKind::activity:
      StartActivity();
      break;
    case PeriodKind::rest:
      StartRest();
      break;
    default:
      StartExtra(next.trim);
      break;
  }
}

void ClassHourManager::SelectedClassSetting(int entry, int classOrder) {
  day_.selectedClassItem = classcodeAsset_.ClassList.at(static_cast<size_t>(entry));
  ClassOrder_ = classOrder;
  DrawPeriodHeader(entry, classOrder);
}

void ClassHourManager::ShowComingPeriod() {
  const NextPeriod next = game::ClassTypeFind(classcodeAsset_, currentTimeTable_, ClassOrder_);
  if (next.entry < 0) {
    IconReset();
    return;
  }
  DrawPeriodHeader(next.entry, next.classOrder);
}

void ClassHourManager::DrawPeriodHeader(int entry, int classOrder) {
  nowClassSetting->GetNode().SetActive(true);
  const ClassCodeItem& item = classcodeAsset_.ClassList.at(static_cast<size_t>(entry));
  TimetableCell cell;
  cell.catalogueIndex = entry;
  cell.background = item.ClassColor;
  cell.icon = item.IconSprite;
  // The icon in its own colours; an entry without one shows none.
  cell.iconTint = engine::Color::kWhite;
  cell.name = item.ClassName;
  cell.periodText = PeriodLabel(classOrder);
  nowClassSetting->Draw(cell);
}

void ClassHourManager::IconReset() {
  // With no period to name (the day is over, or only its end is left) the header is not shown at all:
  // an empty white card reads as something missing.
  nowClassSetting->GetNode().SetActive(false);
}

void ClassHourManager::PeriodStart(int classOrder) {
  SetClassOrder(classOrder + 1);
  signCotroller->ResetTeacherColorSign();
  inspectorScript->SettingStressValues(day_.stressValues);
}

void ClassHourManager::StartRegular() {
  const int order = ClassOrder_;
  effects_->RegularClassTime();
  PeriodStart(order);
  ClassCodeItem& item = day_.selectedClassItem;
  const int related = item.RelatedParaIndex.empty() ? -1 : item.RelatedParaIndex[0];
  const std::string name = datamanager_->HasEntry(related, "StartRegular")
                               ? datamanager_->StudentParaList[static_cast<size_t>(related)].ParaName
                               : std::string();
  // The action pop's text names the class's value; a regular entry carries no name of its own.
  if (item.paraname.empty()) item.paraname.resize(1);
  if (item.paraname[0].empty()) item.paraname[0] = name;
  inspectorScript->AppearRegularInspectorLine(name, day_.subjectValues);
  RunTryController();
  RollActionPop();
}

void ClassHourManager::StartActivity() {
  const int order = ClassOrder_;
  effects_->AcitivityClass();
  PeriodStart(order);
  const ClassCodeItem& item = day_.selectedClassItem;
  StudentInts refs{};
  for (int s = 0; s < kStudentCount; ++s) refs[s] = item.ParaLevelValue[static_cast<size_t>(s)];
  inspectorScript->AppearActivityInspectorLine(item.paraname, day_.subjectValues, refs);
  RunTryController();
  aniControl->RestActivityClassAnimation(item.ClassCode);
}

void ClassHourManager::StartRest() {
  const int order = ClassOrder_;
  effects_->RestClassTime();
  PeriodStart(order);
  inspectorScript->AppearRestInspectorLine();
  RunTryController();
  aniControl->RestActivityClassAnimation(day_.selectedClassItem.ClassCode);
}

void ClassHourManager::StartExtra(const std::string& slot) {
  const int order = ClassOrder_;
  effects_->ExtraClassTime(classcodeAsset_, slot);
  PeriodStart(order);
  inspectorScript->AppearExtraInspectorLine(day_.selectedClassItem.paraname, day_.subjectValues,
                                            day_.ExtraInSchool);
  aniControl->ExtraClassInSchoool(day_.ExtraInSchool);
  RunTryController();
}

void ClassHourManager::RunTryController() {
  bool more = false;
  switch (runningKind_) {
    case PeriodKind::regular:
      more = effects_->RegularOrderCotroller();
      // Try 3 was computed: the action pop belongs to tries 1 and 2 only (EventValues is −1 again).
      if (more && day_.tryOrder == kTriesPerPeriod) {
        actionPop_.reset();
        if (PreWarmanager->Shown()) PreWarmanager->PopDisappear();
      }
      break;
    case PeriodKind::activity:
      more = effects_->ActivityOrderController();
      break;
    case PeriodKind::rest:
      more = effects_->RestOrderController();
      break;
    default:
      more = effects_->ExtraOrderController();
      break;
  }
  // The period's results are in the parameter table: they reach the disk now, not only at the day's
  // end, so a restart in the middle of the day keeps them (PeriodCommit.h says why this order is safe).
  if (!more) CommitFinishedPeriod(*datamanager_);
  StartSequence(more ? TryDisplay() : WaitAfterClassTpyeFind());
}

void ClassHourManager::RollActionPop() {
  const std::optional<ActionPop> pop = game::RollActionPop(day_.ClassParticipate, GetEngine().Rng());
  if (!pop) {
    day_.EventValues = -1;
    actionPop_.reset();
    return;
  }
  day_.EventValues = pop->student;
  actionPop_ = pop->kind;
  if (pop->kind == ActionPopKind::raisedHand) {
    PreWarmanager->PopPrsentButton(pop->student);
  } else {
    PreWarmanager->PopWarningButton(pop->student);
  }
}

void ClassHourManager::InRegulaClassPopOnClick() {
  PreWarmanager->PopDisappear();
  if (!actionPop_) return;
  const std::optional<ActionPopTouch> touch =
      game::InRegulaClassPopOnClick(day_, *actionPop_, inspectorScript->SumSubjectGetPoints,
                                    inspectorScript->SumStressGetValues, GetEngine().Rng());
  actionPop_.reset();
  if (!touch) return;
  StudentTouch->Play();
  aniControl->StudentAnimator[touch->student]->SetInteger("Class", touch->classValue);
  if (touch->kind == ActionPopKind::raisedHand) {
    PreWarmanager->TextEffectStart(day_.selectedClassItem.paraname[0], touch->gain);
  } else {
    PreWarmanager->TextEffectStart();
  }
}

void ClassHourManager::RegularPopFinishe() { PreWarmanager->TextTweenFinished(); }

engine::Sequence ClassHourManager::TryDisplay() {
  if (day_.tryOrder == 1) co_await engine::Wait(kFirstTryWait);
  aniControl->AnimatorSpeedSetting(aniSpeedFactor_);
  if (runningKind_ == PeriodKind::regular)
    aniControl->RegularClassPointResult(day_.ClassGetValue, day_.teacherScore);
  if (runningKind_ == PeriodKind::afterSchool) aniControl->ExtraClassPointResult(day_.ClassGetValue);
  co_await engine::Wait(timeFastFactor_);
  TouchSoundPlay();
  const ClassCodeItem& item = day_.selectedClassItem;
  switch (runningKind_) {
    case PeriodKind::regular:
      inspectorScript->FillSubjectValueLine(day_.ClassGetValue, day_.subjectValues);
      break;
    case PeriodKind::activity: {
      StudentInts refs{};
      for (int s = 0; s < kStudentCount; ++s) refs[s] = item.ParaLevelValue[static_cast<size_t>(s)];
      inspectorScript->FillActivityValueLine(day_.ClassGetValue, day_.subjectValues, refs);
      break;
    }
    case PeriodKind::afterSchool:
      inspectorScript->FillExtraValueLine(day_.ClassGetValue, day_.subjectValues, day_.ExtraInSchool);
      break;
    default:
      break;
  }
  inspectorScript->FillStresstValueLine(day_.StressGetValue, day_.stressValues);
  signCotroller->TeacherSuccessOrFailColor(
      day_.tryOrder - 1, runningKind_ == PeriodKind::regular ? day_.teacherScore : kNeutralLight);
  co_await engine::Wait(timeFastFactor_);
  RunTryController();
}

engine::Sequence ClassHourManager::WaitAfterClassTpyeFind() {
  aniControl->InClassDefaultAnimation();
  inspectorScript->DisappearInspectors();
  co_await engine::Wait(kBetweenPeriodsWait);
  inspectorScript->ResetValue();
  PlayNext();
}

void ClassHourManager::EndTheDay(const DayEnd& end) {
  dayEnded_ = true;
  chainRunning_ = false;
  IconReset();
  aniControl->ClassFinish();
  datamanager_->SaveStudentList();
  datamanager_->SaveCurrentQuestList();
  for (const PrefWrite& write : end.writes) datamanager_->Prefs().SetInt(write.key, write.value);
  ClassOrder_ = kFirstPeriod;
}

void ClassHourManager::ClassFinished() {
  const DayEnd end = game::ClassFinished(day_.stressStatus, day_.stressValues);
  EndTheDay(end);
  for (const StressStatusChange& change : checkStressStatus(day_.stressStatus, day_.stressValues)) {
    noticepop->InsertNotice(change.student, change.status);
  }
  noticepop->PopUpNotice();
  StartSequence(MovingNextScreen(end.nextScreen, end.seconds));
}

void ClassHourManager::ClassFinishedByEvent() {
  const DayEnd end =
      game::ClassFinishedByEvent(day_.stressStatus, day_.stressValues, datamanager_->CurrentQuestList);
  EndTheDay(end);
  if (end.nextScreen == kEventScreen) {
    noticepop->EventNotice();
  } else {
    for (const StressStatusChange& change : checkStressStatus(day_.stressStatus, day_.stressValues)) {
      noticepop->InsertNotice(change.student, change.status);
    }
    noticepop->PopUpNotice();
  }
  StartSequence(MovingNextScreen(end.nextScreen, end.seconds));
}

// The name is taken by value because the coroutine outlives its caller: the DayEnd it comes from
// is a local that is gone when the wait ends, and a reference would dangle.
engine::Sequence ClassHourManager::MovingNextScreen(std::string screen, float seconds) {
  co_await engine::Wait(seconds);
  GetEngine().LoadScene(screen);
}

}  // namespace game
