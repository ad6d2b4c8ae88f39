#include "game/home/screens/MediumItemSeller.h"

#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ShortNotice.h"
#include "game/home/screens/TeacherPointManager.h"
#include "game/items/MediumItemSeller.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kRowH = 200;
constexpr const char* kRowSprite = "home/stall_row.svg";
constexpr const char* kFullNotice = "보관함이 가득 찼어요";

std::string Indexed(const char* name, size_t i) { return engine::Format("{0}:{1}", name, i); }

}  // namespace

MediumItemSeller::MediumItemSeller(const MediumItemSeller& other)
    : engine::BehaviourOf<MediumItemSeller>(other),
      manager(other.manager),
      ItemCountText(other.ItemCountText),
      nameTexts(other.nameTexts),
      effectTexts(other.effectTexts),
      icons(other.icons) {}

void MediumItemSeller::SettingItemSell() {
  if (manager == nullptr || manager->Store() == nullptr || manager->Content() == nullptr) return;
  const items::ItemCatalogue& catalogue = manager->Content()->items;
  // The offers are named by their count entries; the catalogue position of an entry is its offset from
  // the first item's.
  for (size_t i = 0; i < items::kSellerItemCount; ++i) {
    const size_t position = static_cast<size_t>(catalogue.itemindex[i] - para::kFirstItem);
    if (position >= catalogue.list.ItemList.size()) continue;
    const items::ItemDetail& item = catalogue.list.ItemList[position];
    nameTexts[i]->SetText(item.itemname);
    effectTexts[i]->SetText(item.itemEffectText);
    icons[i]->sprite = item.iconImage;
  }
  Show(items::SettingItemSell(*manager->Store(), catalogue.itemindex).ItemCountText);
}

void MediumItemSeller::MediumItemOnPurchase(int offer) {
  if (manager == nullptr || manager->Store() == nullptr || manager->Content() == nullptr) return;
  const items::PurchaseResult result =
      items::MediumItemOnPurchase(*manager->Store(), manager->Content()->items.itemindex, offer);
  switch (result.outcome) {
    case items::PurchaseOutcome::noPoints:
      manager->Refuse(kNoPointsNotice);
      return;
    case items::PurchaseOutcome::capReached:
      manager->Refuse(kFullNotice);
      return;
    case items::PurchaseOutcome::bought:
      manager->PlayUp();
      manager->TableChanged();
      Show(result.view.ItemCountText);
      return;
    case items::PurchaseOutcome::noSuchOffer:
      return;
  }
}

void MediumItemSeller::Show(const std::array<std::string, items::kSellerItemCount>& counts) {
  for (size_t i = 0; i < items::kSellerItemCount; ++i) ItemCountText[i]->SetText(counts[i]);
}

MediumItemSeller& MediumItemSeller::Build(Node& parent, TeacherPointManager& manager) {
  Node& root = house::Group(parent, kRootName);
  auto& seller = root.AddComponent<MediumItemSeller>();
  seller.manager = &manager;
  house::Label(root, "SellerTalk", RectTransform::At(16, 0, 672, 90),
               "주말 복지 물품입니다.\n하나에 연구포인트 1이에요.", 26, house::kChalkGreen);
  for (size_t i = 0; i < items::kSellerItemCount; ++i) {
    Node& row = house::Card(root, Indexed("SellerRow", i),
                            RectTransform::At(16, 110 + static_cast<float>(i) * (kRowH + 16), 672, kRowH),
                            kRowSprite);
    Node& icon = engine::MakeImage(row, Indexed(kIcon, i), RectTransform::At(24, 36, 128, 128), "");
    icon.GetComponent<engine::Image>()->raycastTarget = false;
    seller.icons[i] = icon.GetComponent<engine::Image>();
    seller.nameTexts[i] = &house::Label(row, Indexed(kNameText, i), RectTransform::At(170, 26, 280, 44), "", 30,
                                        house::kInk, {engine::HorizontalAlignment::Left});
    seller.effectTexts[i] = &house::Label(row, Indexed(kEffectText, i), RectTransform::At(170, 76, 280, 90), "",
                                          22, house::kQuiet, {engine::HorizontalAlignment::Left});
    seller.ItemCountText[i] = &house::Label(row, Indexed(kCountText, i), RectTransform::At(470, 26, 180, 44),
                                            "", 28, house::kChalkGreen);
    const int offer = static_cast<int>(i);
    house::StyledButton(row, Indexed(kBuyButton, i), RectTransform::At(470, 86, 180, 88), "구매",
                        house::ButtonLook(house::kBloom, house::ButtonShape::Small, 28),
                        [&seller, offer] { seller.MediumItemOnPurchase(offer); });
  }
  return seller;
}

}  // namespace game
