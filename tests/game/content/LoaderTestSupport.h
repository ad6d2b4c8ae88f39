// What the content loaders' tests share: every problem of a result on one line each (for a failure
// message and for finding an expected problem), and a row of a broken-fixture table — a named change to a
// valid file and a piece of the problem it must produce.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace game {

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined.append(line).append("\n");
  return joined;
}

struct JsonFault {
  const char* name;
  std::function<void(nlohmann::json&)> change;
  // A piece of the problem expected.
  const char* message;
};

inline void PrintTo(const JsonFault& row, std::ostream* out) { *out << row.name; }

}  // namespace game
