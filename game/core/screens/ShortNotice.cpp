#include "game/core/screens/ShortNotice.h"

#include <algorithm>

#include "engine/core/YieldInstructionCache.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

void ShortNotice::Awake() {
  oneLineHeight_ = card->rect.size.y;
  tween->Snap(false);
  Place(oneLineHeight_);
}

float ShortNotice::CardHeight(std::string_view text) const {
  // Each further line adds its text's line height and a little air, as the label sets it.
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  const float lineHeight = static_cast<float>(noticeText->fontSize) * noticeText->lineSpacing + 4;
  return oneLineHeight_ + (lines - 1) * lineHeight;
}

void ShortNotice::Show(std::string_view text, Tone tone) {
  noticeText->SetText(text);
  lamp->color = tone == Tone::Refusal ? house::kAlarm : house::kSprout;
  Place(CardHeight(text));
  // A notice that comes while one shows keeps one close, kShownFor after the last.
  StopAllSequences();
  tween->Open();
  StartSequence(CloseLater());
}

void ShortNotice::Place(float height) {
  // The card's middle is its pivot, so the pop grows from there; it is moved to keep its gap from the
  // edge, and a longer notice grows away from that edge rather than over what lies beyond it.
  const bool fromTop = edge_ == Edge::Top;
  card->rect.anchorMin = card->rect.anchorMax = {0.5f, fromTop ? 0.0f : 1.0f};
  card->rect.size.y = height;
  card->rect.position = {0, fromTop ? gap_ + height / 2 : -(gap_ + height / 2)};
}

engine::Sequence ShortNotice::CloseLater() {
  co_await engine::Wait(kShownFor);
  tween->Close();
}

ShortNotice& ShortNotice::Build(engine::Node& parent, float gap, Edge edge, std::string name) {
  // The behaviour sits on a holder that stays shown: the card is hidden while closed, and a hidden
  // node's sequences stop.
  engine::Node& holder = house::Group(parent, std::move(name));
  engine::BuildPanel(holder, "core/short_notice");
  return holder.AddComponent<ShortNotice>(gap, edge);
}

void ShortNotice::AddKind(engine::WidgetKinds& kinds) {
  kinds.AddKind(
      "shortNotice",
      [](engine::Node& parent, const engine::WidgetSpec& spec,
         engine::WidgetFields& fields) -> engine::Node& {
        const float gap = fields.Float("gap");
        const Edge edge = fields.Choice("edge", {"Top", "Bottom"}, 0) == 0 ? Edge::Top : Edge::Bottom;
        return Build(parent, gap, edge, spec.name).GetNode();
      });
}

}  // namespace game
