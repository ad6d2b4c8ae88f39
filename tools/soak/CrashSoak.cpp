/*
 * Kills a game at random moments and checks that a new start on the data it left shows a state the
 * reference run allows. The order is fixed: Reference fills history_, TimePlainRun compares a
 * second run with its last state and measures runTime_, and KillOnce needs both. Each kill first
 * records the folder's state as a floor, then hands the data left to Relaunch, which asks history_
 * to judge it. Findings meet in result_, and the first one ends the loop.
 */
#include "tools/soak/CrashSoak.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "tools/soak/DataFolder.h"
#include "tools/soak/GameProcess.h"
#include "tools/soak/SaveHistory.h"

namespace chalkbloom::soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Wait kills a run that takes longer, and the signal in its ending then makes Reference,
// TimePlainRun or Relaunch report a failed run.
constexpr std::chrono::seconds kRunTimeout{300};

// Gives an empty string for a file that cannot be opened; for a missing dump, Relaunch then
// reports that it is not JSON.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Searching with rfind from position 0 tests only the start of the line, so "[error]" further in
// does not count.
std::string FirstErrorLine(const std::string& log) {
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("[error]", 0) == 0) return line;
  }
  return {};
}

class Soak {
 public:
  explicit Soak(const CrashOptions& options) : options_(options), rng_(options.seed) {}

  CrashResult Run() {
    std::error_code ec;
    fs::remove_all(options_.work, ec);
    fs::create_directories(options_.work);
    std::string error;
    password_ = ConfiguredPassword(error);
    if (!error.empty()) return Found(error);
    // The relaunch plays one frame of the title screen (which loads the data) and dumps what it shows.
    checkScript_ = options_.work / "relaunch.txt";
    // The unnamed stream is closed at the end of this statement, so the script is written out
    // before a game reads it.
    std::ofstream(checkScript_) << "dump " << (options_.work / "relaunch.json").string() << "\n";
    if (!Reference() || !TimePlainRun()) return result_;
    for (int kill = 0; kill < options_.kills && result_.ok; ++kill) KillOnce(kill);
    return result_;
  }

 private:
  // Keeps the first finding and ignores later ones. It returns the whole result, so a step that
  // returns bool can report and fail at once with Found(...).ok, which is false.
  CrashResult Found(const std::string& finding) {
    if (result_.ok) {
      result_.ok = false;
      result_.finding = finding;
    }
    return result_;
  }

  // The game gets gameSeed and not the soak's own seed, so other kill instants can be tried on the
  // same play.
  std::vector<std::string> GameArgs(const fs::path& data, const fs::path& script) const {
    return {options_.game, "--headless",   "--data-dir",
            data.string(), "--seed",       std::to_string(options_.gameSeed),
            "--script",    script.string()};
  }

  bool Reference() {
    const fs::path data = options_.work / "reference";
    const fs::path log = options_.work / "reference.savelog";
    std::vector<std::string> args = GameArgs(data, options_.script);
    args.insert(args.end(), {"--save-log", log.string()});
    std::optional<GameProcess> game = GameProcess::Start(args, options_.work / "reference.log");
    if (!game) return Found("cannot start " + options_.game).ok;
    const GameProcess::Ending ending = game->Wait(kRunTimeout);
    if (ending.signal != 0 || ending.exitCode != 0) {
      return Found("the reference run failed (" + ending.Describe() +
                   "): " + ReadAll(options_.work / "reference.log"))
          .ok;
    }
    std::ifstream in(log);
    std::string error;
    // The history starts from an empty state because the data folder is new. That state counts
    // too: two logged frames with different data give a Size of 3.
    std::optional<SaveHistory> history = SaveHistory::Read({}, in, error);
    if (!history) return Found(error).ok;
    history_ = std::move(history);
    result_.referenceStates = history_->Size();
    return true;
  }

  // How long the script plays without a save log: the kills are drawn from that span. The run must end
  // in the reference's last state, or the script does not play the same every time.
  bool TimePlainRun() {
    const fs::path data = options_.work / "plain";
    // Taken before the process starts, so runTime_ includes the game's start-up.
    const auto start = Clock::now();
    std::optional<GameProcess> game =
        GameProcess::Start(GameArgs(data, options_.script), options_.work / "plain.log");
    if (!game) return Found("cannot start " + options_.game).ok;
    const GameProcess::Ending ending = game->Wait(kRunTimeout);
    runTime_ = Clock::now() - start;
    if (ending.signal != 0 || ending.exitCode != 0)
      return Found("the plain run failed (" + ending.Describe() + ")").ok;
    const FolderContent left = ReadDataFolder(data, password_);
    if (left.state != history_->Last()) {
      return Found(
                 "a second run of the script left other data than the reference run: it does not play the "
                 "same "
                 "every time, so the soak cannot judge a kill")
          .ok;
    }
    return true;
  }

  // A random instant of the run: half the time anywhere in it, half the time just after a write began.
  void KillOnce(int kill) {
    const fs::path data = options_.work / "kill" / "data";
    std::error_code ec;
    fs::remove_all(options_.work / "kill", ec);
    fs::create_directories(data);
    const fs::path log = options_.work / "kill" / "game.log";
    std::optional<GameProcess> game = GameProcess::Start(GameArgs(data, options_.script), log);
    if (!game) {
      Found("cannot start " + options_.game);
      return;
    }
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(runTime_);
    const bool duringAWrite = std::uniform_int_distribution<int>(0, 1)(rng_) == 1;
    // For a run of 2 seconds the delay is at most 1.8 seconds when a write is to be caught, which
    // leaves time for one to begin, and at most 2.2 seconds otherwise, so that a kill may also
    // come after the end.
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<long>(0, span.count() * (duringAWrite ? 9 : 11) / 10)(rng_)));
    // What is on the disk now must never be lost: it is the floor of what the relaunch may show.
    CopyDataFolder(data, options_.work / "kill" / "floor");
    const FolderContent floor = ReadDataFolder(options_.work / "kill" / "floor", password_);
    if (duringAWrite) {
      GameProcess::Ending ending;
      // Polls without a pause because a temporary may exist only briefly. The loop also ends when
      // the game exits: Ended has then collected it, Kill does nothing and Wait returns the stored
      // ending.
      while (!HasTemporaries(data) && !game->Ended(ending)) {
      }
      // Up to 300 microseconds more spread the kills over the write and the moments just after it.
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(rng_)));
    }
    game->Kill();
    // The process must be gone before its folder is copied and another game is started on it.
    const GameProcess::Ending ending = game->Wait(kRunTimeout);
    ++result_.kills;
    if (ending.signal == 0) ++result_.runsThatFinished;
    // Goes by what is left on the disk, not by the draw above: a write hit by chance counts, and
    // one that finished within the extra delay does not.
    if (HasTemporaries(data)) ++result_.killsDuringAWrite;
    if (ending.signal == 0 && ending.exitCode != 0) {
      Found("the run stopped by itself (" + ending.Describe() + "): " + ReadAll(log));
      return;
    }
    // Copied before the relaunch, which opens the data and may change it.
    const fs::path left = options_.work / "kill" / "left";
    CopyDataFolder(data, left);

    std::string problem;
    // A floor read with reports is a finding in itself, and the relaunch is then skipped.
    if (!floor.reports.empty())
      problem = "a file on the disk was half written while the game ran: " + floor.reports.front();
    if (problem.empty()) problem = Relaunch(data, floor.state);
    if (problem.empty()) return;
    Found("kill " + std::to_string(kill + 1) + ": " + problem);
    // Must follow Found, because the script it writes quotes result_.finding.
    KeepReproducer(left);
  }

  // Starts the game on the data the kill left; "" when what it shows is sound.
  std::string Relaunch(const fs::path& data, const SavedState& floor) {
    const fs::path log = options_.work / "kill" / "relaunch.log";
    std::optional<GameProcess> game = GameProcess::Start(GameArgs(data, checkScript_), log);
    if (!game) return "cannot start " + options_.game;
    const GameProcess::Ending ending = game->Wait(kRunTimeout);
    const std::string text = ReadAll(log);
    if (ending.signal != 0 || ending.exitCode != 0)
      return "the relaunch failed (" + ending.Describe() + "): " + text;
    if (std::string error = FirstErrorLine(text); !error.empty()) return "the relaunch logged " + error;
    // The last argument turns exceptions off: bad JSON gives a discarded value, which is tested
    // next.
    const nlohmann::json shown =
        nlohmann::json::parse(ReadAll(options_.work / "relaunch.json"), nullptr, false);
    if (shown.is_discarded()) return "the relaunch's dump is not JSON";
    const SavedState after = Flatten(shown);
    const std::vector<std::string> problems = history_->CheckAfterKill(floor, after);
    return problems.empty() ? "" : problems.front();
  }

  // The script relaunches on a copy under /tmp, so the kept data stays unchanged and the relaunch
  // can be repeated.
  void KeepReproducer(const fs::path& left) {
    const fs::path kept = options_.work / "finding";
    CopyDataFolder(left, kept / "data");
    result_.reproducer = kept / "relaunch.sh";
    std::ofstream(result_.reproducer)
        << "#!/bin/sh\n"
        << "# The data folder a kill left (played with seed " << options_.gameSeed << " from "
        << options_.script.string() << "); the relaunch that showed the finding:\n"
        << "# " << result_.finding << "\n"
        << "rm -rf /tmp/chalkbloom-relaunch && cp -r '" << (kept / "data").string()
        << "' /tmp/chalkbloom-relaunch\n"
        << "printf 'dump /tmp/chalkbloom-relaunch.json\\n' | '" << options_.game
        << "' --headless --data-dir /tmp/chalkbloom-relaunch --seed " << options_.gameSeed << " --script -\n";
    fs::permissions(result_.reproducer, fs::perms::owner_exec, fs::perm_options::add);
  }

  CrashOptions options_;
  // Each kill draws in a fixed order: whether to catch a write, the delay, then the extra delay if
  // a write is to be caught. A draw added in between changes the delays a seed gives.
  std::mt19937_64 rng_;
  std::string password_;
  fs::path checkScript_;
  Clock::duration runTime_{};
  std::optional<SaveHistory> history_;
  CrashResult result_;
};

}  // namespace

CrashResult SoakCrashes(const CrashOptions& options) { return Soak(options).Run(); }

}  // namespace chalkbloom::soak
