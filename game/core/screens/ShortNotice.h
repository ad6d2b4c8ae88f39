// A short notice a screen shows over itself for a moment: why a press was refused ("연구포인트가
// 부족해요") or what a press has just done (an item's effect on a student). The weekend screens play a
// sound for both, but a player may have switched the sound off, so the notice is what everyone sees.
// The card pops open, stays kShownFor seconds and closes by itself; a new notice while one shows
// replaces its text and starts the stay again. Nothing of it takes a press, so the screen beneath it
// stays usable. Its card is declared in data/core/layouts/short_notice.json; a screen's layout places the
// notice as a widget of the kind "shortNotice" (fields `gap` and `edge`, "Top" or "Bottom"), last, so it
// lies over its panels. The behaviour is on that widget, a holder that stays shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace game {

class ShortNotice : public engine::BehaviourOf<ShortNotice> {
 public:
  static constexpr float kShownFor = 2.0f;

  // A refusal lights the lamp in the alarm colour, an effect in the colour of a yes.
  enum class Tone { Refusal, Effect };

  // The widget names are the script runner's interface.
  engine::Link<engine::Node> card{links, "ShortNotice"};
  engine::Link<engine::Text> noticeText{links, "ShortNoticeText"};
  engine::Link<engine::Image> lamp{links, "ShortNoticeLamp"};
  engine::Link<engine::Tween> tween{links, "ShortNotice"};

  // Which edge of the parent the card keeps its distance from; it grows away from that edge.
  enum class Edge { Top, Bottom };

  ShortNotice(float gap, Edge edge) : gap_(gap), edge_(edge) {}

  // Shows `text` (one line, or a few separated by "\n"; the card grows with them).
  void Show(std::string_view text, Tone tone);

  // The closed card, horizontally centred under `parent`, `gap` pixels from the parent's `edge`. From
  // the bottom edge it stays at the thumb however tall the phone makes the canvas.
  static ShortNotice& Build(engine::Node& parent, float gap, Edge edge = Edge::Top,
                            std::string name = "ShortNoticeHolder");
  // Lets layouts place a notice as the kind "shortNotice".
  static void AddKind(engine::WidgetKinds& kinds);

  void Awake() override;

 private:
  void Place(float height);
  float CardHeight(std::string_view text) const;
  engine::Sequence CloseLater();

  float gap_ = 0;
  Edge edge_ = Edge::Top;
  // The card's height for one line, as declared.
  float oneLineHeight_ = 0;
};

}  // namespace game
