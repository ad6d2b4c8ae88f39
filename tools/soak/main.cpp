// chalkbloom-soak: the crash soak and the random player as one command line tool (docs/soak.md).
//   chalkbloom-soak crash  --game PROGRAM --script FILE --work DIR [--kills N] [--seed S] [--game-seed G]
//   chalkbloom-soak random --game PROGRAM --work DIR [--steps N] [--runs K] [--seed S] [--relaunch-every N]
//                          [--calendar-every N] [--prologue FILE]
//   chalkbloom-soak replay --game PROGRAM --work DIR REPRODUCER
// Exits 0 when nothing was found, 1 with the finding and its reproducer, 2 on a usage mistake.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/soak/CrashSoak.h"
#include "tools/soak/RandomPlayer.h"

namespace {

using namespace chalkbloom::soak;

// Usage prints this straight after its own line and adds no newline, so the text has to end with
// one. A new flag has to be added here as well as in the function that reads it.
constexpr const char* kUsage =
    "usage: chalkbloom-soak crash  --game PROGRAM --script FILE --work DIR [--kills N] [--seed S] "
    "[--game-seed G]\n"
    "       chalkbloom-soak random --game PROGRAM --work DIR [--steps N] [--runs K] [--seed S]\n"
    "                              [--relaunch-every N] [--calendar-every N] [--prologue FILE]\n"
    "       chalkbloom-soak replay --game PROGRAM --work DIR REPRODUCER\n";

// Hands back exit code 2, so a caller can reject its arguments with a single `return Usage(...)`.
// It writes to stderr, which keeps stdout for the soak reports.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "%s\n%s", problem.c_str(), kUsage);
  return 2;
}

// Succeeds only when the whole text is one number that fits T: "20" passes, while "20x" stops at
// the x and fails the end check, and "" or a value too large for T fails through `ec`. After "20x"
// `out` already holds 20, so callers must not use it when this returns false.
template <class T>
bool Number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Reproducers name the game and their folders in full, so they can be run from anywhere.
std::string Absolute(const std::string& path) {
  // Relative paths are taken from the current directory. The normal form is worked out on the text
  // alone, so the path need not exist and "a/../b" becomes "b" without following links.
  return std::filesystem::absolute(path).lexically_normal().string();
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // Only a '#' in the first column drops a line; one with a space before it is kept.
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

int Crash(std::map<std::string, std::string>& flags) {
  CrashOptions options;
  // operator[] adds an empty entry for a flag that was not given, so a missing flag and an empty
  // value are refused alike. This is also why `flags` is not const.
  if (flags["--game"].empty() || flags["--script"].empty() || flags["--work"].empty()) {
    return Usage("crash needs --game, --script and --work");
  }
  options.game = Absolute(flags["--game"]);
  options.script = Absolute(flags["--script"]);
  options.work = Absolute(flags["--work"]);
  // Optional flags are looked up with count first, so one that was not given leaves the default
  // from CrashOptions in place.
  if (flags.count("--kills") && !Number(flags["--kills"], options.kills))
    return Usage("--kills needs a number");
  if (flags.count("--seed") && !Number(flags["--seed"], options.seed)) return Usage("--seed needs a number");
  if (flags.count("--game-seed") && !Number(flags["--game-seed"], options.gameSeed))
    return Usage("--game-seed needs a number");
  const CrashResult result = SoakCrashes(options);
  std::printf(
      "crash soak (seed %llu): %d kills, %d during a write, %d runs ended by themselves; %zu states in the "
      "reference\n",
      static_cast<unsigned long long>(options.seed), result.kills, result.killsDuringAWrite,
      result.runsThatFinished, result.referenceStates);
  // A clean result counts only if some kill hit a write, but that is asked only from 20 kills on:
  // 20 kills with none during a write exit with 1, 19 such kills exit with 0.
  if (result.ok && result.kills >= 20 && result.killsDuringAWrite == 0) {
    std::printf("FINDING: no kill landed during a write, so the soak proved nothing; run it again\n");
    return 1;
  }
  if (result.ok) return 0;
  std::printf("FINDING: %s\n", result.finding.c_str());
  if (!result.reproducer.empty()) std::printf("reproducer: %s\n", result.reproducer.c_str());
  return 1;
}

// Shared by random and replay. The summary and calendar are printed before the result is judged,
// so they appear with or without a finding; the return value is the exit code.
int Report(const PlayResult& result, uint64_t seed) {
  std::printf(
      "random play (seed %llu): %d steps, %d presses, %d relaunches; the calendar moved on %d times, "
      "furthest %s\n",
      static_cast<unsigned long long>(seed), result.steps, result.presses, result.relaunches,
      result.daysMovedOn, DescribeCalendar(result.furthest).c_str());
  for (const CalendarMark& mark : result.calendar)
    std::printf("  after %d steps: %s\n", mark.steps, DescribeCalendar(mark.calendar).c_str());
  if (result.ok) return 0;
  std::printf("FINDING: %s\nreproducer: %s\n", result.finding.c_str(), result.reproducer.c_str());
  return 1;
}

int Random(std::map<std::string, std::string>& flags) {
  PlayOptions options;
  if (flags["--game"].empty() || flags["--work"].empty()) return Usage("random needs --game and --work");
  options.game = Absolute(flags["--game"]);
  const std::string work = Absolute(flags["--work"]);
  int runs = 1;
  if (flags.count("--steps") && !Number(flags["--steps"], options.steps))
    return Usage("--steps needs a number");
  if (flags.count("--runs") && !Number(flags["--runs"], runs)) return Usage("--runs needs a number");
  if (flags.count("--seed") && !Number(flags["--seed"], options.seed)) return Usage("--seed needs a number");
  if (flags.count("--relaunch-every") && !Number(flags["--relaunch-every"], options.relaunchEvery)) {
    return Usage("--relaunch-every needs a number");
  }
  if (flags.count("--calendar-every") && !Number(flags["--calendar-every"], options.calendarEvery))
    return Usage("--calendar-every needs a number");
  if (flags.count("--prologue")) options.prologue = Lines(flags["--prologue"]);
  // Kept apart because the loop overwrites options.seed on each run.
  const uint64_t first = options.seed;
  for (int run = 0; run < runs; ++run) {
    options.seed = first + static_cast<uint64_t>(run);
    // Each run gets its own folder under the work folder: --seed 7 with --runs 3 uses seed-7,
    // seed-8 and seed-9.
    options.work = std::filesystem::path(work) / ("seed-" + std::to_string(options.seed));
    // The first finding ends the loop, so its report is the last thing printed and later seeds are
    // not played.
    if (int code = Report(PlayRandomly(options), options.seed); code != 0) return code;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("which soak?");
  const std::string mode = argv[1];
  std::map<std::string, std::string> flags;
  std::vector<std::string> rest;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (arg.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return Usage(arg + " needs a value");
      // Takes the next argument as the value whatever it looks like, even if it starts with "--".
      // A flag given twice keeps its last value.
      flags[arg] = argv[++i];
    } else {
      rest.push_back(arg);
    }
  }
  if (mode == "crash") return Crash(flags);
  if (mode == "random") return Random(flags);
  if (mode == "replay") {
    if (rest.size() != 1 || flags["--game"].empty() || flags["--work"].empty()) {
      return Usage("replay needs --game, --work and one reproducer");
    }
    // The 0 is only the seed Report prints; it is not passed to Replay.
    return Report(Replay(Absolute(flags["--game"]), rest[0], Absolute(flags["--work"])), 0);
  }
  return Usage("unknown soak \"" + mode + "\"");
}
