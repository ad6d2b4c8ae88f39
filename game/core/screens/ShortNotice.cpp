#include "game/core/screens/ShortNotice.h"

#include <algorithm>

#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

constexpr float kCardW = 600;
constexpr float kTextSize = 26;
constexpr float kLineH = kTextSize * house::kLineSpacing + 4;
constexpr float kPaddingY = 22;
constexpr float kLampW = 12;
constexpr float kTextLeft = 40;
constexpr float kPopSeconds = 0.2f;

float CardHeight(std::string_view text) {
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  return 2 * kPaddingY + lines * kLineH;
}

}  // namespace

void ShortNotice::Show(std::string_view text, Tone tone) {
  if (card == nullptr || noticeText == nullptr) return;
  noticeText->SetText(text);
  if (lamp != nullptr) lamp->color = tone == Tone::Refusal ? house::kAlarm : house::kSprout;
  Place(CardHeight(text));
  // A notice that comes while one shows keeps one close, kShownFor after the last.
  StopAllSequences();
  if (tween != nullptr) tween->Open();
  StartSequence(CloseLater());
}

void ShortNotice::Place(float height) {
  // The card's middle is its pivot, so the pop grows from there; it is moved to keep its gap from the
  // edge, and a longer notice grows away from that edge rather than over what lies beyond it.
  const bool fromTop = edge_ == Edge::Top;
  card->rect.anchorMin = card->rect.anchorMax = {0.5f, fromTop ? 0.0f : 1.0f};
  card->rect.size = {kCardW, height};
  card->rect.position = {0, fromTop ? gap_ + height / 2 : -(gap_ + height / 2)};
}

engine::Sequence ShortNotice::CloseLater() {
  co_await engine::Wait(kShownFor);
  if (tween != nullptr) tween->Close();
}

ShortNotice& ShortNotice::Build(engine::Node& parent, float gap, Edge edge) {
  // The behaviour sits on a holder that stays shown: the card is hidden while closed, and a hidden
  // node's sequences stop.
  engine::Node& holder = house::Group(parent, std::string(kCard) + "Holder");
  ShortNotice& notice = holder.AddComponent<ShortNotice>();
  notice.gap_ = gap;
  notice.edge_ = edge;
  engine::Node& card = house::Card(holder, kCard, engine::RectTransform{}, house::kNoteCard, house::kCard);
  card.GetComponent<engine::Image>()->raycastTarget = false;
  notice.card = &card;
  notice.Place(CardHeight(""));
  engine::Node& lamp = engine::MakePanel(card, kLamp, engine::RectTransform::Fill(20, 18, 0, 18), house::kAlarm);
  lamp.rect.anchorMax.x = 0;
  lamp.rect.size.x = kLampW;
  lamp.GetComponent<engine::Image>()->raycastTarget = false;
  notice.lamp = lamp.GetComponent<engine::Image>();
  notice.noticeText = &house::Label(card, kText, engine::RectTransform::Fill(kTextLeft, 8, 24, 8), "",
                                    static_cast<int>(kTextSize), house::kInk);
  notice.tween = &card.AddComponent<engine::Tween>();
  notice.tween->duration = kPopSeconds;
  notice.tween->Snap(false);
  card.SetActive(false);
  return notice;
}

}  // namespace game
