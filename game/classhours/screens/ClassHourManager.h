// The controller of the class room "1ClassRoom": one school day of the class, from the opening (the store
// handed to the student quests, the visit's catalogue prepared, the stress statuses read) through the
// periods of the day's plan — each in three tries shown by the inspectors, the students and the teacher
// lights — to the end of the day (or its end by a talk event) and the screen that follows. The rules are
// in game/classhours (ClassDay, ClassEffects, ClassDayFlow, StressStatus, ActionPop); this behaviour runs
// their timing and drives the widgets. It keeps exactly one chain of periods alive: a display sequence
// calls the next try only at its end, the wait between periods calls the next period only at its end,
// and a ClassTypeFind from outside (the talk manager's pre-class check) acts only while no chain runs.
// One per visit, on the screen's root, as data/classhours/layouts/classroom.json declares it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Tween.h"
#include "game/classhours/ClassDay.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/classhours/ClassEffects.h"
#include "game/classhours/MiniEventRules.h"
#include "game/classhours/screens/ClassHourHost.h"
#include "game/classhours/screens/ClassStartVelocityQuiz.h"
#include "game/classhours/screens/InspectorCotroller.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/classhours/screens/PresentWarningManager.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "game/planning/ClassCode.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/quests/screens/StudentQuestmanager.h"

namespace game {

class DataManager;
class DataStoreObject;
struct GameContent;

class ClassHourManager : public engine::BehaviourOf<ClassHourManager>, public ClassHourHost {
 public:
  ~ClassHourManager() override;

  // ---- the screen's pieces ----
  engine::Link<InspectorCotroller> inspectorScript{links, "InspectorCotroller"};
  engine::Link<TeacherSignCotroller> signCotroller{links, "TeacherSignCotroller"};
  engine::Link<StudentAniControl> aniControl{links, "StudentAniControl"};
  engine::Link<ClassPanelItemSetting> nowClassSetting{links, "nowClassSetting"};
  engine::Link<ClassStartVelocityQuiz> startvelocityquiz{links, "BottomPanel"};
  engine::Link<StudentQuestmanager> studentQuest{links, "StudentQuestmanager"};
  // 0 the top band, 1 the bottom band.
  engine::LinkArray<engine::Tween, 2> topbottomtween{links,
                                                     std::array<std::string, 2>{"TopPanel", "BottomPanel"}};
  engine::Link<NoticePopManager> noticepop{links, "noticepop"};
  engine::Link<StudentTalkManager> talkmanager{links, "StudentTalkManager"};
  engine::Link<PresentWarningManager> PreWarmanager{links, "PresentWarningManager"};
  engine::Link<engine::AudioSource> StudentTouch{links, "StudentTouch"};

  // ---- ClassHourHost ----
  void ClassTypeFind() override;
  int ClassOrder() const override { return ClassOrder_; }
  void SetClassOrder(int classOrder) override;
  const StudentInts& StressStatus() const override { return day_.stressStatus; }
  void TouchSoundPlay() override;
  void ShowWeather(Weather weather) override;

  void SetTimeFastFactor(float seconds) override { timeFastFactor_ = seconds; }
  void SetAniSpeedFactor(float speed) override { aniSpeedFactor_ = speed; }
  float TimeFastFactor() const { return timeFastFactor_; }
  float AniSpeedFactor() const { return aniSpeedFactor_; }

  // The in-class action pop: a touch while it is shown, and the end of its effect text.
  void InRegulaClassPopOnClick();
  void RegularPopFinishe();

  // ---- read by the pieces and by tests ----
  const ClassDay& Day() const { return day_; }
  int EventValues() const { return day_.EventValues; }
  // The opening sequence has run: the start button may act.
  bool Opened() const { return opened_; }
  // A chain of periods is running (from the first period's start until the day ends).
  bool ChainRunning() const { return chainRunning_; }
  bool DayEnded() const { return dayEnded_; }
  // The visit's catalogue, prepared at the opening.
  const ClassCodeList& Catalogue() const { return classcodeAsset_; }

  void Start() override;

 private:
  engine::Sequence MakeUpScene();
  // Plays the next period or ends the day; the chain's own step (ClassTypeFind guards the outside calls).
  void PlayNext();
  void SelectedClassSetting(int entry, int classOrder);
  // Before the start the header names the period the start will play, as the start button does; with
  // none left it is hidden.
  void ShowComingPeriod();
  void DrawPeriodHeader(int entry, int classOrder);
  // Hides the header: there is no period to name.
  void IconReset();
  // The common period start: "ClassOrder" ← order + 1 at once, the lights white, the stress line.
  void PeriodStart(int classOrder);
  void StartRegular();
  void StartActivity();
  void StartRest();
  void StartExtra(const std::string& slot);
  // Calls the running kind's try controller: the next try's display, or the write and the wait.
  void RunTryController();
  void RollActionPop();
  engine::Sequence TryDisplay();
  engine::Sequence WaitAfterClassTpyeFind();
  void ClassFinished();
  void ClassFinishedByEvent();
  // What both ends of the day share: header reset, end animation, the table and the quest slots written,
  // the day's preferences written in order.
  void EndTheDay(const DayEnd& end);
  engine::Sequence MovingNextScreen(std::string screen, float seconds);

  DataStoreObject* carrier_ = nullptr;
  DataManager* datamanager_ = nullptr;
  const GameContent* content_ = nullptr;
  ClassCodeList classcodeAsset_;
  std::string currentTimeTable_ = "k1k1k1k1k1k1gggggggg";
  ClassDay day_;
  // The effects work on this visit's day: a copy of the controller starts without them.
  struct VisitEffects {
    VisitEffects() = default;
    VisitEffects(const VisitEffects&) {}
    std::unique_ptr<ClassEffects> rules;
    ClassEffects* operator->() const { return rules.get(); }
  };
  VisitEffects effects_;
  PeriodKind runningKind_ = PeriodKind::regular;
  std::optional<ActionPopKind> actionPop_;
  int ClassOrder_ = 0;
  float timeFastFactor_ = 1.0f;
  float aniSpeedFactor_ = 1.0f;
  bool opened_ = false;
  bool chainRunning_ = false;
  bool dayEnded_ = false;
};

}  // namespace game
