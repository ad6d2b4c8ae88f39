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
  return FormatStartDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

void TutorialGuide::Start() {
  // The guide walks the chapters by number, so a script of another length cannot be played.
  const auto wholeScript = [](const ScreenSession& s) {
    return s.content->tutorial.script.chatlist.size() == static_cast<size_t>(tutorial::kChapterCount);
  };
  const std::optional<ScreenSession> session = ScreenSession::Open(GetEngine(), "tutorial", wholeScript);
  if (!session) return;
  datamanager = session->store;
  script = session->content->tutorial.script;
  playername = keys::Player.Get(datamanager->Prefs());
  if (lesson != nullptr) lesson->resumeTalk = [this] { ResumeTalkLater(); };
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
    if (tutorialIndex + 1 >= static_cast<int>(script.chatlist.size())) return;
    ++tutorialIndex;
    talkindex = 0;
    RunChapterAction();
    RefreshProgress();
    return;
  }
  const ChatItmes& line = lines[static_cast<size_t>(talkindex)];
  std::string text = ReplaceTeacherName(line.Talkstring, playername);
  if (!tutorialmode || line.someone != WhoSay::leader) {
    TypeLine(line.someone, std::move(text));
    return;
  }
  if (skipCheck) {
    ++talkindex;
    if (lesson != nullptr) lesson->NextStep();
    return;
  }
  // The first cue: the player decides whether to take the lesson.
  if (chatBox != nullptr) {
    chatBox->SetNextEnabled(false);
    chatBox->ShowNextIcon(false);
  }
  if (goAheadButton != nullptr) goAheadButton->SetInteractable(true);
  if (skipButton != nullptr) skipButton->SetInteractable(true);
  if (lessonQuestion != nullptr) lessonQuestion->SetActive(true);
}

void TutorialGuide::RunChapterAction() {
  switch (tutorialIndex) {
    case tutorial::kNameInputChapter:
      if (nameInputCard != nullptr) nameInputCard->SetActive(true);
      break;
    case tutorial::kStudentCardsChapter:
      if (chatBox != nullptr) chatBox->SetDimmed(true);
      if (colleagueFigure != nullptr) colleagueFigure->SetActive(false);
      if (students != nullptr) students->StartIntroduce([this] { OnCardsFinished(); });
      break;
    case tutorial::kLessonEndChapter:
      if (lesson != nullptr) lesson->CloseTimeTableTutorial(*datamanager);
      if (chatBox != nullptr) chatBox->MoveTo(ChatBoxController::Place::Home);
      if (colleagueFigure != nullptr) colleagueFigure->SetActive(true);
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
  if (last <= 0) return;
  const bool full = tutorialIndex >= last;
  if (progressBar != nullptr) progressBar->SetFillAmount(static_cast<float>(tutorialIndex) / static_cast<float>(last));
  if (titleText != nullptr) titleText->SetText(script.chatlist[static_cast<size_t>(tutorialIndex)].chattitle);
  if (progressText != nullptr)
    progressText->SetText(full ? std::string(kFinishedText) : engine::Format("{0} / {1}", tutorialIndex, last));
}

void TutorialGuide::TypeLine(WhoSay who, std::string text) {
  if (chatBox != nullptr) {
    chatBox->SetSpeaker(who);
    chatBox->SetMessage("");
    chatBox->SetNextEnabled(false);
    chatBox->ShowNextIcon(false);
  }
  charindex = 0;
  if (chatsound != nullptr) chatsound->Play();
  StartSequence(Typing(std::move(text)));
}

engine::Sequence TutorialGuide::Typing(std::string text) {
  const size_t total = engine::CodePointCount(text);
  while (static_cast<size_t>(charindex) < total) {
    co_await engine::Wait(kCharacterSeconds);
    ++charindex;
    if (chatBox != nullptr) chatBox->SetMessage(engine::CodePointSubstring(text, 0, static_cast<size_t>(charindex)));
  }
  if (chatsound != nullptr) chatsound->Stop();
  FinishLine();
}

void TutorialGuide::FinishLine() {
  ++talkindex;
  if (chatBox != nullptr) chatBox->SetNextEnabled(true);
  const std::vector<ChatItmes>& lines = Lines();
  const bool cueFollows =
      talkindex < static_cast<int>(lines.size()) && lines[static_cast<size_t>(talkindex)].someone == WhoSay::leader;
  if (tutorialmode && cueFollows) {
    ChatNextButtonOnClick();
  } else if (chatBox != nullptr) {
    chatBox->ShowNextIcon(true);
  }
}

void TutorialGuide::ChatNextButtonOnClick() {
  if (chatBox != nullptr) {
    chatBox->SetNextEnabled(false);
    chatBox->ShowNextIcon(false);
  }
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
  if (nameAccepted_ || nameInput == nullptr || datamanager == nullptr) return;
  const TeacherNameCheck check =
      CheckTeacherName(nameInput->GetText(), GetEngine().Service<engine::FontCoverage>());
  if (!check.Accepted()) {
    if (nameNoticeText != nullptr && check.problem) nameNoticeText->SetText(TeacherNameProblemText(*check.problem));
    RefreshProgress();
    return;
  }
  nameAccepted_ = true;
  playername = *check.name;
  keys::Player.Set(datamanager->Prefs(), playername);
  keys::StartDay.Set(datamanager->Prefs(), TodayText());
  if (nameInputButton != nullptr) nameInputButton->SetInteractable(false);
  if (nameInputCard != nullptr) nameInputCard->SetActive(false);
  ResumeTalkLater();
}

void TutorialGuide::NameInputChanged() {
  if (nameNoticeText != nullptr) nameNoticeText->SetText("");
}

void TutorialGuide::OnCardsFinished() {
  if (chatBox != nullptr) {
    chatBox->SetDimmed(false);
    chatBox->SetSpeaker(WhoSay::Friend);
  }
  if (colleagueFigure != nullptr) colleagueFigure->SetActive(true);
  tutorialmode = true;
  NoticeSoundPlay();
  StartTeacherChat();
}

void TutorialGuide::TutorialGoAhead() {
  // One press, one effect: both answers go away at once.
  if (goAheadButton != nullptr) goAheadButton->SetInteractable(false);
  if (skipButton != nullptr) skipButton->SetInteractable(false);
  if (lessonQuestion != nullptr) lessonQuestion->SetActive(false);
  skipCheck = true;
  TouchSoundPlay();
  if (colleagueFigure != nullptr) colleagueFigure->SetActive(false);
  StartTeacherChat();
}

void TutorialGuide::TutorialSkip() {
  if (goAheadButton != nullptr) goAheadButton->SetInteractable(false);
  if (skipButton != nullptr) skipButton->SetInteractable(false);
  if (lessonQuestion != nullptr) lessonQuestion->SetActive(false);
  TouchSoundPlay();
  leaving_ = true;
  StartSequence(LoadTimeTableLater());
}

void TutorialGuide::NoticeSoundPlay() {
  if (noticesound != nullptr) noticesound->PlayOneShot(kNoticeClip);
}

void TutorialGuide::TouchSoundPlay() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

}  // namespace game
