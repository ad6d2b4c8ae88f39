// The whole-run simulation: plays many school years headless through the game's own rules — a game-data
// store on a scratch folder, the shipped content, the new game, the calendar's day advance, every class
// day played by RunClassDay, every exam graded by the exam hall's rules with its grade quests, and every
// weekend's arrival at home with its research points spent on teacher levels — with a few strategies,
// and reports per exam the spread of the students' subject values and stress, the share in chronic
// stress, the forecast and the real exam grades, and per school year the points earned and the levels
// they bought. It is the tool the authored numbers (acquisition tables, reference values, the exam's
// boundary numbers, the class catalogue) are judged with; docs/simulation.md says what it models and what
// it leaves out.
//
//   season_sim [--seed N] [--runs N] [--years 1..3] [--strategy NAME|all] [--markdown]
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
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
#include "game/core/StoredKeys.h"
#include "game/exams/ExamForecast.h"
#include "game/exams/ExamRules.h"
#include "game/home/TeacherLevels.h"
#include "game/home/WeekendArrival.h"
#include "game/planning/TimetableEditor.h"
#include "game/quests/GradeResults.h"
#include "game/quests/GradeTargets.h"
#include "game/quests/QuestList.h"
#include "game/quests/QuestProgress.h"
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

// At the weekend a strategy spends its research points on teacher levels (SpendPoints, returning the
// points spent), and in the staff meeting of an exam week it sets the five grade targets (slot 0 the
// class, 1–4 the students); the default is the request panel's untouched rows.
class Strategy {
 public:
  using Targets = std::array<int, game::kQuestSlotCount>;
  virtual ~Strategy() = default;
  virtual std::string Plan(const game::DataManager& store, engine::Random& random) = 0;
  virtual int SpendPoints(game::GameData& data, engine::Random& random) = 0;
  virtual Targets GradeTargets(const game::DataManager&) {
    Targets targets;
    targets.fill(game::gradetarget::kDefault);
    return targets;
  }
};

int Points(const game::GameData& data) { return data.Para(para::kResearchPoints); }

// Spends every point on `row` until it is at its top.
int SpendAllOn(game::GameData& data, int row) {
  int spent = 0;
  while (Points(data) > 0 && game::home::UpgradeRow(data, row).upgraded) ++spent;
  return spent;
}

int Stress(const game::GameData& data, int s) { return data.Para(para::Stress(s)); }
int Level(const game::GameData& data, int s, int k) {
  return std::clamp(data.Para(para::ClassLevel(s, k)), 1, 3);
}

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

  Balanced(bool rests, bool homeWhenTired, bool levels)
      : rests_(rests), homeWhenTired_(homeWhenTired), levels_(levels) {}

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
      for (int p = 0; p < 2; ++p)
        extra[p] += home ? 'g' : game::kSubjectLetters[static_cast<size_t>(order[p])];
    }
    return plan + extra[0] + extra[1];
  }

  // Every point goes to the class of the subject the whole class is weakest in, one point at a time,
  // so a subject whose level is at its top hands the points on to the next weakest.
  int SpendPoints(game::GameData& data, engine::Random&) override {
    if (!levels_) return 0;
    std::array<int, kSubjectCount> order{0, 1, 2, 3};
    std::array<int, kSubjectCount> sums{};
    for (int k = 0; k < kSubjectCount; ++k) {
      for (int s = 0; s < kStudentCount; ++s) sums[k] += data.Para(para::SubjectValue(s, k));
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sums[a] < sums[b]; });
    int spent = 0;
    for (int k : order) spent += SpendAllOn(data, k);
    return spent;
  }

  // The attentive player asks each row for the grade its forecast promises (the average rounded down to
  // the next whole grade), the class for the mean of the four.
  Targets GradeTargets(const game::DataManager& store) override {
    Targets targets;
    int sum = 0;
    for (int s = 0; s < kStudentCount; ++s) {
      const int tenths = game::forecast::ForecastStudent(store, s).averageTenths;
      sum += tenths;
      targets[static_cast<size_t>(s) + 1] = game::ClampTargetGrade((tenths + 9) / 10);
    }
    targets[0] = game::ClampTargetGrade((sum / kStudentCount + 9) / 10);
    return targets;
  }

 private:
  bool rests_;
  bool homeWhenTired_;
  bool levels_;
  size_t pair_ = 0;
  size_t activity_ = 0;
};

// The crammer: 국어 at all three levels all day, and 국어 after school, every day; never a rest.
class Cram : public Strategy {
 public:
  std::string Plan(const game::DataManager&, engine::Random&) override { return "k1k2k3k1k2k3kkkkkkkk"; }
  // Every point on the 국어 class.
  int SpendPoints(game::GameData& data, engine::Random&) override { return SpendAllOn(data, 0); }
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
  // Every point on a row drawn at random among the twelve (a row at its top refuses and another is drawn).
  int SpendPoints(game::GameData& data, engine::Random& random) override {
    int spent = 0;
    for (int draws = 0; Points(data) > 0 && draws < 100; ++draws) {
      const int row = random.Range("simLevelRow", 0, game::home::kLevelRowCount - 1);
      if (game::home::UpgradeRow(data, row).upgraded) ++spent;
    }
    return spent;
  }
};

struct StrategyKind {
  std::string_view name;
  std::function<std::unique_ptr<Strategy>()> make;
};

const std::vector<StrategyKind>& Strategies() {
  static const std::vector<StrategyKind> kinds{
      {"balanced", [] { return std::make_unique<Balanced>(true, true, true); }},
      {"balanced-no-levels", [] { return std::make_unique<Balanced>(true, true, false); }},
      {"cram", [] { return std::make_unique<Cram>(); }},
      {"neglect-rest", [] { return std::make_unique<Balanced>(false, false, true); }},
      {"careless", [] { return std::make_unique<Careless>(); }},
  };
  return kinds;
}

// ---------------------------------------------------------------------------------------------------
// One run.

// The students at one exam: as they stand when the hall opens (the values, stress, the home screen's
// forecast and the teacher's regular levels), and what the exam then gave them.
struct Snapshot {
  int year = 0;
  int quarter = 0;
  int month = 0;
  int reference = 0;
  std::array<std::array<int, kSubjectCount>, kStudentCount> values{};
  std::array<int, kStudentCount> stress{};
  std::array<bool, kStudentCount> chronic{};
  std::array<game::forecast::StudentForecast, kStudentCount> forecast{};
  std::array<int, kSubjectCount> teacherLevels{};
  // The exam's grades (NowGrade of rows 0–3 and of the class row).
  std::array<game::exam::SubjectInts, kStudentCount> grades{};
  game::exam::SubjectInts classGrades{};
  // The grade-quest slots the exam decided, and how many of them it found Complete.
  int targetsSet = 0;
  int targetsMet = 0;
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
    shot.chronic[s] = game::keys::Stress.At(s).Get(prefs) == game::kChronicStress;
    shot.forecast[s] = game::forecast::ForecastStudent(store, s);
  }
  for (int k = 0; k < kSubjectCount; ++k) shot.teacherLevels[k] = store.Para(para::TeacherLevel(k));
  return shot;
}

// One school year's research points: what the weekends granted, what went into teacher levels, and the
// balance and the twelve levels when the year ended.
struct YearBook {
  int earned = 0;
  int spent = 0;
  int balance = 0;
  std::array<int, game::home::kLevelRowCount> levels{};
};

// The forecast averages (tenths) of the four students, as the home screen would show them.
using ForecastRow = std::array<int, kStudentCount>;

ForecastRow ForecastAverages(const game::DataManager& store) {
  ForecastRow row{};
  for (int s = 0; s < kStudentCount; ++s) row[s] = game::forecast::ForecastStudent(store, s).averageTenths;
  return row;
}

// How many weekends of the first month the report follows.
constexpr size_t kFirstMonthWeekends = 4;

struct RunResult {
  std::vector<Snapshot> exams;
  std::vector<YearBook> years;
  // The forecast on the first day of the run, then at each of the first weekends, as a new player who
  // buys it every weekend sees it.
  std::vector<ForecastRow> firstMonth;
};

const game::QuestData* FindQuest(const game::GameContent& content, int id) {
  for (const game::QuestData& quest : content.quests.QuestList) {
    if (quest.QuestID == id) return &quest;
  }
  return nullptr;
}

// An exam day as the staff meeting, the exam hall and the staff room after it play it: the strategy's
// grade targets (not at the final exam, which has no grade quest), each subject's drawn difficulty and
// grades, the records and the grade-quest verdicts, leaving the hall, and the grade quest's rewards.
Snapshot SitExam(game::DataManager& store, const game::GameContent& content, Strategy& strategy,
                 engine::Random& random) {
  namespace exam = game::exam;
  Snapshot shot = Take(store);
  const int quarter = std::clamp(store.Dayinfo[dayinfo::kQuarter], 0, exam::kFinalQuarter);
  const game::QuestData* quest80 = FindQuest(content, game::questid::kGradeQuest);
  const bool gradeQuest = quarter != exam::kFinalQuarter && quest80 != nullptr;
  if (gradeQuest) {
    game::QuestData request = *quest80;
    const Strategy::Targets targets = strategy.GradeTargets(store);
    for (size_t s = 0; s < targets.size() && s < request.LevelObjs.size(); ++s) {
      std::vector<int>& mainvalues = request.LevelObjs[s].Mainvalues;
      if (mainvalues.empty()) mainvalues.push_back(0);
      mainvalues[0] = targets[s];
    }
    game::SaveExamQuest(store, request, random);
    store.SaveCurrentQuestList();
  }

  exam::GradeReportList reports = exam::LoadGradeReports(store, quarter);
  exam::RelatedParaIndexes related{};
  for (size_t i = 0; i < related.size(); ++i) {
    const std::vector<int>& entry =
        content.classes.ClassList.at(static_cast<size_t>(content.exams.constants.subjectindex[i]))
            .RelatedParaIndex;
    for (size_t s = 0; s < related[i].size(); ++s) related[i][s] = entry.at(s);
  }
  exam::SubjectValueCalculate(reports, store, related, store.Dayinfo[dayinfo::kReference]);
  for (int subject = 0; subject < kSubjectCount; ++subject) {
    const int difficulty = exam::DrawDifficulty(random);
    exam::GradeSubject(reports, subject, quarter,
                       exam::DetermineExamLevelOfDifficulty(content.exams.constants, difficulty));
  }
  exam::SaveGradeValues(store, reports);
  exam::QuestValueUpdate(store, reports, quarter);
  store.SaveCurrentQuestList();
  for (int s = 0; s < kStudentCount; ++s) shot.grades[s] = reports[static_cast<size_t>(s)].NowGrade;
  shot.classGrades = reports[exam::kClassReport].NowGrade;
  if (gradeQuest) {
    for (const game::QuestSaveData& slot : store.CurrentQuestList) {
      if (slot.Qtype != game::QuestType::ClassGrade || slot.Queststatus == game::QuestStatus::none) continue;
      ++shot.targetsSet;
      if (slot.Queststatus == game::QuestStatus::Complete) ++shot.targetsMet;
    }
  }

  const bool finalExam = exam::LeaveExamDay(store, quarter);
  if (!finalExam && gradeQuest) {
    game::ApplyGradeResults(store, *quest80);
    store.SaveStudentList();
    store.SaveCurrentQuestList();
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
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a scratch folder " + pattern);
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

RunResult PlayRun(const game::GameContent& content, const StrategyKind& kind, uint64_t seed, int years) {
  ScratchFolder folder;
  engine::Preferences prefs(folder.Path() / "preferences.json");
  engine::SaveStore saves(folder.Path() / "saves", prefs);
  game::DataManager store(saves, prefs, content.parameters, kScratchPassword);
  engine::Random random(seed);
  game::InitializeListSetting(store, random);
  const std::unique_ptr<Strategy> strategy = kind.make();
  game::TimetableEditor checker;

  RunResult result;
  result.years.resize(static_cast<size_t>(years));
  result.firstMonth.push_back(ForecastAverages(store));
  // Closes the book of the school year now running: its balance and levels as they stand.
  const auto closeYear = [&](int year) {
    YearBook& book = result.years[static_cast<size_t>(year - 1)];
    book.balance = Points(store);
    for (int row = 0; row < game::home::kLevelRowCount; ++row)
      book.levels[static_cast<size_t>(row)] =
          store.Para(game::home::classlevelindex[static_cast<size_t>(row)]);
  };
  for (;;) {
    const std::vector<int>& d = store.Dayinfo;
    if (d[dayinfo::kYear] > years) break;
    const int year = d[dayinfo::kYear];
    const int weekday = d[dayinfo::kDay];
    if (weekday == game::calendar::kWeekend) {
      // The way home passes the timetable screen, whose quest check writes the day number the home
      // screen's first-visit test and quarter-report weekends read; then the arrival and the spending.
      game::CheckQuestStatus(store);
      const game::home::WeekendArrival arrival =
          game::home::ArriveHome(store, content.weeklyMentions, random);
      if (result.firstMonth.size() <= kFirstMonthWeekends)
        result.firstMonth.push_back(ForecastAverages(store));
      YearBook& book = result.years[static_cast<size_t>(year - 1)];
      book.earned += arrival.GetPoint;
      book.spent += strategy->SpendPoints(store, random);
      store.SaveStudentList();
      store.AddOneday();
      if (store.Dayinfo[dayinfo::kYear] != year) closeYear(year);
      continue;
    }
    // The final exam of year 3, offered by the hub from Thursday of week 2 of November on.
    if (d[dayinfo::kQuarter] == game::calendar::kLastQuarter &&
        d[dayinfo::kMonth] == game::calendar::kNovember && weekday + 10 * d[dayinfo::kWeek] > 22) {
      result.exams.push_back(SitExam(store, content, *strategy, random));
      closeYear(year);
      break;
    }
    if (weekday == 0) {
      const int week = game::weeks::Nowdays(d);
      const game::periodType type = content.weeks.periodlist[static_cast<size_t>(week)];
      if (type == game::periodType::exam) {
        // The exam week: the exam, then the hall lets the whole school week pass.
        result.exams.push_back(SitExam(store, content, *strategy, random));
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
    const game::TimetableOpening opening = game::OpenTimetableDay(game::keys::PlusOneDay.Get(prefs));
    if (opening.advanceDay) store.AddOneday();
    for (const game::PrefWrite& write : opening.writes) prefs.SetInt(write.key, write.value);
  }
  return result;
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
  const auto at = [&](double p) {
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
  };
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

// The mean of `value` over every student of every run at exam i.
template <class F>
double StudentMean(const std::vector<RunResult>& runs, size_t i, F value) {
  double sum = 0;
  int count = 0;
  for (const RunResult& run : runs) {
    for (int s = 0; s < kStudentCount; ++s, ++count) sum += value(run.exams[i], s);
  }
  return count == 0 ? 0 : sum / count;
}

double ExamAverage(const Snapshot& shot, int s) {
  double sum = 0;
  for (int grade : shot.grades[s]) sum += grade;
  return sum / kSubjectCount;
}

// The points every teacher level together costs from level 1: the sum of each row's experience steps.
int CostOfAllLevels() {
  int cost = 0;
  for (int row = 0; row < game::home::kLevelRowCount; ++row) {
    for (int level = 1; level < game::home::TopLevel(row); ++level)
      cost += game::home::ExperienceNeeded(row, level);
  }
  return cost;
}

void ExamTable(const std::vector<RunResult>& runs, bool markdown) {
  Table table(markdown);
  std::vector<std::string> header{"exam", "R"};
  for (std::string_view subject : kSubjectNames) header.push_back(std::string(subject) + " mean p10/p50/p90");
  for (const char* column : {"stress mean p10/p50/p90", "chronic", "forecast", "exam 국/수/영/탐", "exam avg",
                             "class", "targets met", "teacher Lv 국/수/영/탐"})
    header.emplace_back(column);
  table.Row(header);
  const size_t count = runs[0].exams.size();
  for (size_t i = 0; i < count; ++i) {
    const Snapshot& first = runs[0].exams[i];
    std::vector<std::string> row{
        engine::Format("Y{0} {1}월 q{2}", first.year, kMonthNumbers[static_cast<size_t>(first.month)],
                       first.quarter),
        std::to_string(first.reference)};
    std::array<std::vector<int>, kSubjectCount> values;
    std::vector<int> stress;
    int chronic = 0;
    double classSum = 0;
    int set = 0;
    int met = 0;
    std::array<double, kSubjectCount> levelSum{};
    for (const RunResult& run : runs) {
      const Snapshot& shot = run.exams[i];
      for (int s = 0; s < kStudentCount; ++s) {
        for (int k = 0; k < kSubjectCount; ++k) values[k].push_back(shot.values[s][k]);
        stress.push_back(shot.stress[s]);
        chronic += shot.chronic[s] ? 1 : 0;
      }
      for (int k = 0; k < kSubjectCount; ++k) {
        classSum += shot.classGrades[k];
        levelSum[k] += shot.teacherLevels[k];
      }
      set += shot.targetsSet;
      met += shot.targetsMet;
    }
    const double runCount = static_cast<double>(runs.size());
    for (int k = 0; k < kSubjectCount; ++k) row.push_back(SpreadText(SpreadOf(values[k])));
    row.push_back(SpreadText(SpreadOf(stress)));
    row.push_back(Fixed(100.0 * chronic / (runCount * kStudentCount), 0) + "%");
    row.push_back(
        Fixed(StudentMean(runs, i,
                          [](const Snapshot& shot, int s) { return shot.forecast[s].averageTenths / 10.0; }),
              1));
    std::string grades;
    for (int k = 0; k < kSubjectCount; ++k) {
      grades +=
          (k ? "/" : "") +
          Fixed(StudentMean(runs, i, [k](const Snapshot& shot, int s) { return shot.grades[s][k]; }), 1);
    }
    row.push_back(grades);
    row.push_back(Fixed(StudentMean(runs, i, ExamAverage), 1));
    row.push_back(Fixed(classSum / (runCount * kSubjectCount), 1));
    row.push_back(set == 0 ? "-" : Fixed(100.0 * met / set, 0) + "%");
    std::string levels;
    for (int k = 0; k < kSubjectCount; ++k) levels += (k ? "/" : "") + Fixed(levelSum[k] / runCount, 0);
    row.push_back(levels);
    table.Row(row);
  }
  table.Print();
}

// Each student's mean exam grades at the last exam, where the authored students differ most.
void LastExamTable(const std::vector<RunResult>& runs, bool markdown) {
  std::printf(markdown ? "\nLast exam, mean exam grade per student and subject:\n\n"
                       : "\nlast exam, per student:\n");
  Table students(markdown);
  std::vector<std::string> head{"student"};
  for (std::string_view subject : kSubjectNames) head.emplace_back(subject);
  head.push_back("avg");
  head.push_back("forecast");
  students.Row(head);
  const double runCount = static_cast<double>(runs.size());
  for (int s = 0; s < kStudentCount; ++s) {
    std::vector<std::string> row{std::string(kStudentNames[s])};
    std::array<double, kSubjectCount> sums{};
    double average = 0;
    double forecast = 0;
    for (const RunResult& run : runs) {
      const Snapshot& last = run.exams.back();
      for (int k = 0; k < kSubjectCount; ++k) sums[k] += last.grades[s][k];
      average += ExamAverage(last, s);
      forecast += last.forecast[s].averageTenths / 10.0;
    }
    for (double sum : sums) row.push_back(Fixed(sum / runCount, 1));
    row.push_back(Fixed(average / runCount, 1));
    row.push_back(Fixed(forecast / runCount, 1));
    students.Row(row);
  }
  students.Print();
}

// The forecast a new player sees on the first day and at the first weekends, each student's mean over
// the runs, beside her grades at the first exam: where the students start and how fast they move.
void FirstMonthTable(const std::vector<RunResult>& runs, bool markdown) {
  std::printf(markdown ? "\nThe first month, mean forecast average per student:\n\n"
                       : "\nfirst month, forecast:\n");
  Table table(markdown);
  std::vector<std::string> head{"when"};
  for (std::string_view student : kStudentNames) head.emplace_back(student);
  table.Row(head);
  const double runCount = static_cast<double>(runs.size());
  for (size_t w = 0; w < runs[0].firstMonth.size(); ++w) {
    std::vector<std::string> row{w == 0 ? std::string("day 1") : "weekend " + std::to_string(w)};
    for (int s = 0; s < kStudentCount; ++s) {
      double sum = 0;
      for (const RunResult& run : runs) sum += w < run.firstMonth.size() ? run.firstMonth[w][s] / 10.0 : 0;
      row.push_back(Fixed(sum / runCount, 1));
    }
    table.Row(row);
  }
  std::vector<std::string> exam{"first exam"};
  for (int s = 0; s < kStudentCount; ++s) {
    double sum = 0;
    for (const RunResult& run : runs) sum += ExamAverage(run.exams.front(), s);
    exam.push_back(Fixed(sum / runCount, 1));
  }
  table.Row(exam);
  table.Print();
}

// Per school year: the points the weekends granted and what went into levels (means over the runs), the
// balance and the levels at the year's end, and the share of the price of every level bought so far.
void EconomyTable(const std::vector<RunResult>& runs, bool markdown) {
  const int allLevels = CostOfAllLevels();
  std::printf(markdown ? "\nResearch points per school year (every level together costs %d points):\n\n"
                       : "\npoints per year (all levels cost %d):\n",
              allLevels);
  Table table(markdown);
  table.Row({"year", "earned", "on levels", "balance", "regular Lv 국/수/영/탐", "activity Lv mean",
             "bought of all"});
  const double runCount = static_cast<double>(runs.size());
  double spentSoFar = 0;
  for (size_t y = 0; y < runs[0].years.size(); ++y) {
    double earned = 0;
    double spent = 0;
    double balance = 0;
    std::array<double, game::home::kLevelRowCount> levels{};
    for (const RunResult& run : runs) {
      const YearBook& book = run.years[y];
      earned += book.earned;
      spent += book.spent;
      balance += book.balance;
      for (size_t row = 0; row < levels.size(); ++row) levels[row] += book.levels[row];
    }
    spentSoFar += spent;
    std::string regular;
    for (int k = 0; k < game::home::kRegularRowCount; ++k)
      regular += (k ? "/" : "") + Fixed(levels[k] / runCount, 1);
    double activity = 0;
    for (size_t row = game::home::kRegularRowCount; row < levels.size(); ++row) activity += levels[row];
    activity /= runCount * (game::home::kLevelRowCount - game::home::kRegularRowCount);
    table.Row({"Y" + std::to_string(y + 1), Fixed(earned / runCount, 1), Fixed(spent / runCount, 1),
               Fixed(balance / runCount, 1), regular, Fixed(activity, 1),
               Fixed(100.0 * spentSoFar / runCount / allLevels, 0) + "%"});
  }
  table.Print();
}

void Report(std::string_view name, const std::vector<RunResult>& runs, bool markdown) {
  std::printf(markdown ? "\n#### %s (%zu runs)\n\n" : "\n== %s (%zu runs)\n", std::string(name).c_str(),
              runs.size());
  if (runs.empty() || runs[0].exams.empty()) return;
  ExamTable(runs, markdown);
  FirstMonthTable(runs, markdown);
  LastExamTable(runs, markdown);
  EconomyTable(runs, markdown);
}

struct Options {
  uint64_t seed = 1;
  int runs = 20;
  int years = 3;
  std::string strategy = "all";
  bool markdown = false;
};

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--seed N] [--runs N] [--years 1..3] [--strategy NAME|all] [--markdown]\n",
               program);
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
    std::vector<RunResult> runs;
    for (int run = 0; run < options->runs; ++run) {
      runs.push_back(PlayRun(loaded.content, *kind, options->seed * 1000003ULL + static_cast<uint64_t>(run),
                             options->years));
    }
    Report(kind->name, runs, options->markdown);
  }
  return 0;
}
