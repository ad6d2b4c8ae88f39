// The exit confirmation that the back key opens: a dimmed screen with the game's pop-up card, a question,
// a button that quits the app (`QuitApplication`) and one that closes the confirmation (`CloseExit`). It
// lies above everything, pop-ups and survivors included, and takes every press while it is open. Its
// node carries the tag "Exit", which is how a second press of the back key knows that one is already
// open. Created by a screen's MainMenuScenemanager through MakeExitScreen; owned by the node it is
// attached under.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace game {

inline constexpr std::string_view kExitTag = "Exit";

class ExitScreen : public engine::ComponentOf<ExitScreen> {
 public:
  static constexpr std::string_view kQuitButton = "QuitApplication";
  static constexpr std::string_view kCloseButton = "CloseExit";
  // Its place among the overlays: above every other one, the ad stand-in's panel included.
  static constexpr int kOverlayOrder = 100;

  // Puts away the keyboard of a field beneath and binds its two buttons; they are found by name, so a
  // cloned confirmation drives its own.
  void Awake() override;

  // Ends the app at the end of this frame.
  void QuitApplication();
  // Removes the confirmation; the next back key may open a new one.
  void CloseExit();
};

// Builds the confirmation, tagged "Exit", over the whole of `parent`, and returns its node.
engine::Node& MakeExitScreen(engine::Node& parent);

}  // namespace game
