// The exit confirmation that the back key opens: a dimmed screen with the game's pop-up card, a question,
// a button that quits the app (`QuitApplication`) and one that closes the confirmation (`CloseExit`). It
// lies above everything, pop-ups and survivors included, and takes every press while it is open. Its
// node carries the tag "Exit", which is how a second press of the back key knows that one is already
// open. Declared in data/core/layouts/exit.json; created by a screen's MainMenuScenemanager through
// MakeExitScreen; owned by the node it is attached under.
#pragma once

#include <string_view>

#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Tween.h"

namespace game {

inline constexpr std::string_view kExitTag = "Exit";

class ExitScreen : public engine::ComponentOf<ExitScreen> {
 public:
  // Puts away the keyboard of a field beneath and opens the card.
  void Awake() override;

  // Ends the app at the end of this frame.
  void QuitApplication();
  // Removes the confirmation; the next back key may open a new one.
  void CloseExit();

 private:
  engine::Link<engine::Tween> card{links, "Box"};
  engine::Link<engine::Image> backdrop{links, "Backdrop"};
  engine::OnPress<ExitScreen> quit{links, "QuitApplication", &ExitScreen::QuitApplication};
  engine::OnPress<ExitScreen> close{links, "CloseExit", &ExitScreen::CloseExit};
};

// Builds the confirmation, tagged "Exit", over the whole of `parent`, and returns its node.
engine::Node& MakeExitScreen(engine::Node& parent);

}  // namespace game
