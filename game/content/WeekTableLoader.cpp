#include "game/content/WeekTableLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "game/content/StrictJson.h"
#include "game/core/Calendar.h"

namespace game {
namespace {

using content::AsInt;
using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "periodlist";

// The run day numbers the school-day hub checks right after a day advance: the starts of the exam
// countdowns, the study-guidance, award-ceremony and career-counselling Wednesdays. A week that passes
// at once advances its days without those checks, so none of these days may fall into such a week.
struct HubDays {
  std::string_view what;
  std::span<const int> days;
};
constexpr std::array<int, 11> kCountdownStartDays{42, 98, 154, 210, 266, 322, 378, 434, 490, 546, 626};
constexpr std::array<int, 11> kGuideDays{9, 65, 121, 184, 233, 289, 345, 408, 457, 513, 569};
constexpr std::array<int, 5> kAwardDays{86, 205, 310, 429, 534};
constexpr std::array<int, 2> kDreamDays{16, 464};
// A countdown runs 7 days; its D-day must be seen by the hub as well.
constexpr int kCountdownLength = 7;

int WeekOfRunDay(int runDay) { return runDay / calendar::kDayNumbersPerWeek; }

std::string KindList() {
  std::string names;
  for (int kind = 0; kind < weeks::kPeriodTypeCount; ++kind)
    names += (kind ? ", " : "") + std::string(weeks::PeriodTypeName(static_cast<periodType>(kind)));
  return names;
}

std::string ExamWeekList() {
  std::string text;
  for (size_t i = 0; i < weeks::kExamWeeks.size(); ++i)
    text += (i ? ", " : "") + std::to_string(weeks::kExamWeeks[i]);
  return text;
}

// Why week `week` may not pass at once, or nothing when it may.
std::optional<std::string> HubDayInWeek(int week) {
  for (int start : kCountdownStartDays) {
    if (WeekOfRunDay(start) == week) return "the exam countdown starts on day " + std::to_string(start);
    if (WeekOfRunDay(start + kCountdownLength) == week)
      return "the exam countdown from day " + std::to_string(start) + " reaches its D-day in it";
  }
  for (const HubDays& table :
       {HubDays{"study guidance", kGuideDays}, HubDays{"the award ceremony", kAwardDays},
        HubDays{"career counselling", kDreamDays}}) {
    for (int day : table.days) {
      if (WeekOfRunDay(day) == week)
        return "day " + std::to_string(day) + " of " + std::string(table.what) + " falls in it";
    }
  }
  return std::nullopt;
}

void CheckNote(const json& root, Report& report) {
  const auto note = root.find("_note");
  if (note == root.end()) return;
  bool isText = note->is_string();
  if (note->is_array())
    isText = std::all_of(note->begin(), note->end(), [](const json& line) { return line.is_string(); });
  if (!isText) report.Add("", "_note", "must be a text or a list of texts");
}

// The kind of one entry, or nothing after reporting why it cannot be read.
std::optional<periodType> ReadEntry(const json& entry, size_t position, Report& report) {
  const std::string record = content::RecordName(kListField, position);
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with week and periodType");
    return std::nullopt;
  }
  for (const auto& [key, value] : entry.items()) {
    if (key != "week" && key != "periodType") report.Add(record, key, "unknown field");
  }
  const auto week = entry.find("week");
  if (week == entry.end()) {
    report.Add(record, "week", "missing");
  } else if (const std::optional<int> index = AsInt(*week); !index) {
    report.Add(record, "week", "must be a whole number");
  } else if (*index != static_cast<int>(position)) {
    report.Add(record, "week",
               std::to_string(*index) + " is not the entry's position " + std::to_string(position));
  }
  const auto kind = entry.find("periodType");
  if (kind == entry.end()) {
    report.Add(record, "periodType", "missing");
    return std::nullopt;
  }
  const std::optional<periodType> known =
      kind->is_string() ? weeks::PeriodTypeFromName(kind->get<std::string>()) : std::nullopt;
  if (!known) report.Add(record, "periodType", kind->dump() + " is not one of " + KindList());
  return known;
}

// The rules that tie a week's kind to the calendar around it.
void CheckCalendar(int week, periodType kind, Report& report) {
  const std::string record = content::RecordName(kListField, static_cast<size_t>(week));
  const bool examWeek =
      std::find(weeks::kExamWeeks.begin(), weeks::kExamWeeks.end(), week) != weeks::kExamWeeks.end();
  const std::string name = Quoted(weeks::PeriodTypeName(kind));
  if (examWeek && kind != periodType::exam) {
    report.Add(
        record, "periodType",
        name + ": the hub's exam countdown reaches its D-day on this week's Monday, so it must be \"exam\"");
  } else if (!examWeek && kind == periodType::exam) {
    report.Add(record, "periodType", "\"exam\" is allowed only at weeks " + ExamWeekList());
  }
  const int quarter = weeks::QuarterOfWeek(week);
  if (kind == periodType::TalkEvent && quarter == 0) {
    report.Add(record, "periodType",
               "\"TalkEvent\" in quarter 0: the talk-event conditions read the grades of the previous exam, "
               "and there is none yet");
  }
  if (kind == periodType::Quiz && (quarter == 3 || quarter == 7)) {
    report.Add(
        record, "periodType",
        "\"Quiz\" in quarter " + std::to_string(quarter) + ", for which the quiz festival has no subject");
  }
  if (weeks::PassesWholeWeek(kind)) {
    if (const std::optional<std::string> why = HubDayInWeek(week))
      report.Add(record, "periodType", name + " lets the whole week pass, but " + *why);
  }
}

}  // namespace

WeekTableLoadResult ParseWeekTable(std::string_view jsonText, std::string_view fileName) {
  WeekTableLoadResult result;
  Report report(fileName);
  const std::optional<json> parsed = content::ParseNotingRepeatedKeys(jsonText, kListField, report);
  if (parsed && !parsed->is_object()) report.Add("", "", "must be an object with _note and periodlist");
  if (parsed && parsed->is_object()) {
    const json& root = *parsed;
    for (const auto& [key, value] : root.items()) {
      if (key != "_note" && key != kListField) report.Add("", key, "unknown field");
    }
    CheckNote(root, report);
    const auto list = root.find(kListField);
    if (list == root.end()) {
      report.Add("", kListField, "missing");
    } else if (!list->is_array()) {
      report.Add("", kListField, "must be a list");
    } else {
      if (list->size() != static_cast<size_t>(weeks::kSchoolWeeks)) {
        report.Add(
            "", kListField,
            "holds " + std::to_string(list->size()) + " weeks, not " + std::to_string(weeks::kSchoolWeeks));
      }
      for (size_t position = 0; position < list->size(); ++position) {
        const std::optional<periodType> kind = ReadEntry((*list)[position], position, report);
        if (!kind) continue;
        if (position < static_cast<size_t>(weeks::kSchoolWeeks))
          CheckCalendar(static_cast<int>(position), *kind, report);
        result.table.periodlist.push_back(*kind);
      }
    }
  }
  result.errors = report.TakeErrors();
  if (!result.Ok()) result.table.periodlist.clear();
  return result;
}

WeekTableLoadResult LoadWeekTable(const std::filesystem::path& file) {
  return content::LoadFile<WeekTableLoadResult>(file, ParseWeekTable);
}

}  // namespace game
