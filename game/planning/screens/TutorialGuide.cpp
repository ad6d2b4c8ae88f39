/*
 * Plays the tutorial's script chapter by chapter. StartTeacherChat handles the line at talkindex,
 * and the next button, a short delay or a finished line calls it again. Past a chapter's last line
 * the next chapter opens with its action, which may hand control to the name input, the student
 * cards or the closing of the lesson. Once the cards are done, lines of `leader` are no longer
 * typed but drive the timetable lesson. leaving_ stops the talk when the change to the timetable
 * screen is scheduled.
 */
#include "game/planning/screens/TutorialGuide.h"

#include <ctime>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/content/TutorialContentLoader.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/ScreenSession.h"
#include "game/planning/TeacherName.h"
#include "game/planning/screens/ChatBoxController.h"
#include "game/planning/screens/StudentIntroduceMamager.h"
#include "game/planning/screens/TimeTableScreen.h"
#include "game/planning/screens/TimeTableTutorialManager.h"

namespace game {
namespace {

// The device's date today: the one moment the game reads the device clock, to remember when the teacher
// started.
std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so 125 and 0 stand for January 2025.
  return FormatStartDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

void TutorialGuide::Awake() {
  // Typing stops at the rule's limit, the syllable being composed included.
  nameInput->characterLimit = static_cast<int>(kTeacherNameMaxLength);
  nameHint->SetText(engine::Format(*nameHintLine, kTeacherNameMaxLength));
  nameInput->onSubmit.AddAuthoredListener([this](const std::string&) { NameInputFinished(); });
  nameInput->onValueChanged.AddAuthoredListener([this](const std::string&) { NameInputChanged(); });
}

void TutorialGuide::Start() {
  // The guide walks the chapters by number, so a script of another length cannot be played.
  const auto wholeScript = [](const ScreenSession& s) {
    return s.content->tutorial.script.chatlist.size() == static_cast<size_t>(tutorial::kChapterCount);
  };
  const std::optional<ScreenSession> session = ScreenSession::Open(GetEngine(), "tutorial", wholeScript);
  // Without a session no talk begins; NameInputFinished checks datamanager for this case.
  if (!session) return;
  datamanager = session->store;
  script = session->content->tutorial.script;
  playername = keys::Player.Get(datamanager->Prefs());
  RefreshProgress();
  StartTeacherChat();
}

const std::vector<ChatItmes>& TutorialGuide::Lines() const {
  return script.chatlist[static_cast<size_t>(tutorialIndex)].chatStroy;
}

void TutorialGuide::StartTeacherChat() {
  if (leaving_ || script.chatlist.empty()) return;
  const std::vector<ChatItmes>& lines = Lines();
  if (talkindex >= static_cast<int>(lines.size())) {
    // After the last chapter's lines there is nothing left to open, so the talk simply ends.
    if (tutorialIndex + 1 >= static_cast<int>(script.chatlist.size())) return;
    ++tutorialIndex;
    talkindex = 0;
    // The action decides when the talk goes on, so this method returns without typing the new
    // chapter's first line.
    RunChapterAction();
    RefreshProgress();
    return;
  }
  const ChatItmes& line = lines[static_cast<size_t>(talkindex)];
  std::string text = ReplaceTeacherName(line.Talkstring, playername);
  // Until the cards are finished, a `leader` line is typed like any other.
  if (!tutorialmode || line.someone != WhoSay::leader) {
    TypeLine(line.someone, std::move(text));
    return;
  }
  if (skipCheck) {
    // FinishLine counts typed lines, but a cue is not typed, so it is counted here.
    ++talkindex;
    lesson->NextStep();
    return;
  }
  // The first cue: the player decides whether to take the lesson.
  chatBox->SetNextEnabled(false);
  chatBox->ShowNextIcon(false);
  // talkindex stays on this cue while the question is open. Accepting comes back to the same line
  // with skipCheck set, and it then triggers the lesson's first step.
  goAheadButton->SetInteractable(true);
  skipButton->SetInteractable(true);
  lessonQuestion->SetActive(true);
}

void TutorialGuide::RunChapterAction() {
  switch (tutorialIndex) {
    case tutorial::kNameInputChapter:
      // The talk rests here until NameInputFinished accepts a name.
      nameInputCard->SetActive(true);
      break;
    case tutorial::kStudentCardsChapter:
      chatBox->SetDimmed(true);
      colleagueFigure->SetActive(false);
      students->StartIntroduce([this] { OnCardsFinished(); });
      break;
    case tutorial::kLessonEndChapter:
      // The plan is stored and the editor hidden before the talk resumes in this same call.
      lesson->CloseTimeTableTutorial(*datamanager);
      chatBox->MoveTo(ChatBoxController::Place::Home);
      colleagueFigure->SetActive(true);
      StartTeacherChat();
      break;
    case tutorial::kLastChapter:
      leaving_ = true;
      StartSequence(LoadTimeTableLater());
      break;
    default:
      ResumeTalkLater();
      break;
  }
}

void TutorialGuide::RefreshProgress() {
  const int last = static_cast<int>(script.chatlist.size()) - 1;
  // A script of one chapter or none would make the division below divide by zero or less. With
  // five chapters last is 4, so index 1 fills a quarter of the bar and reads "1 / 4".
  if (last <= 0) return;
  const bool full = tutorialIndex >= last;
  progressBar->SetFillAmount(static_cast<float>(tutorialIndex) / static_cast<float>(last));
  titleText->SetText(script.chatlist[static_cast<size_t>(tutorialIndex)].chattitle);
  progressText->SetText(full ? *finishedText : engine::Format("{0} / {1}", tutorialIndex, last));
}

void TutorialGuide::TypeLine(WhoSay who, std::string text) {
  chatBox->SetSpeaker(who);
  chatBox->SetMessage("");
  // The next button stays off until FinishLine, so a press can't start a second line over this
  // one.
  chatBox->SetNextEnabled(false);
  chatBox->ShowNextIcon(false);
  charindex = 0;
  chatsound->Play();
  StartSequence(Typing(std::move(text)));
}

engine::Sequence TutorialGuide::Typing(std::string text) {
  // Counts code points, not bytes: a Hangul syllable takes three bytes in UTF-8, and cutting
  // inside it would show broken text.
  const size_t total = engine::CodePointCount(text);
  while (static_cast<size_t>(charindex) < total) {
    co_await engine::Wait(kCharacterSeconds);
    ++charindex;
    chatBox->SetMessage(engine::CodePointSubstring(text, 0, static_cast<size_t>(charindex)));
  }
  chatsound->Stop();
  FinishLine();
}

void TutorialGuide::FinishLine() {
  ++talkindex;
  chatBox->SetNextEnabled(true);
  const std::vector<ChatItmes>& lines = Lines();
  const bool cueFollows = talkindex < static_cast<int>(lines.size()) &&
                          lines[static_cast<size_t>(talkindex)].someone == WhoSay::leader;
  // A cue right after a typed line runs without a press, as if the player had pressed next.
  if (tutorialmode && cueFollows) {
    ChatNextButtonOnClick();
  } else {
    chatBox->ShowNextIcon(true);
  }
}

void TutorialGuide::ChatNextButtonOnClick() {
  chatBox->SetNextEnabled(false);
  chatBox->ShowNextIcon(false);
  StartTeacherChat();
}

void TutorialGuide::ResumeTalkLater() { StartSequence(TalkOnLater()); }

engine::Sequence TutorialGuide::TalkOnLater() {
  co_await engine::Wait(kTalkOnSeconds);
  StartTeacherChat();
}

engine::Sequence TutorialGuide::LoadTimeTableLater() {
  co_await engine::Wait(kTalkOnSeconds);
  GetEngine().LoadScene(kTimeTableScreen);
}

void TutorialGuide::NameInputFinished() {
  TouchSoundPlay();
  // After one accepted name further submissions change nothing, so the name and start day are not
  // written again.
  if (nameAccepted_ || datamanager == nullptr) return;
  const TeacherNameCheck check =
      CheckTeacherName(nameInput->GetText(), GetEngine().Service<engine::FontCoverage>());
  if (!check.Accepted()) {
    // The notice stays until the player edits the text, when NameInputChanged empties it.
    if (check.problem) nameNoticeText->SetText(TeacherNameProblemText(*check.problem));
    RefreshProgress();
    return;
  }
  nameAccepted_ = true;
  playername = *check.name;
  keys::Player.Set(datamanager->Prefs(), playername);
  keys::StartDay.Set(datamanager->Prefs(), TodayText());
  nameInputButton->SetInteractable(false);
  nameInputCard->SetActive(false);
  ResumeTalkLater();
}

void TutorialGuide::NameInputChanged() { nameNoticeText->SetText(""); }

void TutorialGuide::OnCardsFinished() {
  chatBox->SetDimmed(false);
  chatBox->SetSpeaker(WhoSay::Friend);
  colleagueFigure->SetActive(true);
  // Set before the talk goes on, so that the next `leader` line is already taken as a cue.
  tutorialmode = true;
  NoticeSoundPlay();
  StartTeacherChat();
}

void TutorialGuide::TutorialGoAhead() {
  // One press, one effect: both answers go away at once.
  goAheadButton->SetInteractable(false);
  skipButton->SetInteractable(false);
  lessonQuestion->SetActive(false);
  // Despite its name, this flag records that the lesson was accepted; from now on cues go to the
  // lesson.
  skipCheck = true;
  TouchSoundPlay();
  colleagueFigure->SetActive(false);
  StartTeacherChat();
}

void TutorialGuide::TutorialSkip() {
  goAheadButton->SetInteractable(false);
  skipButton->SetInteractable(false);
  lessonQuestion->SetActive(false);
  TouchSoundPlay();
  // With the talk stopped, the lesson's closing chapter is not reached, so this path stores
  // neither a plan nor a first quest.
  leaving_ = true;
  StartSequence(LoadTimeTableLater());
}

void TutorialGuide::NoticeSoundPlay() { noticesound->PlayOneShot(kNoticeClip); }

void TutorialGuide::PreviousCardOnClick() { TouchSoundPlay(); }

void TutorialGuide::TouchSoundPlay() {
  // Without a DataStoreObject in the engine the press is silent.
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

}  // namespace game
