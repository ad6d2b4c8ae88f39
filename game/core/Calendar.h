// The school calendar's fixed shape and its pure helpers: the two day numbers computed from a Dayinfo
// record, the month numbers and day names the player sees, the date line of the school-day hub and the
// outfit a clothing series gives for a month. Free functions with no state; anyone may use them. The
// day advance itself is an operation of the game-data store (DataManager::AddOneday, in Calendar.cpp).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::calendar {

// A school year has 8 months (index 0 = March … 7 = December), a month 4 weeks, a week five school
// days and the weekend (day 5).
constexpr int kMonthsPerYear = 8;
constexpr int kWeeksPerMonth = 4;
constexpr int kWeekend = 5;
constexpr int kSchoolDaysPerWeek = 5;
// In day numbers a week always counts 7 days, so the number 6 never occurs.
constexpr int kDayNumbersPerWeek = 7;
constexpr int kDayNumbersPerMonth = kDayNumbersPerWeek * kWeeksPerMonth;
constexpr int kDayNumbersPerYear = kDayNumbersPerMonth * kMonthsPerYear;
// The quarter counter rises every two months and stops here.
constexpr int kLastQuarter = 10;
// Month index of November: in the last quarter its quarter change keeps the acquisition values.
constexpr int kNovember = 6;

// Days since the first Monday of the run (year 1, March, week 0, Monday = 0). `dayinfo` is the calendar
// record (year, quarter counter, month, week, day, …); a record shorter than five elements gives 0.
int RunDayNumber(std::span<const int> dayinfo);
// Days since the first Monday of the current school year.
int SchoolYearDayNumber(std::span<const int> dayinfo);

// The calendar month shown for a month index (3, 4, 5, 6, 9, 10, 11, 12); 0 outside 0–7.
int MonthNumber(int month);
// "월요일" … "금요일" for days 0–4 and "주말" for day 5; empty outside 0–5.
std::string_view DayName(int day);
// "{0}학년 {1}월 {2}째주 {3}": year, month number, week + 1 and day name.
std::string DateLine(std::span<const int> dayinfo);

// The outfit number a clothing series ("Series": three two-digit numbers for spring/autumn, summer and
// winter) gives for a month index: characters 0–1 in months 0–1 and 4–5, 2–3 in months 2–3, 4–5 in
// months 6–7. Nothing when the month is outside 0–7 or the series has no two digits at that place.
std::optional<int> SeasonOutfit(std::string_view series, int month);

}  // namespace game::calendar
