#include "tools/soak/ButtonChoice.h"

#include <array>
#include <string_view>

namespace chalkbloom::soak {
namespace {

// Parts of the names of buttons that move the day on or close what stands in its way: a plan finished or
// filled, a room entered, a lesson or exam started, a report confirmed, a chat or tutorial carried on, the
// way to school or to another screen. A hint, not a path: the player still presses any reachable button.
constexpr std::array<std::string_view, 13> kForwardParts{
    "Finish",          "Start",  "MoveScene", "MovingScene", "GoSchool", "RandomFilling", "OK",
    "ClassRoomButton", "Confim", "Next",      "GoAhead",     "Skip",     "Close"};
constexpr double kForwardWeight = 6;
// What a press that led on every time weighs more, in play and when stuck.
constexpr double kLedOnWeight = 4;
constexpr double kStuckLedOnWeight = 40;
// When stuck, a button never tried on this screen is worth a try before the ones that never led on.
constexpr double kStuckUntriedWeight = 4;

bool NamedForward(const std::string& button) {
  for (std::string_view part : kForwardParts) {
    if (button.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void ButtonChoice::Arrived(const std::string& screen, const std::vector<int>& calendar) {
  const bool elsewhere = screen != screen_ || calendar != calendar_;
  if (!pending_.empty()) {
    Record& record = records_[screen_][pending_];
    ++record.presses;
    if (elsewhere) ++record.ledOn;
    pending_.clear();
  }
  stepsInPlace_ = elsewhere ? 0 : stepsInPlace_ + 1;
  screen_ = screen;
  calendar_ = calendar;
}

void ButtonChoice::Pressed(const std::string& button) { pending_ = button; }

double ButtonChoice::Weight(const std::string& button) const {
  double weight = NamedForward(button) ? kForwardWeight : 1;
  const auto screen = records_.find(screen_);
  const Record* record = nullptr;
  if (screen != records_.end()) {
    const auto found = screen->second.find(button);
    if (found != screen->second.end()) record = &found->second;
  }
  const double ledOnShare = record ? static_cast<double>(record->ledOn) / record->presses : 0;
  if (!Stuck()) return weight * (1 + kLedOnWeight * ledOnShare);
  if (record == nullptr) return weight * kStuckUntriedWeight;
  return weight * (1 + kStuckLedOnWeight * ledOnShare);
}

const std::string& ButtonChoice::Choose(const std::vector<std::string>& buttons, std::mt19937_64& rng) const {
  std::vector<double> weights;
  weights.reserve(buttons.size());
  for (const std::string& button : buttons) weights.push_back(Weight(button));
  std::discrete_distribution<size_t> draw(weights.begin(), weights.end());
  return buttons[draw(rng)];
}

}  // namespace chalkbloom::soak
