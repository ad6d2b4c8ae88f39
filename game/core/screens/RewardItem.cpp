#include "game/core/screens/RewardItem.h"

namespace game {

using engine::Node;
using engine::RectTransform;

namespace {

// The slot's card as its layout declares it, named `name` and placed at `rect`. The card is declared at
// one height; at another the icon grows or shrinks with it, square and with the same margins, and the
// text keeps its gap beside the icon.
Node& SlotCard(Node& parent, std::string name, const RectTransform& rect) {
  Node& card = engine::BuildPanel(parent, "core/reward_slot");
  const float grow = rect.size.y - card.rect.size.y;
  card.SetName(std::move(name));
  card.rect = rect;
  Node& icon = engine::RequireLinked<Node>(card, RewardItem::kIcon);
  icon.rect.size.x += grow;
  icon.rect.size.y += grow;
  Node& text = engine::RequireLinked<Node>(card, RewardItem::kDesc);
  text.rect.position.x += grow;
  text.rect.size.x -= grow;
  return card;
}

RewardItem& Slot(Node& parent, std::string name, const RectTransform& rect) {
  return SlotCard(parent, std::move(name), rect).AddComponent<RewardItem>();
}

RewardItempop& PopSlot(Node& parent, std::string name, const RectTransform& rect) {
  Node& card = SlotCard(parent, std::move(name), rect);
  card.AddComponent<engine::Tween>().duration = RewardItempop::kPopSeconds;
  return card.AddComponent<RewardItempop>();
}

}  // namespace

RewardItem& RewardItem::Build(Node& parent, std::string name, const RectTransform& rect) {
  RewardItem& slot = Slot(parent, std::move(name), rect);
  slot.GetNode().SetActive(false);
  return slot;
}

void RewardItem::AddKinds(engine::WidgetKinds& kinds) {
  kinds.AddKind("rewardSlot",
                [](Node& parent, const engine::WidgetSpec& spec, engine::WidgetFields&) -> Node& {
                  return Slot(parent, spec.name, spec.rect).GetNode();
                });
  kinds.AddKind("rewardPopSlot",
                [](Node& parent, const engine::WidgetSpec& spec, engine::WidgetFields&) -> Node& {
                  return PopSlot(parent, spec.name, spec.rect).GetNode();
                });
}

void RewardItem::ItemActive(std::string icon, std::string_view text) {
  ItemIcon->sprite = std::move(icon);
  itemDesc->SetText(text);
  itemGameObj->SetActive(true);
}

void RewardItem::ItemInActive() { itemGameObj->SetActive(false); }

RewardItempop& RewardItempop::Build(Node& parent, std::string name, const RectTransform& rect) {
  return PopSlot(parent, std::move(name), rect);
}

void RewardItempop::Awake() { itemtween->Snap(false); }

void RewardItempop::ItemSetting(std::string icon, std::string_view text) {
  ItemIcon->sprite = std::move(icon);
  itemDesc->SetText(text);
}

// Flips the current state: a second call on an open slot closes it, so a sequence should call this
// once per opening.
void RewardItempop::ItemsPop() { itemtween->Toggle(); }

}  // namespace game
