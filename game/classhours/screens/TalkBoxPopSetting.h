// The talk box of the class room: the student who asked to talk, her picture and her line typed out, the
// teacher's two answers, her reply to the chosen one and what the talk gives (the reward text), then the
// end button. The talk manager builds one box per talk from data/classhours/layouts/talk_box.json
// (StudentTalkManager::TalkButtonOnClick), wires its end button to the talk's result and removes the box
// afterwards; the box itself changes no value. It lives on the box's own node, "TalkBoxPopSetting".
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/classhours/StudentTalk.h"

namespace game {

class TalkBoxPopSetting : public engine::BehaviourOf<TalkBoxPopSetting> {
 public:
  // One more character of a typed text every kTypingStep seconds.
  static constexpr float kTypingStep = 0.05f;
  // The pause between an answer and the student's reply.
  static constexpr float kReplyDelay = 0.5f;
  static constexpr const char* kTypingClip = "typing";

  engine::Link<engine::Text> NameText{links, "NameText"};
  engine::Link<engine::Image> TalkImage{links, "TalkImage"};
  engine::Link<engine::Text> TalkText{links, "TalkText"};
  // The answers "SelectionsOnClick:0/1" (their labels in the child "Text") and the tween that opens them.
  engine::LinkArray<engine::Button, 2> SelectionButtons{links, "SelectionsOnClick:{i}"};
  engine::Link<engine::Tween> selectionTween{links, "Selections"};
  engine::Link<engine::Text> RewardText{links, "RewardText"};
  // "TalkEndOnClick": shown once the talk's reward is known; the talk manager adds its handler.
  engine::Link<engine::Button> EndButton{links, "TalkEndOnClick"};
  engine::Link<engine::AudioSource> typingsound{links, "typingsound"};
  // Plays the store's touch sound (set by the talk manager).
  std::function<void()> touchSound;

  // Shows student `index`'s talk: her name, the picture TalkImageIndex of her set, and her line typed out;
  // then the answers (two) or the single answer's reward text and the end button.
  void TalkPopInitilizeSetting(const StudentTalkItem& talkitem, int index);
  // Answer `SelectIndex`: its result, 0.5 s later her reply picture and typed reply, the reward text and
  // the end button. Acts once per talk, and only while the answers are offered.
  void SelectionsOnClick(int SelectIndex);

  // The talk's result r (TalkAnswerResult), known once an answer was chosen or the single answer shown;
  // -1 before.
  int Result() const { return result_; }

  // The picture of student `student`'s talk set, entry `imageIndex` (assets/art/talk/).
  static std::string TalkPicture(int student, int imageIndex);

  // The end button waits for the talk's result.
  void Awake() override;

 private:
  engine::Sequence TypeLine();
  engine::Sequence Reply(int selectIndex);
  engine::Sequence Type(std::string text);
  void ShowReward();

  engine::OnPressEach<TalkBoxPopSetting> select_{links, "SelectionsOnClick:{i}", 2,
                                                 &TalkBoxPopSetting::SelectionsOnClick};
  engine::Link<engine::Tween> boxTween_{links, "TalkBox"};
  StudentTalkItem talk_;
  int student_ = 0;
  int result_ = -1;
  bool answersOffered_ = false;
};

}  // namespace game
