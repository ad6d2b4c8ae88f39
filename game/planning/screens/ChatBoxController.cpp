#include "game/planning/screens/ChatBoxController.h"

#include "engine/scene/Node.h"

namespace game {
namespace {

// Home stands this far above the bottom edge, so a taller phone keeps the box at the thumb. In the
// lesson the box's top edge is placed from the top of the screen, where the plan card is: low covers the
// plan's after-school rows, high the progress bar and the plan's title, so neither covers what the lesson
// highlights while it stands there.
constexpr float kHomeBottomMargin = 30;
constexpr float kLessonLowY = 470;
constexpr float kLessonHighY = 0;

}  // namespace

void ChatBoxController::SetSpeaker(WhoSay who) {
  const bool named = who != WhoSay::none;
  if (speakerImage != nullptr) {
    speakerImage->GetNode().SetActive(named);
    speakerImage->sprite = kColleaguePicture;
  }
  if (speakerName != nullptr) {
    speakerName->GetNode().SetActive(named);
    speakerName->SetText(kColleagueName);
  }
}

void ChatBoxController::SetMessage(std::string_view text) {
  if (message != nullptr) message->SetText(text);
}

void ChatBoxController::SetNextEnabled(bool enabled) {
  if (nextButton != nullptr) nextButton->SetInteractable(enabled);
}

void ChatBoxController::ShowNextIcon(bool shown) {
  if (nextIcon != nullptr) nextIcon->SetActive(shown);
}

void ChatBoxController::SetDimmed(bool dimmed) {
  if (dim != nullptr) dim->SetActive(dimmed);
}

void ChatBoxController::MoveTo(Place place) {
  place_ = place;
  engine::RectTransform& rect = GetNode().rect;
  const float anchorY = place == Place::Home ? 1.0f : 0.0f;
  rect.anchorMin.y = rect.anchorMax.y = anchorY;
  rect.pivot.y = anchorY;
  rect.position.y = place == Place::Home        ? -kHomeBottomMargin
                    : place == Place::LessonLow ? kLessonLowY
                                                : kLessonHighY;
}

void ChatBoxController::MoveInLesson() {
  MoveTo(place_ == Place::LessonHigh ? Place::LessonLow : Place::LessonHigh);
}

}  // namespace game
