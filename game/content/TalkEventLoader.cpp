/*
 * Reads one talk-event condition per student from JSON text and checks each against what the game
 * expects of that student. ParseListFile deals with the top object and hands the record list to
 * ReadConditions, which calls ReadCondition with the record's position as the student's number.
 * Problems gather in one shared Report, and any entry there empties the result at the end. The
 * position therefore matters: a record in the wrong place is checked against another student's
 * entries.
 */
#include "game/content/TalkEventLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/content/StrictJson.h"
#include "game/core/GameData.h"

namespace game {
namespace {

using content::AsInt;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "eventconditions";
// Ten times an average grade: grade 1 (the best) to grade 9 (the worst).
constexpr int kBestGradeAvg = 10;
constexpr int kWorstGradeAvg = 90;

// The order is part of the format: ReadCondition compares the file's list with this one position
// by position, so the same three numbers in another order are refused.
std::array<int, 3> WatchedEntries(int student) {
  return {para::Potential1(student), para::Potential2(student), para::Trust(student)};
}

std::string ListText(const std::array<int, 3>& values) {
  return "[" + std::to_string(values[0]) + ", " + std::to_string(values[1]) + ", " +
         std::to_string(values[2]) + "]";
}

// One per-stage grade list: five whole numbers, each a possible GradeAvg. Gives nothing after reporting.
std::optional<std::array<int, kTalkEventStageCount>> ReadStageGrades(content::RecordFields& fields,
                                                                     std::string_view field) {
  const json* list = fields.Find(field);
  if (!list) return std::nullopt;
  // The exact size is what allows the loop below to index the list by stage without a further
  // test.
  if (!list->is_array() || list->size() != static_cast<size_t>(kTalkEventStageCount)) {
    fields.Fail(field, "must be a list of 5 whole numbers, one per stage");
    return std::nullopt;
  }
  std::array<int, kTalkEventStageCount> grades{};
  bool ok = true;
  for (size_t stage = 0; stage < grades.size(); ++stage) {
    const std::string at = std::string(field) + "[" + std::to_string(stage) + "]";
    // An average grade of 2.5 is written 25. Writing 2.5 itself is a fraction, so AsInt gives
    // nothing; 9 and 91 are whole but out of range, while 10 and 90 are accepted.
    const std::optional<int> value = AsInt((*list)[stage]);
    if (!value) {
      fields.Fail(at, content::kNotWholeNumber);
      ok = false;
    } else if (*value < kBestGradeAvg || *value > kWorstGradeAvg) {
      fields.Fail(at, std::to_string(*value) + " is outside 10-90 (ten times an average grade from 1 to 9)");
      ok = false;
    } else {
      grades[stage] = *value;
    }
  }
  // A refused stage leaves its 0 in `grades`, so the array is handed out only when all stages were
  // good. The loop still visits every stage, to report each bad one.
  if (!ok) return std::nullopt;
  return grades;
}

std::optional<EventCondition> ReadCondition(const json& entry, int student, Report& report) {
  const std::string record = content::RecordName(kListField, static_cast<size_t>(student));
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with studentname, paraindex and the two grade lists");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report,
                               "(the other fields of a condition are filled while the game runs)");
  EventCondition condition;
  if (const json* name = fields.Find("studentname")) {
    // is_string comes first because get would throw on another type. The npos result covers both
    // an empty text and one made of spaces alone.
    if (!name->is_string() || name->get<std::string>().find_first_not_of(' ') == std::string::npos)
      fields.Fail("studentname", "must be a text that is not empty");
    else
      condition.studentname = name->get<std::string>();
  }
  const std::array<int, 3> expected = WatchedEntries(student);
  if (const json* indexes = fields.Find("paraindex")) {
    if (!indexes->is_array() || indexes->size() != expected.size()) {
      fields.Fail("paraindex", "must be three entries: the student's two potentials, then her trust " +
                                   ListText(expected));
    } else {
      for (size_t k = 0; k < expected.size(); ++k) {
        // An empty optional is unequal to every int, so text, fractions and numbers that are too
        // large fail this same test. dump() can print the offending value whatever its type.
        if (AsInt((*indexes)[k]) != expected[k]) {
          fields.Fail("paraindex[" + std::to_string(k) + "]",
                      (*indexes)[k].dump() + " is not student " + std::to_string(student) + "'s entry " +
                          std::to_string(expected[k]) + " (her potentials and trust are " +
                          ListText(expected) + ")");
        }
      }
      // Stores the computed entries, not the ones from the file. They are equal when no slip was
      // found, and after a slip the record is dropped anyway.
      condition.paraindex.assign(expected.begin(), expected.end());
    }
  }
  // Both lists are read before either is tested, so slips in both are reported in one run.
  const auto lower = ReadStageGrades(fields, "GradeConditionsLower");
  const auto upper = ReadStageGrades(fields, "GradeConditionsUpper");
  if (lower && upper) {
    for (size_t stage = 0; stage < lower->size(); ++stage) {
      // Smaller numbers are better grades, so the upper bound must be the smaller number or equal.
      // Lower 40 with upper 20 is a band; lower 20 with upper 40 is reported; 30 with 30 passes.
      if ((*upper)[stage] > (*lower)[stage]) {
        fields.Fail("GradeConditionsUpper[" + std::to_string(stage) + "]",
                    std::to_string((*upper)[stage]) + " is above the stage's GradeConditionsLower " +
                        std::to_string((*lower)[stage]) + ", so no grade could meet the band");
      }
    }
    condition.GradeConditionsLower = *lower;
    condition.GradeConditionsUpper = *upper;
  }
  // Also catches the band slips above, as Fail marks the record incomplete even though both lists
  // have been stored by then.
  if (!fields.Complete()) return std::nullopt;
  return condition;
}

void ReadConditions(const json& list, Report& report, TalkEventLoadResult& result) {
  if (list.size() != static_cast<size_t>(kStudentCount)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " records, not one per student (" +
                   std::to_string(kStudentCount) + ")");
  }
  // Records past the last student are not read, since there is no student to check them against;
  // the wrong count has already been reported.
  const size_t count = std::min(list.size(), static_cast<size_t>(kStudentCount));
  for (size_t s = 0; s < count; ++s) {
    // A dropped record would shift the ones after it, but each drop comes with a report and so
    // empties the result. In a result that is Ok, conditions[s] belongs to student s.
    if (std::optional<EventCondition> condition = ReadCondition(list[s], static_cast<int>(s), report))
      result.conditions.push_back(std::move(*condition));
  }
}

}  // namespace

// The shared ParseListFile is enough here because the file holds a single list besides its note;
// ReadConditions is the callback that fills the result.
TalkEventLoadResult ParseTalkEvents(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<TalkEventLoadResult>(jsonText, fileName, kListField, content::kNoTeacherName,
                                                     ReadConditions);
}

// An unreadable file gives one error naming the path, and ParseTalkEvents is not called.
TalkEventLoadResult LoadTalkEvents(const std::filesystem::path& file) {
  return content::LoadFile<TalkEventLoadResult>(file, ParseTalkEvents);
}

}  // namespace game
