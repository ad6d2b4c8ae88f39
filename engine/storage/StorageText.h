// Text checks shared by the preference store and the save store. Both keep their data as JSON, which can
// only hold UTF-8, so keys, tags and strings are checked before they are accepted.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

inline bool IsUtf8Text(std::string_view text) {
  try {
    (void)nlohmann::json(std::string(text)).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// A name as it may appear in a report: quoted, with control characters escaped and broken UTF-8
// replaced, so a hostile name cannot forge extra report lines.
inline std::string QuotedForReport(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
