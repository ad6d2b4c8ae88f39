// The decisions of the class room's day, apart from its widgets: which period comes next from the
// preference "ClassOrder" and the day's plan, and of which kind it is; the period header's label; how
// long a period takes; what the end of the day (or its end by a talk event) writes and which screen
// follows; and the rule the timetable screen applies when it opens on a played-out day. Plain functions
// over values handed in. Nothing here touches the preference store or saves: every result says what the
// class room (or the timetable screen) must write, in the order given.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/classhours/ClassDay.h"
#include "game/classhours/StressStatus.h"
#include "game/core/QuestRecords.h"
#include "game/core/StoredKeys.h"
#include "game/planning/ClassCode.h"

namespace game {

namespace classflow {
inline constexpr const char* kTimeTableScreen = "1TimeTable";
inline constexpr const char* kEventScreen = "3Event";
// The first class order of a day, and the first of the two after-school periods.
inline constexpr int kFirstPeriod = 0;
inline constexpr int kFirstAfterSchool = 6;
// From this class order on the day is over.
inline constexpr int kDayOver = 8;
// The exact after-school slot that ends the day with a talk event.
inline constexpr std::string_view kEventSlot = "vvvv";
// The talk-event key is the story stage plus this many times the student.
inline constexpr int kStagesPerStudent = 5;

// The class room runs at this frame rate.
inline constexpr int kFrameRate = 30;
// Waits of the flow in seconds. Only the display steps follow the speed setting (TimeFastFactor).
inline constexpr float kOpeningWait = 0.5f;
inline constexpr float kFirstTryWait = 0.3f;
inline constexpr float kBetweenPeriodsWait = 0.4f;
inline constexpr int kTriesPerPeriod = 3;
// Each try is shown in two steps of TimeFastFactor seconds.
inline constexpr int kStepsPerTry = 2;
// The next-day sequence waits this long before and after writing, the event sequence its two waits.
inline constexpr float kNextDayWait = 1.0f;
inline constexpr float kEventFirstWait = 2.0f;
inline constexpr float kEventSecondWait = 1.0f;
// The notice pop closes this long after it opened.
inline constexpr float kNoticeShownFor = 2.0f;

// The notice pop's messages by number: 0 and 1 are the stress-status changes (StressStatus.h), 2 the
// early end for an event.
inline constexpr std::array<std::string_view, 3> noticeMessages{
    "만성스트레스 상태에 돌입하였습니다.", "만성스트레스가 해소되었습니다",
    "수업을 조기종료하고 이벤트씬으로 이동합니다. 게임을 종료하지 마세요"};
inline constexpr int kEventNotice = 2;
}  // namespace classflow

// What ClassTypeFind plays for a class order.
enum class PeriodKind { regular, activity, rest, afterSchool, finishByEvent, endOfDay };

struct NextPeriod {
  PeriodKind kind = PeriodKind::endOfDay;
  // The class order the period is played at. It is the order asked for unless a regular code that
  // matches no catalogue entry was passed over (logged); the period's start then writes
  // "ClassOrder" ← classOrder + 1 as usual.
  int classOrder = 0;
  // The period's code: two characters for periods 0–5, the four after-school characters for 6–7.
  std::string trim;
  // The catalogue entry of the period header, -1 when the day ends.
  int entry = -1;
};

// The period that class order `classOrder` ("ClassOrder") plays in `currentTimeTable`. Orders 0–5: the
// first catalogue entry whose code is the period's two characters; regular → regular, Activity →
// activity, any other type → rest. A code found nowhere in the catalogue cannot be played, so that
// period is passed over rather than leaving the day stuck. Orders 6–7: the exact slot "vvvv" finishes
// the day by event, any other slot is an after-school period under entry 29 or 30. Order 8 or more ends
// the day. A negative order, which no flow writes, is read as 0 (logged) so the day is played.
NextPeriod ClassTypeFind(const ClassCodeList& catalogue, std::string_view currentTimeTable, int classOrder);

// The period header's label "{0}교시" for a class order, read before the period start's increment:
// "1교시" for order 0, "7교시" and "8교시" for the after-school periods.
std::string PeriodLabel(int classOrder);

// The seconds one period lasts with display steps of `timeFastFactor` seconds: the first try's wait
// plus two steps per try (the between-period wait follows separately).
float PeriodSeconds(float timeFastFactor);

// One preference the flow asks its screen to write.
struct PrefWrite {
  std::string key;
  int value = 0;
  friend bool operator==(const PrefWrite&, const PrefWrite&) = default;
};

// The notice pop of the end of the day; an empty text means no pop.
struct DayEndNotice {
  std::string text;
  // The stress notice plays the notice sound; the event notice does not.
  bool sound = false;
  friend bool operator==(const DayEndNotice&, const DayEndNotice&) = default;
};

// What the end of a class day does after the store has written the parameter table and the quest slots.
struct DayEnd {
  // To be written at once, in order, when the day ends: the changed "Stress{s}" keys, then
  // "PlusOneDay" ← 1 and "ClassOrder" ← 0, and for a talk event "TalkEventKey". Writing them before the
  // sequence's waits keeps an app closed during a wait from replaying the day.
  std::vector<PrefWrite> writes;
  DayEndNotice notice;
  // The screen loaded at the end of the sequence.
  std::string nextScreen;
  // The waits of the sequence before nextScreen is loaded.
  float seconds = 0;
};

// The notice text of the stress-status changes: "[{0}] {1}" with the student's name and message per
// change, joined by line breaks; empty when nothing changed.
std::string StressNoticeText(const std::vector<StressStatusChange>& changes);

// The ordinary end of the day (order 8 reached): the stress-status check on the day's working stress
// against the statuses the visit started with, the day's two keys, the stress notice and "1TimeTable".
DayEnd ClassFinished(const StudentInts& stressStatus, const StudentInts& stressValues);

// The end by a "vvvv" slot. With the talk-event quest 83 in slot 0 of `quests` (its TargetIndex[0] the
// stage, NowValues[0] the student) it also writes "TalkEventKey" ← stage + 5 × student, shows the event
// notice instead of the stress notice and leads to "3Event". Without such a quest no event can follow:
// the day ends as an ordinary one (logged), so the player is never left on a screen with no way on.
DayEnd ClassFinishedByEvent(const StudentInts& stressStatus, const StudentInts& stressValues,
                            const std::vector<QuestSaveData>& quests);

// The rule of the timetable screen's opening, given the stored "PlusOneDay" (0 when missing): whether
// the calendar advances (DataManager::AddOneday, which also writes "PlusOneDay" ← 0) and what else must
// be written. A day that a mini event interrupted may have stored "PlusOneDay" 1 while "ClassOrder"
// still holds a period of that day (8 after a carried-out event, or the period reached after a refused
// one when the app was closed); the new day therefore always starts again at "ClassOrder" 0.
struct TimetableOpening {
  bool advanceDay = false;
  std::vector<PrefWrite> writes;
  friend bool operator==(const TimetableOpening&, const TimetableOpening&) = default;
};
TimetableOpening OpenTimetableDay(int plusOneDay);

}  // namespace game
