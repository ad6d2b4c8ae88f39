// Reads the item catalogue (data/items/items.json, described in docs/data-format.md) into a
// game::items::ItemCatalogue, strictly: the ten items at their fixed positions, each counted in entry
// 133 + position, with an icon that exists and one effect per student that the item screen can apply and
// label (an entry of that student of the kind the item's type changes, the same entry for every student,
// the subject items on their own subject), and the seller's three offers among the capped items. Nothing
// here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/ItemCatalogue.h"

namespace game {

// Where the catalogue is kept, below the installation's root.
inline constexpr std::string_view kItemCatalogueFile = "data/items/items.json";
// The folder every icon is named in, below the art root (assets/art).
inline constexpr std::string_view kItemArtFolder = "items/";

// The catalogue, or every problem found ("file: ItemList[3]: itemeffect[1]: paraIndex: …"). When there
// is any problem the catalogue is left empty.
struct ItemCatalogueLoadResult {
  items::ItemCatalogue catalogue;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// `artRoot` is the folder the icons are named relative to (the installation's assets/art).
ItemCatalogueLoadResult ParseItemCatalogue(std::string_view jsonText, std::string_view fileName,
                                           const std::filesystem::path& artRoot);
ItemCatalogueLoadResult LoadItemCatalogue(const std::filesystem::path& file,
                                          const std::filesystem::path& artRoot);

}  // namespace game
