#include "game/planning/screens/ChatBoxController.h"

#include "engine/scene/Node.h"

namespace game {
namespace {

// Home stands this far above the bottom edge, so a taller phone keeps the box at the thumb. The lesson's
// places follow the editor copy's layout: the plan card stands from the top of the screen down to
// kPlanBottom (its period cells begin just below kLessonTopY + the box's height), and the editing panels
// stand on the bottom edge, the preview kLessonBottomGap above it.
constexpr float kHomeBottomMargin = 30;
constexpr float kLessonTopY = 4;
constexpr float kPlanBottom = 700;
constexpr float kAfterSchoolRowsY = 478;
constexpr float kEditPanelsH = 580;
constexpr float kLessonBottomGap = 92;

}  // namespace

void ChatBoxController::Awake() {
  SetNextEnabled(false);
  MoveTo(Place::Home);
}

void ChatBoxController::SetSpeaker(WhoSay who) {
  const bool named = who != WhoSay::none;
  speakerImage->GetNode().SetActive(named);
  speakerImage->sprite = kColleaguePicture;
  speakerName->GetNode().SetActive(named);
}

void ChatBoxController::SetMessage(std::string_view text) { message->SetText(text); }

void ChatBoxController::SetNextEnabled(bool enabled) { nextButton->SetInteractable(enabled); }

void ChatBoxController::ShowNextIcon(bool shown) { nextIcon->SetActive(shown); }

void ChatBoxController::SetDimmed(bool dimmed) { dim->SetActive(dimmed); }

void ChatBoxController::MoveTo(Place place) {
  place_ = place;
  if (place == Place::Home) lessonMoves_ = 0;
  engine::RectTransform& rect = GetNode().rect;
  const bool fromBottom = place == Place::Home || place == Place::LessonBottom;
  const float anchorY = fromBottom ? 1.0f : 0.0f;
  rect.anchorMin.y = rect.anchorMax.y = anchorY;
  rect.pivot.y = anchorY;
  switch (place) {
    case Place::Home:
      rect.position.y = -kHomeBottomMargin;
      break;
    case Place::LessonBottom:
      rect.position.y = -kLessonBottomGap;
      break;
    case Place::LessonTop:
      rect.position.y = kLessonTopY;
      break;
    case Place::LessonMiddle: {
      // A tall phone leaves a gap between the plan and the panels: the box stands in it and covers
      // nothing; otherwise it covers the after-school rows, which the talk does not name meanwhile.
      const engine::Node* parent = GetNode().Parent();
      const float canvasH = parent != nullptr ? parent->WorldRect().h : 0;
      const float gap = canvasH - kEditPanelsH - kPlanBottom;
      rect.position.y = gap >= rect.size.y ? kPlanBottom + (gap - rect.size.y) / 2 : kAfterSchoolRowsY;
      break;
    }
  }
}

void ChatBoxController::MoveInLesson() {
  MoveTo(kLessonMoves[lessonMoves_ % kLessonMoves.size()]);
  ++lessonMoves_;
}

}  // namespace game
