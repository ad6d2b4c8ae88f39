// The teacher's-name placeholder in content files: a capital "P" standing alone is refused, with the file,
// record and field named, in every text whose screen does not put the name in, and let through in the
// fields a file names; Latin words that hold a P and the writers' notes are left alone.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/StrictJson.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game::content {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 1> kNamedLines{"Talkstring"};

struct PlaceholderCase {
  const char* name;
  json file;
  // The one problem expected, without the file's name; empty when the file is accepted.
  std::string problem;
};

void PrintTo(const PlaceholderCase& row, std::ostream* out) { *out << row.name; }

class PlaceholderInContent : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderInContent, IsRefusedOnlyWhereNoScreenPutsTheNameIn) {
  const PlaceholderCase& row = GetParam();
  Report report("talks.json");
  const std::optional<json> root = ParseNotingRepeatedKeys(row.file.dump(), "talks", kNamedLines, report);
  ASSERT_TRUE(root.has_value());
  const std::vector<std::string> errors = report.TakeErrors();
  if (row.problem.empty()) {
    EXPECT_TRUE(errors.empty()) << JoinLines(errors);
  } else {
    ASSERT_EQ(errors.size(), 1u) << JoinLines(errors);
    EXPECT_EQ(errors[0].rfind("talks.json: " + row.problem, 0), 0u) << errors[0];
  }
}

json Talk(const char* line, const char* title = "아침 조회") {
  return {{"title", title}, {"lines", json::array({{{"Talkstring", "안녕하세요"}}, {{"Talkstring", line}}})}};
}

// Every file carries a note that uses the letter: notes are for the writers and never shown.
json File(json talk) { return {{"_note", "P is the teacher"}, {"talks", json::array({std::move(talk)})}}; }

INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceholderInContent,
    ::testing::Values(
        PlaceholderCase{"NamedFieldTakesTheName", File(Talk("P 선생님, P반 회의예요")), ""},
        PlaceholderCase{"OtherFieldRefusesIt", File(Talk("안녕", "P 선생님 반")),
                        "talks[0]: title: must not contain a capital P standing alone (\"P 선생님 반\")"},
        PlaceholderCase{"FollowedByHangul", File(Talk("안녕", "P반 소식")),
                        "talks[0]: title: must not contain"},
        PlaceholderCase{"BetweenMarks", File(Talk("안녕", "(P)")), "talks[0]: title: must not contain"},
        PlaceholderCase{"InsideATag", File(Talk("안녕", "<color=red>P</color> 반")),
                        "talks[0]: title: must not contain"},
        PlaceholderCase{"LatinWordsKeepTheirP", File(Talk("안녕", "PC실에서 PPT 발표, MVP와 Pc방, P2 버스")),
                        ""},
        PlaceholderCase{"SmallPIsALetter", File(Talk("안녕", "p 선생님")), ""},
        // A text deeper in a record is named by its path; a field of the top object by itself.
        PlaceholderCase{"DeepInARecord",
                        File({{"title", "조회"},
                              {"lines", json::array({{{"Talkstring", "네"}, {"Reply", "P 선생님!"}}})}}),
                        "talks[0]: lines[0].Reply: must not contain"},
        PlaceholderCase{"TopObjectField",
                        {{"notice", json::array({"좋은 아침", "P 선생님께"})}, {"talks", json::array()}},
                        "notice[1]: must not contain"},
        PlaceholderCase{"KeysAreNotTexts", File({{"title", "조회"}, {"P", "이름 없는 칸"}}), ""}),
    [](const ::testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::content
