// The random player: plays the real game through its headless script runner, step by step, as a seeded
// random player would — each step presses one of the buttons a finger can reach now (the dump's
// "buttons"), presses the back key or waits a random while — and after every step checks the invariants
// (Invariants.h) and that the game still answers. Every so often, and at the end, it quits the game and
// starts it again on the same data folder, which must load what was saved. A crash, a failed line, a
// broken invariant, an error in the game's log or a relaunch that does not load the saved data ends the
// run with a finding, and the reproducer — the exact script of presses and waits it played, with the seed
// and the relaunches — is in the run's folder. A reproducer is played again, with the same checks, by
// Replay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace chalkbloom::soak {

struct PlayOptions {
  // The game's program (the game itself, or a test host with more screens).
  std::string game;
  // The run's folder: the data folder, the game's log and the reproducer go there; emptied first.
  std::filesystem::path work;
  uint64_t seed = 1;
  int steps = 300;
  // Steps between relaunches of the game on the same data (0: only at the end).
  int relaunchEvery = 150;
  // Steps between the notes of the calendar reached (0: only at the end).
  int calendarEvery = 1000;
  // Lines played before the first random step (and kept in the reproducer), e.g. to open a screen.
  std::vector<std::string> prologue;
};

// Where the game's calendar stood after a number of steps: the dump's "dayinfo" (year, quarter counter,
// month, week, day), empty while no game exists yet.
struct CalendarMark {
  int steps = 0;
  std::vector<int> calendar;
};

// A calendar as the summary writes it: "year 1 quarter 2 month 3 week 1 day 4", or "no game".
std::string DescribeCalendar(const std::vector<int>& calendar);

struct PlayResult {
  bool ok = true;
  std::string finding;
  int steps = 0;
  int presses = 0;
  int relaunches = 0;
  // The calendar every PlayOptions::calendarEvery steps and at the end, the furthest date reached (by
  // year, quarter, month, week and day) and how many times the calendar moved on: how far the run got.
  std::vector<CalendarMark> calendar;
  std::vector<int> furthest;
  int daysMovedOn = 0;
  std::filesystem::path reproducer;
};

PlayResult PlayRandomly(const PlayOptions& options);

// Plays a reproducer written by PlayRandomly (its seed is read from it) with the same checks.
PlayResult Replay(const std::string& game, const std::filesystem::path& reproducer,
                  const std::filesystem::path& work);

}  // namespace chalkbloom::soak
