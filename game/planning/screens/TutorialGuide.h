// The tutorial's guide, the controller of the screen "0Tutorial": the colleague's talk chapter by chapter
// (typed line by line with the chat sound, "P" replaced by the teacher's name), the chapter actions (the
// name input, the student cards, the end of the timetable lesson, the move to the timetable screen), the
// progress bar and title, the question whether to take the lesson, and the `leader` cues that drive the
// lesson (TimeTableTutorialManager). The name rule itself is game/planning/TeacherName.h. Owned by the
// screen root's node, as the tutorial's layout (data/planning/layouts/tutorial.json) declares.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/planning/screens/ChatBoxController.h"
#include "game/planning/screens/StudentIntroduceMamager.h"
#include "game/quests/ChatScript.h"

namespace game {

class TimeTableTutorialManager;

class TutorialGuide : public engine::BehaviourOf<TutorialGuide> {
 public:
  static constexpr float kCharacterSeconds = 0.03f;
  static constexpr float kTalkOnSeconds = 1.0f;
  static constexpr const char* kChatClip = "typing";
  static constexpr const char* kNoticeClip = "notice";

  // ---- the screen's widgets ----
  engine::Link<engine::Image> progressBar{links, "ProgressBar"};
  engine::Link<engine::Text> titleText{links, "TutorialTitle"};
  engine::Link<engine::Text> progressText{links, "ProgressText"};
  engine::Link<engine::Node> nameInputCard{links, "NameInputCard"};
  engine::Link<engine::InputField> nameInput{links, "NameInput"};
  engine::Link<engine::Button> nameInputButton{links, "NameInputFinished"};
  engine::Link<engine::Text> nameNoticeText{links, "NameNoticeText"};
  engine::Link<engine::Node> lessonQuestion{links, "LessonQuestion"};
  engine::Link<engine::Button> goAheadButton{links, "TutorialGoAhead"};
  engine::Link<engine::Button> skipButton{links, "TutorialSkip"};
  // The colleague standing above the chat box while she talks outside the lesson.
  engine::Link<engine::Node> colleagueFigure{links, "ColleagueFigure"};
  engine::Link<ChatBoxController> chatBox{links, "ChatBox"};
  engine::Link<StudentIntroduceMamager> students{links, "StudentIntroduce"};
  engine::Link<TimeTableTutorialManager> lesson{links, "TimeTableTutorialManager"};
  engine::Link<engine::AudioSource> chatsound{links, "chatsound"};
  engine::Link<engine::AudioSource> noticesound{links, "noticesound"};
  engine::Link<engine::Text> nameHint{links, "NameHint"};
  engine::Phrase finishedText{links, "finished"};
  engine::Phrase nameHintLine{links, "nameHint"};

  // ---- state of this visit ----
  DataManager* datamanager = nullptr;
  ChatItemListScript script;
  int tutorialIndex = 0;
  int talkindex = 0;
  int charindex = 0;
  std::string playername;
  // The lesson part has begun (after the student cards).
  bool tutorialmode = false;
  // The player chose to take the lesson.
  bool skipCheck = false;

  // ---- handlers ----
  void NameInputFinished();
  // The typed name changed: a refusal shown under the input was about the old name and goes.
  void NameInputChanged();
  void ChatNextButtonOnClick();
  void TutorialGoAhead();
  void TutorialSkip();
  void NoticeSoundPlay();
  void TouchSoundPlay();

  // Says the next line, or moves to the next chapter when the chapter has been said.
  void StartTeacherChat();
  // Talks on after one second.
  void ResumeTalkLater();

  // Listens to the name input.
  void Awake() override;
  void Start() override;

 private:
  const std::vector<ChatItmes>& Lines() const;
  void RunChapterAction();
  void RefreshProgress();
  void TypeLine(WhoSay who, std::string text);
  void FinishLine();
  void OnCardsFinished();
  engine::Sequence Typing(std::string text);
  engine::Sequence TalkOnLater();
  engine::Sequence LoadTimeTableLater();

  // The student cards' previous button also plays the touch sound.
  void PreviousCardOnClick();

  engine::OnPress<TutorialGuide> next{links, "ChatNextButtonOnClick", &TutorialGuide::ChatNextButtonOnClick};
  engine::OnPress<TutorialGuide> nameDone{links, "NameInputFinished", &TutorialGuide::NameInputFinished};
  engine::OnPress<TutorialGuide> goAhead{links, "TutorialGoAhead", &TutorialGuide::TutorialGoAhead};
  engine::OnPress<TutorialGuide> skip{links, "TutorialSkip", &TutorialGuide::TutorialSkip};
  engine::OnPress<TutorialGuide> previousCard{links, "PreviousClick", &TutorialGuide::PreviousCardOnClick};

  bool nameAccepted_ = false;
  bool leaving_ = false;
};

}  // namespace game
