// The weekly report's phrase pieces: the shipped file loads all seven, the mentions built from them read
// as the week really went, and the loader refuses each slip with the file and the piece named.
#include "game/content/WeeklyReportLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Strips the last folder from CHALKBLOOM_TEST_DIR, which therefore must not end in a slash.
std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

// Builds mentions from the shipped pieces rather than only loading them, because the one-line rule
// matters for the finished text.
TEST(ShippedWeeklyReport, LoadsTheSevenPiecesAndEachMentionStaysOneLine) {
  const WeeklyReportLoadResult result = LoadWeeklyReportPieces(SourceRoot() / kWeeklyReportFile);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  // One fall and four rises of growing size, so the check does not rest on a single piece.
  for (int gain : {-3, 5, 15, 25, 30}) {
    const std::string mention = home::WeeklyMention(gain, "국어", 0, result.pieces);
    // The subject passed in, "국어", must come back in brackets at the very start, followed by a
    // space.
    EXPECT_TRUE(mention.starts_with("[국어] ")) << mention;
    EXPECT_EQ(mention.find('\n'), std::string::npos) << mention;
  }
  // A fall and a rise do not end on the same word.
  EXPECT_NE(result.pieces.tolerantMentions[5], result.pieces.tolerantMentions[6]);
}

// Seven different words, so a piece that landed in the wrong position can be told apart.
json ValidFile() {
  return {{"_note", "test"},
          {"tolerantMentions", json::array({"부진", "아쉬움", "무난", "좋음", "성장", "하락", "상승"})}};
}

// Checks the first and the last piece: a reversed or shifted list would change at least one of
// them.
TEST(WeeklyReportLoader, TheValidFileLoadsEveryPieceInOrder) {
  const WeeklyReportLoadResult result = ParseWeeklyReportPieces(ValidFile().dump(), "weekly_report.json");
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.pieces.tolerantMentions[0], "부진");
  EXPECT_EQ(result.pieces.tolerantMentions[6], "상승");
}

// Adds nothing to the base class; it only ties the rows' type to the TEST_P and gives the suite
// its name.
class WeeklyReportFaultTest : public ::testing::TestWithParam<JsonFault> {};

TEST_P(WeeklyReportFaultTest, IsRefusedWithItsPlaceNamed) {
  json file = ValidFile();
  GetParam().change(file);
  const WeeklyReportLoadResult result = ParseWeeklyReportPieces(file.dump(), "weekly_report.json");
  ASSERT_FALSE(result.Ok());
  const std::string errors = JoinLines(result.errors);
  // Checked apart from the message because the rows leave the file's name out of their expected
  // text.
  EXPECT_NE(errors.find("weekly_report.json"), std::string::npos) << errors;
  EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
  // Several rows break only a later piece, so an empty first piece shows that the valid ones read
  // before it are dropped too.
  EXPECT_EQ(result.pieces.tolerantMentions[0], "");
}

// Each row changes a fresh ValidFile. ANumber puts 3 where a text belongs and expects the same
// message as a blank piece, while erase(6) removes the last piece and leaves 6.
INSTANTIATE_TEST_SUITE_P(
    Slips, WeeklyReportFaultTest,
    ::testing::Values(
        JsonFault{"SixPieces", [](json& f) { f["tolerantMentions"].erase(6); }, "holds 6 pieces, not 7"},
        JsonFault{"EightPieces", [](json& f) { f["tolerantMentions"].push_back("더"); },
                  "holds 8 pieces, not 7"},
        JsonFault{"AnEmptyPiece", [](json& f) { f["tolerantMentions"][2] = " "; },
                  "tolerantMentions[2]: must be a text that is not empty"},
        JsonFault{"ANumber", [](json& f) { f["tolerantMentions"][4] = 3; },
                  "tolerantMentions[4]: must be a text that is not empty"},
        JsonFault{"TwoLines", [](json& f) { f["tolerantMentions"][1] = "아쉬운\n한 주"; },
                  "tolerantMentions[1]: must be one line"},
        JsonFault{"TheTeachersName", [](json& f) { f["tolerantMentions"][3] = "P 선생님 덕분에 좋음"; },
                  "tolerantMentions[3]: must not contain a capital P"},
        JsonFault{"AnUnknownField", [](json& f) { f["arrows"] = json::array(); }, "arrows"},
        JsonFault{"NoPieces", [](json& f) { f.erase("tolerantMentions"); }, "tolerantMentions"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
