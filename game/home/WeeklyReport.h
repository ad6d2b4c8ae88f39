// The home screen's weekly report: for every student and subject a mention of how far the subject value
// moved this week and what that did to the interest, the gain itself, and the line the report panel
// draws from them (colour, arrow, bar, texts). The mentions are built from seven authored phrase pieces
// (data/home/weekly_report.json). They are made and saved once per weekend, on its first visit, and read
// back on later visits (records "WeeklyStrings" and "WeeklyDelta" in the unencrypted save settings).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/DataManager.h"
#include "game/core/ParaItems.h"
#include "game/home/WeeklyBookkeeping.h"

namespace game::home {

inline constexpr size_t kMentionPieceCount = 7;
inline constexpr size_t kReportLineCount = static_cast<size_t>(kStudentCount * kSubjectCount);

// The authored pieces P0…P6: P0 a fall of 2–4 (before the number), P1 a fall of 1, P2 a steady week
// (10–21), P3 a good week (22–27), P4 a rise (before the number), P5 after a fall's number, P6 after a
// rise's number.
struct WeeklyMentionPieces {
  std::array<std::string, kMentionPieceCount> tolerantMentions;
};

// The mention of a gain for the subject `name` in quarter `quarter`:
//   gain ≤ 9: "[{0}] {1} {2} {3}" with the name, P0 (≤ 3) or P1 (4–9), the size of the fall, P5;
//   10–21: "[{0}] {1}" with P2; 22–27: "[{0}] {1}" with P3;
//   ≥ 28: "[{0}] {1} {2} {3}" with P4, the size of the rise, P6.
// The numbers are those of InterestChange, so the report always says what the week did.
std::string WeeklyMention(int gain, std::string_view name, int quarter, const WeeklyMentionPieces& pieces);

// The week's mentions and gains, element 4·s + k.
struct WeeklyReport {
  std::vector<std::string> WeeklyMentions;
  std::vector<int> deltavalues;
  bool operator==(const WeeklyReport&) const = default;
};

WeeklyReport MakeWeeklyReport(const WeekOfSubjects& week, int quarter, const WeeklyMentionPieces& pieces);
// Writes both records; true when both reached the disk.
bool SaveWeeklyReport(DataManager& store, const WeeklyReport& report);
// The saved report, or nothing while either record is missing or not 16 long (no weekend has made one).
std::optional<WeeklyReport> LoadWeeklyReport(DataManager& store);

// One line of the report panel.
struct WeeklyReportLine {
  engine::Color colour;   // the status light and the bar
  int arrow = 0;          // ArrowSprites index: 0 no change, 1 a small gain or a fall, 2 a large gain
  float fill = 0;         // the bar: value / reference, 1 when full
  bool full = false;      // the value has reached the reference
  std::string message;    // the saved mention
  std::string valueText;  // "{0} {1}": the subject name and the value
  std::string gainText;   // the gain
};

// The line of one subject: red below a gain of 10 (arrow 0 at exactly 0, else 1), yellow for 10–21
// (arrow 1), green from 22 (arrow 2). The bar is full when the value reaches the reference (compared in
// integers); a reference of 0 or less cannot measure and fills the bar only for a value above 0.
WeeklyReportLine MakeReportLine(int gain, int value, int reference, std::string_view name,
                                std::string_view mention, const ParaColorList& colours);

}  // namespace game::home
