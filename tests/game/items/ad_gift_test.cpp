// The item screen's daily ad gift, on a store on disk: three general items drawn and capped by the item
// capacity, the table and "Showday" saved, and the offer not shown again on the same day number even after
// the app restarts.
#include <gtest/gtest.h>

#include <array>

#include "game/items/AdGift.h"
#include "tests/game/items/ItemTestData.h"

namespace game::items {
namespace {

using itemtest::ItemStore;
using itemtest::SetPara;

TEST(AdGift, ThreeTeasAtTheCapKeepOnlyTheOneThatFits) {
  ItemStore disk("chalkbloom-ad-gift-cap");
  DataManager& store = disk.Store();
  store.nowday = 37;
  SetPara(store, para::kItemCapacity, 15);
  SetPara(store, ItemCountEntry(2), 14);
  engine::Random random;
  for (int i = 0; i < kAdGiftSize; ++i) random.Script(2);
  EXPECT_EQ(FinishAds(store, random), (std::array<int, kAdGiftSize>{2, 2, 2}));
  EXPECT_EQ(store.Para(ItemCountEntry(2)), 15);

  disk.Reopen();
  EXPECT_EQ(disk.Store().Para(ItemCountEntry(2)), 15) << "the table was saved";
}

TEST(AdGift, DrawsOnlyGeneralItems) {
  ItemStore disk("chalkbloom-ad-gift-draws");
  DataManager& store = disk.Store();
  SetPara(store, para::kItemCapacity, 15);
  for (int p = 0; p < kItemKindCount; ++p) SetPara(store, ItemCountEntry(p), 0);
  engine::Random random;
  random.Script(0);
  random.Script(1);
  random.Script(9);  // clamped into 0–2
  EXPECT_EQ(FinishAds(store, random), (std::array<int, kAdGiftSize>{0, 1, 2}));
  for (int p = 0; p < kItemKindCount; ++p)
    EXPECT_EQ(store.Para(ItemCountEntry(p)), p <= kLastGeneralItem ? 1 : 0);
}

TEST(AdGift, TheOfferComesBackOnlyOnAnotherDayWithAVideoReady) {
  ItemStore disk("chalkbloom-ad-gift-offer");
  disk.Store().nowday = 12;
  EXPECT_TRUE(AdsOfferShown(disk.Store(), true)) << "no gift recorded yet";
  EXPECT_FALSE(AdsOfferShown(disk.Store(), false));
  engine::Random random;
  FinishAds(disk.Store(), random);
  EXPECT_FALSE(AdsOfferShown(disk.Store(), true));

  disk.Reopen();
  EXPECT_FALSE(AdsOfferShown(disk.Store(), true)) << "Showday survives a restart";
  disk.Store().nowday = 13;
  EXPECT_TRUE(AdsOfferShown(disk.Store(), true));
}

}  // namespace
}  // namespace game::items
