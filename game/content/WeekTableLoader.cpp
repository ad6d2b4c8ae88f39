#include "game/content/WeekTableLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "game/content/StrictJson.h"
#include "game/core/Calendar.h"
#include "game/planning/SchoolDayHub.h"

namespace game {
namespace {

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
// A countdown runs 7 days; its D-day must be seen by the hub as well.
constexpr int kCountdownLength = 7;

int WeekOfRunDay(int runDay) { return runDay / calendar::kDayNumbersPerWeek; }

// The kinds of week by name, at the positions of their values.
std::array<std::string_view, weeks::kPeriodTypeCount> KindNames() {
  std::array<std::string_view, weeks::kPeriodTypeCount> names;
  for (size_t kind = 0; kind < names.size(); ++kind)
    names[kind] = weeks::PeriodTypeName(static_cast<periodType>(kind));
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
  for (int start : hub::ddayStart) {
    if (WeekOfRunDay(start) == week) return "the exam countdown starts on day " + std::to_string(start);
    if (WeekOfRunDay(start + kCountdownLength) == week)
      return "the exam countdown from day " + std::to_string(start) + " reaches its D-day in it";
  }
  for (const HubDays& table :
       {HubDays{"study guidance", hub::GuideDays}, HubDays{"the award ceremony", hub::AwardDays},
        HubDays{"career counselling", hub::dreamdays}}) {
    for (int day : table.days) {
      if (WeekOfRunDay(day) == week)
        return "day " + std::to_string(day) + " of " + std::string(table.what) + " falls in it";
    }
  }
  return std::nullopt;
}

// The kind of one entry, or nothing after reporting why it cannot be read.
std::optional<periodType> ReadEntry(const json& entry, size_t position, Report& report) {
  const std::string record = content::RecordName(kListField, position);
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with week and periodType");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  int week = 0;
  if (fields.ReadInt("week", week) && week != static_cast<int>(position))
    fields.Fail("week", std::to_string(week) + " is not the entry's position " + std::to_string(position));
  const json* kind = fields.Find("periodType");
  if (!kind) return std::nullopt;
  return content::ReadEnum<periodType>(*kind, "periodType", KindNames(), fields.Problems());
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

void ReadWeeks(const json& list, Report& report, WeekTableLoadResult& result) {
  if (list.size() != static_cast<size_t>(weeks::kSchoolWeeks)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " weeks, not " + std::to_string(weeks::kSchoolWeeks));
  }
  for (size_t position = 0; position < list.size(); ++position) {
    const std::optional<periodType> kind = ReadEntry(list[position], position, report);
    if (!kind) continue;
    if (position < static_cast<size_t>(weeks::kSchoolWeeks))
      CheckCalendar(static_cast<int>(position), *kind, report);
    result.table.periodlist.push_back(*kind);
  }
}

}  // namespace

WeekTableLoadResult ParseWeekTable(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<WeekTableLoadResult>(jsonText, fileName, kListField, content::kNoTeacherName,
                                                     ReadWeeks);
}

WeekTableLoadResult LoadWeekTable(const std::filesystem::path& file) {
  return content::LoadFile<WeekTableLoadResult>(file, ParseWeekTable);
}

}  // namespace game
