/*
 * Fills the teacher's page and hands the student page its data each time the panel opens, then
 * switches between the two on tab presses. PanelOpenSetting reads the store, and shownTab_ keeps
 * the chosen tab across openings, so the same page is refreshed. Start and OnEnable share the
 * opening between them through started_, which keeps the first one from running twice.
 */
#include "game/home/screens/StudentsPanelCotrol.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/DataManager.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"
#include "game/exams/StudentDetail.h"

namespace game {

void StudentsPanelCotrol::Start() {
  started_ = true;
  PanelOpenSetting();
}

void StudentsPanelCotrol::OnEnable() {
  // The first opening is Start's; OnEnable also runs before it when the node is shown.
  if (started_) PanelOpenSetting();
}

void StudentsPanelCotrol::PanelOpenSetting() {
  DataManager* store = ScreenSession::Find(GetEngine()).store;
  // A store without a game yet has no parameter table to show.
  if (store == nullptr || store->StudentParaList.size() < static_cast<size_t>(kParameterCount)) {
    engine::LogWarning("students panel: no game-data store or no parameter table");
    return;
  }
  ShowTeacherLines(*store);
  lastdelta = detail::LoadWeeklyDelta(*store);
  // The student page gets its store and weekly changes before the refresh below, which would
  // otherwise show the values of the last opening.
  studentPage->store = store;
  studentPage->lastdelta = lastdelta;
  ShowTeacherInformation(*store);
  // A student page left open shows that student again with what was read now.
  if (shownTab_ > 0) studentPage->StduentPaenlInitilize(shownTab_ - 1);
}

void StudentsPanelCotrol::ShowTeacherLines(const GameData& data) const {
  for (int line = 0; line < kTeacherLineCount; ++line) {
    const bool regular = line < kRegularLineCount;
    const int levelIndex =
        regular ? para::TeacherLevel(line) : para::TeacherActivityLevel(line - kRegularLineCount);
    const int expIndex =
        regular ? para::TeacherExperience(line) : para::TeacherActivityExperience(line - kRegularLineCount);
    const std::string& name = data.StudentParaList[static_cast<size_t>(levelIndex)].ParaName;
    const int level = data.Para(levelIndex);
    const int experience = data.Para(expIndex);
    if (regular) {
      regularLines[static_cast<size_t>(line)].SettingRegularTeacherParaLine(name, level, experience);
    } else {
      activityLines[static_cast<size_t>(line - kRegularLineCount)].SettingAcitivityTeacherParaLine(
          name, level, experience);
    }
    // Regular subjects and activities have separate top levels, so the limit is picked by the
    // line's group.
    const bool atTop = level >= (regular ? kTeacherSubjectTopLevel : kTeacherActivityTopLevel);
    stars[static_cast<size_t>(line)].color = atTop ? ParaColorList{}.blue : starColor;
    stars[static_cast<size_t>(kTeacherLineCount + line)].color = atTop ? engine::Color::kWhite : dimStarColor;
  }
}

void StudentsPanelCotrol::ShowTeacherInformation(DataManager& store) const {
  const engine::Preferences& prefs = store.Prefs();
  const int runs = keys::PlayCount.Get(prefs);
  playerName->SetText(keys::Player.Get(prefs));
  startDay->SetText(keys::StartDay.Get(prefs));
  playCount->SetText(engine::Format(*currentClass, runs));
  // The current run is not counted: run 1 gives 0 and run 3 gives 8. The test also keeps a play
  // count of 0 from giving a negative number.
  graduates->SetText(engine::Format(*graduateCount, runs > 1 ? 4 * (runs - 1) : 0));
}

void StudentsPanelCotrol::SideMenuOnClick(int tabindex) {
  if (tabindex < 0 || tabindex >= kTabCount) return;
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  // The tab is stored before PaintTabs reads it, and PanelOpenSetting uses it at the next opening.
  shownTab_ = tabindex;
  pages[0].SetActive(tabindex == 0);
  pages[1].SetActive(tabindex != 0);
  // Tabs count the teacher's page first, so tab 1 is student 0. Pressing the tab already shown
  // fills the page again.
  if (tabindex != 0) studentPage->StduentPaenlInitilize(tabindex - 1);
  PaintTabs();
}

void StudentsPanelCotrol::PaintTabs() const {
  for (size_t tab = 0; tab < static_cast<size_t>(kTabCount); ++tab) {
    const bool chosen = static_cast<int>(tab) == shownTab_;
    // Index 0 holds the chosen tab's colour, so every press repaints all five tabs and the former
    // choice loses its highlight.
    tabs[tab].color = tabColors[chosen ? 0 : 1];
    // The label stays readable on both tab colours.
    tabLabels[tab].color = chosen ? engine::Color::kWhite : house::kInk;
  }
}

}  // namespace game
