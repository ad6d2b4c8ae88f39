/*
 * Turns the exam JSON into ExamContent and gathers the problems it meets in one Report instead of
 * stopping at the first. ParseExamContent hands one RecordFields to the list readers, which copy
 * values into the content and report a wrong length or a bad entry under the field's name. Checks
 * across lists come last and need all four number lists: CheckSpreads has to pass before
 * CheckBoundaries computes any grade boundaries. LoadExamContent runs the same parse on a file.
 */
#include "game/content/ExamContentLoader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/content/StrictJson.h"
#include "game/exams/ExamRules.h"

namespace game {
namespace {

using content::RecordFields;
using content::Report;
using nlohmann::json;

// The final exam's farewell panel puts the teacher's name into the students' lines (FarewellLine).
constexpr std::array<std::string_view, 1> kTeacherNameFields{"FarewellLines"};
// Indexed by difficulty, so the order must match the d passed to DetermineExamLevelOfDifficulty:
// CheckBoundaries uses one index for both the paper and its name.
constexpr std::array<std::string_view, 3> kDifficultyNames{"easiest (0)", "middle (1)", "hardest (2)"};

std::string At(std::string_view field, size_t position) {
  return std::string(field) + "[" + std::to_string(position) + "]";
}

// A list of exactly N whole numbers.
template <size_t N>
bool ReadIntArray(RecordFields& fields, std::string_view field, std::array<int, N>& into) {
  // Read into a vector first, because the file's list may have any length; `into` is written only
  // once the count is known to be N and keeps its old values on failure.
  std::vector<int> values;
  if (!fields.ReadInts(field, values, content::EmptyList::refused)) return false;
  if (values.size() != N) {
    fields.Fail(field, "must hold exactly " + std::to_string(N) + " whole numbers, not " +
                           std::to_string(values.size()));
    return false;
  }
  std::copy(values.begin(), values.end(), into.begin());
  return true;
}

// A list of exactly N texts, each with something to read.
template <size_t N>
bool ReadTextArray(RecordFields& fields, std::string_view field, std::array<std::string, N>& into) {
  const json* list = fields.Find(field);
  if (list == nullptr) return false;
  if (!list->is_array() || list->size() != N) {
    fields.Fail(field, "must be a list of exactly " + std::to_string(N) + " texts");
    return false;
  }
  // A bad entry is reported and skipped, not returned on, so one run names each unreadable text.
  // The good ones are still stored, which means `into` may be half filled when this returns false.
  bool read = true;
  for (size_t i = 0; i < N; ++i) {
    const json& text = (*list)[i];
    if (!text.is_string() || !content::HasVisibleText(text.get_ref<const std::string&>())) {
      fields.Fail(At(field, i), "must be a text with something to read");
      read = false;
      continue;
    }
    into[i] = text.get<std::string>();
  }
  return read;
}

bool ReadZRefValues(RecordFields& fields, std::array<float, exam::kBoundaryCount>& into) {
  constexpr std::string_view kField = "ZRefValues";
  const json* list = fields.Find(kField);
  if (list == nullptr) return false;
  if (!list->is_array() || list->size() != into.size()) {
    fields.Fail(kField, "must be a list of exactly 8 numbers, one per grade boundary");
    return false;
  }
  bool read = true;
  for (size_t k = 0; k < into.size(); ++k) {
    const json& value = (*list)[k];
    // The type is tested first, since get<double> throws on a JSON value that is no number. Whole
    // numbers pass too, and 0 is allowed.
    if (!value.is_number() || value.get<double>() < 0) {
      fields.Fail(At(kField, k), "must be a number of spreads, 0 or more");
      read = false;
      continue;
    }
    into[k] = static_cast<float>(value.get<double>());
  }
  return read;
}

bool CheckSpreads(RecordFields& fields, const exam::ExamConstants& constants) {
  bool fine = true;
  for (size_t d = 0; d < constants.sigmalist.size(); ++d) {
    // Written as "above 0, go on", so 0 fails as well as a negative spread. The loop runs to the
    // end to report each bad difficulty.
    if (constants.sigmalist[d] > 0) continue;
    fields.Fail(At("sigmalist", d), std::to_string(constants.sigmalist[d]) + " is not a spread above 0");
    fine = false;
  }
  return fine;
}

std::string BoundaryList(const exam::GradeBoundaries& boundaries) {
  std::string text;
  // The separator goes before each number except the first: 90, 80, 70 gives "90, 80, 70".
  for (int b : boundaries) text += (text.empty() ? "" : ", ") + std::to_string(b);
  return text;
}

// The boundaries each difficulty gives must fall from grade 1 to grade 8, and an easier paper must ask
// for more at every grade: the difficulty words are shown in that order.
void CheckBoundaries(RecordFields& fields, const exam::ExamConstants& constants) {
  std::array<exam::GradeBoundaries, exam::kDifficultyCount> perDifficulty{};
  for (int d = 0; d < exam::kDifficultyCount; ++d) {
    const exam::GradeBoundaries boundaries = exam::DetermineExamLevelOfDifficulty(constants, d);
    perDifficulty[static_cast<size_t>(d)] = boundaries;
    // Neighbours are compared strictly, so equal boundaries fail too. With 80, 70, 70, k = 1 finds
    // 70 > 70 false and reports grade 2 to grade 3. The break keeps it to one message per paper,
    // as that message already prints the whole row.
    for (size_t k = 0; k + 1 < boundaries.size(); ++k) {
      if (boundaries[k] > boundaries[k + 1]) continue;
      fields.Fail("ZRefValues", "the " + std::string(kDifficultyNames[static_cast<size_t>(d)]) +
                                    " paper's boundaries " + BoundaryList(boundaries) +
                                    " do not fall from grade " + std::to_string(k + 1) + " to grade " +
                                    std::to_string(k + 2));
      break;
    }
  }
  // Comparing neighbouring papers is enough: if 0 asks more than 1 and 1 more than 2, then 0 asks
  // more than 2. Equal demands fail as well, and only the first such grade of a pair is reported.
  for (size_t d = 0; d + 1 < perDifficulty.size(); ++d) {
    for (size_t k = 0; k < perDifficulty[d].size(); ++k) {
      if (perDifficulty[d][k] > perDifficulty[d + 1][k]) continue;
      fields.Fail("meanValueList",
                  "the " + std::string(kDifficultyNames[d]) + " paper must ask more than the " +
                      std::string(kDifficultyNames[d + 1]) + " one at every grade, but grade " +
                      std::to_string(k + 1) + " needs " + std::to_string(perDifficulty[d][k]) + " against " +
                      std::to_string(perDifficulty[d + 1][k]));
      break;
    }
  }
}

}  // namespace

ExamContentLoadResult ParseExamContent(std::string_view jsonText, std::string_view fileName) {
  Report report(fileName);
  ExamContentLoadResult result;
  const std::optional<json> root = content::ParseNotingRepeatedKeys(jsonText, "", kTeacherNameFields, report);
  if (root && !root->is_object()) report.Add("", "", "must be an object holding the exam content");
  if (root && root->is_object()) {
    RecordFields fields(*root, "", report);
    content::ReadNote(fields);
    exam::ExamContent& content = result.content;
    exam::ExamConstants& constants = content.constants;
    // Which catalogue entries the subjects name is checked once every file has loaded.
    ReadIntArray(fields, "subjectindex", constants.subjectindex);
    // In the three lines below the read stands left of &&, so it runs even when an earlier list
    // failed. Swapping the operands would skip it and hide its problems until the next run.
    bool numbers = ReadIntArray(fields, "meanValueList", constants.meanValueList);
    numbers = ReadIntArray(fields, "sigmalist", constants.sigmalist) && numbers;
    numbers = ReadIntArray(fields, "ModifiyFactor", constants.ModifiyFactor) && numbers;
    numbers = ReadZRefValues(fields, constants.ZRefValues) && numbers;
    // The text lists do not enter `numbers`: a bad text is reported by its reader but does not
    // hold back the boundary check.
    ReadTextArray(fields, "subjectname", content.subjectname);
    ReadTextArray(fields, "DifficityMentions", content.DifficityMentions);
    ReadTextArray(fields, "ExamInfoText", content.ExamInfoText);
    ReadTextArray(fields, "FarewellLines", content.FarewellLines);
    // Boundaries computed from a half-read list or a spread of 0 would only add misleading
    // messages, so both conditions come first.
    if (numbers && CheckSpreads(fields, constants)) CheckBoundaries(fields, constants);
  }
  return content::Finish(std::move(result), report);
}

ExamContentLoadResult LoadExamContent(const std::filesystem::path& file) {
  return content::LoadFile<ExamContentLoadResult>(file, ParseExamContent);
}

}  // namespace game
