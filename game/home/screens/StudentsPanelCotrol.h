// The student-and-teacher panel of the home screen: five tabs over two pages. Tab 0 shows page 0, the
// teacher's own page: the teacher's name, start day, the class now taught and the students graduated so
// far, and the twelve teacher level lines (four regular subjects, eight activities) each with a star
// that turns blue at the top level and a second star that lights up white there. Tabs 1–4 show page 1,
// the detail page of student tab − 1 (SubpanelManager of game/exams/screens), which reads the week's
// interest changes this panel loaded. The panel reads the game-data store every time it opens; it
// changes nothing. Owned by the node Build returns; the home screen mounts it (in a side-menu panel).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/core/GameData.h"

namespace game {

class DataManager;
class SubpanelManager;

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
  static constexpr const char* kTabs = "Tabs";                  // holds the tab buttons
  static constexpr const char* kTabButton = "SideMenuOnClick";  // :0…4, each an image with a label
  static constexpr const char* kPages = "Pages";                // :0 teacher, :1 student
  static constexpr const char* kRegularTeacherLines = "RegularTeacherLines";    // :0…3
  static constexpr const char* kActivityTeacherLines = "ActivityTeacherLines";  // :0…7
  static constexpr const char* kStars = "Stars";                                // :0…23
  static constexpr const char* kPlayerName = "PlayerName";
  static constexpr const char* kStartDayText = "StartDayText";
  static constexpr const char* kPlayCountText = "PlayCountText";
  static constexpr const char* kGraduateText = "GraduateText";

  // The tab colours: [0] the chosen tab, [1] the others.
  std::array<engine::Color, 2> tabColors{engine::Color{47, 93, 80, 255}, engine::Color{226, 218, 204, 255}};
  // A star below the top level, and a second star not lit (on its dark seat).
  engine::Color starColor{255, 200, 23, 255};
  engine::Color dimStarColor{92, 128, 116, 255};
  // The week's interest changes handed to the student page: "WeeklyDelta", or a single −1 (none yet).
  std::vector<int> lastdelta{-1};

  StudentsPanelCotrol() = default;
  StudentsPanelCotrol(const StudentsPanelCotrol& other) : engine::BehaviourOf<StudentsPanelCotrol>(other) {}

  // Fills the teacher lines, loads the weekly changes and writes the teacher's information, from the
  // live game-data store; without a store it logs and shows nothing new.
  void PanelOpenSetting();
  // The tab press: touch sound, page 0 for tab 0 or page 1 (student tab − 1) for the others, the tab
  // colours. A tab outside 0–4 does nothing.
  void SideMenuOnClick(int tabindex);
  int ShownTab() const { return shownTab_; }
  SubpanelManager& StudentPage() const;

  // The panel opens with its node: the first time through Start, later through OnEnable.
  void Start() override;
  void OnEnable() override;

  // The panel (shown, tab 0) over the whole of `parent`: tabs along the top, the pages below.
  static StudentsPanelCotrol& Build(engine::Node& parent);

 private:
  DataManager* FindStore() const;
  void ShowTeacherLines(const GameData& data) const;
  void ShowTeacherInformation(DataManager& store) const;
  void PaintTabs() const;

  int shownTab_ = 0;
  bool started_ = false;
};

// "현재 제자 : {0}기" with the run's number.
std::string CurrentClassText(int playCount);
// "졸업한 제자 수 : {0}명": four students for every finished run (none during the first run).
std::string GraduateCountText(int playCount);

}  // namespace game
