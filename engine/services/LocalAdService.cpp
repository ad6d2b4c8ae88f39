#include "engine/services/LocalAdService.h"

#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

constexpr Color kDimColor{0, 0, 0, 200};
constexpr int kCountdownSize = 48;

// Unscaled because an ad lasts its seconds whatever the class speed is.
WaitUntilAwaiter UntilUnscaled(const GameClock& clock, double time) {
  return WaitUntil([&clock, time] { return clock.UnscaledTime() >= time; });
}

// The panel's logic: the countdown, and the one close that ends the show.
class AdPanel : public BehaviourOf<AdPanel> {
 public:
  AdPanel(std::function<void(bool)> done, std::shared_ptr<bool> showing)
      : done_(std::move(done)), showing_(std::move(showing)) {}
  // A clone is the panel's set-up only; the show in progress and its callback stay with the original.
  AdPanel(const AdPanel& other) : BehaviourOf<AdPanel>(other) {}

  void Begin(Text& countdown, Node& skip, Node& close) { StartSequence(Countdown(countdown, skip, close)); }

  // The first close wins: the panel is destroyed (so its buttons stop taking presses this very frame)
  // before `done` runs, and `done` may start the next show at once.
  void Close(bool rewarded) {
    if (!done_) return;
    std::function<void(bool)> done = std::move(done_);
    done_ = nullptr;
    *showing_ = false;
    StopAllSequences();
    GetEngine().Destroy(GetNode());
    done(rewarded);
  }

  void OnDestroy() override {
    if (done_) *showing_ = false;
    done_ = nullptr;
  }

 private:
  Sequence Countdown(Text& countdown, Node& skip, Node& close) {
    const GameClock& clock = GetEngine().Clock();
    const double start = clock.UnscaledTime();
    for (int left = LocalAdService::kSeconds; left >= 1; --left) {
      countdown.SetText(Format("광고 {0}초", left));
      co_await UntilUnscaled(clock, start + (LocalAdService::kSeconds - left + 1));
    }
    countdown.GetNode().SetActive(false);
    skip.SetActive(false);
    close.SetActive(true);
  }

  std::function<void(bool)> done_;
  std::shared_ptr<bool> showing_;
};

// The service's own look: the countdown in the middle of the dimmed canvas, the buttons in a corner.
LocalAdService::PanelParts PlainLook(Node& panel) {
  Node& countdown = MakeLabel(panel, LocalAdService::kCountdownName, RectTransform::Fill(), "",
                              kCountdownSize, Color::kWhite, HorizontalAlignment::Center);
  Text& countdownText = *countdown.GetComponent<Text>();
  countdownText.verticalAlignment = VerticalAlignment::Middle;
  RectTransform corner;
  corner.anchorMin = corner.anchorMax = corner.pivot = Vec2{1, 0};
  corner.position = Vec2{-24, 24};
  corner.size = Vec2{220, 80};
  Node& skip = MakeButton(panel, LocalAdService::kSkipName, corner, "건너뛰기", nullptr);
  Node& close = MakeButton(panel, LocalAdService::kCloseName, corner, "보상 받기", nullptr);
  return {countdownText, skip, close};
}

}  // namespace

void LocalAdService::Show(std::function<void(bool rewarded)> done) {
  if (!IsReady()) {
    done(false);
    return;
  }
  *showing_ = true;
  Node& panel = MakePanel(engine_.PersistentRoot(), kPanelName, RectTransform::Fill(), kDimColor);
  panel.AddComponent<Overlay>(kOverlayOrder);
  AdPanel& logic = panel.AddComponent<AdPanel>(std::move(done), showing_);
  const PanelParts parts = look_ ? look_(panel) : PlainLook(panel);
  parts.skip.GetComponent<Button>()->AddAuthoredListener([&logic] { logic.Close(false); });
  parts.close.GetComponent<Button>()->AddAuthoredListener([&logic] { logic.Close(true); });
  parts.close.SetActive(false);
  logic.Begin(parts.countdown, parts.skip, parts.close);
}

}  // namespace engine
