// The classroom-skin rental: renting (3 points, 8 weekends), refusals for too few points and for a second
// skin, extending by 8 weekends, returning without a refund, and the shop's information line — each row
// starts from the preferences a rental leaves and checks what is stored, what is spent and what is said.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/storage/Preferences.h"
#include "game/core/StoredKeys.h"
#include "game/items/SkinRental.h"
#include "tests/fixtures/TestFolder.h"

namespace game::items {
namespace {

// Preferences of the test's own, never written to disk.
class PrefsFixture {
 public:
  PrefsFixture()
      : folder_(chalkbloom::testing::MakeTestFolder("chalkbloom-skin-rental")),
        prefs_(folder_ / "prefs.json") {}
  // Deletes through the overload that reports into an error code: a destructor must not throw, and
  // leftovers in a temporary folder are no reason to fail a test.
  ~PrefsFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  engine::Preferences& Prefs() { return prefs_; }

 private:
  // folder_ stands before prefs_ because members are initialised in declaration order, and the
  // path handed to prefs_ is built from folder_.
  std::filesystem::path folder_;
  engine::Preferences prefs_;
};

enum class Press { rent, extend, giveBack };

// One row: the rental stored beforehand, the points held, the button pressed and what must come
// back. points is the amount before the press, and spent is compared with the amount the result
// reports.
struct RentalCase {
  const char* name;
  std::optional<SkinRental> before;  // nothing: no rental stored
  int points;
  Press press;
  int skin;  // for a rent
  ShopSound sound;
  const char* seller;
  int spent;
  SkinRental after;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RentalCase& row, std::ostream* out) { *out << row.name; }

class SkinRentals : public ::testing::TestWithParam<RentalCase> {};

TEST_P(SkinRentals, StoreSpendAndSayWhatTheShopDoes) {
  const RentalCase& row = GetParam();
  PrefsFixture fixture;
  engine::Preferences& prefs = fixture.Prefs();
  // Without a rental both keys stay unset, so a refused rent can show that it created neither.
  if (row.before) {
    prefs.SetInt(keys::NowSkin.Name(), row.before->nowSkinIndex);
    prefs.SetInt(keys::RemainWeek.Name(), row.before->remainweeks);
  }
  SkinShopResult result;
  switch (row.press) {
    case Press::rent:
      result = RentButtonOnClick(prefs, row.points, row.skin);
      break;
    case Press::extend:
      result = ExtendButtonOnClick(prefs, row.points);
      break;
    case Press::giveBack:
      result = ReturnButtonOnClick(prefs, row.points);
      break;
  }
  EXPECT_EQ(result.sound, row.sound);
  EXPECT_EQ(result.sellerText, row.seller);
  EXPECT_EQ(result.pointsToSpend, row.spent);
  EXPECT_EQ(result.rental, row.after);
  EXPECT_EQ(ReadSkinRental(prefs), row.after) << "what the preferences keep";
  // Both keys must exist together or not at all. The comparison is >= 0 because 0 is a real skin,
  // as in the row RentASecondSkin.
  EXPECT_EQ(prefs.HasKey(keys::NowSkin.Name()), row.after.nowSkinIndex >= 0);
  EXPECT_EQ(prefs.HasKey(keys::RemainWeek.Name()), row.after.nowSkinIndex >= 0);
}

constexpr SkinRental kNone{};

// Extending adds to the weeks left, so 1 + 8 gives 9. PointsAreCheckedBeforeTheRental meets both
// refusals, a running rental and 1 point against the price of 3, and the points text wins.
// Returning works with 0 points and spends 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SkinRentals,
    ::testing::Values(
        RentalCase{"RentWithExactlyThreePoints", std::nullopt, 3, Press::rent, 2, ShopSound::up,
                   "고맙습니다! 8주간 잘 쓰고 반납해주세요!", 3, SkinRental{2, 8}},
        RentalCase{"RentWithTwoPoints", std::nullopt, 2, Press::rent, 2, ShopSound::fail,
                   "연구포인트가 모자라군요", 0, kNone},
        RentalCase{"RentASecondSkin", SkinRental{0, 5}, 9, Press::rent, 3, ShopSound::fail,
                   "현재 적용중인 스킨을 반납해야합니다", 0, SkinRental{0, 5}},
        RentalCase{"PointsAreCheckedBeforeTheRental", SkinRental{0, 5}, 1, Press::rent, 3, ShopSound::fail,
                   "연구포인트가 모자라군요", 0, SkinRental{0, 5}},
        RentalCase{"RentNoSuchSkin", std::nullopt, 5, Press::rent, 5, ShopSound::fail, "", 0, kNone},
        RentalCase{"ExtendWithOneWeekLeft", SkinRental{4, 1}, 3, Press::extend, 0, ShopSound::up,
                   "8주 추가 연장되었습니다!", 3, SkinRental{4, 9}},
        RentalCase{"ExtendWithTwoPoints", SkinRental{4, 1}, 2, Press::extend, 0, ShopSound::fail,
                   "연구포인트가 모자라군요", 0, SkinRental{4, 1}},
        RentalCase{"ExtendWithoutARental", std::nullopt, 6, Press::extend, 0, ShopSound::fail, "", 0, kNone},
        RentalCase{"ReturnRefundsNothing", SkinRental{1, 6}, 0, Press::giveBack, 0, ShopSound::touch,
                   "성공적으로 반납되었습니다", 0, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkinShopView, ShowsTheRentalAndOffersRentingFromThreePoints) {
  EXPECT_EQ(ShowSkinShop(SkinRental{}, 3),
            (SkinShopView{false, "현재 적용중인 교실 스킨이 없습니다.", true}));
  EXPECT_EQ(ShowSkinShop(SkinRental{3, 9}, 2),
            (SkinShopView{true, "적용중 스킨 : 붉은색 스킨\n남은 기간 : 9주", false}));
}

// The view in the result counts the points after the payment: 3 - 3 leaves 0, below the price, so
// the last field is false although 3 points were passed in.
TEST(SkinShopView, AfterRentingTheLastThreePointsTheRentButtonsAreUntouchable) {
  PrefsFixture fixture;
  const SkinShopResult rented = RentButtonOnClick(fixture.Prefs(), 3, 0);
  EXPECT_EQ(rented.view, (SkinShopView{true, "적용중 스킨 : 분홍색 스킨\n남은 기간 : 8주", false}));
}

// Index 7 names no skin, so the whole rental reads as none and the 3 stored weeks do not appear in
// the result either.
TEST(SkinRentalReading, AStoredIndexWithoutASkinReadsAsNone) {
  PrefsFixture fixture;
  fixture.Prefs().SetInt(keys::NowSkin.Name(), 7);
  fixture.Prefs().SetInt(keys::RemainWeek.Name(), 3);
  EXPECT_EQ(ReadSkinRental(fixture.Prefs()), SkinRental{});
}

}  // namespace
}  // namespace game::items
