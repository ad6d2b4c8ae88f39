/*
 * Builds two kinds of reward slot on one card layout and stores the pointers their later calls
 * work through. Build has to come first, because ItemActive, ItemSetting and ItemsPop dereference
 * pointers that start out null. RewardItem shows and hides its node, while RewardItempop leaves
 * the node active and lets the tween open and close it, so filling and popping are separate steps.
 */
#include "game/core/screens/RewardItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

using engine::RectTransform;

namespace {

constexpr float kPopSeconds = 0.25f;

// The slot's card: the icon at the left, the text beside it; nothing of it takes a press.
engine::Node& SlotCard(engine::Node& parent, std::string name, const RectTransform& rect, engine::Image*& icon,
                       engine::Text*& text) {
  engine::Node& card = house::Card(parent, std::move(name), rect, house::kNoteCard, house::kNote);
  card.GetComponent<engine::Image>()->raycastTarget = false;
  // The icon is a square with 12 above and below it, so the slot must be higher than 24. A slot
  // 120 high gives an icon of 96, spanning 16 to 112, and the text starts at 96 + 32 = 128.
  const float iconSize = rect.size.y - 24;
  icon = engine::MakeImage(card, RewardItem::kIcon, RectTransform::At(16, 12, iconSize, iconSize), "")
             .GetComponent<engine::Image>();
  icon->raycastTarget = false;
  text = &house::Label(card, RewardItem::kDesc, RectTransform::Fill(iconSize + 32, 8, 16, 8), "", 26, house::kInk,
                       {.align = engine::HorizontalAlignment::Left});
  return card;
}

}  // namespace

RewardItem& RewardItem::Build(engine::Node& parent, std::string name, const RectTransform& rect) {
  engine::Image* icon = nullptr;
  engine::Text* text = nullptr;
  engine::Node& card = SlotCard(parent, std::move(name), rect, icon, text);
  RewardItem& slot = card.AddComponent<RewardItem>();
  slot.ItemIcon = icon;
  slot.itemDesc = text;
  slot.itemGameObj = &card;
  // Hidden until ItemActive, since the icon and the text are still empty.
  card.SetActive(false);
  return slot;
}

void RewardItem::ItemActive(std::string icon, std::string_view text) {
  ItemIcon->sprite = std::move(icon);
  itemDesc->SetText(text);
  itemGameObj->SetActive(true);
}

void RewardItem::ItemInActive() { itemGameObj->SetActive(false); }

RewardItempop& RewardItempop::Build(engine::Node& parent, std::string name, const RectTransform& rect) {
  engine::Image* icon = nullptr;
  engine::Text* text = nullptr;
  engine::Node& card = SlotCard(parent, std::move(name), rect, icon, text);
  RewardItempop& slot = card.AddComponent<RewardItempop>();
  slot.ItemIcon = icon;
  slot.itemDesc = text;
  slot.itemtween = &card.AddComponent<engine::Tween>();
  slot.itemtween->duration = kPopSeconds;
  // Puts the slot in its closed state at once, so that the first Toggle opens it.
  slot.itemtween->Snap(false);
  return slot;
}

void RewardItempop::ItemSetting(std::string icon, std::string_view text) {
  ItemIcon->sprite = std::move(icon);
  itemDesc->SetText(text);
}

// Flips the current state: a second call on an open slot closes it, so a sequence should call this
// once per opening.
void RewardItempop::ItemsPop() { itemtween->Toggle(); }

}  // namespace game
