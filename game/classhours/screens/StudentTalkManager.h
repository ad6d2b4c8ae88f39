// The talks and the pre-class mini event of the class room: the day's talk flags and the talk buttons
// over the students who want to talk, the talk box a button opens and the answer's effect; when the start
// button is pressed, the mini-event test and, when an event pops, the pop over its student, the mini-event
// panel it opens and the effects of the panel's answers. Everything ends in the host's ClassTypeFind
// (at once without an event, at the panel's finish with one). Its widgets are declared in
// data/classhours/layouts/talks.json, the talk box's in talk_box.json; it lives on the node the layout is
// built under, and the class room's controller sets it up when the screen opens.
#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Tween.h"
#include "game/classhours/MiniEventRules.h"
#include "game/classhours/screens/ClassHourHost.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"

namespace game {

class MiniEventPanelManager;
class TalkBoxPopSetting;

class StudentTalkManager : public engine::BehaviourOf<StudentTalkManager> {
 public:
  // -1 until the flags were read.
  int loadDay = -1;
  std::array<int, kStudentCount> talkOpen{};
  // The talk buttons "TalkButtonOnClick:s" over the students, and the mini-event pop "MiniPopOnClick".
  engine::LinkArray<engine::Button, kStudentCount> talkButtons{links, "TalkButtonOnClick:{i}"};
  engine::Link<engine::Button> miniPop{links, "MiniPopOnClick"};
  // The event that popped, while its pop or panel is open.
  std::optional<MiniEventPick> selecteditem;

  // Called by the class room's controller when the screen opens, before anything else here.
  void Setup(DataManager& store, const GameContent& content, ClassHourHost& host);

  // The day's talk flags and, 0.3 s later, the talk buttons (the room calls this when it opens at period 0).
  void StudentTalkInitilize();
  // Student `index`'s talk: flag 2 saved, every button hidden, the talk box opened with her drawn talk.
  void TalkButtonOnClick(int index);
  // Hides the four talk buttons; after this (the day has started) none opens again in this visit.
  void CloseInActiveButtons();
  // The start button's pre-class check: the pop over the event's student, or the host's ClassTypeFind.
  void MiniEventCheck();
  // The pop: opens the mini-event panel for the picked event.
  void MiniPopOnClick();
  // The panel's answers (wired by MiniPopOnClick) and its finish button (the host's ClassTypeFind).
  void MiniEnvetGoAheadOnClick();
  void MiniEventCancelOnClick();
  void BirthdayPresentOnClick();
  void BirthdayNoPresentOnClick();
  void FinishButtonOnClick();

  // The mini-event pop stands over student 0 until an event pops.
  void Awake() override;

  static constexpr const char* kPopClip = "pop";
  // The wait between the flags and the talk buttons.
  static constexpr float kButtonDelay = 0.3f;

 private:
  engine::Sequence OpenTalkButtons();
  // The talk box's end button: the talk's result on the parameter table, once, then the box goes.
  void TalkFinished(int student);
  void PlayPop();
  // Claims the panel's one answer (with the touch sound); false once it was given.
  bool TakeAnswer();
  void HideTalkButtons();
  int Weekday() const;
  int DDay() const;

  DataManager* store_ = nullptr;
  const GameContent* content_ = nullptr;
  ClassHourHost* host_ = nullptr;
  // Set once the day has started: a talk button never opens after that, even from a late sequence.
  bool dayStarted_ = false;
  // The panel's finish acts once.
  bool finished_ = false;
  // The start button's check, the pop and the panel's answer each act once per visit.
  bool checked_ = false;
  bool popTouched_ = false;
  bool answered_ = false;
  // The open talk box, while a talk runs; the panel of the popped event, once it opened.
  TalkBoxPopSetting* talkBox_ = nullptr;
  MiniEventPanelManager* panel_ = nullptr;
  // The present prepared for a birthday ("Birthday"), read when the panel opens.
  std::optional<int> present_;
  engine::OnPressEach<StudentTalkManager> talk_{links, "TalkButtonOnClick:{i}", kStudentCount,
                                                &StudentTalkManager::TalkButtonOnClick};
  engine::OnPress<StudentTalkManager> pop_{links, "MiniPopOnClick", &StudentTalkManager::MiniPopOnClick};
  engine::LinkArray<engine::Tween, kStudentCount> talkTweens_{links, "TalkButtonOnClick:{i}"};
  engine::Link<engine::Tween> popTween_{links, "MiniPopOnClick"};
  engine::Link<engine::Node> popHolder_{links, "MiniPop"};
  // Where the pop stands over each student.
  engine::LinkArray<engine::Node, kStudentCount> popPlaces_{links, "MiniPopAt:{i}"};
  engine::Link<engine::Node> talkHost_{links, "TalkBoxHost"};
  engine::Link<engine::Node> panelHost_{links, "MiniEventPanelHost"};
  engine::Link<engine::AudioSource> popsound_{links, "popsound"};
};

}  // namespace game
