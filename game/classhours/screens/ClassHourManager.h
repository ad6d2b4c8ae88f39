// The controller of the class room "1ClassRoom": one school day of the class, from the opening (the store
// handed to the student quests, the visit's catalogue prepared, the stress statuses read) through the
// periods of the day's plan — each in three tries shown by the inspectors, the students and the teacher
// lights — to the end of the day (or its end by a talk event) and the screen that follows. The rules are
// in game/classhours (ClassDay, ClassEffects, ClassDayFlow, StressStatus, ActionPop); this behaviour runs
// their timing and drives the widgets. It keeps exactly one chain of periods alive: a display sequence
// calls the next try only at its end, the wait between periods calls the next period only at its end,
// and a ClassTypeFind from outside (the talk manager's pre-class check) acts only while no chain runs.
// One per visit, on the screen's root; ClassRoomScreen.cpp builds the widgets.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Tween.h"
#include "game/classhours/ClassDay.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/classhours/ClassEffects.h"
#include "game/classhours/MiniEventRules.h"
#include "game/classhours/screens/ClassHourHost.h"
#include "game/planning/ClassCode.h"

namespace game {

class ClassPanelItemSetting;
class ClassStartVelocityQuiz;
class DataManager;
class DataStoreObject;
class InspectorCotroller;
class NoticePopManager;
class PresentWarningManager;
class StudentAniControl;
class StudentQuestmanager;
class StudentTalkManager;
class TeacherSignCotroller;
struct GameContent;

class ClassHourManager : public engine::BehaviourOf<ClassHourManager>, public ClassHourHost {
 public:
  ClassHourManager() = default;
  // A clone is a new controller with the authored links and none of a visit's state.
  ClassHourManager(const ClassHourManager& other);
  ~ClassHourManager() override;

  // ---- the screen's pieces, set by the builder ----
  InspectorCotroller* inspectorScript = nullptr;
  TeacherSignCotroller* signCotroller = nullptr;
  StudentAniControl* aniControl = nullptr;
  ClassPanelItemSetting* nowClassSetting = nullptr;
  ClassStartVelocityQuiz* startvelocityquiz = nullptr;
  StudentQuestmanager* studentQuest = nullptr;
  // 0 the top band, 1 the bottom band.
  std::array<engine::Tween*, 2> topbottomtween{};
  NoticePopManager* noticepop = nullptr;
  StudentTalkManager* talkmanager = nullptr;
  PresentWarningManager* PreWarmanager = nullptr;
  engine::AudioSource* StudentTouch = nullptr;

  // ---- ClassHourHost ----
  void ClassTypeFind() override;
  int ClassOrder() const override { return ClassOrder_; }
  void SetClassOrder(int classOrder) override;
  const StudentInts& StressStatus() const override { return day_.stressStatus; }
  void TouchSoundPlay() override;
  void ShowWeather(Weather weather) override;

  // The speed control's two settings; a change during a try takes effect at the next timed wait.
  float TimeFastFactor() const { return timeFastFactor_; }
  void SetTimeFastFactor(float seconds) { timeFastFactor_ = seconds; }
  float AniSpeedFactor() const { return aniSpeedFactor_; }
  void SetAniSpeedFactor(float speed) { aniSpeedFactor_ = speed; }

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
  std::unique_ptr<ClassEffects> effects_;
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
