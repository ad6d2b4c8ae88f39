// The authored town: the three places of the going-out screen (background, title, clerk and the clerk's
// lines) from data/town/places.json and the four birthday presents from data/town/presents.json, both read
// by game/content/TownContentLoader.h. Plain data; GoOut.h and Presents.h pick from it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game::town {

// The places in the order of their buttons (`shopindex`).
enum class Place { BusTerminal = 0, BookShop = 1, FurnitureShop = 2 };
inline constexpr int kPlaceCount = 3;

// Which clerk line a place says, by position in its `lines`.
namespace placeline {
// The bus terminal: the bus runs today, or not.
inline constexpr int kBusRuns = 0;
inline constexpr int kNoBus = 1;
inline constexpr int kBusTerminalLines = 2;
// The book shop says the line of the quarter counter (0-10).
inline constexpr int kBookShopLines = 11;
inline constexpr int kFurnitureShopLines = 1;
}  // namespace placeline

struct TownPlace {
  std::string title;
  std::string clerkName;
  std::string clerkImage;
  std::string background;
  std::vector<std::string> lines;
};

// A present the teacher may prepare for a birthday; its position is the value kept in "Birthday".
struct PresentItem {
  std::string name;
  std::string iconImage;
};
inline constexpr int kPresentCount = 4;

struct TownContent {
  std::array<TownPlace, kPlaceCount> places;
  std::array<PresentItem, kPresentCount> presents;
};

}  // namespace game::town
