// The classroom-skin rental of the going-out screen's furniture shop (SkipShopManager): one of five
// skins for 8 weekends at 3 research points, extended by 8 weekends at the same price, or returned
// without a refund. The rental lives in the preferences "nowSkin" (skin index) and "RemainWeek"
// (weekends left); the weekend countdown is the home screen's and the class room shows the skin. These
// rules read and write those two preferences; the points are the going-out screen's, which spends what
// a result asks for (UseTeahcerPoints) and shows its texts and sound.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"

namespace game::items {

inline constexpr int kSkinCount = 5;
inline constexpr int kSkinPrice = 3;
inline constexpr int kRentalWeeks = 8;
inline constexpr std::array<std::string_view, kSkinCount> skinnamelist{
    "분홍색 스킨", "하늘색 스킨", "초록색 스킨", "붉은색 스킨", "갈색 스킨"};

struct SkinRental {
  int nowSkinIndex = -1;  // -1: no skin rented
  int remainweeks = 0;
  bool operator==(const SkinRental&) const = default;
};
// SkinPanelPop's reading of the two preferences; a stored index that names no skin reads as none.
SkinRental ReadSkinRental(const engine::Preferences& prefs);

// The shop's information line and buttons: without a skin the extend and return buttons are hidden and
// "현재 적용중인 교실 스킨이 없습니다." shows; with one "적용중 스킨 : {0}\n남은 기간 : {1}주". The rent
// buttons are touchable only with at least 3 points.
struct SkinShopView {
  bool RentExtendButtonsShown = false;
  std::string nowskininfo;
  bool borrowButtonsTouchable = false;
  bool operator==(const SkinShopView&) const = default;
};
SkinShopView ShowSkinShop(const SkinRental& rental, int teacherpoints);

enum class ShopSound { fail = 0, up = 1, touch = 2 };
struct SkinShopResult {
  ShopSound sound = ShopSound::fail;
  std::string sellerText;
  // Points the going-out screen must spend (and save): 0 when refused.
  int pointsToSpend = 0;
  SkinRental rental;
  SkinShopView view;
};
// RentButtonOnClick(skin): refused with fewer than 3 points ("연구포인트가 모자라군요") or while a skin is
// rented ("현재 적용중인 스킨을 반납해야합니다"); otherwise the skin for 8 weekends, both preferences stored.
SkinShopResult RentButtonOnClick(engine::Preferences& prefs, int teacherpoints, int skin);
// ExtendButtonOnClick: refused with fewer than 3 points, or with no rental to extend; otherwise 8 more
// weekends stored in "RemainWeek".
SkinShopResult ExtendButtonOnClick(engine::Preferences& prefs, int teacherpoints);
// ReturnButtonOnClick: both preferences deleted; nothing is refunded.
SkinShopResult ReturnButtonOnClick(engine::Preferences& prefs, int teacherpoints);

}  // namespace game::items
