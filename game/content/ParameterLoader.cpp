#include "game/content/ParameterLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Utf8.h"
#include "game/content/StrictJson.h"
#include "game/core/GameData.h"
#include "game/core/ParaItems.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "Parameterlist";
// A per-quarter table holds one value for each quarter counter 0–10.
constexpr size_t kQuarterCount = 11;
// The potential tag's character that names the potential, "1" or "2".
constexpr size_t kPotentialNumberPosition = 5;
// The first two letters of a potential's tag name its student; the timetable preview picks the
// student's picture by them.
constexpr std::array<std::string_view, kStudentCount> kStudentCodes{"do", "ys", "cl", "tl"};

// What the rules use an entry for, as far as the file's checks care.
enum class Role { acquisition, interest, potential1, potential2, trust, stress, reference, other };

struct EntryRole {
  Role role = Role::other;
  int student = -1;
};

EntryRole RoleOf(int index) {
  if (index == para::kReferenceTable) return {Role::reference, -1};
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      if (index == para::Acquisition(s, k)) return {Role::acquisition, s};
      if (index == para::Interest(s, k)) return {Role::interest, s};
    }
    if (index == para::Potential1(s)) return {Role::potential1, s};
    if (index == para::Potential2(s)) return {Role::potential2, s};
    if (index == para::Trust(s)) return {Role::trust, s};
    if (index == para::Stress(s)) return {Role::stress, s};
  }
  return {};
}

bool IsHundredRole(Role role) {
  return role == Role::acquisition || role == Role::interest || role == Role::trust;
}

std::string_view RoleName(Role role) {
  switch (role) {
    case Role::acquisition:
      return "an acquisition entry";
    case Role::interest:
      return "an interest entry";
    case Role::trust:
      return "a trust entry";
    case Role::stress:
      return "a stress entry";
    default:
      return "this entry";
  }
}

std::string_view KindName(ParaType type) {
  switch (type) {
    case ParaType::stress:
      return "stress";
    case ParaType::hundred:
      return "hundred";
    case ParaType::noLimit:
      return "noLimit";
    case ParaType::special:
      return "special";
    case ParaType::threestep:
      return "threestep";
  }
  return "unknown";
}

// The kind an entry needs: hundred and stress where the index map clamps, any unclamped kind elsewhere.
// Returns an empty string when `type` fits, else what the entry needs.
std::string KindProblem(Role role, ParaType type) {
  if (IsHundredRole(role)) return type == ParaType::hundred ? "" : "needs hundred (any value other than 1-4)";
  if (role == Role::stress) return type == ParaType::stress ? "" : "needs stress (1)";
  return type == ParaType::hundred || type == ParaType::stress ? "is unclamped and needs 2, 3 or 4" : "";
}

std::string RecordName(size_t position) { return content::RecordName(kListField, position); }

// Which fields of a definition could be read; every field that could not is already reported.
struct FieldsRead {
  bool index = false;
  bool all = false;
};

FieldsRead ReadFields(const json& object, const std::string& record, Parameter& out, Report& report) {
  FieldsRead read;
  if (!object.is_object()) {
    report.Add(record, "", "must be an object with tag, index, paraname, FixedValue and maxValueType");
    return read;
  }
  content::RecordFields fields(object, record, report);
  fields.ReadText("tag", out.tag);
  read.index = fields.ReadInt("index", out.index);
  fields.ReadText("paraname", out.paraname);
  fields.ReadInt("maxValueType", out.maxValueType);
  // Element 0 is the initial value, so the list may not be empty.
  fields.ReadInts("FixedValue", out.FixedValue, content::EmptyList::refused);
  read.all = fields.Complete();
  return read;
}

// The checks that tie a definition to what the rules do with its position.
void CheckAgainstIndexMap(const Parameter& definition, size_t position, const std::string& record,
                          Report& report) {
  const EntryRole entry = RoleOf(static_cast<int>(position));

  const ParaType kind = ParaTypeFromMaxValueType(definition.maxValueType);
  if (const std::string problem = KindProblem(entry.role, kind); !problem.empty()) {
    report.Add(record, "maxValueType",
               std::to_string(definition.maxValueType) + " gives the kind " + std::string(KindName(kind)) +
                   "; " + std::string(RoleName(entry.role)) + " " + problem);
  }

  const std::vector<int>& values = definition.FixedValue;
  const bool perQuarter = entry.role == Role::acquisition || entry.role == Role::reference;
  if (perQuarter && values.size() != kQuarterCount) {
    report.Add(
        record, "FixedValue",
        "holds " + std::to_string(values.size()) + " values; a per-quarter table needs 11 (quarters 0-10)");
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string field = "FixedValue[" + std::to_string(i) + "]";
    if (IsHundredRole(entry.role) && (values[i] < 0 || values[i] > 100)) {
      report.Add(record, field, std::to_string(values[i]) + " is outside 0-100");
    } else if (entry.role == Role::stress && values[i] < 0) {
      report.Add(record, field, std::to_string(values[i]) + " is below 0, which stress never is");
    } else if (entry.role == Role::reference && values[i] <= 0) {
      report.Add(record, field,
                 std::to_string(values[i]) + " is not above 0; subject values are measured against it");
    }
  }

  if (entry.role == Role::potential1 || entry.role == Role::potential2) {
    const std::string_view number = entry.role == Role::potential1 ? "1" : "2";
    const std::string_view code = kStudentCodes[static_cast<size_t>(entry.student)];
    if (engine::CodePointAt(definition.tag, kPotentialNumberPosition) != number) {
      report.Add(record, "tag",
                 Quoted(definition.tag) + " must carry the potential's number " + std::string(number) +
                     " at character 5");
    }
    if (engine::CodePointSubstring(definition.tag, 0, code.size()) != code) {
      report.Add(record, "tag",
                 Quoted(definition.tag) + " must start with " + Quoted(code) + ", the code of its student");
    }
  }
}

void ReadDefinitions(const json& list, Report& report, ParameterLoadResult& result) {
  ParameterList& out = result.definitions;
  if (list.size() != static_cast<size_t>(kParameterCount)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " definitions; the table needs exactly " +
                   std::to_string(kParameterCount));
  }

  // Where each index was first seen, so a repeated index names both records.
  std::array<std::optional<size_t>, kParameterCount> seenAt{};
  const size_t checked = std::min(list.size(), static_cast<size_t>(kParameterCount));
  for (size_t position = 0; position < checked; ++position) {
    const std::string record = RecordName(position);
    Parameter definition;
    const FieldsRead read = ReadFields(list[position], record, definition, report);

    if (read.index) {
      const int index = definition.index;
      if (index < 0 || index >= kParameterCount) {
        report.Add(record, "index", std::to_string(index) + " is outside 0-149");
      } else if (seenAt[static_cast<size_t>(index)]) {
        report.Add(record, "index",
                   std::to_string(index) + " appears twice (first at " +
                       RecordName(*seenAt[static_cast<size_t>(index)]) + ")");
      } else {
        seenAt[static_cast<size_t>(index)] = position;
        if (static_cast<size_t>(index) != position) {
          report.Add(record, "index",
                     std::to_string(index) + " stands at position " + std::to_string(position) +
                         "; definitions must be in index order");
        }
      }
    }
    // The rules address entries by position, so a complete definition is checked as the entry of its
    // position even when its index field is wrong.
    if (read.all) CheckAgainstIndexMap(definition, position, record, report);
    out.Parameterlist.push_back(std::move(definition));
  }
}

}  // namespace

ParameterLoadResult ParseParameterList(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<ParameterLoadResult>(jsonText, fileName, kListField, content::kNoTeacherName,
                                                     ReadDefinitions);
}

ParameterLoadResult LoadParameterList(const std::filesystem::path& path) {
  return content::LoadFile<ParameterLoadResult>(path, ParseParameterList);
}

}  // namespace game
