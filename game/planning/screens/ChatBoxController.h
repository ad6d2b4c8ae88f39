// The tutorial's chat box: the speaker's portrait and name, the line being typed, the next button that
// covers the box and its small next icon, the dimming laid over the box while the student cards are
// shown, and the places the box moves between during the timetable lesson. Owned by the box's node, as
// the tutorial's layout (data/planning/layouts/tutorial.json) declares; the tutorial's guide drives it
// (TutorialGuide.h).
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/screens/CastPortraits.h"
#include "game/quests/ChatScript.h"

namespace game {

class ChatBoxController : public engine::BehaviourOf<ChatBoxController> {
 public:
  // Where the box stands: its home in the lower third, and the three places of the lesson: over the
  // chapter header above the plan's period cells, between the plan and the editing panels (over the
  // plan's after-school rows when the phone leaves no room there), and over the preview.
  enum class Place { Home, LessonTop, LessonMiddle, LessonBottom };
  // Where each move of the lesson takes the box, in order. The lesson opens with the box at the top;
  // every place keeps clear of what the lesson highlights and the talk names until the next move.
  static constexpr std::array<Place, 5> kLessonMoves{Place::LessonMiddle, Place::LessonBottom,
                                                     Place::LessonTop, Place::LessonBottom, Place::LessonTop};

  static constexpr const char* kColleaguePicture = cast::kColleaguePortrait;

  // ---- the box's widgets ----
  engine::Link<engine::Image> speakerImage{links, "SpeakerImage"};
  engine::Link<engine::Text> speakerName{links, "SpeakerName"};
  engine::Link<engine::Text> message{links, "ChatText"};
  engine::Link<engine::Button> nextButton{links, "ChatNextButtonOnClick"};
  engine::Link<engine::Node> nextIcon{links, "NextIcon"};
  engine::Link<engine::Node> dim{links, "ChatDim"};

  // The colleague speaks for `friend` (and for a `leader` line, which the player never reads); `none` is
  // the narration, without portrait or name.
  void SetSpeaker(WhoSay who);
  void SetMessage(std::string_view text);
  void SetNextEnabled(bool enabled);
  void ShowNextIcon(bool shown);
  // Dims the box (the student cards are in front of it) or lights it again.
  void SetDimmed(bool dimmed);
  // Going home also starts the lesson's moves over.
  void MoveTo(Place place);
  // The lesson's next move (kLessonMoves); past the last one the moves start over.
  void MoveInLesson();
  Place CurrentPlace() const { return place_; }

  // Stands the box at home, its next button waiting for the first line.
  void Awake() override;

 private:
  Place place_ = Place::Home;
  size_t lessonMoves_ = 0;
};

}  // namespace game
