// The 96 school weeks of a run and what the staff meeting reads from them: the kind of each week
// (`periodType`), the week index `nowdays` of a calendar record, the quarter a week lies in, the semester
// table `quater` of the teacher room's date text, and the fixed quest each kind of week hands out. Pure
// rules with no state; the authored table itself is loaded by game/content/WeekTableLoader.h and owned
// by whoever loaded it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The kind of a school week, saved and authored by these numbers and names.
enum class periodType {
  general = 0,
  exam = 1,
  examPre = 2,
  Free = 3,
  TalkEvent = 4,
  FestivalEx = 5,
  Quiz = 6,
  school = 7,
  discussion = 8,
  health = 9,
  picnic = 10
};

// The authored table of the run's weeks: entry w is the kind of week index w (`periodlist`).
struct PeriodList {
  std::vector<periodType> periodlist;
};

namespace weeks {

constexpr int kWeeksPerYear = 32;
constexpr int kSchoolYears = 3;
constexpr int kSchoolWeeks = kWeeksPerYear * kSchoolYears;
constexpr int kPeriodTypeCount = 11;

// The weeks on whose Monday the school-day hub's exam countdown reaches its D-day: the fourth week of
// April, June, October and December, and in year 3 of April and June (the final exam of year 3 falls
// on a Thursday and is offered by the hub itself, whatever the week's kind).
constexpr std::array<int, 10> kExamWeeks{7, 15, 23, 31, 39, 47, 55, 63, 71, 79};

// What WeekQuestId gives for an ordinary week, whose quest is drawn from the general list.
constexpr int kNoFixedQuest = -1;

// The week index 0…95 of a calendar record (year 1…3, quarter counter, month 0…7, week 0…3, …):
// week + 4 · month + 32 · (year − 1). A record shorter than four elements gives 0.
int Nowdays(std::span<const int> dayinfo);
int WeekIndex(int year, int month, int week);

// The quarter counter the calendar holds during week index `week`: it rises every two months and stops
// at 10, so it is min(10, 4 · (year − 1) + month / 2). -1 outside 0…95.
int QuarterOfWeek(int week);

// `quater`: the semester (1 or 2) of a quarter index 0…10; 0 outside.
int Semester(int quarterIndex);

// The teacher room's date text "{0}학년 {1}학기 {2}월 {3}째주": year, semester, month number and week + 1.
std::string TeacherRoomDateText(std::span<const int> dayinfo);

// The quest id a kind of week hands out: 80 exam, 81 exam preparation, 82 free and (at first) talk
// event, 84 sports day, 85 quiz festival, 86 no classes, 87 discussion, 88 health check, 89 picnic;
// kNoFixedQuest for an ordinary week, whose quest is drawn.
int WeekQuestId(periodType kind);

// True for the kinds whose screen lets the whole school week pass at once (the event weeks and the week
// without classes): the hub sees only their Monday.
bool PassesWholeWeek(periodType kind);

// The authored name of a kind ("general", "exam", …) and back.
std::string_view PeriodTypeName(periodType kind);
std::optional<periodType> PeriodTypeFromName(std::string_view name);

}  // namespace weeks
}  // namespace game
