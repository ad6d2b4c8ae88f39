/*
 * Walks a parsed JSON tree and reports each string that holds the placeholder while its nearest
 * object key is not in `named`. RefuseTeacherNameOutside splits the top object into list records
 * and other fields; Walk then recurses, carrying record, path and key down. A root that is not an
 * object is passed over without a report.
 */
#include "game/content/TeacherNameFields.h"

#include <algorithm>
#include <string>

#include "game/content/StrictJson.h"
#include "game/core/TeacherNameText.h"

namespace game::content {
namespace {

using nlohmann::json;

constexpr std::string_view kNoteField = "_note";

struct Walk {
  TeacherNameFields named;
  Report& report;

  // `record` names the record the value belongs to (empty above the records), `path` the value's place
  // within it and `key` the field it belongs to.
  void Visit(const json& value, const std::string& record, const std::string& path,
             std::string_view key) const {
    if (value.is_object()) {
      for (const auto& [childKey, child] : value.items())
        Visit(child, record, path.empty() ? childKey : path + "." + childKey, childKey);
    } else if (value.is_array()) {
      // Elements keep the key of their list, so one name in `named` covers every text directly in
      // it, while the path gains the index, as in "FarewellLines[2]".
      for (size_t i = 0; i < value.size(); ++i)
        Visit(value[i], record, path + "[" + std::to_string(i) + "]", key);
    } else if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      if (std::find(named.begin(), named.end(), key) == named.end() && HasTeacherNamePlaceholder(text))
        report.Add(record, path,
                   "must not contain a capital P standing alone (" + Quoted(text) +
                       "): it stands for the teacher's name, and no screen puts the name into this text");
    }
  }
};

}  // namespace

void RefuseTeacherNameOutside(const json& root, std::string_view listField, TeacherNameFields named,
                              Report& report) {
  if (!root.is_object()) return;
  const Walk walk{named, report};
  for (const auto& [key, value] : root.items()) {
    if (key == kNoteField) continue;
    // A list field that is not an array takes the other branch and is walked as a field of the
    // file.
    if (key == listField && value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) walk.Visit(value[i], RecordName(listField, i), "", key);
    } else {
      walk.Visit(value, "", key, key);
    }
  }
}

}  // namespace game::content
