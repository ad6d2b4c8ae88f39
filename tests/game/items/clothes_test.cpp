// The students' clothes: which pictures "antmsdht" dresses the figures in (the basic uniforms for none, 0
// or a number without an outfit), the dark stress markers from "Stress{0}", and the clothing panel's
// preview — checked against the outfit folders that exist in assets/art.
#include "game/items/Clothes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/storage/Preferences.h"
#include "game/core/StoredKeys.h"
#include "tests/fixtures/TestFolder.h"

namespace game::items {
namespace {

// Checks how stored numbers turn into pictures and markers, and that the pictures named are really
// on disk. ArtRoot anchors the rules' relative paths in the source tree, and ExpectPicturesExist
// looks each one up there. ClothesPrefs gives a test its own folder and preferences, and the
// outfit table builds on it to store one number per row. The preview tests need no preferences,
// since they pass the number directly.
std::filesystem::path ArtRoot() { return std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets" / "art"; }

// Uses non-fatal checks, so one run lists each missing picture of the outfit instead of stopping
// at the first.
void ExpectPicturesExist(const ClotheItem& item) {
  EXPECT_TRUE(std::filesystem::is_regular_file(ArtRoot() / item.Body)) << item.Body;
  for (size_t i = 0; i < kArmPoses.size(); ++i) {
    EXPECT_TRUE(std::filesystem::is_regular_file(ArtRoot() / item.Arms[i])) << item.Arms[i];
    EXPECT_TRUE(std::filesystem::is_regular_file(ArtRoot() / item.Hands[i])) << item.Hands[i];
  }
}

class ClothesPrefs : public ::testing::Test {
 protected:
  void TearDown() override {
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // Must stay declared above prefs_: members are initialised in declaration order, and the
  // preferences path is built from this folder.
  std::filesystem::path folder_ = chalkbloom::testing::MakeTestFolder("chalkbloom-clothes");
  engine::Preferences prefs_{folder_ / "prefs.json"};
};

struct OutfitCase {
  const char* name;
  std::optional<int> antmsdht;  // nothing: the key is absent
  const char* folder;           // nothing expected when null
};
void PrintTo(const OutfitCase& row, std::ostream* out) { *out << row.name; }

// ClothesPrefs already derives from testing::Test, so this adds only the parameter interface.
// TestWithParam would bring in a second Test base.
class OutfitsBySeasonIndex : public ClothesPrefs, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(OutfitsBySeasonIndex, DressTheFiguresInThatFolder) {
  const OutfitCase& row = GetParam();
  // The absent row writes nothing, which keeps a missing key apart from a stored 0.
  if (row.antmsdht) prefs_.SetInt(keys::Outfit.Name(), *row.antmsdht);
  const StudentClothes clothes = StudentClothControl(prefs_);
  if (row.folder == nullptr) {
    // The streamed text is evaluated only when the check fails, that is, when there is an outfit
    // to dereference.
    EXPECT_FALSE(clothes.outfit.has_value()) << clothes.outfit->clothCode;
    return;
  }
  ASSERT_TRUE(clothes.outfit.has_value());
  EXPECT_EQ(clothes.outfit->clothCode, row.folder);
  EXPECT_EQ(clothes.outfit->Body, "classroom/clothes/" + std::string(row.folder) + "/body.svg");
  ExpectPicturesExist(*clothes.outfit);
}

// The rows cover both ends of the range, 0 and 1, 12 and 13. They also fix the two-digit folder
// number: 8 gives outfit08, 10 gives outfit10.
INSTANTIATE_TEST_SUITE_P(
    Table, OutfitsBySeasonIndex,
    ::testing::Values(OutfitCase{"Absent", std::nullopt, nullptr}, OutfitCase{"BasicOutfit", 0, nullptr},
                      OutfitCase{"FirstOutfit", 1, "outfit01"},
                      OutfitCase{"SummerOfTheGreenSeries", 8, "outfit08"},
                      OutfitCase{"TwoDigits", 10, "outfit10"}, OutfitCase{"LastOutfit", 12, "outfit12"},
                      OutfitCase{"BeyondTheLast", 13, nullptr}, OutfitCase{"Negative", -1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a stored 1 hides the marker. Stress2 is left unwritten, so 1, 0, absent, 1 gives false,
// true, true, false.
TEST_F(ClothesPrefs, ChronicStressAndAMissingStatusShowTheDarkMarker) {
  prefs_.SetInt("Stress0", 1);
  prefs_.SetInt("Stress1", 0);
  prefs_.SetInt("Stress3", 1);
  EXPECT_EQ(StudentClothControl(prefs_).darkMarker,
            (std::array<bool, kStudentCount>{false, true, true, false}));
}

TEST(WardrobePreview, ThePreviewShowsEachUniformForZeroAndOneOutfitForAll) {
  const auto basics = WearingClothesTest(0);
  ASSERT_TRUE(basics.has_value());
  EXPECT_EQ((*basics)[0].Body, "classroom/clothes/basic_daon/body.svg");
  EXPECT_EQ((*basics)[3].Body, "classroom/clothes/basic_tari/body.svg");
  for (const ClotheItem& item : *basics) ExpectPicturesExist(item);

  const auto outfit = WearingClothesTest(5);
  ASSERT_TRUE(outfit.has_value());
  for (const ClotheItem& item : *outfit) EXPECT_EQ(item.clothCode, "outfit05");
  // Nothing is returned for a number past the last outfit, while 0 above still returns a full set
  // of uniforms.
  EXPECT_FALSE(WearingClothesTest(13).has_value());
}

}  // namespace
}  // namespace game::items
