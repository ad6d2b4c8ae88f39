/*
 * Shows a rental shop and carries out what its rules decide. Every button press passes the saved
 * preferences and the teacher's current points to a rule function, and the result goes through
 * Apply, which plays, spends, speaks and redraws in one place. rental_ is this panel's copy of the
 * last known rental; SkinPanelPop loads it from the preferences and each result replaces it.
 */
#include "game/town/screens/SkipShopManager.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/screens/HouseStyle.h"
#include "game/town/screens/GoOutManager.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kWidth = 660;
constexpr float kInfoH = 90;
// The extend and return buttons end at 90 + 10 + 76 = 176, so the rows start 8 units below. The
// fifth row ends at 184 + 4 * 94 + 82 = 642, inside the sub-panel's 660.
constexpr float kRowTop = 184;
constexpr float kRowH = 94;
// Wording only: the points actually taken come from the rule's pointsToSpend, so a change of price
// has to be made in both places.
constexpr std::string_view kRentLabel = "대여 (3P)";

}  // namespace

// The rental itself is not copied: a copy starts with a default one and needs SkinPanelPop to load
// the saved state.
SkipShopManager::SkipShopManager(const SkipShopManager& other)
    : engine::BehaviourOf<SkipShopManager>(other),
      goOut(other.goOut),
      nowskininfo(other.nowskininfo),
      RentExtendButtons(other.RentExtendButtons),
      borrowButtons(other.borrowButtons) {}

SkipShopManager& SkipShopManager::Build(Node& parent, GoOutManager& manager) {
  Node& root = house::Group(parent, kRootName);
  SkipShopManager& shop = root.AddComponent<SkipShopManager>();
  shop.goOut = &manager;
  Node& info = house::Card(root, "SkinInfo", RectTransform::At(30, 0, kWidth, kInfoH), house::kNoteCard, house::kNote);
  shop.nowskininfo = &house::Label(info, "nowskininfo", RectTransform::Fill(24, 8, 24, 8), "", 28, house::kInk);
  Node& extend = house::StyledButton(root, "ExtendButtonOnClick", RectTransform::At(60, kInfoH + 10, 290, 76),
                                     "8주 연장 (3P)", {house::kSky, house::ButtonShape::Small, 28},
                                     [&shop] { shop.ExtendButtonOnClick(); });
  Node& giveBack = house::StyledButton(root, "ReturnButtonOnClick", RectTransform::At(370, kInfoH + 10, 290, 76),
                                       "반납하기", {house::kCoral, house::ButtonShape::Small, 28},
                                       [&shop] { shop.ReturnButtonOnClick(); });
  shop.RentExtendButtons = {extend.GetComponent<engine::Button>(), giveBack.GetComponent<engine::Button>()};
  for (int k = 0; k < items::kSkinCount; ++k) {
    const float top = kRowTop + kRowH * static_cast<float>(k);
    Node& row = house::Card(root, engine::Format("SkinRow:{0}", k), RectTransform::At(30, top, kWidth, kRowH - 12),
                            house::kPanelCard);
    row.GetComponent<engine::Image>()->raycastTarget = false;
    engine::MakeImage(row, "SkinPicture", RectTransform::At(14, 7, 120, kRowH - 26), kSkinPictures[k])
        .GetComponent<engine::Image>()
        ->raycastTarget = false;
    house::Label(row, "SkinName", RectTransform::At(156, 0, 250, kRowH - 12),
                 items::skinnamelist[static_cast<size_t>(k)], 30, house::kInk,
                 {.align = engine::HorizontalAlignment::Left});
    // Ends 18 units from the card's right edge: 446 + 196 = 642 of 660. The skin number is
    // captured by value, so each button rents its own row's skin.
    Node& rent = house::StyledButton(row, engine::Format("RentButtonOnClick:{0}", k),
                                     RectTransform::At(kWidth - 214, 4, 196, 74), kRentLabel,
                                     {house::kBloom, house::ButtonShape::Small, 26},
                                     [&shop, k] { shop.RentButtonOnClick(k); });
    shop.borrowButtons[static_cast<size_t>(k)] = rent.GetComponent<engine::Button>();
  }
  return shop;
}

// Extend and return are hidden altogether when the view says so, while the rent buttons stay
// visible and only stop taking presses.
void SkipShopManager::Show(const items::SkinShopView& view) {
  nowskininfo->SetText(view.nowskininfo);
  for (engine::Button* button : RentExtendButtons) button->GetNode().SetActive(view.RentExtendButtonsShown);
  for (engine::Button* button : borrowButtons) button->SetInteractable(view.borrowButtonsTouchable);
}

// Run when the shop opens, so that the panel starts from the saved rental and the present points.
// Without a store it changes nothing.
void SkipShopManager::SkinPanelPop() {
  DataManager* store = goOut->Store();
  if (store == nullptr) return;
  rental_ = items::ReadSkinRental(store->Prefs());
  Show(items::ShowSkinShop(rental_, goOut->TeacherPoints()));
}

// Common end of the three button handlers. The view in the result was worked out by the rule
// before the points are spent here, and it is shown as given.
void SkipShopManager::Apply(const items::SkinShopResult& result) {
  switch (result.sound) {
    case items::ShopSound::fail:
      goOut->PlayNegative();
      break;
    case items::ShopSound::up:
      goOut->PlayRise();
      break;
    case items::ShopSound::touch:
      goOut->touchsoundplay();
      break;
  }
  // A result that costs nothing skips the call, and with it the saving of the table and the
  // counter refresh.
  if (result.pointsToSpend > 0) goOut->UseTeahcerPoints(result.pointsToSpend);
  // An empty line means the clerk has nothing new to say, so the last one stays on show.
  if (!result.sellerText.empty()) goOut->SellerSays(result.sellerText);
  rental_ = result.rental;
  Show(result.view);
}

// The points are read afresh at each press, so the rule judges by what is left after earlier
// purchases in the same visit.
void SkipShopManager::RentButtonOnClick(int skin) {
  if (DataManager* store = goOut->Store())
    Apply(items::RentButtonOnClick(store->Prefs(), goOut->TeacherPoints(), skin));
}

void SkipShopManager::ExtendButtonOnClick() {
  if (DataManager* store = goOut->Store()) Apply(items::ExtendButtonOnClick(store->Prefs(), goOut->TeacherPoints()));
}

void SkipShopManager::ReturnButtonOnClick() {
  if (DataManager* store = goOut->Store()) Apply(items::ReturnButtonOnClick(store->Prefs(), goOut->TeacherPoints()));
}

}  // namespace game
