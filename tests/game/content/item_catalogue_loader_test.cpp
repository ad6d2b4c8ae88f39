// The item catalogue: the shipped file loads with every item counted in its own entry and every effect one
// the item screen can apply to its student, and the loader refuses each slip that would count an item in
// the wrong entry, change another student's values, label a student row with the wrong name, let a
// workbook raise the wrong subject, point at a missing icon or let the seller sell past the capacity.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/ItemCatalogueLoader.h"
#include "game/items/ItemUse.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/content/LoaderTestSupport.h"
#include "tests/game/items/ItemTestData.h"

namespace game {
namespace {

using nlohmann::json;

TEST(ShippedItemCatalogue, LoadsAndEveryEffectMovesItsStudentsEntries) {
  const ItemCatalogueLoadResult& loaded = items::itemtest::ShippedCatalogue();
  ASSERT_TRUE(loaded.Ok()) << JoinLines(loaded.errors);
  const auto& list = loaded.catalogue.list.ItemList;
  ASSERT_EQ(list.size(), static_cast<size_t>(items::kItemKindCount));
  // Six names for positions 0 to kLastHighItem; a higher constant would read past the array, so
  // the two must change together.
  const char* names[] = {"우유", "사탕", "차", "초콜릿", "비타민", "아몬드"};
  for (int p = 0; p <= items::kLastHighItem; ++p) EXPECT_EQ(list[static_cast<size_t>(p)].itemname, names[p]);
  for (int p = 0; p < items::kItemKindCount; ++p) {
    for (int s = 0; s < kStudentCount; ++s) {
      GameData data = items::itemtest::ShippedTable();
      // Starting from 50 leaves room for items that lower an entry and for those that raise one.
      // The table is built anew for each pair of item and student, so no earlier use shows up in
      // the comparison.
      for (int i = 0; i < 64; ++i) items::itemtest::SetPara(data, i, 50);
      // The item must be in stock to be used. Its count entry lies at 133 or above, outside the 64
      // entries compared below, so using it up is not taken for an effect.
      items::itemtest::SetPara(data, items::ItemCountEntry(p), 1);
      const GameData before = data;
      const items::ItemUseResult used = items::ItemUseOnClick(data, list[static_cast<size_t>(p)], s);
      EXPECT_EQ(used.outcome, items::ItemUseOutcome::used)
          << list[static_cast<size_t>(p)].itemname << " on " << s;
      int changed = 0;
      for (int i = 0; i < 64; ++i) {
        if (data.Para(i) == before.Para(i)) continue;
        ++changed;
        // Sixteen consecutive entries belong to one student, so i / 16 is the owner: entry 34 is
        // student 2's.
        EXPECT_EQ(i / 16, s) << list[static_cast<size_t>(p)].itemname << " changed entry " << i;
      }
      // The outcome alone does not prove an effect; an item that was used but moved nothing is
      // caught here.
      EXPECT_GT(changed, 0) << list[static_cast<size_t>(p)].itemname << " on " << s;
    }
  }
}

// The smallest valid file: ten items (positions 0-5 stress, 6-9 nolimit on their subject) with one icon.
json ValidFile() {
  json items = json::array();
  for (int p = 0; p < items::kItemKindCount; ++p) {
    const bool subjectItem = p >= items::kFirstSubjectItem;
    json effects = json::array();
    for (int s = 0; s < kStudentCount; ++s) {
      // A workbook's subject follows from its position: item 7 is subject 7 - 6 = 1, so its
      // effects change subject 1 of the student in that row.
      const int entry = subjectItem ? para::SubjectValue(s, p - items::kFirstSubjectItem) : para::Stress(s);
      // The inner braces make one-element lists, one change per entry. The sign matters: a stress
      // item that would raise stress is refused.
      effects.push_back({{"paraIndex", {entry}}, {"deltaValue", {subjectItem ? 10 : -10}}});
    }
    // The icon is the file that SetUp writes, and the count entry is tied to the position: item 2
    // must be counted in 133 + 2 = 135.
    items.push_back({{"itemname", "간식"},
                     {"itemtype", subjectItem ? "nolimit" : "stress"},
                     {"itemEffectText", "효과"},
                     {"iconImage", "items/a.svg"},
                     {"itemCountIndex", 133 + p},
                     {"itemeffect", effects}});
  }
  // 136 to 138 count positions 3 to 5, the last ones before the workbooks, which the seller may
  // not offer.
  return {{"_note", "test"}, {"ItemList", items}, {"itemindex", {136, 137, 138}}};
}

class ItemCatalogueFaults : public ::testing::TestWithParam<JsonFault> {
 protected:
  void SetUp() override {
    // The loader refuses an icon that does not exist, so without this file even the unchanged
    // ValidFile would fail.
    std::filesystem::create_directories(root_ / kItemArtFolder);
    std::ofstream(root_ / kItemArtFolder / "a.svg") << "<svg/>";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ItemCatalogueLoadResult Parse(const json& file) {
    return ParseItemCatalogue(file.dump(), "items.json", root_);
  }
  std::filesystem::path root_ = chalkbloom::testing::MakeTestFolder("chalkbloom-item-catalogue");
};

// This is the baseline for the fault rows: since the unchanged file loads, a refusal there comes
// from the row's change. It runs without a parameter, so it must not call GetParam.
TEST_F(ItemCatalogueFaults, TheSmallestFileLoads) {
  const ItemCatalogueLoadResult result = Parse(ValidFile());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.catalogue.itemindex, (std::array<int, 3>{136, 137, 138}));
}

// The message is looked for among the joined errors, so one slip may cause further lines. The
// empty item list matters as much: a caller must not get the records that happened to be good.
TEST_P(ItemCatalogueFaults, AreRefusedNamingTheRecordAndField) {
  json file = ValidFile();
  GetParam().change(file);
  const ItemCatalogueLoadResult result = Parse(file);
  ASSERT_FALSE(result.Ok());
  EXPECT_TRUE(result.catalogue.list.ItemList.empty()) << "a file with a slip is not used at all";
  EXPECT_NE(JoinLines(result.errors).find(GetParam().message), std::string::npos) << JoinLines(result.errors);
}

// Returns a reference into `file`, so assigning through it edits the document in place. The item
// must already exist: the helper is meant for positions 0-9 of ValidFile.
json& Item(json& file, int p) { return file["ItemList"][static_cast<size_t>(p)]; }
json& Effect(json& file, int p, int s) { return Item(file, p)["itemeffect"][static_cast<size_t>(s)]; }

// Rows that change a type or an entry keep the rest consistent, so that the rule named in the
// message is the one broken. LowestIntEntry uses INT_MIN, which still reads as an int and so must
// be refused by the check of the entry itself.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemCatalogueFaults,
    ::testing::Values(
        JsonFault{"NineItems", [](json& f) { f["ItemList"].erase(9); }, "ItemList: holds 9 items"},
        JsonFault{"CountedElsewhere", [](json& f) { Item(f, 2)["itemCountIndex"] = 134; },
                  "ItemList[2]: itemCountIndex: 134 must be 135"},
        JsonFault{"UnknownType", [](json& f) { Item(f, 1)["itemtype"] = "sweet"; },
                  "ItemList[1]: itemtype: \"sweet\""},
        JsonFault{"ThreeEffects", [](json& f) { Item(f, 0)["itemeffect"].erase(3); },
                  "ItemList[0]: itemeffect: must be"},
        JsonFault{"AnotherStudentsEntry", [](json& f) { Effect(f, 0, 1)["paraIndex"] = {para::Stress(0)}; },
                  "ItemList[0]: itemeffect[1].paraIndex: 15 does not fit"},
        JsonFault{"LowestIntEntry", [](json& f) { Effect(f, 0, 1)["paraIndex"] = {INT_MIN}; },
                  "ItemList[0]: itemeffect[1].paraIndex: -2147483648 does not fit"},
        JsonFault{"StressItemRaisingStress", [](json& f) { Effect(f, 3, 2)["deltaValue"] = {5}; },
                  "ItemList[3]: itemeffect[2].deltaValue: 5 would raise"},
        JsonFault{"ZeroChange", [](json& f) { Effect(f, 4, 0)["deltaValue"] = {0}; }, "a change of 0"},
        JsonFault{"ChangesWithoutEntries",
                  [](json& f) {
                    // Both changes lower stress, so their signs are fine and the fault is two
                    // changes for one entry.
                    Effect(f, 4, 0)["deltaValue"] = {-1, -2};
                  },
                  "holds 2 changes for 1 entries"},
        JsonFault{"HundredOnAnAcquisition",
                  [](json& f) {
                    // The entry is changed for the four students alike, so the rows agree with
                    // each other and the refusal is about the kind of entry: a hundred item may
                    // not change an acquisition.
                    Item(f, 2)["itemtype"] = "hundred";
                    for (int s = 0; s < 4; ++s) Effect(f, 2, s)["paraIndex"] = {para::Acquisition(s, 0)};
                  },
                  "ItemList[2]: itemeffect[0].paraIndex: 1 does not fit: a hundred item"},
        JsonFault{"RowsLabelledWithAnotherEntry",
                  [](json& f) {
                    Item(f, 2)["itemtype"] = "hundred";
                    for (int s = 0; s < 4; ++s) Effect(f, 2, s)["paraIndex"] = {para::Trust(s)};
                    // Students 0 to 2 change trust and student 3 an interest. The entry is student
                    // 3's own, so the fault is that it differs in kind from student 0's.
                    Effect(f, 2, 3)["paraIndex"] = {para::Interest(3, 1)};
                  },
                  "ItemList[2]: itemeffect[3].paraIndex: changes another entry than student 0's"},
        JsonFault{"LikeWithThreeInterests",
                  [](json& f) {
                    Item(f, 1)["itemtype"] = "like";
                    for (int s = 0; s < 4; ++s)
                      Effect(f, 1, s) = {{"paraIndex", {16 * s + 2, 16 * s + 5, 16 * s + 8, 16 * s + 11}},
                                         {"deltaValue", {1, 1, 1, 1}}};
                    // Student 2's full set would be 34, 37, 40 and 43; the last is dropped. The
                    // changes are cut to three as well, so the lists still match in length and the
                    // missing interest is the fault.
                    Effect(f, 1, 2) = {{"paraIndex", {34, 37, 40}}, {"deltaValue", {1, 1, 1}}};
                  },
                  "ItemList[1]: itemeffect[2].paraIndex: a like item"},
        JsonFault{"WorkbookOnAnotherSubject",
                  [](json& f) {
                    // Item 7 belongs to subject 1, but the four rows point at subject 2, which for
                    // student 0 is entry 6. Changing them together keeps the rows alike.
                    for (int s = 0; s < 4; ++s) Effect(f, 7, s)["paraIndex"] = {para::SubjectValue(s, 2)};
                  },
                  "ItemList[7]: itemeffect[0].paraIndex: 6 is not subject 1"},
        JsonFault{"WorkbookOfAnotherType", [](json& f) { Item(f, 6)["itemtype"] = "stress"; },
                  "ItemList[6]: itemtype: must be \"nolimit\""},
        JsonFault{"MissingIcon", [](json& f) { Item(f, 5)["iconImage"] = "items/none.svg"; },
                  "ItemList[5]: iconImage: \"items/none.svg\" does not exist"},
        JsonFault{"IconOutsideTheFolder", [](json& f) { Item(f, 5)["iconImage"] = "items/../a.svg"; },
                  "ItemList[5]: iconImage: \"items/../a.svg\" must be items/<name>.svg"},
        JsonFault{"UnknownField", [](json& f) { Item(f, 0)["price"] = 1; },
                  "ItemList[0]: price: unknown field"},
        JsonFault{"SellerOffersAWorkbook",
                  [](json& f) {
                    // 139 is 133 + 6, the count entry of the first workbook and so the nearest
                    // value past the allowed offers.
                    f["itemindex"] = {136, 139, 138};
                  },
                  "itemindex[1]: 139 is not the count entry of a general or high item"},
        JsonFault{"SellerOffersTwice",
                  [](json& f) {
                    f["itemindex"] = {136, 136, 138};
                  },
                  "itemindex[1]: 136 is offered twice"},
        JsonFault{"SellerWithTwoOffers",
                  [](json& f) {
                    f["itemindex"] = {136, 137};
                  },
                  "itemindex: must hold the count entries of the seller's three items"},
        JsonFault{"SellerMissing", [](json& f) { f.erase("itemindex"); }, "itemindex: missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
