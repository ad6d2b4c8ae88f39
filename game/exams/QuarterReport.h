// The quarter report of the home screen: the sixteen subject values now against those of the last
// report, one bar pair and one text per student and subject, in the colour and picture of the season.
// The report is worked out from the store before anything is written: ReadQuarterReport reads the
// previous "LastValues" first and returns the current values as what must be saved, and the screen
// saves them (SaveLastValues) only after that, so the report never compares the values with themselves.
// Pure rules over the store's data; the home screen's QuaterReportManager shows what they return.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/ParameterDefinitions.h"

namespace game::quarter {

inline constexpr int kValueCount = kStudentCount * kSubjectCount;
inline constexpr int kSeasonCount = 4;

using Values = std::array<int, kValueCount>;

// The parameter index of each subject value, student-major: slot 4s + j is subject j of student s.
inline constexpr std::array<int, kValueCount> kSubjectIndex = [] {
  std::array<int, kValueCount> indexes{};
  for (int s = 0; s < kStudentCount; ++s) {
    for (int j = 0; j < kSubjectCount; ++j)
      indexes[static_cast<size_t>(4 * s + j)] = para::SubjectValue(s, j);
  }
  return indexes;
}();

// The text before each subject's difference.
inline constexpr std::array<std::string_view, kSubjectCount> kSubjectPrefix{"국어 +", "수학 +", "영어 +",
                                                                            "탐구 +"};

struct Report {
  Values past{};
  Values now{};
  int season = 0;
};

// The quarter number reduced to a season 0–3: only its lowest two bits are kept.
int SeasonOf(int quarterNumber);

// The sixteen current subject values.
Values CurrentValues(const GameData& data);
// The configured starting value (FixedValue[0]) of each of the sixteen subject parameters; 0 for a
// definition that is missing or has no value.
Values StartingValues(const ParameterList& definitions);

// The first report of the game: the starting values against the current ones, season 0.
Report InitialReport(const Values& now, const Values& starting);
// A later report: the last report's values against the current ones, in the season of `quarterNumber`.
Report ContinuedReport(int quarterNumber, const Values& past, const Values& now);

// What the bars and texts show. The bars span from the lowest past value to the highest now value:
// fill = (value − min) / (max − min), kept in 0–1. When that span is empty or reversed (max ≤ min: no
// value rose above the lowest past one) the formula means nothing; the bars then span from the lowest to
// the highest of all 32 values instead, and show full when every value is the same.
struct Bars {
  std::array<float, kValueCount> pastFill{};
  std::array<float, kValueCount> nowFill{};
  std::array<std::string, kValueCount> texts;
};
Bars ComputeBars(const Report& report);

// "국어 +12"; a fall keeps the plus sign before the negative number ("국어 +-3").
std::string DifferenceText(int subject, int difference);

// The report of a first visit of a new quarter, read from the store before anything is written, and
// the values the screen must then save as "LastValues".
struct Visit {
  Report report;
  Values lastValuesToSave{};
};
// Dayinfo[1] = 0 (the first report of the game) reports against the starting values; a later quarter
// reports against the saved "LastValues" (a missing or damaged record is logged and the starting values
// stand in for it). Writes nothing.
Visit ReadQuarterReport(DataManager& store, int quarterNumber);
// Writes "LastValues"; whether it reached the disk.
bool SaveLastValues(DataManager& store, const Values& values);

}  // namespace game::quarter
