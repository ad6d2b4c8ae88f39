// The exam content loader: the shipped file loads with the numbers and texts the exam hall relies on, and
// each kind of slip — a list of the wrong length, a fraction where a whole number belongs, an unreadable
// text, an exam subject whose catalogue entry is another subject, boundaries that do not fall from grade
// 1 to 8 or do not stand higher on an easier paper — refuses the file with the field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ExamContentLoader.h"
#include "game/exams/ExamRules.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

const std::filesystem::path kRoot = CHALKBLOOM_SOURCE_DIR;

nlohmann::json ShippedJson() {
  std::ifstream in(kRoot / kExamContentFile);
  return nlohmann::json::parse(in);
}

TEST(ExamContentLoader, ShippedFileLoadsWithTheMiddlePaperOnTheForecastScale) {
  const ExamContentLoadResult result = LoadExamContent(kRoot / kExamContentFile);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  const exam::ExamContent& content = result.content;
  EXPECT_EQ(content.subjectname, (std::array<std::string, 4>{"국어", "수학", "영어", "탐구"}));
  EXPECT_EQ(exam::DetermineExamLevelOfDifficulty(content.constants, 1),
            (exam::GradeBoundaries{94, 89, 79, 68, 57, 46, 35, 23}));
  EXPECT_EQ(content.ExamInfoText[exam::kFinalQuarter], "대학수학능력시험");
  EXPECT_EQ(content.FarewellLines[0], "P 선생님, 3년동안 감사했습니다. 그럼 마지막 시험 다녀오겠습니다.");
}

class ExamContentFaultTest : public ::testing::TestWithParam<JsonFault> {};

TEST_P(ExamContentFaultTest, RefusesTheFileAndNamesTheField) {
  nlohmann::json file = ShippedJson();
  GetParam().change(file);
  const ExamContentLoadResult result = ParseExamContent(file.dump(), "exams.json");
  // Content the loader accepts is checked, as at start, against the shipped class catalogue.
  const std::vector<std::string> problems =
      ProblemsAtStart(result.errors, [&](GameContent& content) { content.exams = result.content; });
  if (!result.Ok()) {
    EXPECT_EQ(result.content.ExamInfoText[0], "");
  }
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(JoinLines(problems).find(GetParam().message), std::string::npos) << JoinLines(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ExamContentFaultTest,
    ::testing::Values(
        JsonFault{"unknown_field", [](auto& j) { j["Extra"] = 1; }, "exams.json: Extra: unknown field"},
        JsonFault{"missing_titles", [](auto& j) { j.erase("ExamInfoText"); }, "ExamInfoText: missing"},
        JsonFault{"ten_titles", [](auto& j) { j["ExamInfoText"].erase(10); },
                  "ExamInfoText: must be a list of exactly 11"},
        JsonFault{"blank_farewell", [](auto& j) { j["FarewellLines"][2] = "  "; },
                  "FarewellLines[2]: must be a text"},
        JsonFault{"fraction_mean", [](auto& j) { j["meanValueList"][1] = 66.5; },
                  "meanValueList[1]: must be a whole number"},
        JsonFault{"seven_factors", [](auto& j) { j["ModifiyFactor"].erase(7); },
                  "ModifiyFactor: must hold exactly 8"},
        JsonFault{"negative_zref", [](auto& j) { j["ZRefValues"][0] = -1.75; },
                  "ZRefValues[0]: must be a number"},
        JsonFault{"zero_spread", [](auto& j) { j["sigmalist"][2] = 0; }, "sigmalist[2]: 0 is not a spread"},
        JsonFault{
            "subject_is_another_subject", [](auto& j) { j["subjectindex"][1] = 0; },
            "subjectindex[1]: catalogue entry 0 does not hold the four students' values of exam subject 1"},
        JsonFault{"subject_outside_catalogue", [](auto& j) { j["subjectindex"][3] = 999; },
                  "subjectindex[3]: 999 is not an entry"},
        // Grade 3 of the middle paper would need 66 + 0.1·16 + 1 = 68.6 → 68, as much as grade 4.
        JsonFault{"boundaries_do_not_fall", [](auto& j) { j["ZRefValues"][2] = 0.1; },
                  "the middle (1) paper's boundaries 94, 89, 68, 68, 57, 46, 35, 23 do not fall from grade 3 "
                  "to grade 4"},
        // The easiest paper's mean below the middle one's: it no longer asks for more.
        JsonFault{"easier_paper_asks_less", [](auto& j) { j["meanValueList"][0] = 60; },
                  "the easiest (0) paper must ask more than the middle (1) one at every grade, but grade 1 "
                  "needs 86 against 94"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExamContentLoader, ARepeatedKeyIsReported) {
  const std::string text = ShippedJson().dump();
  const std::string twice = "{\"sigmalist\": [15, 16, 17], " + text.substr(1);
  const ExamContentLoadResult result = ParseExamContent(twice, "exams.json");
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(JoinLines(result.errors).find("sigmalist: appears twice in one object"), std::string::npos)
      << JoinLines(result.errors);
}

}  // namespace
}  // namespace game
