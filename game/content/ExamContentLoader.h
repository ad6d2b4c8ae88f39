// Reads the exam content (data/exams/exams.json, described in docs/data-format.md) into a
// game::exam::ExamContent, strictly: every list at its fixed length, readable texts, and
// grade boundaries that — computed from the file's own numbers for each difficulty — fall from grade 1 to
// grade 8 and stand higher on an easier paper at every grade. Nothing here throws; the caller owns the
// result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/exams/ExamContent.h"

namespace game {

// Where the exam content is kept, below the installation's root.
inline constexpr std::string_view kExamContentFile = "data/exams/exams.json";

// The content, or every problem found ("file: ZRefValues[2]: …"). When there is any problem the content
// is left at its defaults and must not be used.
struct ExamContentLoadResult {
  exam::ExamContent content;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// That the four subjects name class catalogue entries holding the four students' values of that subject is
// checked once every file has loaded (ContentReferences.h).
ExamContentLoadResult ParseExamContent(std::string_view jsonText, std::string_view fileName);
ExamContentLoadResult LoadExamContent(const std::filesystem::path& file);

}  // namespace game
