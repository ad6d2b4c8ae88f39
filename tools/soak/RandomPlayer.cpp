#include "tools/soak/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>

#include "tools/soak/ButtonChoice.h"
#include "tools/soak/DataFolder.h"
#include "tools/soak/GameProcess.h"
#include "tools/soak/Invariants.h"

namespace chalkbloom::soak {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A reproducer's comment that stands for quitting the game and starting it again on the same data.
constexpr const char* kRelaunch = "# relaunch";
constexpr const char* kSeedLine = "# seed ";
// Even a long wait of a sanitized build answers well within this; a game that does not has hung.
constexpr std::chrono::seconds kAnswerTimeout{120};
// Waits of a player who looks, reads, or puts the phone down for a while.
constexpr std::array<const char*, 8> kWaits{"frames 1", "wait 0.1", "wait 0.3", "wait 1",
                                            "wait 2",   "wait 5",   "wait 15",  "wait 40"};

// What a player types into a field: names the game takes, and some it must refuse (empty, too long,
// Latin letters, a letter the font cannot draw).
constexpr std::array<const char*, 7> kNames{"하늘",    "김선생", "이", "", "가나다라마바사아자차",
                                            "Teacher", "꿀☺"};

// Where the next line of a run comes from: the seeded choices, or a reproducer.
class Actions {
 public:
  virtual ~Actions() = default;
  // The next line for the state `dump` shows; nothing when the run is over.
  virtual std::optional<std::string> Next(const json& dump) = 0;
};

class RandomActions final : public Actions {
 public:
  explicit RandomActions(const PlayOptions& options)
      : rng_(options.seed),
        prologue_(options.prologue),
        steps_(options.steps),
        relaunchEvery_(options.relaunchEvery) {}

  std::optional<std::string> Next(const json& dump) override {
    if (nextPrologue_ < prologue_.size()) return prologue_[nextPrologue_++];
    choice_.Arrived(dump.value("screen", ""), dump.value("dayinfo", std::vector<int>{}));
    if (relaunchDue_) {
      relaunchDue_ = false;
      return kRelaunch;
    }
    if (taken_ >= steps_) {
      // The last check: the data left at the end loads.
      if (finished_) return std::nullopt;
      finished_ = true;
      return kRelaunch;
    }
    ++taken_;
    relaunchDue_ = relaunchEvery_ > 0 && taken_ % relaunchEvery_ == 0 && taken_ < steps_;
    // The game asked to quit (the exit confirmation's button): a phone closes the game, and the player
    // starts it again.
    if (dump.value("quitRequested", false)) return kRelaunch;
    const std::vector<std::string> buttons = dump.value("buttons", std::vector<std::string>{});
    const std::vector<std::string> inputs = dump.value("inputs", std::vector<std::string>{});
    const double roll = std::uniform_real_distribution<double>(0, 1)(rng_);
    // A stuck player presses more and waits less, and tries the back key more often.
    const bool stuck = choice_.Stuck();
    if (roll < (stuck ? 0.85 : 0.7)) {
      if (!buttons.empty()) {
        const std::string& button = choice_.Choose(buttons, rng_);
        choice_.Pressed(button);
        return "press " + button;
      }
    } else if (roll < (stuck ? 0.9 : 0.78)) {
      if (!inputs.empty()) return "type " + Pick(inputs) + " \"" + Pick(kNames) + "\"";
    } else if (roll < (stuck ? 0.92 : 0.785)) {
      return "back";
    }
    return kWaits[std::uniform_int_distribution<size_t>(0, kWaits.size() - 1)(rng_)];
  }

 private:
  template <class List>
  std::string Pick(const List& list) {
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng_)];
  }

  std::mt19937_64 rng_;
  ButtonChoice choice_;
  std::vector<std::string> prologue_;
  size_t nextPrologue_ = 0;
  int steps_;
  int relaunchEvery_;
  int taken_ = 0;
  bool relaunchDue_ = false;
  bool finished_ = false;
};

class ScriptedActions final : public Actions {
 public:
  explicit ScriptedActions(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> Next(const json&) override {
    while (next_ < lines_.size()) {
      const std::string& line = lines_[next_++];
      if (line == kRelaunch || (!line.empty() && line[0] != '#')) return line;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// One run: the game process of the moment, the reproducer written as the run goes (so that it is complete
// even when the game takes the machine down with it), and the checks after every step.
class Run {
 public:
  Run(std::string game, fs::path work, uint64_t seed, int calendarEvery = 0)
      : game_(std::move(game)), work_(std::move(work)), seed_(seed), calendarEvery_(calendarEvery) {}

  PlayResult Play(Actions& actions) {
    std::error_code ec;
    fs::remove_all(work_, ec);
    fs::create_directories(work_ / "data");
    result_.reproducer = work_ / "reproducer.txt";
    reproducer_.open(result_.reproducer);
    reproducer_ << "# The random player's run with seed " << seed_
                << ", in an empty data folder. Play it again with\n"
                << "#   scripts/soak --replay " << result_.reproducer.string() << "\n"
                << "# or, up to its first relaunch, with\n"
                << "#   chalkbloom --headless --data-dir EMPTY_FOLDER --seed " << seed_
                << " --script THIS_FILE\n"
                << kSeedLine << seed_ << "\n";
    std::string passwordError;
    password_ = ConfiguredPassword(passwordError);
    if (!passwordError.empty()) {
      Found(passwordError);
      return result_;
    }

    std::optional<json> dump = Launch();
    while (dump && result_.ok) {
      const std::optional<std::string> line = actions.Next(*dump);
      if (!line) break;
      Write(*line);
      dump = *line == kRelaunch ? Relaunch() : Step(*line);
    }
    if (process_) {
      process_->CloseInput();
      process_->Wait(kAnswerTimeout);
    }
    if (result_.calendar.empty() || result_.calendar.back().steps != result_.steps)
      result_.calendar.push_back({result_.steps, calendar_});
    if (!result_.ok) reproducer_ << "# finding: " << result_.finding << "\n";
    return result_;
  }

 private:
  void Write(const std::string& line) { reproducer_ << line << std::endl; }

  std::nullopt_t Found(const std::string& finding) {
    if (result_.ok) {
      result_.ok = false;
      result_.finding = "step " + std::to_string(result_.steps) + ": " + finding;
    }
    return std::nullopt;
  }

  std::optional<json> Launch() {
    ++launches_;
    log_ = work_ / ("game-" + std::to_string(launches_) + ".log");
    logRead_ = 0;
    process_.reset();
    std::optional<GameProcess> started =
        GameProcess::Start({game_, "--headless", "--data-dir", (work_ / "data").string(), "--seed",
                            std::to_string(seed_), "--script", "-"},
                           log_);
    if (!started) return Found("cannot start " + game_);
    process_.emplace(std::move(*started));
    return Dump();
  }

  std::optional<json> Step(const std::string& line) {
    ++result_.steps;
    if (line.rfind("press ", 0) == 0) ++result_.presses;
    if (!(*process_).Send(line)) return Ended("the game stopped reading its script");
    std::optional<json> dump = Dump();
    if (dump) NoteCalendar(dump->value("dayinfo", std::vector<int>{}));
    return dump;
  }

  void NoteCalendar(const std::vector<int>& calendar) {
    if (!calendar.empty() && !calendar_.empty() && calendar != calendar_) ++result_.daysMovedOn;
    calendar_ = calendar;
    if (result_.furthest.empty() || Date(calendar) > Date(result_.furthest)) result_.furthest = calendar;
    if (calendarEvery_ > 0 && result_.steps % calendarEvery_ == 0)
      result_.calendar.push_back({result_.steps, calendar});
  }

  // The calendar's date without its authored element, for comparing how far two are.
  static std::vector<int> Date(const std::vector<int>& calendar) {
    return {calendar.begin(),
            calendar.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(calendar.size(), 5))};
  }

  // The state after a step, checked; nothing after a finding.
  std::optional<json> Dump() {
    GameProcess& game = *process_;
    if (!game.Send("dump -")) return Ended("the game stopped reading its script");
    const std::optional<std::string> line = game.ReadLine(kAnswerTimeout);
    if (!line) return Ended("the game did not answer");
    json dump = json::parse(*line, nullptr, /*allow_exceptions=*/false);
    if (dump.is_discarded())
      return Found("the game answered something that is not a dump: " + line->substr(0, 200));
    for (const std::string& problem : CheckInvariants(dump))
      return Found(problem + " on " + dump.value("screen", "?"));
    if (std::string error = NewLogError(); !error.empty()) return Found("the game logged " + error);
    return dump;
  }

  // Why the game ended, from how it ended and the end of its log.
  std::nullopt_t Ended(const std::string& what) {
    GameProcess& game = *process_;
    game.CloseInput();
    const GameProcess::Ending ending = game.Wait(std::chrono::seconds(5));
    return Found(what + " (" + ending.Describe() + "): " + LogTail());
  }

  // Quits the game as a script ends, checks what it left on the disk, and starts it again there: the
  // relaunch must show exactly that data.
  std::optional<json> Relaunch() {
    ++result_.relaunches;
    GameProcess& game = *process_;
    game.CloseInput();
    const GameProcess::Ending ending = game.Wait(kAnswerTimeout);
    if (ending.signal != 0 || ending.exitCode != 0)
      return Found("the game did not quit cleanly (" + ending.Describe() + "): " + LogTail());
    if (std::string error = NewLogError(); !error.empty())
      return Found("the game logged " + error + " while quitting");
    const FolderContent left = ReadDataFolder(work_ / "data", password_);
    if (!left.reports.empty())
      return Found("the data the game left does not read back: " + left.reports.front());
    std::optional<json> dump = Launch();
    if (!dump) return std::nullopt;
    // Until the tutorial has stored a teacher's name there is no game to keep: the title builds a new one
    // at every start.
    if (!left.state.count("prefs/Player")) return dump;
    const SavedState shown = Flatten(*dump);
    for (const auto& [record, value] : left.state) {
      const auto it = shown.find(record);
      if (it == shown.end()) return Found("after a relaunch the record " + record + " is gone");
      if (it->second != value) return Found("after a relaunch the record " + record + " holds another value");
    }
    return dump;
  }

  // The first error line the game logged since the last look, or "".
  std::string NewLogError() {
    std::ifstream in(log_);
    in.seekg(static_cast<std::streamoff>(logRead_));
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
      logRead_ += line.size() + 1;
      if (found.empty() && line.rfind("[error]", 0) == 0) found = line;
    }
    return found;
  }

  std::string LogTail() {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    while (!all.empty() && all.back() == '\n') all.pop_back();
    return all.size() > 600 ? "..." + all.substr(all.size() - 600) : all;
  }

  std::string game_;
  fs::path work_;
  uint64_t seed_;
  std::string password_;
  PlayResult result_;
  std::ofstream reproducer_;
  std::optional<GameProcess> process_;
  fs::path log_;
  size_t logRead_ = 0;
  int launches_ = 0;
  int calendarEvery_;
  std::vector<int> calendar_;
};

}  // namespace

std::string DescribeCalendar(const std::vector<int>& calendar) {
  if (calendar.size() < 5) return "no game";
  std::ostringstream text;
  text << "year " << calendar[0] << " quarter " << calendar[1] << " month " << calendar[2] << " week "
       << calendar[3] << " day " << calendar[4];
  return text.str();
}

PlayResult PlayRandomly(const PlayOptions& options) {
  RandomActions actions(options);
  return Run(options.game, options.work, options.seed, options.calendarEvery).Play(actions);
}

PlayResult Replay(const std::string& game, const fs::path& reproducer, const fs::path& work) {
  std::ifstream in(reproducer);
  std::vector<std::string> lines;
  uint64_t seed = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kSeedLine, 0) == 0) seed = std::stoull(line.substr(std::string(kSeedLine).size()));
    lines.push_back(line);
  }
  if (lines.empty()) {
    PlayResult result;
    result.ok = false;
    result.finding = "cannot read the reproducer " + reproducer.string();
    return result;
  }
  ScriptedActions actions(std::move(lines));
  return Run(game, work, seed).Play(actions);
}

}  // namespace chalkbloom::soak
