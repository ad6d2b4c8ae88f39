/*
 * Runs an exam day as a chain of timed sequences. Start restores the stored progress and prepares
 * the values to be graded; from then on MainExamCotroller looks at classindex_ and starts the
 * sequence for a subject, the results or the leaving. A subject's sequence raises classindex_,
 * stores it and calls the controller again, so the chain drives itself until the results, where it
 * pauses for ReportConfirmed. Leaving ends in the teacher room or, when LeaveExamDay says so, in
 * the white fade and the ending screen. Progress is stored as it goes, so a reopened screen picks
 * up where it stopped.
 */
#include "game/exams/screens/ExamManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/classhours/StressStatus.h"
#include "game/content/GameContent.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/ScreenSession.h"

namespace game {
namespace {

constexpr float kHeaderWait = 0.6f;
constexpr float kStepWait = 1.0f;
constexpr int kSteps = 3;
constexpr float kMessageWait = 2.0f;
constexpr float kLeaveFirstWait = 1.0f;
constexpr float kLeaveMessageWait = 2.5f;
constexpr float kLeaveLastWait = 2.0f;
// The white fade: 40 steps of 0.025 opacity every 0.1 s, the music 0.015 quieter each step; then the
// sparkle 0.05 quieter every 0.3 s.
constexpr float kFadeFirstWait = 1.0f;
constexpr float kFadeStepWait = 0.1f;
// The whole fade takes 40 × 0.1 = 4 seconds, in which the music loses at most 40 × 0.015 = 0.6 of
// its volume.
constexpr int kFadeSteps = 40;
constexpr float kMusicStep = 0.015f;
constexpr float kMusicAfterFade = 0.3f;
constexpr float kSparkleFirstWait = 1.0f;
constexpr float kSparkleStepWait = 0.3f;
constexpr float kSparkleStep = 0.05f;
constexpr float kEndingWait = 1.5f;
// The light colour of an exam step (SignColors[0]).
constexpr int kExamLight = 0;

}  // namespace

void ExamManager::Start() {
  const std::optional<ScreenSession> session =
      ScreenSession::Open(GetEngine(), "exam hall", ScreenSession::HasCalendar);
  // Leaving here keeps datamanager_ and carrier_ null, which is why the methods reached by presses
  // test them before use.
  if (!session) return;
  carrier_ = session->carrier;
  datamanager_ = session->store;
  content_ = session->content;
  engine::Preferences& prefs = datamanager_->Prefs();
  StudentInts stored{};
  for (int s = 0; s < kStudentCount; ++s) stored[s] = keys::Stress.At(s).Get(prefs);
  aniControl->Setup(stored, keys::Outfit.Get(prefs), -1, false);
  refRef_ = datamanager_->Dayinfo[day::kReference];
  // The quarter is used as an index into ExamInfoText, so a stored value outside the range is
  // pulled to the nearest end.
  QuaterIndex_ = std::clamp(datamanager_->Dayinfo[day::kQuarter], 0, exam::kFinalQuarter);
  // The stored order is the progress mark: 0 means that no subject has been passed yet, and a
  // higher value lets the chain resume further on.
  classindex_ = keys::ClassOrder.Get(prefs);
  gradereportlist_ = exam::LoadGradeReports(*datamanager_, QuaterIndex_);
  // The loader has checked that each exam subject's entry holds the four students' values.
  const exam::ExamContent& exams = content_->exams;
  // Collects, for each exam subject, the parameter index that belongs to each student.
  for (size_t i = 0; i < related_.size(); ++i) {
    const std::vector<int>& entry =
        content_->classes.ClassList.at(static_cast<size_t>(exams.constants.subjectindex[i])).RelatedParaIndex;
    for (size_t s = 0; s < related_[i].size(); ++s) related_[i][s] = entry.at(s);
  }
  for (engine::Text* title : examTitleTexts)
    title->SetText(exams.ExamInfoText[static_cast<size_t>(QuaterIndex_)]);
  // Has to come after the loading above, as it works with the grade reports, the related indexes
  // and the reference value.
  exam::SubjectValueCalculate(gradereportlist_, *datamanager_, related_, refRef_);
  IconReset();
  // In the earlier quarters the set-up ends here and the exam waits for ExamStartOnClick; what
  // follows concerns the final exam only.
  if (QuaterIndex_ != exam::kFinalQuarter) return;
  if (engine::Node* room = aniControl->GetNode().Find("ClassBackground")) {
    room->GetComponent<engine::Image>()->sprite = FinalExamPanels::kBackgroundSprite;
  }
  // Below the picture on a tall phone, the hall's pale floor goes on.
  if (engine::Node* floor = aniControl->GetNode().Find("ClassFloor")) {
    floor->GetComponent<engine::Image>()->color = FinalExamPanels::kFloorColor;
  }
  if (classindex_ != 0) {
    // The final exam had begun: it goes on at once.
    HideStartButton();
    MainExamCotroller();
    return;
  }
  // Everything is handed over before Begin, which starts the panels. The start press only swaps
  // the button for the progress sign; the first subject begins later, at onWhite.
  finalPanels->data = datamanager_;
  finalPanels->content = &exams;
  finalPanels->playerName = keys::Player.Get(prefs);
  finalPanels->playCount = keys::PlayCount.Get(prefs);
  finalPanels->reference = refRef_;
  finalPanels->touchSound = [this] { TouchSoundPlay(); };
  finalPanels->onStartPressed = [this] { HideStartButton(); };
  finalPanels->onWhite = [this] { MainExamCotroller(); };
  finalPanels->Begin();
}

void ExamManager::TouchSoundPlay() {
  if (carrier_ != nullptr) carrier_->TouchSoundPlay();
}

void ExamManager::PlayTrip() { tripsound->PlayOneShot(kTripClip); }

void ExamManager::ExamStartOnClick() {
  // Once the button is hidden a further press does nothing, so a second chain of sequences cannot
  // be started beside the first.
  if (!ExamStartButton->GetNode().ActiveInHierarchy()) return;
  TouchSoundPlay();
  HideStartButton();
  MainExamCotroller();
}

void ExamManager::HideStartButton() {
  ExamStartButton->GetNode().SetActive(false);
  ExamInProgress->SetActive(true);
}

void ExamManager::MainExamCotroller() {
  // After the leaving step has begun, further calls are ignored, so the scene change is started
  // only once.
  if (datamanager_ == nullptr || leaving_) return;
  switch (exam::MainExamStep(classindex_)) {
    case exam::ExamStep::subject:
      StartSequence(SubExamCotrol());
      break;
    case exam::ExamStep::results:
      StartSequence(StudentExamReslutShow());
      break;
    case exam::ExamStep::leave:
      // Set before the sequence starts, so that a call arriving while it runs already finds the
      // latch closed.
      leaving_ = true;
      StartSequence(MoveTeachersRoomToCheckQuest());
      break;
  }
}

void ExamManager::ReportConfirmed() {
  classindex_ = exam::kConfirmedOrder;
  // Member and stored value change together: the controller reads the first now, and Start reads
  // the second if the screen is opened again.
  if (datamanager_ != nullptr) keys::ClassOrder.Set(datamanager_->Prefs(), exam::kConfirmedOrder);
  MainExamCotroller();
}

void ExamManager::NowClassSetting(const std::string& name, int classorder) {
  TimetableCell cell;
  cell.background = engine::Color::kWhite;
  cell.iconTint = engine::Color::kClear;
  cell.name = name;
  // Orders count from 0 and the shown periods from 1, so order 0 reads as period 1.
  cell.periodText = engine::Format(*periodText, classorder + 1);
  nowClassSetting->Draw(cell);
}

// Draws the same cell as NowClassSetting but without a name or period, which blanks it between
// subjects.
void ExamManager::IconReset() {
  TimetableCell cell;
  cell.background = engine::Color::kWhite;
  cell.iconTint = engine::Color::kClear;
  nowClassSetting->Draw(cell);
}

void ExamManager::OpenMessage(const std::string& text) { ExamMessageText->SetText(text); }

engine::Sequence ExamManager::SubExamCotrol() {
  const exam::ExamContent& exams = content_->exams;
  // Copied because classindex_ moves on halfway through this sequence, while the grading and the
  // texts still concern this subject.
  const int subject = classindex_;
  const int difficulty = exam::DrawDifficulty(GetEngine().Rng());
  subjectSectionValue_ = exam::DetermineExamLevelOfDifficulty(exams.constants, difficulty);
  const std::string& name = exams.subjectname[static_cast<size_t>(subject)];
  OpenMessage(exam::ExamMessage(name, exams.DifficityMentions[static_cast<size_t>(difficulty)]));
  exam::GradeSubject(gradereportlist_, subject, QuaterIndex_, subjectSectionValue_);
  // The grades are saved before ClassOrder moves on below, so a resume at the next subject finds
  // this one's grades already stored.
  exam::SaveGradeValues(*datamanager_, gradereportlist_);
  NowClassSetting(name, subject);
  headerTween->Open();
  PlayTrip();
  co_await engine::Wait(kHeaderWait);

  // The steps begin: from here a closed app resumes at the next subject.
  classindex_ = subject + 1;
  // Takes the local subject, since classindex_ already points to the next one.
  gradeshort_ = exam::GradeShort(gradereportlist_, subject);
  keys::ClassOrder.Set(datamanager_->Prefs(), classindex_);
  // Each step lasts two seconds, with the light and sound in the middle. The message opens at the
  // middle of the first step and closes at the middle of the last, so it stays up for about four
  // seconds.
  for (tryorder_ = 0; tryorder_ < kSteps; ++tryorder_) {
    aniControl->ExamGradeResult(gradeshort_, tryorder_);
    co_await engine::Wait(kStepWait);
    signCotroller->TeacherSuccessOrFailColor(tryorder_, kExamLight);
    TouchSoundPlay();
    if (tryorder_ == 0) examMessageTween->Open();
    if (tryorder_ == kSteps - 1) examMessageTween->Close();
    co_await engine::Wait(kStepWait);
  }
  aniControl->ExamGradeWaitTime();
  tryorder_ = 0;
  headerTween->Close();
  PlayTrip();
  co_await engine::Wait(kHeaderWait);
  signCotroller->ResetTeacherColorSign();
  IconReset();
  // Hands over to the next sequence: another subject, or the results once classindex_ has passed
  // the last one.
  MainExamCotroller();
}

engine::Sequence ExamManager::StudentExamReslutShow() {
  aniControl->ClassFinish();
  // The quest values must be updated before the quest list is saved on the next line; the returned
  // averages, one per report, fill the total texts below.
  const std::array<int, kGradeReportCount> tenths =
      exam::QuestValueUpdate(*datamanager_, gradereportlist_, QuaterIndex_);
  datamanager_->SaveCurrentQuestList();
  gradeReport->FillReport(gradereportlist_);
  for (size_t n = 0; n < tenths.size(); ++n)
    gradeReport->TotalAverageText[n].SetText(exam::AverageText(tenths[n]));
  OpenMessage(*resultsMessage);
  examMessageTween->Open();
  co_await engine::Wait(kMessageWait);
  examMessageTween->Close();
  GradePanel->SetActive(true);
  co_await engine::Wait(kMessageWait);
  // The controller is not called here. The chain rests until the player confirms the report, and
  // ReportConfirmed sets it going again.
  gradeReport->GradeReportAppear();
}

engine::Sequence ExamManager::MoveTeachersRoomToCheckQuest() {
  // True sends the game to the ending. The return after the fade is needed, as otherwise the
  // teacher room would be loaded on top of the ending screen.
  if (exam::LeaveExamDay(*datamanager_, QuaterIndex_)) {
    co_await StartSequence(EndingWhtiteInd());
    co_return;
  }
  GradePanel->SetActive(false);
  OpenMessage(*leaveMessage);
  co_await engine::Wait(kLeaveFirstWait);
  examMessageTween->Open();
  co_await engine::Wait(kLeaveMessageWait);
  examMessageTween->Close();
  co_await engine::Wait(kLeaveLastWait);
  GetEngine().LoadScene(kTeacherRoomScreen);
}

engine::Sequence ExamManager::EndingWhtiteInd() {
  EndingPanel->SetActive(true);
  // Made clear before the first wait, so the panel does not show a white frame as it appears.
  WhiteImage->SetAlpha(0);
  co_await engine::Wait(kFadeFirstWait);
  // The fade works without music too, so each later use tests this pointer.
  engine::AudioSource* music = carrier_ != nullptr ? carrier_->MainBGM : nullptr;
  // Counting whole steps keeps the last one exactly opaque, whatever the float sums would give.
  for (int step = 1; step <= kFadeSteps; ++step) {
    co_await engine::Wait(kFadeStepWait);
    WhiteImage->SetAlpha(static_cast<float>(step) / kFadeSteps);
    if (music != nullptr && music->Volume() > 0)
      music->SetVolume(std::max(0.0f, music->Volume() - kMusicStep));
  }
  if (music != nullptr) {
    music->Stop();
    // Raised only after the stop, so the change is not heard; the source keeps this volume for
    // whatever it plays next.
    music->SetVolume(kMusicAfterFade);
  }
  sparklesound->SetVolume(1);
  sparklesound->Play();
  co_await engine::Wait(kSparkleFirstWait);
  // From full volume this takes about 1 / 0.05 = 20 steps, or some six seconds. Cutting at 0 makes
  // sure the loop's condition finally fails.
  while (sparklesound->Volume() > 0) {
    co_await engine::Wait(kSparkleStepWait);
    sparklesound->SetVolume(std::max(0.0f, sparklesound->Volume() - kSparkleStep));
  }
  co_await engine::Wait(kEndingWait);
  GetEngine().LoadScene(kEndingScreen);
}

}  // namespace game
