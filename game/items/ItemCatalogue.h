// The item catalogue: the ten item kinds the teacher can give a student, each with the parameter entry
// that counts it and one effect per student, and the three kinds the weekend seller offers. Authored in
// data/items/items.json (game/content/ItemCatalogueLoader.h checks it); the catalogue positions and
// their count entries are fixed, so rules address an item by its position. Plain records.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameData.h"

namespace game::items {

// How an item's effect is applied to the entries it names (see ItemUse.h).
enum class itemType { stress = 0, hundred = 1, nolimit = 2, like = 3 };
// The names the catalogue file writes the kinds with, in enumeration order.
inline constexpr std::array<std::string_view, 4> kItemTypeNames{"stress", "hundred", "nolimit", "like"};

// The effect of an item on one student: entry paraIndex[i] changes by deltaValue[i].
struct ItemEffect {
  std::vector<int> paraIndex{-1};
  std::vector<int> deltaValue{0};
};

struct ItemDetail {
  std::string itemname = "none";
  itemType itemtype = itemType::hundred;
  // Shown on reward panels and beside icons.
  std::string itemEffectText = "effect";
  // The icon's file below assets/art ("items/milk.svg").
  std::string iconImage;
  int itemCountIndex = -1;
  // One effect per student, in student order.
  std::vector<ItemEffect> itemeffect;
};

struct ItemDetailList {
  std::vector<ItemDetail> ItemList;
};

inline constexpr int kItemKindCount = 10;
// Positions 0–2 are the general items (우유, 사탕, 차), 3–5 the high items (초콜릿, 비타민, 아몬드), 6–9 one
// subject item per subject in subject order.
inline constexpr int kFirstGeneralItem = 0;
inline constexpr int kLastGeneralItem = 2;
inline constexpr int kFirstHighItem = 3;
inline constexpr int kLastHighItem = 5;
inline constexpr int kFirstSubjectItem = 6;
inline constexpr int kSellerItemCount = 3;

// The parameter entry that holds the count of the item at catalogue position `position` (133 + position).
constexpr int ItemCountEntry(int position) { return para::kFirstItem + position; }
// Positions 0–5 are capped by the item capacity (entry 143); the subject items are not.
constexpr bool IsCappedItem(int position) {
  return position >= kFirstGeneralItem && position <= kLastHighItem;
}

// Everything the item rules read from the catalogue file.
struct ItemCatalogue {
  ItemDetailList list;
  // The seller's three offers (MediumItemSeller's itemindex): count entries of capped items.
  std::array<int, kSellerItemCount> itemindex{};
};

}  // namespace game::items
