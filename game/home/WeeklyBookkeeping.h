// The weekly bookkeeping of the home screen's weekend: the first-visit test and the research points it
// grants, the students' trust decline, the weekly change of interest by the week's gain of each subject,
// the class-skin countdown, the birthday offer, the quarter-report weekends and the monthly item package.
// Plain rules over the game data (and the preference store for the skin rental); WeekendArrival.h runs
// them in the home screen's order and saves what they changed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameData.h"
#include "game/items/SkinRental.h"

namespace game::home {

// The day numbers of the quarter-report weekends. They are compared with the store's nowday when the
// home screen opens, which the timetable's quest status check last wrote as a school-year day number
// (0–223): the first four (the last weekends of April, June, October and December) match in every year,
// the last five never do.
inline constexpr std::array<int, 9> queaterchange{54, 110, 166, 222, 278, 334, 390, 446, 502};
// The third week of a month: it grants two points and brings the monthly item package.
inline constexpr int kThirdWeek = 2;
// The monthly package: one high item (catalogue positions 3–5), then four general items (0–2).
inline constexpr int kPackageSize = 5;

// "{0}학년 {1}월 {2}째주 주말": the school year, the month number and the week + 1.
std::string DayinfoText(const std::vector<int>& dayinfo);

// The weekend's first visit: the day is the weekend and the last grant (entry 131) was on another day
// number than nowday.
bool IsItFirstEnter(const GameData& data);
// Points granted on a first visit: 2 in the third week of a month, else 1.
int WeeklyGrant(int week);

// Every student's trust one less (clamped at 0). Nothing is saved.
void TrustValueChanges(GameData& data);

// The interest change of a subject whose value moved by `gain` this week, in quarter `quarter`: a gain of
// 3 or less (also a fall) -2 up to quarter 3, -3 in quarters 4–7, -4 from quarter 8; 4–9 -1; 10–27 none;
// 28 or more +1.
int InterestChange(int gain, int quarter);

// One student's subject at the weekend, element 4·s + k of WeekOfSubjects.
struct SubjectWeek {
  std::string name;  // the subject value entry's name ("국어" …)
  int value = 0;     // the subject value now
  int gain = 0;      // value − last week's value (entry 82 + 4·s + k)
  int interestBefore = 0;
  int interestAfter = 0;
  bool operator==(const SubjectWeek&) const = default;
};
using WeekOfSubjects = std::array<SubjectWeek, kStudentCount * kSubjectCount>;

// The week of every subject, read without any change (later visits of the weekend).
WeekOfSubjects JustSettupStudentValues(const GameData& data);
// The same, and each interest changed by InterestChange (clamped to 0–100) for the quarter Dayinfo[1].
// Nothing is saved.
WeekOfSubjects StudentLikeValueIncreaseDecrease(GameData& data);

// What the weekend did to a rented class skin.
enum class SkinCountdown { NoRental = 0, CountedDown = 1, Returned = 2 };
struct SkinCountdownResult {
  SkinCountdown outcome = SkinCountdown::NoRental;
  int remainWeeks = 0;  // weekends left after the countdown; 0 when returned or none
  bool operator==(const SkinCountdownResult&) const = default;
};
// "RemainWeek" r: r ≥ 2 becomes r − 1; r ≤ 1 deletes "RemainWeek" and "nowSkin" (the skin is returned).
// Without "RemainWeek" nothing changes. A rental of 8 therefore lasts eight weekends.
SkinCountdownResult CheckClassSkin(engine::Preferences& prefs);

// The student whose birthday is next week (a present may be prepared), by Dayinfo month and week: April
// week 2 다온, June week 2 예슬, September week 2 찬란, December week 1 태리.
std::optional<int> BirthdayStudent(int month, int week);

// The position of nowday in queaterchange, or -1; the October report of the third year is not shown.
int QuarterReportIndex(int nowday, int year);

// Draws the monthly package (catalogue positions: the first from 3–5, the other four from 0–2) and adds
// each item through IncreaseItemsOne (capped by entry 143; catalogue position p counts in entry 133 + p).
// Nothing is saved.
std::array<int, kPackageSize> DrawMonthlyPackage(GameData& data, engine::Random& random);

}  // namespace game::home
