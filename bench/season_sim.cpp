// The whole-run simulation: plays many school years headless through the game's own rules — a game-data
// store on a scratch folder, the shipped content, the new game, the calendar's day advance and every
// class day played by RunClassDay — with a few planning strategies, and reports per exam quarter the
// spread of the students' subject values and stress, the share in chronic stress and the forecast grades.
// It is the tool the authored numbers (acquisition tables, reference values, the class catalogue) are
// judged with; docs/simulation.md says what it models and what it leaves out.
//
//   season_sim [--seed N] [--runs N] [--years 1..3] [--strategy NAME|all] [--markdown]
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/classhours/ClassDayRun.h"
#include "game/classhours/StressStatus.h"
#include "game/content/GameContent.h"
#include "game/core/Calendar.h"
#include "game/core/DataManager.h"
#include "game/core/NewGame.h"
#include "game/exams/ExamForecast.h"
#include "game/planning/TimetableEditor.h"
#include "game/quests/WeekTable.h"

namespace {

using game::kStudentCount;
using game::kSubjectCount;
namespace para = game::para;
namespace dayinfo = game::day;

constexpr std::array<std::string_view, kSubjectCount> kSubjectNames{"국어", "수학", "영어", "탐구"};
constexpr std::array<std::string_view, kStudentCount> kStudentNames{"다온", "예슬", "찬란", "태리"};
constexpr std::array<std::string_view, 8> kActivityCodes{"ni", "lb", "ca", "cs", "nu", "na", "lj", "lm"};

// ---------------------------------------------------------------------------------------------------
// Strategies: each makes today's 20-character plan from what the player can see (the table, the
// statuses). A strategy keeps its own state across the days of one run.

class Strategy {
 public:
  virtual ~Strategy() = default;
  virtual std::string Plan(const game::DataManager& store, engine::Random& random) = 0;
};

int Stress(const game::GameData& data, int s) { return data.Para(para::Stress(s)); }
int Level(const game::GameData& data, int s, int k) { return std::clamp(data.Para(para::ClassLevel(s, k)), 1, 3); }

std::string RegularCode(int subject, int level) {
  return std::string(1, game::kSubjectLetters[static_cast<size_t>(subject)]) + std::to_string(level);
}

// The subjects of student s ordered from her lowest value relative to the reference to her highest.
std::array<int, kSubjectCount> WeakestFirst(const game::GameData& data, int s) {
  std::array<int, kSubjectCount> order{0, 1, 2, 3};
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return data.Para(para::SubjectValue(s, a)) < data.Para(para::SubjectValue(s, b));
  });
  return order;
}

// The attentive player: each day a rotation through every (subject, level) pair that some student
// needs, so every student meets her own level in every subject; one activity; rest periods when the
// class is tired, and after school each student studies her two weakest subjects unless she is tired.
class Balanced : public Strategy {
 public:
  // Rest periods: one from this highest stress on, two from the second.
  static constexpr int kOneRestFrom = 35;
  static constexpr int kTwoRestsFrom = 60;
  // A student this tired goes home instead of staying after school.
  static constexpr int kHomeFrom = 50;

  explicit Balanced(bool rests, bool homeWhenTired) : rests_(rests), homeWhenTired_(homeWhenTired) {}

  std::string Plan(const game::DataManager& store, engine::Random&) override {
    std::vector<std::string> pairs;
    for (int k = 0; k < kSubjectCount; ++k) {
      for (int level = 1; level <= 3; ++level) {
        bool needed = false;
        for (int s = 0; s < kStudentCount; ++s) needed = needed || Level(store, s, k) == level;
        if (needed) pairs.push_back(RegularCode(k, level));
      }
    }
    int highest = 0;
    for (int s = 0; s < kStudentCount; ++s) highest = std::max(highest, Stress(store, s));
    const int restCount = !rests_ ? 0 : highest >= kTwoRestsFrom ? 2 : highest >= kOneRestFrom ? 1 : 0;

    std::string plan;
    for (int period = 0; period < game::kRegularPeriodCount; ++period) {
      if (period < restCount) {
        plan += "re";
      } else if (period == restCount) {
        plan += kActivityCodes[activity_++ % kActivityCodes.size()];
      } else {
        plan += pairs[pair_++ % pairs.size()];
      }
    }
    std::array<std::string, 2> extra;
    for (int s = 0; s < kStudentCount; ++s) {
      const auto order = WeakestFirst(store, s);
      const bool home = homeWhenTired_ && Stress(store, s) >= kHomeFrom;
      for (int p = 0; p < 2; ++p) extra[p] += home ? 'g' : game::kSubjectLetters[static_cast<size_t>(order[p])];
    }
    return plan + extra[0] + extra[1];
  }

 private:
  bool rests_;
  bool homeWhenTired_;
  size_t pair_ = 0;
  size_t activity_ = 0;
};

// The crammer: 국어 at all three levels all day, and 국어 after school, every day; never a rest.
class Cram : public Strategy {
 public:
  std::string Plan(const game::DataManager&, engine::Random&) override { return "k1k2k3k1k2k3kkkkkkkk"; }
};

// The careless player: the editor's random filling of an empty plan, every day.
class Careless : public Strategy {
 public:
  std::string Plan(const game::DataManager&, engine::Random& random) override {
    game::TimetableEditor editor;
    editor.LoadPlan(game::kEmptyTimeTable);
    editor.RandomFilling(random);
    return editor.currentTimetable;
  }
};

struct StrategyKind {
  std::string_view name;
  std::function<std::unique_ptr<Strategy>()> make;
};

const std::vector<StrategyKind>& Strategies() {
  static const std::vector<StrategyKind> kinds{
      {"balanced", [] { return std::make_unique<Balanced>(true, true); }},
      {"cram", [] { return std::make_unique<Cram>(); }},
      {"neglect-rest", [] { return std::make_unique<Balanced>(false, false); }},
      {"careless", [] { return std::make_unique<Careless>(); }},
  };
  return kinds;
}

// ---------------------------------------------------------------------------------------------------
// One run.

// The students at one exam: the moment the exam week's Monday (or the final exam's Thursday) is reached.
struct Snapshot {
  int year = 0;
  int quarter = 0;
  int month = 0;
  int reference = 0;
  std::array<std::array<int, kSubjectCount>, kStudentCount> values{};
  std::array<int, kStudentCount> stress{};
  std::array<bool, kStudentCount> chronic{};
  std::array<game::forecast::StudentForecast, kStudentCount> forecast{};
};

Snapshot Take(game::DataManager& store) {
  Snapshot shot;
  shot.year = store.Dayinfo[dayinfo::kYear];
  shot.quarter = store.Dayinfo[dayinfo::kQuarter];
  shot.month = store.Dayinfo[dayinfo::kMonth];
  shot.reference = store.Dayinfo[dayinfo::kReference];
  const engine::Preferences& prefs = store.Prefs();
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) shot.values[s][k] = store.Para(para::SubjectValue(s, k));
    shot.stress[s] = store.Para(para::Stress(s));
    shot.chronic[s] = prefs.GetInt(game::StressStatusKey(s), game::kChronicStress) == game::kChronicStress;
    shot.forecast[s] = game::forecast::ForecastStudent(store, s);
  }
  return shot;
}

// A scratch folder of the run's own, removed when the run ends. Memory-backed when the system has one,
// since every class day writes the save records.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (std::filesystem::is_directory("/dev/shm")) base = "/dev/shm";
    std::string pattern = (base / "season-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The save password of the scratch store: it protects nothing (the folder is deleted with the run).
constexpr const char* kScratchPassword = "season-sim-scratch";

std::vector<Snapshot> PlayRun(const game::GameContent& content, const StrategyKind& kind, uint64_t seed, int years) {
  ScratchFolder folder;
  engine::Preferences prefs(folder.Path() / "preferences.json");
  engine::SaveStore saves(folder.Path() / "saves", prefs);
  game::DataManager store(saves, prefs, content.parameters, kScratchPassword);
  engine::Random random(seed);
  game::InitializeListSetting(store, random);
  const std::unique_ptr<Strategy> strategy = kind.make();
  game::TimetableEditor checker;

  std::vector<Snapshot> shots;
  for (;;) {
    const std::vector<int>& d = store.Dayinfo;
    if (d[dayinfo::kYear] > years) break;
    const int weekday = d[dayinfo::kDay];
    if (weekday == game::calendar::kWeekend) {
      // The weekend's home screen is not played: the week simply ends.
      store.AddOneday();
      continue;
    }
    // The final exam of year 3, offered by the hub from Thursday of week 2 of November on.
    if (d[dayinfo::kQuarter] == game::calendar::kLastQuarter && d[dayinfo::kMonth] == game::calendar::kNovember &&
        weekday + 10 * d[dayinfo::kWeek] > 22) {
      shots.push_back(Take(store));
      break;
    }
    if (weekday == 0) {
      const int week = game::weeks::Nowdays(d);
      const game::periodType type = content.weeks.periodlist[static_cast<size_t>(week)];
      if (type == game::periodType::exam) {
        // The exam itself is not played (its results change no value); the week passes as after it.
        shots.push_back(Take(store));
        for (int i = 0; i < game::calendar::kSchoolDaysPerWeek; ++i) store.AddOneday();
        continue;
      }
      if (game::weeks::PassesWholeWeek(type)) {
        // The event weeks pass at once; their events and rewards are not played.
        store.MakeNextWeekDelayQuest();
        continue;
      }
    }
    std::string plan = strategy->Plan(store, random);
    if (!checker.ValidTimeTableCheck(plan, store.CurrentQuestList[0])) {
      std::fprintf(stderr, "%s made an invalid plan %s\n", std::string(kind.name).c_str(), plan.c_str());
      std::exit(2);
    }
    store.CurrentTimeTable = plan;
    game::RunClassDay(store, content.classes, random);
    // The timetable screen's opening on the played-out day.
    const game::TimetableOpening opening =
        game::OpenTimetableDay(prefs.GetInt(game::classflow::kPlusOneDayKey, 0));
    if (opening.advanceDay) store.AddOneday();
    for (const game::PrefWrite& write : opening.writes) prefs.SetInt(write.key, write.value);
  }
  return shots;
}

// ---------------------------------------------------------------------------------------------------
// Report.

struct Spread {
  double mean = 0;
  int p10 = 0;
  int p50 = 0;
  int p90 = 0;
};

Spread SpreadOf(std::vector<int> values) {
  Spread spread;
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  double sum = 0;
  for (int v : values) sum += v;
  spread.mean = sum / static_cast<double>(values.size());
  const auto at = [&](double p) { return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5)]; };
  spread.p10 = at(0.1);
  spread.p50 = at(0.5);
  spread.p90 = at(0.9);
  return spread;
}

std::string SpreadText(const Spread& s) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f %d/%d/%d", s.mean, s.p10, s.p50, s.p90);
  return text;
}

std::string Fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

constexpr std::array<int, 8> kMonthNumbers{3, 4, 5, 6, 9, 10, 11, 12};

class Table {
 public:
  explicit Table(bool markdown) : markdown_(markdown) {}
  void Row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  void Print() const {
    if (rows_.empty()) return;
    std::vector<size_t> widths(rows_[0].size(), 0);
    for (const auto& row : rows_) {
      for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
    for (size_t r = 0; r < rows_.size(); ++r) {
      std::string line = markdown_ ? "|" : "";
      for (size_t c = 0; c < rows_[r].size(); ++c) {
        const std::string& cell = rows_[r][c];
        line += markdown_ ? " " : (c == 0 ? "" : "  ");
        line += cell + std::string(widths[c] - DisplayWidth(cell), ' ');
        if (markdown_) line += " |";
      }
      std::puts(line.c_str());
      if (markdown_ && r == 0) {
        std::string rule = "|";
        for (size_t width : widths) rule += std::string(width + 2, '-') + "|";
        std::puts(rule.c_str());
      }
    }
  }

 private:
  // Hangul takes two columns in a terminal; every other character here one.
  static size_t DisplayWidth(const std::string& text) {
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      width += length == 3 ? 2 : 1;
      i += length;
    }
    return width;
  }
  bool markdown_;
  std::vector<std::vector<std::string>> rows_;
};

void Report(std::string_view name, const std::vector<std::vector<Snapshot>>& runs, bool markdown) {
  std::printf(markdown ? "\n#### %s (%zu runs)\n\n" : "\n== %s (%zu runs)\n", std::string(name).c_str(), runs.size());
  Table table(markdown);
  std::vector<std::string> header{"exam", "R"};
  for (std::string_view subject : kSubjectNames) header.push_back(std::string(subject) + " mean p10/p50/p90");
  header.push_back("stress mean p10/p50/p90");
  header.push_back("chronic");
  header.push_back("grade 국/수/영/탐");
  header.push_back("avg grade");
  table.Row(header);
  const size_t count = runs.empty() ? 0 : runs[0].size();
  for (size_t i = 0; i < count; ++i) {
    const Snapshot& first = runs[0][i];
    std::vector<std::string> row{engine::Format("Y{0} {1}월 q{2}", first.year, kMonthNumbers[static_cast<size_t>(first.month)],
                                                first.quarter),
                                 std::to_string(first.reference)};
    std::array<std::vector<int>, kSubjectCount> values;
    std::vector<int> stress;
    int chronic = 0;
    std::array<double, kSubjectCount> gradeSum{};
    double averageSum = 0;
    int students = 0;
    for (const auto& run : runs) {
      const Snapshot& shot = run[i];
      for (int s = 0; s < kStudentCount; ++s) {
        for (int k = 0; k < kSubjectCount; ++k) {
          values[k].push_back(shot.values[s][k]);
          gradeSum[k] += shot.forecast[s].grades[k];
        }
        stress.push_back(shot.stress[s]);
        chronic += shot.chronic[s] ? 1 : 0;
        averageSum += shot.forecast[s].averageTenths / 10.0;
        ++students;
      }
    }
    for (int k = 0; k < kSubjectCount; ++k) row.push_back(SpreadText(SpreadOf(values[k])));
    row.push_back(SpreadText(SpreadOf(stress)));
    row.push_back(Fixed(100.0 * chronic / students, 0) + "%");
    std::string grades;
    for (int k = 0; k < kSubjectCount; ++k) grades += (k ? "/" : "") + Fixed(gradeSum[k] / students, 1);
    row.push_back(grades);
    row.push_back(Fixed(averageSum / students, 1));
    table.Row(row);
  }
  table.Print();

  // Each student's average forecast grade at the last exam, where the authored students differ most.
  if (count == 0) return;
  std::printf(markdown ? "\nLast exam, mean grade per student and subject:\n\n" : "\nlast exam, per student:\n");
  Table students(markdown);
  std::vector<std::string> head{"student"};
  for (std::string_view subject : kSubjectNames) head.emplace_back(subject);
  head.push_back("avg");
  students.Row(head);
  for (int s = 0; s < kStudentCount; ++s) {
    std::vector<std::string> row{std::string(kStudentNames[s])};
    std::array<double, kSubjectCount> sums{};
    double average = 0;
    for (const auto& run : runs) {
      for (int k = 0; k < kSubjectCount; ++k) sums[k] += run.back().forecast[s].grades[k];
      average += run.back().forecast[s].averageTenths / 10.0;
    }
    for (double sum : sums) row.push_back(Fixed(sum / static_cast<double>(runs.size()), 1));
    row.push_back(Fixed(average / static_cast<double>(runs.size()), 1));
    students.Row(row);
  }
  students.Print();
}

struct Options {
  uint64_t seed = 1;
  int runs = 20;
  int years = 3;
  std::string strategy = "all";
  bool markdown = false;
};

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--seed N] [--runs N] [--years 1..3] [--strategy NAME|all] [--markdown]\n", program);
  std::fprintf(stderr, "strategies:");
  for (const StrategyKind& kind : Strategies()) std::fprintf(stderr, " %s", std::string(kind.name).c_str());
  std::fprintf(stderr, "\n");
  return 2;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (arg == "--markdown") {
        options.markdown = true;
      } else if (arg == "--seed" && hasValue) {
        options.seed = std::stoull(argv[++i]);
      } else if (arg == "--runs" && hasValue) {
        options.runs = std::stoi(argv[++i]);
      } else if (arg == "--years" && hasValue) {
        options.years = std::stoi(argv[++i]);
      } else if (arg == "--strategy" && hasValue) {
        options.strategy = argv[++i];
      } else {
        return std::nullopt;
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (options.runs < 1 || options.years < 1 || options.years > 3) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return Usage(argv[0]);
  std::vector<const StrategyKind*> chosen;
  for (const StrategyKind& kind : Strategies()) {
    if (options->strategy == "all" || options->strategy == kind.name) chosen.push_back(&kind);
  }
  if (chosen.empty()) return Usage(argv[0]);

  game::GameContentLoadResult loaded = game::LoadGameContent(CHALKBLOOM_SOURCE_DIR);
  if (!loaded.Ok()) {
    for (const std::string& error : loaded.errors) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf(options->markdown ? "Seed %llu, %d runs per strategy, %d school year(s).\n"
                                : "seed %llu, %d runs per strategy, %d school year(s)\n",
              static_cast<unsigned long long>(options->seed), options->runs, options->years);
  for (const StrategyKind* kind : chosen) {
    std::vector<std::vector<Snapshot>> runs;
    for (int run = 0; run < options->runs; ++run) {
      runs.push_back(PlayRun(loaded.content, *kind, options->seed * 1000003ULL + static_cast<uint64_t>(run), options->years));
    }
    Report(kind->name, runs, options->markdown);
  }
  return 0;
}
