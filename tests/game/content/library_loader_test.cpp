// The library: the shipped file loads with at least sixteen priced books, and the loader refuses each
// slip that would sell a book at a price nobody wrote (no digit 1-9 at character 5, counted in characters
// rather than bytes), show a preview that does not fit the effect, change another student's values, draw
// fewer than eight different books or name a cover outside the town's folder — with file, record and
// field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/LibraryLoader.h"
#include "game/content/TownContentLoader.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Checks the library loader on the shipped book file and on small JSON documents built in memory.
// Effect and Book make the pieces, ValidFile joins them into a document the loader must accept,
// and Parse hands it to ParseLibrary as text. The parameterised test builds a fresh valid document
// for every row, lets the row's change function spoil one thing and looks for the row's message
// among the joined errors.
std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

TEST(ShippedLibrary, LoadsSixteenOrMorePricedBooksForEveryStudent) {
  const LibraryLoadResult result = LoadLibrary(SourceRoot() / kLibraryFile, SourceRoot());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  ASSERT_GE(result.library.ItemList.size(), 16u);
  for (const town::LibraryBook& book : result.library.ItemList) {
    EXPECT_TRUE(town::BookPrice(book.itemEffectText).has_value()) << book.itemname;
    for (int s = 0; s < 4; ++s) {
      // A student's values fill a block of sixteen table entries, so for s = 2 the indexes must
      // lie in 32-47.
      for (int entry : book.itemeffect[s].paraIndex) {
        EXPECT_GE(entry, 16 * s) << book.itemname;
        EXPECT_LE(entry, 16 * s + 15) << book.itemname;
      }
    }
  }
}

// Rows pair a text with the price read at zero-based character 5, or with nullopt when no digit
// 1-9 stands there. In the first row the two Hangul syllables take three bytes each, so the '2' is
// character 5 but byte 9.
TEST(BookPrice, IsTheDigitAtCharacterFiveNotByteFive) {
  const struct {
    const char* text;
    std::optional<int> price;
  } rows[] = {
      {"가격 : 2점", 2},            // character 5 is '2', byte 5 is inside "격"
      {"가ab3cdef", std::nullopt},  // byte 5 is '3', character 5 is 'd'
      {"abcde7", 7},
      {"가격 : 0점", std::nullopt},  // a free book is a slip
      {"가격 : 점", std::nullopt},
      {"가격 :", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(town::BookPrice(row.text), row.price) << row.text;
}

json Effect(std::vector<int> entries, std::vector<int> deltas) {
  return {{"paraIndex", entries}, {"deltaValue", deltas}};
}

// Gives every student one effect, +5 on the first entry of the block (0, 16, 32, 48). The price
// has to be a single digit, since only character 5 counts: 12 would put just its '1' there.
json Book(int price) {
  json effects = json::array();
  for (int s = 0; s < 4; ++s) effects.push_back(Effect({16 * s}, {5}));
  return {{"itemname", "국어 기본서"},
          {"itemEffectText", "가격 : " + std::to_string(price) + "점"},
          {"iconImage", "assets/art/town/cover_a.svg"},
          {"itemeffect", effects}};
}

// Also serves the plain TEST_F below, which must not call GetParam because no parameter is set
// there.
class LibraryLoaderFaults : public ::testing::TestWithParam<JsonFault> {
 protected:
  // The art folder must exist before the cover is written, since ofstream creates no folders. The
  // temporary stream closes at the end of its statement, so the cover is complete before the test
  // body parses anything.
  void SetUp() override {
    root_ = chalkbloom::testing::MakeTestFolder(
        "chalkbloom-library-loader-" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root_ / kTownArtFolder);
    std::ofstream(root_ / kTownArtFolder / "cover_a.svg") << "<svg/>";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Eight books: the smallest stock; book 1 raises the four acquisitions.
  static json ValidFile() {
    json books = json::array();
    // Prices run 1, 2, 3, 1, 2, 3, 1, 2, so book 1 costs 2. The names are all the same, which the
    // loader has to accept.
    for (int b = 0; b < 8; ++b) books.push_back(Book(1 + b % 3));
    for (int s = 0; s < 4; ++s)
      books[1]["itemeffect"][s] = Effect({16 * s + 1, 16 * s + 4, 16 * s + 7, 16 * s + 10}, {10, 10, 10, 10});
    return {{"_note", "test"}, {"ItemList", books}};
  }

  // Goes through text so that the loader's own JSON reading is tested too; covers are looked up
  // below root_.
  LibraryLoadResult Parse(const json& file) const { return ParseLibrary(file.dump(), "library.json", root_); }

  std::filesystem::path root_;
};

TEST_F(LibraryLoaderFaults, TheValidFileLoadsEveryField) {
  const LibraryLoadResult result = Parse(ValidFile());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  ASSERT_EQ(result.library.ItemList.size(), 8u);
  const town::LibraryBook& book = result.library.ItemList[1];
  EXPECT_EQ(book.itemname, "국어 기본서");
  EXPECT_EQ(book.itemEffectText, "가격 : 2점");
  EXPECT_EQ(book.iconImage, "assets/art/town/cover_a.svg");
  EXPECT_EQ(book.itemeffect[2].paraIndex, (std::vector<int>{33, 36, 39, 42}));
  EXPECT_EQ(book.itemeffect[2].deltaValue, (std::vector<int>{10, 10, 10, 10}));
}

// The message is searched as a substring, so a row may leave out the file name or the end of the
// text. The empty ItemList shows that one bad record discards the whole file.
TEST_P(LibraryLoaderFaults, RefusesTheFileNamingTheProblem) {
  json file = ValidFile();
  GetParam().change(file);
  const LibraryLoadResult result = Parse(file);
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.library.ItemList.empty());
  EXPECT_NE(JoinLines(result.errors).find(GetParam().message), std::string::npos) << JoinLines(result.errors);
}

// AnotherStudentsEntry puts entry 14, which is student 0's, into the effect of student 1, whose
// block is 16-31. CoverOutsideTheFolder begins with the right folder and then climbs out of it, so
// comparing only the start of the path would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Faults, LibraryLoaderFaults,
    ::testing::Values(
        JsonFault{
            "PriceZero", [](json& f) { f["ItemList"][3]["itemEffectText"] = "가격 : 0점"; },
            "library.json: ItemList[3]: itemEffectText: \"가격 : 0점\" has no price digit 1-9 at character 5"},
        JsonFault{"PriceNotADigit", [](json& f) { f["ItemList"][0]["itemEffectText"] = "가격 : 두점"; },
                  "ItemList[0]: itemEffectText: \"가격 : 두점\" has no price digit"},
        JsonFault{"PriceAtByteFiveOnly", [](json& f) { f["ItemList"][2]["itemEffectText"] = "가ab3cdef"; },
                  "ItemList[2]: itemEffectText"},
        JsonFault{"TextTooShort", [](json& f) { f["ItemList"][4]["itemEffectText"] = "싼 책"; },
                  "ItemList[4]: itemEffectText"},
        JsonFault{"FewerThanEightBooks", [](json& f) { f["ItemList"].erase(7); },
                  "ItemList: holds 7 books, fewer than the 8"},
        JsonFault{"AnotherStudentsEntry",
                  [](json& f) { f["ItemList"][0]["itemeffect"][1] = Effect({14}, {3}); },
                  "ItemList[0].itemeffect[1]: paraIndex[0]: 14 is not one of the student's values (16-31)"},
        JsonFault{
            "TwoEntriesThatAreNotTheAcquisitions",
            [](json& f) {
              // Both 0 and 3 belong to student 0, so only the shape is wrong: two entries are
              // neither one nor the four acquisitions 1, 4, 7, 10.
              f["ItemList"][5]["itemeffect"][0] = Effect({0, 3}, {5, 5});
            },
            "ItemList[5].itemeffect[0]: paraIndex: must be one entry, or the student's four acquisitions"},
        JsonFault{"AcquisitionsOutOfOrder",
                  [](json& f) {
                    // These are student 3's acquisitions 49, 52, 55, 58 with the first two
                    // exchanged: the right set in the wrong order.
                    f["ItemList"][1]["itemeffect"][3] = Effect({52, 49, 55, 58}, {1, 1, 1, 1});
                  },
                  "ItemList[1].itemeffect[3]: paraIndex: must be one entry"},
        JsonFault{"ChangesWithoutEntries",
                  [](json& f) {
                    // Book 1 has four entries here, so two changes leave two entries without one.
                    f["ItemList"][1]["itemeffect"][0]["deltaValue"] = {10, 10};
                  },
                  "ItemList[1].itemeffect[0]: deltaValue: must hold one change per entry of paraIndex (4)"},
        JsonFault{"ChangeOfZero", [](json& f) { f["ItemList"][6]["itemeffect"][2] = Effect({32}, {0}); },
                  "ItemList[6].itemeffect[2]: deltaValue[0]: must not be 0"},
        JsonFault{"ThreeEffects", [](json& f) { f["ItemList"][0]["itemeffect"].erase(3); },
                  "ItemList[0]: itemeffect: must be a list of four effects"},
        JsonFault{
            "CoverOutsideTheFolder",
            [](json& f) { f["ItemList"][0]["iconImage"] = "assets/art/town/../../secret.svg"; },
            "ItemList[0]: iconImage: \"assets/art/town/../../secret.svg\" must be assets/art/town/<name>.svg"},
        JsonFault{"CoverMissing",
                  [](json& f) { f["ItemList"][2]["iconImage"] = "assets/art/town/cover_b.svg"; },
                  "ItemList[2]: iconImage: \"assets/art/town/cover_b.svg\" does not exist"},
        JsonFault{"UnknownField", [](json& f) { f["ItemList"][0]["price"] = 2; },
                  "ItemList[0]: price: unknown field"},
        JsonFault{"MissingName", [](json& f) { f["ItemList"][0].erase("itemname"); },
                  "ItemList[0]: itemname"}),
    [](const ::testing::TestParamInfo<JsonFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
