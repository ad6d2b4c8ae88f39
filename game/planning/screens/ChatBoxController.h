// The tutorial's chat box: the speaker's portrait and name, the line being typed, the next button that
// covers the box and its small next icon, the dimming laid over the box while the student cards are
// shown, and the places the box moves between during the timetable lesson. Owned by the box's node; the
// tutorial's guide drives it (TutorialGuide.h).
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quests/ChatScript.h"

namespace game {

class ChatBoxController : public engine::BehaviourOf<ChatBoxController> {
 public:
  // Where the box stands: its home in the lower third, and the two places of the lesson, over the
  // after-school rows of the plan and over the top of the screen.
  enum class Place { Home, LessonLow, LessonHigh };

  static constexpr const char* kColleagueName = "동료교사";
  static constexpr const char* kColleaguePicture = "tutorial/colleague.svg";

  // Widgets, set by the builder.
  engine::Image* speakerImage = nullptr;
  engine::Text* speakerName = nullptr;
  engine::Text* message = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Node* nextIcon = nullptr;
  engine::Node* dim = nullptr;

  // The colleague speaks for `friend` (and for a `leader` line, which the player never reads); `none` is
  // the narration, without portrait or name.
  void SetSpeaker(WhoSay who);
  void SetMessage(std::string_view text);
  void SetNextEnabled(bool enabled);
  void ShowNextIcon(bool shown);
  // Dims the box (the student cards are in front of it) or lights it again.
  void SetDimmed(bool dimmed);
  void MoveTo(Place place);
  // During the lesson the box moves between its two places; the first move goes up.
  void MoveInLesson();
  Place CurrentPlace() const { return place_; }

 private:
  Place place_ = Place::Home;
};

}  // namespace game
