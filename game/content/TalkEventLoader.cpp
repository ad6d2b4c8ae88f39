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

std::array<int, 3> WatchedEntries(int student) {
  return {para::Potential1(student), para::Potential2(student), para::Trust(student)};
}

std::string ListText(const std::array<int, 3>& values) {
  return "[" + std::to_string(values[0]) + ", " + std::to_string(values[1]) + ", " +
         std::to_string(values[2]) + "]";
}

void CheckNote(const json& root, Report& report) {
  const auto note = root.find("_note");
  if (note == root.end()) return;
  bool isText = note->is_string();
  if (note->is_array())
    isText = std::all_of(note->begin(), note->end(), [](const json& line) { return line.is_string(); });
  if (!isText) report.Add("", "_note", "must be a text or a list of texts");
}

// One per-stage grade list: five whole numbers, each a possible GradeAvg. Gives nothing after reporting.
std::optional<std::array<int, kTalkEventStageCount>> ReadStageGrades(const json& entry,
                                                                     std::string_view field,
                                                                     const std::string& record,
                                                                     Report& report) {
  const auto list = entry.find(field);
  if (list == entry.end()) {
    report.Add(record, field, "missing");
    return std::nullopt;
  }
  if (!list->is_array() || list->size() != static_cast<size_t>(kTalkEventStageCount)) {
    report.Add(record, field, "must be a list of 5 whole numbers, one per stage");
    return std::nullopt;
  }
  std::array<int, kTalkEventStageCount> grades{};
  bool ok = true;
  for (size_t stage = 0; stage < grades.size(); ++stage) {
    const std::string at = std::string(field) + "[" + std::to_string(stage) + "]";
    const std::optional<int> value = AsInt((*list)[stage]);
    if (!value) {
      report.Add(record, at, "must be a whole number");
      ok = false;
    } else if (*value < kBestGradeAvg || *value > kWorstGradeAvg) {
      report.Add(record, at,
                 std::to_string(*value) + " is outside 10-90 (ten times an average grade from 1 to 9)");
      ok = false;
    } else {
      grades[stage] = *value;
    }
  }
  if (!ok) return std::nullopt;
  return grades;
}

std::optional<EventCondition> ReadCondition(const json& entry, int student, Report& report) {
  const std::string record = content::RecordName(kListField, static_cast<size_t>(student));
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with studentname, paraindex and the two grade lists");
    return std::nullopt;
  }
  bool ok = true;
  const auto fail = [&](std::string_view field, std::string_view message) {
    report.Add(record, field, message);
    ok = false;
  };
  for (const auto& [key, value] : entry.items()) {
    if (key != "studentname" && key != "paraindex" && key != "GradeConditionsLower" &&
        key != "GradeConditionsUpper")
      fail(key, "unknown field (the other fields of a condition are filled while the game runs)");
  }
  EventCondition condition;
  const auto name = entry.find("studentname");
  if (name == entry.end()) {
    fail("studentname", "missing");
  } else if (!name->is_string() || name->get<std::string>().find_first_not_of(' ') == std::string::npos) {
    fail("studentname", "must be a text that is not empty");
  } else {
    condition.studentname = name->get<std::string>();
  }
  const std::array<int, 3> expected = WatchedEntries(student);
  const auto indexes = entry.find("paraindex");
  if (indexes == entry.end()) {
    fail("paraindex", "missing");
  } else if (!indexes->is_array() || indexes->size() != expected.size()) {
    fail("paraindex",
         "must be three entries: the student's two potentials, then her trust " + ListText(expected));
  } else {
    for (size_t k = 0; k < expected.size(); ++k) {
      const std::optional<int> index = AsInt((*indexes)[k]);
      if (index != expected[k]) {
        fail("paraindex[" + std::to_string(k) + "]",
             (*indexes)[k].dump() + " is not student " + std::to_string(student) + "'s entry " +
                 std::to_string(expected[k]) + " (her potentials and trust are " + ListText(expected) + ")");
      }
    }
    condition.paraindex.assign(expected.begin(), expected.end());
  }
  const auto lower = ReadStageGrades(entry, "GradeConditionsLower", record, report);
  const auto upper = ReadStageGrades(entry, "GradeConditionsUpper", record, report);
  if (!lower || !upper) ok = false;
  if (lower && upper) {
    for (size_t stage = 0; stage < lower->size(); ++stage) {
      if ((*upper)[stage] > (*lower)[stage]) {
        fail("GradeConditionsUpper[" + std::to_string(stage) + "]",
             std::to_string((*upper)[stage]) + " is above the stage's GradeConditionsLower " +
                 std::to_string((*lower)[stage]) + ", so no grade could meet the band");
      }
    }
    condition.GradeConditionsLower = *lower;
    condition.GradeConditionsUpper = *upper;
  }
  if (!ok) return std::nullopt;
  return condition;
}

}  // namespace

TalkEventLoadResult ParseTalkEvents(std::string_view jsonText, std::string_view fileName) {
  TalkEventLoadResult result;
  Report report(fileName);
  const std::optional<json> parsed = content::ParseNotingRepeatedKeys(jsonText, kListField, report);
  if (parsed && !parsed->is_object()) report.Add("", "", "must be an object with _note and eventconditions");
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
      if (list->size() != static_cast<size_t>(kStudentCount)) {
        report.Add("", kListField,
                   "holds " + std::to_string(list->size()) + " records, not one per student (" +
                       std::to_string(kStudentCount) + ")");
      }
      const size_t count = std::min(list->size(), static_cast<size_t>(kStudentCount));
      for (size_t s = 0; s < count; ++s) {
        if (std::optional<EventCondition> condition = ReadCondition((*list)[s], static_cast<int>(s), report))
          result.conditions.push_back(std::move(*condition));
      }
    }
  }
  result.errors = report.TakeErrors();
  if (!result.Ok()) result.conditions.clear();
  return result;
}

TalkEventLoadResult LoadTalkEvents(const std::filesystem::path& file) {
  return content::LoadFile<TalkEventLoadResult>(file, ParseTalkEvents);
}

}  // namespace game
