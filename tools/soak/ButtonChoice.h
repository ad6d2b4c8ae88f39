// How the random player chooses the button it presses. A uniform choice among the reachable buttons keeps
// a player inside the screens with the most buttons (the timetable editor has dozens) and it never gets
// through a school year. So the choice is weighted, still at random and never along one fixed path:
// - buttons whose names say they move the day on (a finished plan, a room entered, a lesson started, the
//   way to school) weigh more;
// - the chooser learns which presses led somewhere (another screen, or a later day of the calendar) and
//   weighs those more;
// - a player who has stayed on one screen and day for many steps is stuck: it then prefers the presses
//   that led somewhere before, and the ones it has not tried yet, over the ones that never did.
// The chooser is plain rules over the names and what it was told, so it is tested without a game.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

namespace chalkbloom::soak {

class ButtonChoice {
 public:
  // Steps on one screen and day after which the player counts as stuck.
  static constexpr int kStuckSteps = 30;

  // Tells the chooser where the game is after a step: its screen and its calendar (the dump's "dayinfo",
  // empty without a game). A press reported with Pressed() before is credited when this is somewhere new.
  void Arrived(const std::string& screen, const std::vector<int>& calendar);
  // Tells the chooser that `button` is pressed on the current screen now.
  void Pressed(const std::string& button);

  bool Stuck() const { return stepsInPlace_ >= kStuckSteps; }
  // How much more likely than a plain button `button` is to be chosen on the current screen now.
  double Weight(const std::string& button) const;
  // One of `buttons` (not empty), drawn by their weights.
  const std::string& Choose(const std::vector<std::string>& buttons, std::mt19937_64& rng) const;

 private:
  struct Record {
    int presses = 0;
    // Presses after which the game was on another screen or a later day.
    int ledOn = 0;
  };

  std::string screen_;
  std::vector<int> calendar_;
  int stepsInPlace_ = 0;
  std::string pending_;
  // Per screen, per button.
  std::map<std::string, std::map<std::string, Record>> records_;
};

}  // namespace chalkbloom::soak
