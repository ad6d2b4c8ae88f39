// The principal's notices on the school-day hub: the text of each notice and the screen its "go ahead"
// button leads to. Plain rules with no state; the notice widget (NewsIconManager) reads them.
#pragma once

#include <optional>
#include <string_view>

namespace game {

struct PrincipalNotice {
  std::string_view text;    // rich text: the small grey line uses <size> and <color> tags
  std::string_view screen;  // the registered name of the screen the notice leads to
};

inline constexpr int kPrincipalNoticeCount = 3;

// The notice with the given index (0 study talk, 1 career survey, 2 award ceremony), or nothing for any
// other index.
std::optional<PrincipalNotice> FindPrincipalNotice(int index);

}  // namespace game
