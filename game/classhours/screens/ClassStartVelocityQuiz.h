// The class room's start panel in the bottom band: the start button with the next period ("{0}교시 시작",
// or "수업종료" once the day's periods are over), the way back to the timetable before the start, and,
// once the classes run, the class-in-progress sign and the speed button (x1, x1.5, x2, x4, kept in
// "SettingSP"). It judges the presses with a ClassStartState (ClassStart.h): the start acts only after the
// room's opening has run, once a day, and is refused with the authored notice while a student quest's
// result waits. It also loads the screens the class room leads to. One per visit, on the bottom band,
// as data/classhours/layouts/classroom.json declares it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/classhours/ClassStart.h"
#include "game/classhours/screens/ClassHourHost.h"
#include "game/classhours/screens/InspectorCotroller.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/quests/screens/StudentQuestmanager.h"

namespace game {

class ClassStartVelocityQuiz : public engine::BehaviourOf<ClassStartVelocityQuiz> {
 public:
  // ---- the band's widgets, and the pieces of the room it starts ----
  engine::Link<engine::Button> startButton{links, "StartOnClick"};
  engine::Link<engine::Text> StartText{links, "StartText"};
  engine::Link<engine::Button> backButton{links, "BackOnClick"};
  engine::Link<engine::Button> speedButton{links, "FasterOnClick"};
  engine::Link<engine::Text> SpeedText{links, "SpeedText"};
  engine::Link<engine::Node> classInProgress{links, "ClassInProgress"};
  engine::Link<engine::Node> inspectorPanel{links, "/InspectorCotroller"};
  engine::Link<NoticePopManager> alarmpop{links, "/alarmpop"};
  // The class room's controller, as the pieces mounted in it know it.
  engine::Link<ClassHourHost> classmanager{links, "^"};
  engine::Link<StudentQuestmanager> studentQuest{links, "/StudentQuestmanager"};
  engine::Link<StudentTalkManager> talkmanager{links, "/StudentTalkManager"};

  // ---- state of this visit ----
  int classOrder = 0;
  const ClassStartState& State() const { return state_; }

  // The screen's opening: the start text for `order` ("ClassOrder"); speed button and sign hidden.
  void StartButtonReady(int order);
  // The room's opening sequence has run: from now on the start button acts.
  void OpeningFinished();
  void StartOnClick();
  void BackOnClick();
  void FasterOnClick();
  // Speed `index` on the class room (TimeFastFactor, AniSpeedFactor) and the button's label.
  void SpeedSetting(int index);

  void LoadSceneName(const std::string& name);
  void MoveTimeTableScene();
  void MoveMainScene();

  void Start() override;
  // A disabled panel lets go of its buttons' handlers.
  void OnDisable() override;

 private:
  // The store's preferences ("SettingSP"), or null without a store.
  engine::Preferences* Prefs() const;

  ClassStartState state_;
  bool moving_ = false;
};

}  // namespace game
