// The town: the shipped places and presents load in button and "Birthday" order, and the loader refuses
// each slip that would leave a rule without the line it picks (a place with too few or too many lines),
// a present position the birthday event reads without a present, or a picture outside assets/art/town/,
// with file, record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/TownContentLoader.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Root for the shipped files. CHALKBLOOM_TEST_DIR must not end in a slash, or parent_path() would
// only strip the slash and stay in the test folder.
std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

// Pins the order as well as the content: places and presents are picked by position, so swapping
// two records in a shipped file fails here even though each record is valid.
TEST(ShippedTown, LoadsThePlacesInButtonOrderAndThePresentsInBirthdayOrder) {
  const TownContentLoadResult result = LoadTownContent(SourceRoot());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.town.places[0].title, "버스터미널");
  EXPECT_EQ(result.town.places[1].title, "문고");
  EXPECT_EQ(result.town.places[2].title, "가구점");
  // Index 10 is the last of the 11 lines the loader demands of the book shop, so it can be read
  // once the load has succeeded.
  EXPECT_EQ(result.town.places[1].lines[10], "마지막으로 입고된 책입니다!");
  const char* presents[] = {"곰인형", "고소한 빵", "외계인 가면", "작은 수첩"};
  for (int p = 0; p < 4; ++p) EXPECT_EQ(result.town.presents[p].name, presents[p]);
}

// A place whose lines all say the same, since only their number matters to the rule under test.
// Both pictures name a.svg, the one file SetUp creates.
json Place(int lines) {
  return {{"title", "곳"},
          {"clerkName", "직원"},
          {"clerkImage", "assets/art/town/a.svg"},
          {"background", "assets/art/town/a.svg"},
          {"lines", std::vector<std::string>(static_cast<size_t>(lines), "안녕하세요!")}};
}

// One change to one of the two files, with the text the joined errors must contain.
struct TownFault {
  const char* name;
  // Which file the change applies to.
  bool places;
  // Receives only the file that the flag above selects, so its paths start at "places" or at
  // "presents" accordingly.
  std::function<void(json&)> change;
  const char* message;
};

// Lets GoogleTest print the row's name on failure instead of the bytes of the struct.
void PrintTo(const TownFault& row, std::ostream* out) { *out << row.name; }

// Serves both TEST_F and TEST_P. GetParam() works only in the TEST_P below; a plain TEST_F has no
// parameter, and calling it there aborts.
class TownLoaderFaults : public ::testing::TestWithParam<TownFault> {
 protected:
  void SetUp() override {
    root_ = chalkbloom::testing::MakeTestFolder(
        "chalkbloom-town-loader-" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An ofstream does not create folders, so this has to come before the picture is written.
    std::filesystem::create_directories(root_ / kTownArtFolder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test looks for it. It is the only picture written, which is why b.svg counts as
    // missing.
    std::ofstream(root_ / kTownArtFolder / "a.svg") << "<svg/>";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // The counts are fixed by position: 2 lines for the bus terminal, 11 for the book shop and 1 for
  // the third place. Any other number is a fault.
  static json Places() { return {{"places", {Place(2), Place(11), Place(1)}}}; }
  static json Presents() {
    json presents = json::array();
    for (const char* name : {"곰", "빵", "가면", "수첩"})
      presents.push_back({{"name", name}, {"iconImage", "assets/art/town/a.svg"}});
    return {{"_note", "test"}, {"presents", presents}};
  }

  // Passes root_ as the folder the picture paths start from, so the tests do not depend on the
  // shipped art.
  TownContentLoadResult Parse(const json& places, const json& presents) const {
    return ParseTownContent(places.dump(), "places.json", presents.dump(), "presents.json", root_);
  }

  std::filesystem::path root_;
};

// Shows that the unchanged pair loads, so a refusal in the cases below comes from the one change
// made there.
TEST_F(TownLoaderFaults, TheValidFilesLoad) {
  const TownContentLoadResult result = Parse(Places(), Presents());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.town.places[1].lines.size(), 11u);
  EXPECT_EQ(result.town.presents[3].name, "수첩");
  EXPECT_EQ(result.town.presents[3].iconImage, "assets/art/town/a.svg");
}

TEST_P(TownLoaderFaults, RefusesBothFilesNamingTheProblem) {
  json places = Places();
  json presents = Presents();
  // Both operands are lvalues of the same type, so the conditional yields the chosen file itself
  // and not a copy; the change lands in it while the other file stays valid.
  GetParam().change(GetParam().places ? places : presents);
  const TownContentLoadResult result = Parse(places, presents);
  EXPECT_FALSE(result.Ok());
  // Places and presents are both empty whichever file was at fault, so a good file is not kept
  // beside a broken one.
  EXPECT_TRUE(result.town.places[0].lines.empty());
  EXPECT_TRUE(result.town.presents[0].name.empty());
  EXPECT_NE(JoinLines(result.errors).find(GetParam().message), std::string::npos) << JoinLines(result.errors);
}

// Positions count from zero: erase(10) takes the book shop's eleventh line and leaves 10, and
// erase(3) takes the fourth present and leaves 3.
INSTANTIATE_TEST_SUITE_P(
    Faults, TownLoaderFaults,
    ::testing::Values(
        TownFault{
            "BookShopWithoutTheLastQuarter", true, [](json& f) { f["places"][1]["lines"].erase(10); },
            "places.json: places[1]: lines: must be a list of 11 texts: the book shop says the line of the quarter"},
        TownFault{"BusTerminalWithOneLine", true, [](json& f) { f["places"][0]["lines"].erase(1); },
                  "places[0]: lines: must be a list of 2 texts"},
        TownFault{"EmptyLine", true, [](json& f) { f["places"][2]["lines"][0] = " "; },
                  "places[2]: lines[0]: must be a text that is not empty"},
        TownFault{"TwoPlaces", true, [](json& f) { f["places"].erase(2); },
                  "places.json: places: holds 2 records; it must hold exactly 3"},
        TownFault{"ClerkPictureMissing", true,
                  [](json& f) { f["places"][0]["clerkImage"] = "assets/art/town/b.svg"; },
                  "places[0]: clerkImage: \"assets/art/town/b.svg\" does not exist"},
        TownFault{"BackgroundElsewhere", true,
                  [](json& f) { f["places"][1]["background"] = "assets/art/hub/glow.svg"; },
                  "places[1]: background: \"assets/art/hub/glow.svg\" must be assets/art/town/<name>.svg"},
        TownFault{"ThreePresents", false, [](json& f) { f["presents"].erase(3); },
                  "presents.json: presents: holds 3 records; it must hold exactly 4"},
        TownFault{"PresentWithoutName", false, [](json& f) { f["presents"][2]["name"] = ""; },
                  "presents.json: presents[2]: name"},
        TownFault{"UnknownPresentField", false, [](json& f) { f["presents"][0]["price"] = 1; },
                  "presents[0]: price: unknown field"}),
    [](const ::testing::TestParamInfo<TownFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
