// The home screen's arrival at the weekend (TeacherPointManager's Start), as one rule the screen calls
// when it opens: it reads the day, tells the weekend's first visit from the later ones, and on the first
// visit grants the research points and runs the weekly bookkeeping (trust decline, interest change, the
// week's report, the end of the week's quests, the birthday offer, the quarter-report weekend, the
// monthly package, the class-skin countdown), saving what it changed. It returns what the screen shows
// and the panels it opens, in order. Owned by the home screen "1Home"; the rules it runs are in
// WeeklyBookkeeping.h, WeeklyReport.h and WeekQuests.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/home/WeeklyBookkeeping.h"
#include "game/home/WeeklyReport.h"

namespace game::home {

inline constexpr const char* kGrantText =
    "연구포인트 {0}이 지급되었습니다.\n연구포인트는 수업연구/복지물품에 투자할 수 있습니다.";
inline constexpr const char* kPointUseText = "연구포인트는 수업연구/복지물품에 투자할 수 있습니다.";

// The pop-ups of the arrival, in the order the screen opens them. The side menu (with the weekly item
// panel) always comes last: after the quarter report's OK, after the package's OK, or at once.
enum class HomePanel { Birthday = 0, QuarterReport = 1, MonthlyPackage = 2, SideMenu = 3 };

struct WeekendArrival {
  bool firstEnter = false;
  int GetPoint = 0;      // points granted on this visit: 0, 1 or 2
  int teacherpoint = 0;  // the balance after the grant
  int itemmax = 5;       // entry 143
  std::string dayinfoText;
  std::string ExplainText;
  // Every student's subjects this week (gain, value, the interest before and after its weekly change).
  WeekOfSubjects subjects{};
  // The report the panel shows: made on the first visit, read back on later ones; nothing while no
  // weekend has made one.
  std::optional<WeeklyReport> report;
  SkinCountdownResult skin;
  std::optional<int> birthdayStudent;
  // The quarter report's index (QuaterReportManager's quarter), -1 when none is shown.
  int quaterindex = -1;
  // The monthly package's five catalogue positions, when it came.
  std::optional<std::array<int, kPackageSize>> package;
  std::vector<HomePanel> panels;
  // Whether every record the arrival wrote reached the disk.
  bool saved = true;
};

// Runs the arrival on the live store. On the first visit the writes go in this order: the weekly report
// records, the quest slots (when the week's quests changed), the parameter table — whose entry 131 marks
// the weekend as visited, so a visit interrupted before it is simply run again from the same values —
// and last the skin countdown in the preference store. Later visits write nothing.
WeekendArrival ArriveHome(DataManager& store, const WeeklyMentionPieces& pieces, engine::Random& random);

}  // namespace game::home
