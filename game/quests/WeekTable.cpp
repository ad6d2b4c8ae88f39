/*
 * Converts between calendar records, week indices, quarters and semesters, and maps each kind of
 * week to its quest and its authored name. WeekIndex packs year, month and week into one number,
 * and QuarterOfWeek unpacks that number again to get the quarter. The kind lookups use the enum
 * value as an array position, so the order of the tables must follow periodType.
 */
#include "game/quests/WeekTable.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Format.h"
#include "game/core/Calendar.h"
#include "game/core/GameData.h"
#include "game/quests/QuestList.h"

namespace game::weeks {
namespace {

// The semester of each quarter index: the teacher room's table `quater`.
constexpr std::array<int, calendar::kLastQuarter + 1> kSemesterOfQuarter{1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2};

// In enumeration order, so a kind's number is its position.
constexpr std::array<std::string_view, kPeriodTypeCount> kPeriodTypeNames{
    "general", "exam",   "examPre",    "Free",   "TalkEvent", "FestivalEx",
    "Quiz",    "school", "discussion", "health", "picnic"};

// Indexed by periodType: a new kind needs its entry at the position of its number. Free and
// TalkEvent share one quest id.
constexpr std::array<int, kPeriodTypeCount> kWeekQuestIds{
    kNoFixedQuest,        questid::kGradeQuest,  questid::kExamPreparation, questid::kFreeWeek,
    questid::kFreeWeek,   questid::kSportsDay,   questid::kQuizFestival,    questid::kNoClasses,
    questid::kDiscussion, questid::kHealthCheck, questid::kPicnic};

// Year, quarter counter, month and week: the elements a week index needs.
constexpr size_t kWeekElements = 4;

}  // namespace

// Year counts from 1, month and week from 0: year 2, month 3, week 1 gives 1 + 12 + 32 = 45.
// Nothing is range-checked here.
int WeekIndex(int year, int month, int week) {
  return week + calendar::kWeeksPerMonth * month + kWeeksPerYear * (year - 1);
}

int Nowdays(std::span<const int> dayinfo) {
  // The 0 for a short record is also the index of the very first week, so callers cannot tell the
  // two apart.
  if (dayinfo.size() < kWeekElements) return 0;
  return WeekIndex(dayinfo[day::kYear], dayinfo[day::kMonth], dayinfo[day::kWeek]);
}

int QuarterOfWeek(int week) {
  if (week < 0 || week >= kSchoolWeeks) return -1;
  const int year = week / kWeeksPerYear + 1;
  const int month = (week % kWeeksPerYear) / calendar::kWeeksPerMonth;
  // Week 45 is year 2, month 3, which gives 4 + 1 = 5. Week 95 would give 8 + 3 = 11 and is held
  // at 10.
  return std::min(calendar::kLastQuarter, 4 * (year - 1) + month / 2);
}

int Semester(int quarterIndex) {
  if (quarterIndex < 0 || quarterIndex > calendar::kLastQuarter) return 0;
  return kSemesterOfQuarter[static_cast<size_t>(quarterIndex)];
}

std::string TeacherRoomDateText(std::span<const int> dayinfo) {
  // All four elements are read below, so a shorter record gives an empty text.
  if (dayinfo.size() < kWeekElements) return {};
  return engine::Format("{0}학년 {1}학기 {2}월 {3}째주", dayinfo[day::kYear],
                        Semester(dayinfo[day::kQuarter]), calendar::MonthNumber(dayinfo[day::kMonth]),
                        dayinfo[day::kWeek] + 1);
}

int WeekQuestId(periodType kind) {
  // A negative value becomes a huge position in this cast, so the single upper-bound test covers
  // both ends.
  const auto position = static_cast<size_t>(kind);
  return position < kWeekQuestIds.size() ? kWeekQuestIds[position] : kNoFixedQuest;
}

bool PassesWholeWeek(periodType kind) {
  switch (kind) {
    case periodType::FestivalEx:
    case periodType::Quiz:
    case periodType::school:
    case periodType::discussion:
    case periodType::health:
    case periodType::picnic:
      return true;
    // Ordinary, exam, exam preparation, free and talk-event weeks end here, and so does a new kind
    // until it is listed above.
    default:
      return false;
  }
}

std::string_view PeriodTypeName(periodType kind) {
  const auto position = static_cast<size_t>(kind);
  return position < kPeriodTypeNames.size() ? kPeriodTypeNames[position] : std::string_view{};
}

std::optional<periodType> PeriodTypeFromName(std::string_view name) {
  // The match is exact and case-sensitive: "Free" is found, "free" is not.
  const auto found = std::find(kPeriodTypeNames.begin(), kPeriodTypeNames.end(), name);
  if (found == kPeriodTypeNames.end()) return std::nullopt;
  // The distance from the start of the table is the enum number, which makes this the inverse of
  // PeriodTypeName.
  return static_cast<periodType>(found - kPeriodTypeNames.begin());
}

}  // namespace game::weeks
