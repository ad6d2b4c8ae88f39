/*
 * Holds the separate rules of a weekend as functions over the game data, with the skin rental
 * alone kept in the preference store. JustSettupStudentValues takes a snapshot of each subject,
 * and StudentLikeValueIncreaseDecrease builds on it, passing each gain through InterestChange and
 * writing the new interest back. The first-visit test only reads the day of the last grant; the
 * caller has to record the new one. Running a changing rule twice applies it twice, so the caller
 * must settle the first visit before it starts.
 */
#include "game/home/WeeklyBookkeeping.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/core/Calendar.h"
#include "game/core/StoredKeys.h"

namespace game::home {
namespace {

// A field beyond the end reads as 0, so a short or empty dayinfo gives zeros instead of reading
// out of bounds.
int DayField(const std::vector<int>& dayinfo, int field) {
  return static_cast<size_t>(field) < dayinfo.size() ? dayinfo[static_cast<size_t>(field)] : 0;
}

// The high items stand at catalogue positions 3–5, the general items at 0–2.
constexpr int kFirstHighItem = 3;
constexpr int kLastHighItem = 5;
constexpr int kFirstGeneralItem = 0;
constexpr int kLastGeneralItem = 2;

}  // namespace

std::string DayinfoText(const std::vector<int>& dayinfo) {
  return engine::Format("{0}학년 {1}월 {2}째주 주말", DayField(dayinfo, day::kYear),
                        calendar::MonthNumber(DayField(dayinfo, day::kMonth)),
                        DayField(dayinfo, day::kWeek) + 1);
}

bool IsItFirstEnter(const GameData& data) {
  return DayField(data.Dayinfo, day::kDay) == calendar::kWeekend &&
         data.Para(para::kLastPointGrantDay) != data.nowday;
}

int WeeklyGrant(int week) { return week == kThirdWeek ? 2 : 1; }

void TrustValueChanges(GameData& data) {
  for (int s = 0; s < kStudentCount; ++s) data.afterParaValuecheckAndChange(para::Trust(s), -1);
}

int InterestChange(int gain, int quarter) {
  // The quarter matters only in this lowest band: in quarter 5 a gain of 3 gives -3, while a gain
  // of 4 gives -1 in whatever quarter.
  if (gain <= 3) {
    if (quarter <= 3) return -2;
    if (quarter <= 7) return -3;
    return -4;
  }
  if (gain <= 9) return -1;
  if (gain <= 27) return 0;
  return 1;
}

WeekOfSubjects JustSettupStudentValues(const GameData& data) {
  WeekOfSubjects week;
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      SubjectWeek& subject = week[static_cast<size_t>(kSubjectCount * s + k)];
      const ParaItems& entry = data.StudentParaList[static_cast<size_t>(para::SubjectValue(s, k))];
      subject.name = entry.ParaName;
      subject.value = entry.ParaValue;
      // The gain is measured against the stored value of last week, so this must run before that
      // entry is brought up to date, or the gain would read 0. A value of 120 after 100 gives 20.
      subject.gain = entry.ParaValue - data.Para(para::LastWeekValue(s, k));
      subject.interestBefore = data.Para(para::Interest(s, k));
      subject.interestAfter = subject.interestBefore;
    }
  }
  return week;
}

WeekOfSubjects StudentLikeValueIncreaseDecrease(GameData& data) {
  WeekOfSubjects week = JustSettupStudentValues(data);
  const int quarter = DayField(data.Dayinfo, day::kQuarter);
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      SubjectWeek& subject = week[static_cast<size_t>(kSubjectCount * s + k)];
      // An interest of 1 with a gain of 2 in quarter 8 would come to -3 and is held at 0.
      subject.interestAfter =
          std::clamp(subject.interestBefore + InterestChange(subject.gain, quarter), 0, 100);
      data.StudentParaList[static_cast<size_t>(para::Interest(s, k))].ParaValue = subject.interestAfter;
    }
  }
  return week;
}

SkinCountdownResult CheckClassSkin(engine::Preferences& prefs) {
  const std::optional<int> remain = keys::RemainWeek.Find(prefs);
  if (!remain) return {};
  // The last week is not stored as 0: a remainder of 2 becomes 1, and the next call finds 1 and
  // deletes both keys.
  if (*remain >= 2) {
    keys::RemainWeek.Set(prefs, *remain - 1);
    return {SkinCountdown::CountedDown, *remain - 1};
  }
  keys::RemainWeek.Delete(prefs);
  keys::NowSkin.Delete(prefs);
  return {SkinCountdown::Returned, 0};
}

std::optional<int> BirthdayStudent(int month, int week) {
  // Month and week are packed into one number, month in the tens and the zero-based week in the
  // units: 41 is month 4, week 1. Pairs stay distinct while the week is below 10.
  switch (week + 10 * month) {
    case 11:
      return 0;
    case 31:
      return 1;
    case 41:
      return 2;
    case 70:
      return 3;
    default:
      return std::nullopt;
  }
}

int QuarterReportIndex(int nowday, int year) {
  // A nowday of 166 is found at index 2, which the year test below turns into -1 in year 3; 167 is
  // not in the list and gives -1 at once.
  const auto found = std::find(queaterchange.begin(), queaterchange.end(), nowday);
  if (found == queaterchange.end()) return -1;
  const int index = static_cast<int>(found - queaterchange.begin());
  // The third year shows no October report.
  if (index == 2 && year == 3) return -1;
  return index;
}

std::array<int, kPackageSize> DrawMonthlyPackage(GameData& data, engine::Random& random) {
  std::array<int, kPackageSize> package{};
  for (int i = 0; i < kPackageSize; ++i) {
    // Each draw is independent, so a position can come up more than once, and each time its item
    // is increased again.
    const int position = i == 0 ? random.Range("packageHighItem", kFirstHighItem, kLastHighItem)
                                : random.Range("packageItem", kFirstGeneralItem, kLastGeneralItem);
    package[static_cast<size_t>(i)] = position;
    data.IncreaseItemsOne(para::kFirstItem + position);
  }
  return package;
}

}  // namespace game::home
