// The crash soak: plays one script on the game once with a save log as the reference (SaveHistory.h),
// then plays it again and again from an empty data folder and kills the game with SIGKILL at a random
// instant — at a random time, or just after a write of its data has begun — and starts it again there.
// Each relaunch must start without an error, and the data it shows must be one the reference run went
// through and no older than what was on the disk shortly before the kill. A finding keeps the data folder
// the kill left, so the relaunch can be repeated by hand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace chalkbloom::soak {

struct CrashOptions {
  std::string game;
  std::filesystem::path script;
  // The soak's folder (emptied first): the reference, each kill's data, and a finding's reproducer.
  std::filesystem::path work;
  // The seed of the kill instants; the game plays the script with `gameSeed`, which the script is written
  // for.
  uint64_t seed = 1;
  uint64_t gameSeed = 1;
  int kills = 50;
};

struct CrashResult {
  bool ok = true;
  std::string finding;
  // A finding's data folder as the kill left it, and the script that relaunches on it.
  std::filesystem::path reproducer;
  int kills = 0;
  int killsDuringAWrite = 0;
  int runsThatFinished = 0;
  size_t referenceStates = 0;
};

CrashResult SoakCrashes(const CrashOptions& options);

}  // namespace chalkbloom::soak
