// The class room's start panel as rules (the screen's ClassStartVelocityQuiz owns the widgets): the text of
// the start button, when a press of the start, back or speed button acts, whether a start is refused while
// a student quest's result waits, and the four playing speeds with the stored speed preference "SettingSP".
// The class-room screen holds one ClassStartState for the length of a visit; nothing here saves or reads
// preferences: the screen passes stored values in and writes what a function returns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

namespace classspeed {
inline constexpr int kSpeedCount = 4;
// Seconds of each timed display step of a try (the class room's TimeFastFactor). Only these steps follow
// the speed: the class room's fixed waits before a period's first try and between periods do not, so the
// speed is applied through these factors and never through the engine's global time scale.
inline constexpr std::array<float, kSpeedCount> speedlist{1.0f, 0.67f, 0.5f, 0.25f};
// Playing speed of the student animations (the class room's AniSpeedFactor).
inline constexpr std::array<float, kSpeedCount> anispeeds{1.0f, 1.45f, 1.8f, 3.3f};
// The speed button's label.
inline constexpr std::array<std::string_view, kSpeedCount> speedTexts{"x1", "x1.5", "x2", "x4"};
}  // namespace classspeed

// What one speed index sets on the class room.
struct ClassSpeed {
  float TimeFastFactor = 1.0f;
  float AniSpeedFactor = 1.0f;
  std::string_view speedText;
  friend bool operator==(const ClassSpeed&, const ClassSpeed&) = default;
};

// The settings of speed `index` (SpeedSetting). Indexes reach here only through SpeedIndexFromStored and
// NextSpeedIndex, which keep them to 0–3; an index outside is held to the nearest end so the lists are
// never read out of bounds.
ClassSpeed SpeedSetting(int index);

// The speed index a start takes from "SettingSP" (CheckSpeedUpPossible): the stored index, or 0 (x1, the
// panel's initial speed) when the key does not exist. A stored value outside 0–3 is held to the nearest
// end and logged, so a damaged preference still gives one of the four speeds.
int SpeedIndexFromStored(std::optional<int> stored);

// The speed the speed button picks next (FasterOnClick), judged from the class room's current
// TimeFastFactor: above 0.9 → 1, above 0.6 → 2, above 0.3 → 3, otherwise → 0. Along the four speeds this is
// the cycle x1 → x1.5 → x2 → x4 → x1. The screen applies it and stores it in "SettingSP".
int NextSpeedIndex(float timeFastFactor);

// The start button's text for the next period `classOrder` (the preference "ClassOrder"): "{0}교시 시작"
// with classOrder + 1, or "수업종료" once the day's periods are over (above 7); a press then ends the day.
std::string StartButtonText(int classOrder);

// How long the refusal pop stays open. Its text is the authored StudentTalkContent::StartRefusalNotice
// (data/classhours/talks.json), which the loader requires to be present and not empty.
inline constexpr float kRefusalNoticeSeconds = 2.0f;

// The panel's phases in one visit. The start button must not act before the screen's opening steps have
// run (the store handed to the student-quest manager, the catalogue prepared, the quest button refreshed):
// a press then would judge a student quest the manager has not read yet and play periods with an
// unprepared catalogue. After the start, the day's chain of periods runs once.
enum class StartPhase { opening, ready, started };

// What a press of the start button does.
enum class StartOutcome {
  Ignored,  // before the opening steps have run, or once the classes have started: nothing happens
  Refused,  // a student quest's result waits: the refusal pop opens for kRefusalNoticeSeconds, no start
  Started,  // the pre-class check runs, start and back buttons hide, the speed is applied and shown
};

// The state of one visit's start panel, held by the class-room screen.
class ClassStartState {
 public:
  StartPhase Phase() const { return phase_; }

  // The opening steps have run: the start button becomes touchable. Only the first call in the opening
  // phase changes anything, so a late call can never take a started panel back to ready.
  void OpeningFinished();

  // Whether a press of each button acts now. Start: only when ready. Back: until the start (the way back to
  // the timetable is offered only before the classes begin). Speed: only once the classes have started.
  bool StartPressActs() const { return phase_ == StartPhase::ready; }
  bool BackPressActs() const { return phase_ != StartPhase::started; }
  bool SpeedPressActs() const { return phase_ == StartPhase::started; }

  // A press of the start button (StartOnClick). `questRewardIsdone` is the student-quest manager's answer
  // (StudentQuests.h: false while a result waits). A refused start leaves the panel ready, so the player can
  // collect the result and press again. A start takes the speed from "SettingSP" (`storedSpeed`, empty when
  // the key does not exist); the screen then applies Speed() to the class room.
  StartOutcome StartOnClick(bool questRewardIsdone, std::optional<int> storedSpeed);

  // A press of the speed button: the next speed index, which the screen applies (Speed()) and writes to
  // "SettingSP"; nothing when the press does not act.
  std::optional<int> FasterOnClick();

  int speedindex() const { return speedindex_; }
  // The settings the class room plays with now. Until the start they are speed 0's, which are also the
  // class room's own defaults (1 s steps, animation speed 1).
  ClassSpeed Speed() const { return SpeedSetting(speedindex_); }

 private:
  StartPhase phase_ = StartPhase::opening;
  int speedindex_ = 0;
};

}  // namespace game
