// The random player's choice of a button: on a screen of many plain buttons (a timetable editor's cells)
// the buttons that move the day on are still pressed often; a press that led to another screen or day is
// learned; a player stuck on one screen and day presses the ways out it found far more than the rest.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/soak/ButtonChoice.h"

namespace chalkbloom::soak {
namespace {

const std::vector<int> kMonday{1, 0, 1, 0, 0, 100};
const std::vector<int> kTuesday{1, 0, 1, 0, 1, 100};

// Twenty plan cells and one button that finishes the plan.
std::vector<std::string> Editor() {
  std::vector<std::string> buttons;
  for (int i = 0; i < 20; ++i) buttons.push_back("cell:" + std::to_string(i));
  buttons.push_back("EditFinishOnClick");
  return buttons;
}

// How often each button is chosen in `draws` choices.
std::map<std::string, int> Chosen(const ButtonChoice& choice, const std::vector<std::string>& buttons,
                                  int draws = 4000) {
  std::mt19937_64 rng(3);
  std::map<std::string, int> counts;
  for (int i = 0; i < draws; ++i) ++counts[choice.Choose(buttons, rng)];
  return counts;
}

TEST(ButtonChoice, PressesTheButtonsThatMoveTheDayOnOftenAmongManyPlainOnes) {
  ButtonChoice choice;
  choice.Arrived("1TimeTable", kMonday);
  // A uniform choice would press it once in 21 (about 190 of 4000).
  EXPECT_GT(Chosen(choice, Editor())["EditFinishOnClick"], 800);
}

TEST(ButtonChoice, LearnsThePressesThatLedToAnotherScreenOrDay) {
  ButtonChoice choice;
  const std::vector<std::string> hub = {"questitems:0", "questitems:1", "DayText"};
  choice.Arrived("1TimeTable", kMonday);
  const double before = choice.Weight("questitems:1");
  choice.Pressed("questitems:0");
  choice.Arrived("1TimeTable", kMonday);
  choice.Pressed("questitems:1");
  choice.Arrived("1TimeTable", kTuesday);
  EXPECT_EQ(choice.Weight("questitems:0"), before) << "it led nowhere";
  EXPECT_GT(choice.Weight("questitems:1"), 2 * before) << "the calendar moved on after it";
  EXPECT_FALSE(choice.Stuck());
}

TEST(ButtonChoice, AStuckPlayerPrefersTheWaysOutItFound) {
  ButtonChoice choice;
  const std::vector<std::string> buttons = Editor();
  choice.Arrived("1TimeTable", kMonday);
  // Once, the seventh cell led to the class room and back.
  choice.Pressed("cell:7");
  choice.Arrived("1ClassRoom", kMonday);
  choice.Arrived("1TimeTable", kMonday);
  const int unstuck = Chosen(choice, buttons)["cell:7"];
  // Then every cell is pressed without getting anywhere, over and over.
  for (int round = 0; round < 3; ++round) {
    for (const std::string& button : buttons) {
      if (button == "cell:7") continue;
      choice.Pressed(button);
      choice.Arrived("1TimeTable", kMonday);
    }
  }
  ASSERT_TRUE(choice.Stuck());
  const std::map<std::string, int> stuck = Chosen(choice, buttons);
  EXPECT_GT(stuck.at("cell:7"), 3 * unstuck);
  EXPECT_GT(stuck.at("cell:7"), 1000);
  // Moving on ends being stuck.
  choice.Arrived("1TimeTable", kTuesday);
  EXPECT_FALSE(choice.Stuck());
}

}  // namespace
}  // namespace chalkbloom::soak
