// The student-and-teacher panel of the home screen (data/home/layouts/students_panel.json): five tabs over
// two pages. Tab 0 shows page 0, the teacher's own page: the teacher's name, start day, the class now
// taught and the students graduated so far, and the twelve teacher level lines (four regular subjects,
// eight activities) each with a star that turns blue at the top level and a second star that lights up
// white there. Tabs 1–4 show page 1, the detail page of student tab − 1 (SubpanelManager of
// game/exams/screens), which reads the week's interest changes this panel loaded. The panel reads the
// game-data store every time it opens; it changes nothing. On the panel's root; the home screen mounts
// it in a side-menu panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/exams/screens/SubpanelManager.h"

namespace game {

class DataManager;

class StudentsPanelCotrol : public engine::BehaviourOf<StudentsPanelCotrol> {
 public:
  static constexpr int kTabCount = 5;
  static constexpr int kRegularLineCount = 4;
  static constexpr int kActivityLineCount = 8;
  static constexpr int kTeacherLineCount = kRegularLineCount + kActivityLineCount;
  // One star per teacher line, then the second stars in the same order (12 + line).
  static constexpr int kStarCount = 2 * kTeacherLineCount;

  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "StudentsPanelCotrol";

  // The tab colours: [0] the chosen tab, [1] the others.
  std::array<engine::Color, 2> tabColors{engine::Color{47, 93, 80, 255}, engine::Color{226, 218, 204, 255}};
  // A star below the top level, and a second star not lit (on its dark seat).
  engine::Color starColor{255, 200, 23, 255};
  engine::Color dimStarColor{92, 128, 116, 255};
  // The week's interest changes handed to the student page: "WeeklyDelta", or a single −1 (none yet).
  std::vector<int> lastdelta{-1};

  // Fills the teacher lines, loads the weekly changes and writes the teacher's information, from the
  // live game-data store; without a store it logs and shows nothing new.
  void PanelOpenSetting();
  // The tab press: touch sound, page 0 for tab 0 or page 1 (student tab − 1) for the others, the tab
  // colours. A tab outside 0–4 does nothing.
  void SideMenuOnClick(int tabindex);
  int ShownTab() const { return shownTab_; }
  SubpanelManager& StudentPage() const { return *studentPage; }

  // The panel opens with its node: the first time through Start, later through OnEnable.
  void Start() override;
  void OnEnable() override;

 private:
  void ShowTeacherLines(const GameData& data) const;
  void ShowTeacherInformation(DataManager& store) const;
  void PaintTabs() const;

  engine::LinkArray<engine::Image, kTabCount> tabs{links, "Tabs/SideMenuOnClick:{i}"};
  engine::LinkArray<engine::Text, kTabCount> tabLabels{links, "Tabs/SideMenuOnClick:{i}/Text"};
  engine::LinkArray<engine::Node, 2> pages{links, "Pages:{i}"};
  engine::Link<SubpanelManager> studentPage{links, "SubpanelManager"};
  engine::LinkArray<StudentParaLineSetting, kRegularLineCount> regularLines{links, "RegularTeacherLines:{i}"};
  engine::LinkArray<StudentParaLineSetting, kActivityLineCount> activityLines{links,
                                                                              "ActivityTeacherLines:{i}"};
  engine::LinkArray<engine::Image, kStarCount> stars{links, "Stars:{i}"};
  engine::Link<engine::Text> playerName{links, "PlayerName"};
  engine::Link<engine::Text> startDay{links, "StartDayText"};
  engine::Link<engine::Text> playCount{links, "PlayCountText"};
  engine::Link<engine::Text> graduates{links, "GraduateText"};
  engine::OnPressEach<StudentsPanelCotrol> tabPress{links, "Tabs/SideMenuOnClick:{i}", kTabCount,
                                                    &StudentsPanelCotrol::SideMenuOnClick};
  // The class now taught, by the run's number, and the graduates: four for every finished run.
  engine::Phrase currentClass{links, "currentClass"};
  engine::Phrase graduateCount{links, "graduateCount"};

  int shownTab_ = 0;
  bool started_ = false;
};

}  // namespace game
