/*
 * Decides between a read-only return visit and the bookkeeping of a first visit, and gathers the
 * result in one WeekendArrival. The first visit changes the game data in memory, then performs its
 * saves together at the end. The new balance and the grant day sit in the same parameter table, so
 * one write stores both.
 */
#include "game/home/WeekendArrival.h"

#include "engine/core/Format.h"
#include "game/home/WeekQuests.h"

namespace game::home {

WeekendArrival ArriveHome(DataManager& store, const WeeklyMentionPieces& pieces, engine::Random& random) {
  GameData& data = store;
  WeekendArrival arrival;
  arrival.dayinfoText = DayinfoText(data.Dayinfo);
  arrival.itemmax = data.Para(para::kItemCapacity);
  arrival.teacherpoint = data.Para(para::kResearchPoints);
  arrival.firstEnter = IsItFirstEnter(data);
  const int year = data.Dayinfo[day::kYear];
  const int month = data.Dayinfo[day::kMonth];
  const int week = data.Dayinfo[day::kWeek];

  if (!arrival.firstEnter) {
    arrival.subjects = JustSettupStudentValues(data);
    arrival.report = LoadWeeklyReport(store);
    arrival.ExplainText = kPointUseText;
    arrival.panels = {HomePanel::SideMenu};
    return arrival;
  }

  arrival.GetPoint = WeeklyGrant(week);
  TrustValueChanges(data);
  arrival.teacherpoint += arrival.GetPoint;
  data.StudentParaList[para::kResearchPoints].ParaValue = arrival.teacherpoint;
  // IsItFirstEnter compares this entry with nowday, so setting it sends the next call down the
  // early return and the points are not granted twice.
  data.StudentParaList[para::kLastPointGrantDay].ParaValue = data.nowday;
  arrival.subjects = StudentLikeValueIncreaseDecrease(data);
  arrival.report = MakeWeeklyReport(arrival.subjects, data.Dayinfo[day::kQuarter], pieces);
  arrival.ExplainText = engine::Format(kGrantText, arrival.GetPoint);
  // Uses the overload that does not save, so the quest slots are written after the weekly report.
  const bool questsChanged = ResetTeacherGuideQuest(data);
  arrival.birthdayStudent = BirthdayStudent(month, week);
  arrival.quaterindex = QuarterReportIndex(data.nowday, year);

  if (arrival.birthdayStudent) arrival.panels.push_back(HomePanel::Birthday);
  // A quarter report takes the place of the monthly package: on such a weekend no items are drawn
  // or added, even in the third week.
  if (arrival.quaterindex != -1) {
    arrival.panels.push_back(HomePanel::QuarterReport);
  } else if (week == kThirdWeek) {
    arrival.package = DrawMonthlyPackage(data, random);
    arrival.panels.push_back(HomePanel::MonthlyPackage);
  }
  arrival.panels.push_back(HomePanel::SideMenu);

  bool saved = SaveWeeklyReport(store, *arrival.report);
  // The save stands left of && so that it still runs when an earlier one failed; the next line
  // does the same.
  if (questsChanged) saved = store.SaveCurrentQuestList() && saved;
  saved = store.SaveStudentList() && saved;
  arrival.saved = saved;
  arrival.skin = CheckClassSkin(store.Prefs());
  return arrival;
}

}  // namespace game::home
