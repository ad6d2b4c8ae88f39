// Reads the script runner's lines: one command a line, `#` starts a comment, arguments separated by
// spaces, and a last argument may be a double-quoted string with `\n`, `\"` and `\\` escapes. The JSON
// of `set quest SLOT JSON` is taken as the raw rest of the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chalkbloom {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> args;
  // The raw text of the line after its first `n` arguments, for a command whose last argument is a
  // whole JSON value: RestAfter(3) of `set quest 0 {"a": 1}` is `{"a": 1}`.
  std::string RestAfter(size_t n) const;
  std::string text;
};

// Splits one line. Returns nothing for an empty or comment line; sets `error` for a malformed one.
std::optional<ScriptLine> ParseScriptLine(std::string_view text, int number, std::string& error);

}  // namespace chalkbloom
