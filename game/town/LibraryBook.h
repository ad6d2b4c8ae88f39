// The authored books of the library (data/town/library.json, read by game/content/LibraryLoader.h): a
// book's name, its effect text (which also carries its price), its cover and, per student, the entries it
// raises. The book shop of the going-out screen sells them; see BookShop.h. Plain data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::town {

// The effect of one book on one student: entry paraIndex[i] changes by deltaValue[i].
struct BookEffect {
  std::vector<int> paraIndex;
  std::vector<int> deltaValue;
};

struct LibraryBook {
  std::string itemname;
  // Shown as the book's price text on its row; the character at kPriceCharacter is the price.
  std::string itemEffectText;
  std::string iconImage;
  // One record per student, in student order.
  std::array<BookEffect, 4> itemeffect;
};

struct LibraryList {
  std::vector<LibraryBook> ItemList;
};

// The price of a book is the digit at this character (counted in characters, not bytes) of its effect text.
inline constexpr size_t kPriceCharacter = 5;

// The price a book's effect text names: the digit 1-9 at kPriceCharacter. Nothing when that character is
// missing or is no such digit; the loader refuses such a book, so a sold book always costs something.
std::optional<int> BookPrice(std::string_view itemEffectText);

}  // namespace game::town
