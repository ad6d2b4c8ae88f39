// The rich-text tags of the game's texts, read into styled runs for layout and drawing. The subset
// is what the authored texts use: `<color=red>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>` ...
// `</color>` and `<size=25>` ... `</size>`, each nestable, plus line breaks written as "\n" in the
// text. A tag that is unknown, malformed or closes nothing stays in the text as written, so a typo
// shows up on screen instead of swallowing words. A tag left open styles the rest of the text. Free
// functions with no state; the text component calls them, the script runner uses the stripper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
  std::string text;  // valid UTF-8; may hold '\n', which the layout breaks at
  Color color;
  int size = 0;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs of one style each, starting from the component's own colour and size.
// Neighbouring runs always differ in style, and no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize);

// The text as the player reads it: recognised tags removed, everything else kept.
std::string StripRichText(std::string_view text);

}  // namespace engine
