/*
 * Compares the sixteen subject values of the home screen's quarter report with an earlier set and
 * turns the pair into bar fills and texts. ReadQuarterReport gathers the current values, picks the
 * past ones (the starting values in quarter 0, otherwise the saved record) and packs both into a
 * Report, which ComputeBars then scales. Nothing is saved on that path. The caller passes
 * lastValuesToSave to SaveLastValues afterwards, and that set becomes the past of the next report.
 */
#include "game/exams/QuarterReport.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/StoredKeys.h"

namespace game::quarter {

// The mask equals a remainder only because kSeasonCount is a power of two: quarter 5 gives 5 & 3 =
// 1, quarter 8 gives 0.
int SeasonOf(int quarterNumber) { return quarterNumber & (kSeasonCount - 1); }

Values CurrentValues(const GameData& data) {
  Values values{};
  for (int i = 0; i < kValueCount; ++i) {
    const int index = kSubjectIndex[static_cast<size_t>(i)];
    values[static_cast<size_t>(i)] = data.HasEntry(index, "quarter report") ? data.Para(index) : 0;
  }
  return values;
}

Values StartingValues(const ParameterList& definitions) {
  Values values{};
  for (int i = 0; i < kValueCount; ++i) {
    const auto index = static_cast<size_t>(kSubjectIndex[static_cast<size_t>(i)]);
    if (index < definitions.Parameterlist.size() && !definitions.Parameterlist[index].FixedValue.empty()) {
      values[static_cast<size_t>(i)] = definitions.Parameterlist[index].FixedValue[0];
    }
  }
  return values;
}

Report InitialReport(const Values& now, const Values& starting) { return {starting, now, 0}; }

Report ContinuedReport(int quarterNumber, const Values& past, const Values& now) {
  return {past, now, SeasonOf(quarterNumber)};
}

namespace {

float Fraction(int value, int low, int high) {
  // An empty span would divide by zero, so the bar counts as full.
  if (high <= low) return 1.0f;
  const float fraction = static_cast<float>(value - low) / static_cast<float>(high - low);
  // The span mixes the lowest past with the highest now value, so single values can lie outside
  // it: with low 20 and high 80, a past value of 95 gives 1.25 and is cut to 1.
  return std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

Bars ComputeBars(const Report& report) {
  int high = *std::max_element(report.now.begin(), report.now.end());
  int low = *std::min_element(report.past.begin(), report.past.end());
  // With every past value 50 and every now value 40, high is 40 and low 50; the wider span is 40
  // to 50, so the past bars are full and the now bars empty.
  if (high <= low) {
    const auto [pastLow, pastHigh] = std::minmax_element(report.past.begin(), report.past.end());
    const auto [nowLow, nowHigh] = std::minmax_element(report.now.begin(), report.now.end());
    low = std::min(*pastLow, *nowLow);
    high = std::max(*pastHigh, *nowHigh);
  }
  Bars bars;
  for (int i = 0; i < kValueCount; ++i) {
    const auto slot = static_cast<size_t>(i);
    bars.pastFill[slot] = Fraction(report.past[slot], low, high);
    bars.nowFill[slot] = Fraction(report.now[slot], low, high);
    // Slots are student-major, so the remainder is the subject: slot 6 is subject 2 of student 1.
    bars.texts[slot] = DifferenceText(i % kSubjectCount, report.now[slot] - report.past[slot]);
  }
  return bars;
}

std::string DifferenceText(int subject, int difference) {
  return std::string(kSubjectPrefix[static_cast<size_t>(subject)]) + std::to_string(difference);
}

Visit ReadQuarterReport(DataManager& store, int quarterNumber) {
  static const ParameterList kNoDefinitions;
  const ParameterList& definitions =
      store.StudentsParaAsset != nullptr ? *store.StudentsParaAsset : kNoDefinitions;
  Visit visit;
  visit.lastValuesToSave = CurrentValues(store);
  if (store.Dayinfo[day::kQuarter] == 0) {
    visit.report = InitialReport(visit.lastValuesToSave, StartingValues(definitions));
    return visit;
  }
  Values past = StartingValues(definitions);
  const std::optional<std::vector<int>> saved = keys::LastValues.Load(store);
  // The length must match exactly because the copy writes into a fixed array.
  if (saved.has_value() && saved->size() == static_cast<size_t>(kValueCount)) {
    std::copy(saved->begin(), saved->end(), past.begin());
  } else {
    engine::LogWarning("quarter report: no usable \"LastValues\"; the starting values stand in for them");
  }
  visit.report = ContinuedReport(quarterNumber, past, visit.lastValuesToSave);
  return visit;
}

bool SaveLastValues(DataManager& store, const Values& values) {
  return keys::LastValues.Save(store, std::vector<int>(values.begin(), values.end()));
}

}  // namespace game::quarter
