/*
 * Finds a book's price by character position in its effect text.
 */
#include "game/town/LibraryBook.h"

#include "engine/core/Utf8.h"

namespace game::town {

std::optional<int> BookPrice(std::string_view itemEffectText) {
  const std::string character = engine::CodePointAt(itemEffectText, kPriceCharacter);
  // A character of several bytes, such as a Korean one, fails the size test before its first byte
  // is looked at.
  if (character.size() != 1 || character[0] < '1' || character[0] > '9') return std::nullopt;
  return character[0] - '0';
}

}  // namespace game::town
