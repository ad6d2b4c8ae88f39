// The school calendar: its pure helpers and the calendar operations of the game-data store.
#include "game/core/Calendar.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"

namespace game {

namespace calendar {
namespace {

constexpr std::array<int, kMonthsPerYear> kMonthNumbers{3, 4, 5, 6, 9, 10, 11, 12};
constexpr std::array<std::string_view, kWeekend + 1> kDayNames{"월요일", "화요일", "수요일",
                                                               "목요일", "금요일", "주말"};

// Year, quarter counter, month, week and day; the reference value is not needed for dates.
constexpr size_t kDateElements = 5;

}  // namespace

int RunDayNumber(std::span<const int> dayinfo) {
  if (dayinfo.size() < kDateElements) return 0;
  return SchoolYearDayNumber(dayinfo) + kDayNumbersPerYear * (dayinfo[day::kYear] - 1);
}

int SchoolYearDayNumber(std::span<const int> dayinfo) {
  if (dayinfo.size() < kDateElements) return 0;
  return dayinfo[day::kDay] + kDayNumbersPerWeek * dayinfo[day::kWeek] +
         kDayNumbersPerMonth * dayinfo[day::kMonth];
}

int MonthNumber(int month) {
  if (month < 0 || month >= kMonthsPerYear) return 0;
  return kMonthNumbers[static_cast<size_t>(month)];
}

std::string_view DayName(int day) {
  if (day < 0 || day > kWeekend) return {};
  return kDayNames[static_cast<size_t>(day)];
}

std::string DateLine(std::span<const int> dayinfo) {
  if (dayinfo.size() < kDateElements) return {};
  return engine::Format("{0}학년 {1}월 {2}째주 {3}", dayinfo[day::kYear], MonthNumber(dayinfo[day::kMonth]),
                        dayinfo[day::kWeek] + 1, DayName(dayinfo[day::kDay]));
}

std::optional<int> SeasonOutfit(std::string_view series, int month) {
  size_t position = 0;
  if (month == 0 || month == 1 || month == 4 || month == 5) {
    position = 0;
  } else if (month == 2 || month == 3) {
    position = 2;
  } else if (month == 6 || month == 7) {
    position = 4;
  } else {
    return std::nullopt;
  }
  // The series is chosen in the settings as plain digits, but it is a stored string: positions are
  // counted in characters and anything that is not two digits is refused rather than misread.
  const std::string digits = engine::CodePointSubstring(series, position, 2);
  if (digits.size() != 2 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

}  // namespace calendar

namespace {

// A loaded calendar record of the wrong length must not make the calendar write past its end; the
// operation is skipped and the fault is left in the log for whoever looks at the save.
bool CalendarRecordIsWhole(const std::vector<int>& dayinfo, std::string_view operation) {
  if (dayinfo.size() >= kDayinfoLength) return true;
  engine::LogError(
      engine::Format("{0}: the calendar record has {1} elements instead of 6; the calendar stays as it is",
                     operation, dayinfo.size()));
  return false;
}

}  // namespace

void DataManager::AddOneday() {
  if (!CalendarRecordIsWhole(Dayinfo, "AddOneday")) return;
  Dayinfo[day::kDay] += 1;
  if (Dayinfo[day::kDay] > calendar::kWeekend) {
    Dayinfo[day::kWeek] += 1;
    Dayinfo[day::kDay] = 0;
    PrevoiusRegularValue();
    if (Dayinfo[day::kWeek] >= calendar::kWeeksPerMonth) {
      Dayinfo[day::kMonth] += 1;
      Dayinfo[day::kWeek] = 0;
      // The month is tested before it wraps, so leaving December counts as month 8 and opens a quarter.
      if (Dayinfo[day::kMonth] % 2 == 0) {
        Dayinfo[day::kQuarter] = std::min(Dayinfo[day::kQuarter] + 1, calendar::kLastQuarter);
        QueaterValueChanged();
      }
      if (Dayinfo[day::kMonth] >= calendar::kMonthsPerYear) {
        Dayinfo[day::kMonth] = 0;
        Dayinfo[day::kYear] += 1;
      }
      RefreshClothUptoSeason();
    }
    SaveStudentList();
  }
  keys::PlusOneDay.Set(prefs_, 0);
  SaveDayInfo();
  // The run day number; the quest status check later replaces it with the school-year day number.
  nowday = calendar::RunDayNumber(Dayinfo);
}

void DataManager::QueaterValueChanged() {
  if (!CalendarRecordIsWhole(Dayinfo, "QueaterValueChanged")) return;
  const int quarter = Dayinfo[day::kQuarter];
  const Parameter* reference = nullptr;
  if (StudentsParaAsset != nullptr && StudentsParaAsset->Parameterlist.size() > para::kReferenceTable) {
    reference = &StudentsParaAsset->Parameterlist[para::kReferenceTable];
  }
  if (reference != nullptr && quarter >= 0 && static_cast<size_t>(quarter) < reference->FixedValue.size()) {
    Dayinfo[day::kReference] = reference->FixedValue[static_cast<size_t>(quarter)];
  } else {
    engine::LogError(engine::Format(
        "QueaterValueChanged: no authored reference value for quarter {0}; the reference value stays {1}",
        quarter, Dayinfo[day::kReference]));
  }
  // November of the last quarter keeps the acquisition values: the counter is capped there, so the
  // authored values of quarter 10 were already given in September and a reset would only take back
  // what the students gained since.
  if (!(quarter == calendar::kLastQuarter && Dayinfo[day::kMonth] == calendar::kNovember)) {
    GetLevelValueCalculate();
  }
  SaveStudentList();
}

void DataManager::RefreshClothUptoSeason() {
  if (!keys::Series.Has(prefs_)) return;
  if (!CalendarRecordIsWhole(Dayinfo, "RefreshClothUptoSeason")) return;
  const std::string series = keys::Series.Get(prefs_);
  const std::optional<int> outfit = calendar::SeasonOutfit(series, Dayinfo[day::kMonth]);
  if (!outfit) {
    engine::LogWarning(
        engine::Format("RefreshClothUptoSeason: the clothing series \"{0}\" has no outfit for month {1}",
                       engine::ToValidUtf8(series), Dayinfo[day::kMonth]));
    return;
  }
  keys::Outfit.Set(prefs_, *outfit);
}

void DataManager::MakeNextWeekDelayQuest() {
  for (int i = 0; i < calendar::kSchoolDaysPerWeek; ++i) AddOneday();
  // Slot 0 is the teacher's quest of the week; only the students' slots that hold a quest get the week back.
  for (size_t slot = 1; slot < CurrentQuestList.size() && slot < kQuestSlotCount; ++slot) {
    QuestSaveData& quest = CurrentQuestList[slot];
    if (quest.Queststatus != QuestStatus::none) quest.QuestDeadLine += calendar::kDayNumbersPerWeek;
  }
  SaveCurrentQuestList();
}

}  // namespace game
