// What the content loaders' tests share: every problem of a result on one line each (for a failure
// message and for finding an expected problem), and a row of a broken-fixture table — a named change to a
// valid file and a piece of the problem it must produce.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentReferences.h"
#include "game/content/GameContent.h"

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

// The shipped content, loaded once: the files a test's own file is checked against.
inline const GameContent& ShippedContent() {
  static const GameContent content = LoadGameContent(CHALKBLOOM_SOURCE_DIR).content;
  return content;
}

// The problems the pass over the references between files finds in `content`, every file taken as loaded
// and named below "data/".
inline std::vector<std::string> ReferenceProblems(const GameContent& content) {
  const FileLoaded everyFile = [](std::string_view) { return true; };
  return CheckContentReferences(content, everyFile, "").errors;
}

// The problems a file meets at start: its loader's `errors`, or, when the loader accepted it, those of the
// reference pass once `place` has put what it loaded among the shipped files.
inline std::vector<std::string> ProblemsAtStart(const std::vector<std::string>& errors,
                                                const std::function<void(GameContent&)>& place) {
  if (!errors.empty()) return errors;
  GameContent content = ShippedContent();
  place(content);
  return ReferenceProblems(content);
}

}  // namespace game
