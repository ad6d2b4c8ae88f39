/*
 * Lends one classroom skin at a time for research points and keeps the loan in two preferences.
 * Renting and extending read the stored rental first, then check, and write only once nothing
 * refuses the press. Each press answers with the rental and the shop view as they stand
 * afterwards. Points are not deducted here: the caller has to spend pointsToSpend.
 */
#include "game/items/SkinRental.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/StoredKeys.h"

namespace game::items {
namespace {

constexpr std::string_view kNotEnoughPoints = "연구포인트가 모자라군요";

bool IsSkin(int skin) { return skin >= 0 && skin < kSkinCount; }

SkinShopResult Result(ShopSound sound, std::string_view sellerText, int pointsToSpend,
                      const SkinRental& rental, int pointsBefore) {
  SkinShopResult result;
  result.sound = sound;
  result.sellerText = std::string(sellerText);
  result.pointsToSpend = pointsToSpend;
  result.rental = rental;
  // The view is built for the balance left after spending: with 5 points and a price of 3, 2
  // remain, so the rent buttons come back untouchable before the caller has spent anything.
  result.view = ShowSkinShop(rental, pointsBefore - pointsToSpend);
  return result;
}

}  // namespace

SkinRental ReadSkinRental(const engine::Preferences& prefs) {
  SkinRental rental;
  if (const std::optional<int> stored = keys::NowSkin.Find(prefs)) {
    const int skin = *stored;
    if (IsSkin(skin)) {
      rental.nowSkinIndex = skin;
    } else if (skin != -1) {
      engine::LogWarning(
          engine::Format("nowSkin {0} names no classroom skin; the shop shows no rental", skin));
    }
  }
  // Read only for a valid skin, so without one the weeks stay 0 whatever RemainWeek holds.
  if (rental.nowSkinIndex >= 0) rental.remainweeks = keys::RemainWeek.Get(prefs);
  return rental;
}

SkinShopView ShowSkinShop(const SkinRental& rental, int teacherpoints) {
  SkinShopView view;
  if (IsSkin(rental.nowSkinIndex)) {
    view.RentExtendButtonsShown = true;
    view.nowskininfo =
        engine::Format("적용중 스킨 : {0}\n남은 기간 : {1}주",
                       skinnamelist[static_cast<size_t>(rental.nowSkinIndex)], rental.remainweeks);
  } else {
    view.nowskininfo = "현재 적용중인 교실 스킨이 없습니다.";
  }
  view.borrowButtonsTouchable = teacherpoints >= kSkinPrice;
  return view;
}

SkinShopResult RentButtonOnClick(engine::Preferences& prefs, int teacherpoints, int skin) {
  const SkinRental now = ReadSkinRental(prefs);
  // Points are checked before the current rental, so a player with 2 points and a rented skin is
  // told about the points.
  if (teacherpoints < kSkinPrice) return Result(ShopSound::fail, kNotEnoughPoints, 0, now, teacherpoints);
  if (now.nowSkinIndex >= 0)
    return Result(ShopSound::fail, "현재 적용중인 스킨을 반납해야합니다", 0, now, teacherpoints);
  if (!IsSkin(skin)) {
    engine::LogError(engine::Format("RentButtonOnClick: {0} is no classroom skin", skin));
    return Result(ShopSound::fail, "", 0, now, teacherpoints);
  }
  const SkinRental rented{skin, kRentalWeeks};
  keys::NowSkin.Set(prefs, rented.nowSkinIndex);
  keys::RemainWeek.Set(prefs, rented.remainweeks);
  return Result(ShopSound::up, "고맙습니다! 8주간 잘 쓰고 반납해주세요!", kSkinPrice, rented, teacherpoints);
}

SkinShopResult ExtendButtonOnClick(engine::Preferences& prefs, int teacherpoints) {
  SkinRental now = ReadSkinRental(prefs);
  if (teacherpoints < kSkinPrice) return Result(ShopSound::fail, kNotEnoughPoints, 0, now, teacherpoints);
  // The extend button is hidden without a rental; a press that still arrives must not sell weekends of
  // no skin.
  if (now.nowSkinIndex < 0) return Result(ShopSound::fail, "", 0, now, teacherpoints);
  // Adds to the weeks left instead of restarting them: 3 left become 11. The skin index stays as
  // stored.
  now.remainweeks += kRentalWeeks;
  keys::RemainWeek.Set(prefs, now.remainweeks);
  return Result(ShopSound::up, "8주 추가 연장되었습니다!", kSkinPrice, now, teacherpoints);
}

SkinShopResult ReturnButtonOnClick(engine::Preferences& prefs, int teacherpoints) {
  keys::RemainWeek.Delete(prefs);
  keys::NowSkin.Delete(prefs);
  return Result(ShopSound::touch, "성공적으로 반납되었습니다", 0, SkinRental{}, teacherpoints);
}

}  // namespace game::items
