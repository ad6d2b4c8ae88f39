// A short notice a screen shows over itself for a moment: why a press was refused ("연구포인트가
// 부족해요") or what a press has just done (an item's effect on a student). The weekend screens play a
// sound for both, but a player may have switched the sound off, so the notice is what everyone sees.
// The card pops open, stays kShownFor seconds and closes by itself; a new notice while one shows
// replaces its text and starts the stay again. Nothing of it takes a press, so the screen beneath it
// stays usable. Owned by the holder node Build returns; a screen builds it last so it lies over its
// panels.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace game {

class ShortNotice : public engine::BehaviourOf<ShortNotice> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kCard = "ShortNotice";
  static constexpr const char* kText = "ShortNoticeText";
  static constexpr const char* kLamp = "ShortNoticeLamp";
  static constexpr float kShownFor = 2.0f;

  // A refusal lights the lamp in the alarm colour, an effect in the colour of a yes.
  enum class Tone { Refusal, Effect };

  engine::Node* card = nullptr;
  engine::Text* noticeText = nullptr;
  engine::Image* lamp = nullptr;
  engine::Tween* tween = nullptr;

  // Which edge of the parent the card keeps its distance from; it grows away from that edge.
  enum class Edge { Top, Bottom };

  // Shows `text` (one line, or a few separated by "\n"; the card grows with them).
  void Show(std::string_view text, Tone tone);

  // The closed card, horizontally centred under `parent`, `gap` pixels from the parent's `edge`. From
  // the bottom edge it stays at the thumb however tall the phone makes the canvas.
  static ShortNotice& Build(engine::Node& parent, float gap, Edge edge = Edge::Top);

 private:
  void Place(float height);
  engine::Sequence CloseLater();

  float gap_ = 0;
  Edge edge_ = Edge::Top;
};

// The refusal the weekend's shops share: the teacher has fewer research points than the price.
inline constexpr std::string_view kNoPointsNotice = "연구포인트가 부족해요";

}  // namespace game
