/*
 * Turns the week's subject snapshots into mentions and gains, stores them as two records and reads
 * them back for the panel. MakeWeeklyReport keeps the order of the snapshots in both lists, so one
 * index finds a subject's mention and its gain. LoadWeeklyReport accepts the records only as a
 * complete pair. MakeReportLine then draws one line from a saved gain and mention together with
 * the subject's value and reference.
 */
#include "game/home/WeeklyReport.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "game/core/StoredKeys.h"

namespace game::home {
namespace {

const std::string& Piece(const WeeklyMentionPieces& pieces, size_t index) {
  return pieces.tolerantMentions[index];
}

}  // namespace

std::string WeeklyMention(int gain, std::string_view name, int quarter, const WeeklyMentionPieces& pieces) {
  const std::string subject(name);
  const int change = InterestChange(gain, quarter);
  // The limits 3, 9 and 27 must stay those of InterestChange. Up to 9 the change is negative, so
  // its sign is turned for the text: a gain of 2 in quarter 5 changes interest by -3 and prints 3.
  if (gain <= 9)
    return engine::Format("[{0}] {1} {2} {3}", subject, Piece(pieces, gain <= 3 ? 0 : 1), -change,
                          Piece(pieces, 5));
  // The split at 21 affects only the wording, since the interest change is 0 on both sides of it.
  if (gain <= 21) return engine::Format("[{0}] {1}", subject, Piece(pieces, 2));
  if (gain <= 27) return engine::Format("[{0}] {1}", subject, Piece(pieces, 3));
  return engine::Format("[{0}] {1} {2} {3}", subject, Piece(pieces, 4), change, Piece(pieces, 6));
}

WeeklyReport MakeWeeklyReport(const WeekOfSubjects& week, int quarter, const WeeklyMentionPieces& pieces) {
  WeeklyReport report;
  for (const SubjectWeek& subject : week) {
    report.WeeklyMentions.push_back(WeeklyMention(subject.gain, subject.name, quarter, pieces));
    report.deltavalues.push_back(subject.gain);
  }
  return report;
}

bool SaveWeeklyReport(DataManager& store, const WeeklyReport& report) {
  // Both saves run before the results are combined; joining the calls directly with && would skip
  // the second record when the first failed.
  const bool strings = keys::WeeklyStrings.Save(store, report.WeeklyMentions);
  const bool deltas = keys::WeeklyDelta.Save(store, report.deltavalues);
  return strings && deltas;
}

std::optional<WeeklyReport> LoadWeeklyReport(DataManager& store) {
  if (!keys::WeeklyStrings.Exists(store) || !keys::WeeklyDelta.Exists(store)) return std::nullopt;
  std::optional<std::vector<std::string>> mentions = keys::WeeklyStrings.Load(store);
  std::optional<std::vector<int>> deltas = keys::WeeklyDelta.Load(store);
  // Checking both lengths lets a reader index either list by 4·s + k without a further test.
  if (!mentions || !deltas || mentions->size() != kReportLineCount || deltas->size() != kReportLineCount)
    return std::nullopt;
  return WeeklyReport{std::move(*mentions), std::move(*deltas)};
}

WeeklyReportLine MakeReportLine(int gain, int value, int reference, std::string_view name,
                                std::string_view mention, const ParaColorList& colours) {
  WeeklyReportLine line;
  if (gain < 10) {
    line.colour = colours.red;
    // A fall also gets arrow 1: a gain of -5 is red with arrow 1, and only exactly 0 gets arrow 0.
    line.arrow = gain == 0 ? 0 : 1;
  } else if (gain <= 21) {
    line.colour = colours.yellow;
    line.arrow = 1;
  } else {
    line.colour = colours.green;
    line.arrow = 2;
  }
  // The threshold is decided in integers: a float quotient of two large values can round up to 1 for a
  // value still below the reference.
  line.full = value > 0 && (reference <= 0 || value >= reference);
  // The division is reached only with a value above 0 and below the reference, so the reference
  // cannot be 0 there. A value of 50 against 200 fills 0.25; a value of 0 or less keeps the
  // default empty bar.
  if (line.full)
    line.fill = 1;
  else if (value > 0)
    line.fill = std::min(static_cast<float>(value) / static_cast<float>(reference), 1.0f);
  line.message = std::string(mention);
  line.valueText = engine::Format("{0} {1}", std::string(name), value);
  line.gainText = std::to_string(gain);
  return line;
}

}  // namespace game::home
