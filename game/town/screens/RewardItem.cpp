/*
 * Builds a small card with an icon and a text, and lets a panel fill and reveal it or hide it
 * again. The slot starts hidden, and hiding keeps its old content, which the next ItemActive
 * replaces before showing the card.
 */
#include "game/town/screens/RewardItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

using engine::RectTransform;

RewardItem& RewardItem::Build(engine::Node& parent, std::string name, const RectTransform& rect) {
  engine::Node& card = house::Card(parent, std::move(name), rect, house::kNoteCard, house::kNote);
  card.GetComponent<engine::Image>()->raycastTarget = false;
  RewardItem& slot = card.AddComponent<RewardItem>();
  // The icon is a square with 12 units above and below: a card 100 high gives 76, and the text
  // then starts at 76 + 32 = 108.
  const float iconSize = rect.size.y - 24;
  slot.ItemIcon =
      engine::MakeImage(card, kIcon, RectTransform::At(16, 12, iconSize, iconSize), "").GetComponent<engine::Image>();
  slot.ItemIcon->raycastTarget = false;
  slot.itemDesc = &house::Label(card, kDesc, RectTransform::Fill(iconSize + 32, 8, 16, 8), "", 26, house::kInk,
                                {.align = engine::HorizontalAlignment::Left});
  slot.itemGameObj = &card;
  card.SetActive(false);
  return slot;
}

void RewardItem::ItemActive(std::string icon, std::string_view text) {
  ItemIcon->sprite = std::move(icon);
  itemDesc->SetText(text);
  itemGameObj->SetActive(true);
}

void RewardItem::ItemInActive() { itemGameObj->SetActive(false); }

}  // namespace game
