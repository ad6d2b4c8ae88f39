// The tutorial's guide, the controller of the screen "0Tutorial": the colleague's talk chapter by chapter
// (typed line by line with the chat sound, "P" replaced by the teacher's name), the chapter actions (the
// name input, the student cards, the end of the timetable lesson, the move to the timetable screen), the
// progress bar and title, the question whether to take the lesson, and the `leader` cues that drive the
// lesson (TimeTableTutorialManager). The name rule itself is game/planning/TeacherName.h. Owned by the
// screen root's node; TutorialScreen.cpp builds the widgets and sets the fields.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/quests/ChatScript.h"

namespace game {

class ChatBoxController;
class StudentIntroduceMamager;
class TimeTableTutorialManager;

class TutorialGuide : public engine::BehaviourOf<TutorialGuide> {
 public:
  static constexpr float kCharacterSeconds = 0.03f;
  static constexpr float kTalkOnSeconds = 1.0f;
  static constexpr const char* kChatClip = "typing";
  static constexpr const char* kNoticeClip = "notice";
  static constexpr const char* kFinishedText = "튜토리얼 완료";

  // ---- widgets, set by the builder ----
  engine::Image* progressBar = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* progressText = nullptr;
  engine::Node* nameInputCard = nullptr;
  engine::InputField* nameInput = nullptr;
  engine::Button* nameInputButton = nullptr;
  engine::Text* nameNoticeText = nullptr;
  engine::Node* lessonQuestion = nullptr;
  engine::Button* goAheadButton = nullptr;
  engine::Button* skipButton = nullptr;
  // The colleague standing above the chat box while she talks outside the lesson.
  engine::Node* colleagueFigure = nullptr;
  ChatBoxController* chatBox = nullptr;
  StudentIntroduceMamager* students = nullptr;
  TimeTableTutorialManager* lesson = nullptr;
  engine::AudioSource* chatsound = nullptr;
  engine::AudioSource* noticesound = nullptr;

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

  bool nameAccepted_ = false;
  bool leaving_ = false;
};

}  // namespace game
