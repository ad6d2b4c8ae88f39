// The weekend side menu of the home screen: a frame that slides in from the right edge with four entries
// (0 lesson research — the teacher-level panel, 1 the welfare item stall, 2 the class, 3 the exam), a bar
// at the foot where the home screen puts its go-to-school button, and one panel frame per entry. Pressing
// an entry slides the menu and the bar away and opens the entry's panel; its OK button closes the panel
// and brings them back. Entry 2 carries the new-content mark and entry 3 the exam notice, shown when the
// screen opens while the preference "DDay" is above 0; opening the entry hides its mark. The panels stay
// inactive until PanelInitilizeAcitive (the home screen's arrival sequence calls it). What fills panels 0
// and 1 is the home screen's: it binds onUpgradePanelOpen and onItemStallOpen and mounts the contents in
// PanelContent(i). Owned by the node Build returns.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Tween.h"

namespace game {

class SideMenuControl : public engine::BehaviourOf<SideMenuControl> {
 public:
  static constexpr int kPanelCount = 4;

  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "SideMenuControl";
  static constexpr const char* kSideMenu = "SideMenu";            // the sliding frame, with the entries
  static constexpr const char* kEntryButton = "SideMenuOnClick";  // :0…3
  static constexpr const char* kNewMark = "NewMark";              // on entry 2
  static constexpr const char* kExamNotice = "ExamNotice";        // on entry 3
  static constexpr const char* kGoSchoolBar = "GoSchoolBar";      // the sliding bar at the foot
  static constexpr const char* kPanels = "Panels";  // :0…3, the holders PanelInitilizeAcitive activates
  static constexpr const char* kPanelFrame = "PanelFrame";  // in each holder: the tweened frame
  static constexpr const char* kPanelTitle = "PanelTitle";
  static constexpr const char* kOKButton = "OKButtonOnClick";  // :0…3
  static constexpr const char* kContent = "Content";           // in each frame: where its contents go

  // The entries' labels, which are also the panels' titles.
  static constexpr std::array<const char*, kPanelCount> kEntryLabels{"수업 연구", "복지 물품", "우리 반",
                                                                     "시험 대비"};

  // Bound by the home screen: fill the teacher-level list (entry 0) and the item stall (entry 1) as their
  // panels open.
  std::function<void()> onUpgradePanelOpen;
  std::function<void()> onItemStallOpen;

  SideMenuControl() = default;
  SideMenuControl(const SideMenuControl& other) : engine::BehaviourOf<SideMenuControl>(other) {}

  // An entry's press: touch sound, the menu and the bar slide away, panel `index` opens (and the entry's
  // own work runs: its callback, or hiding its mark). Ignored while a panel is open, so a second press
  // during the slide neither brings the menu back nor opens a second panel.
  void SideMenuOnClick(int index);
  // The OK button of panel `index`: touch sound, the panel closes, the menu and the bar come back.
  // Ignored unless that panel is the one open.
  void OKButtonOnClick(int index);
  // Toggles the menu's and the bar's slide (the home screen's arrival and the quarter report call it).
  void SubTweenSideMenuGoSchool();
  // Whether the menu is out (or on its way out).
  bool SubMenuIsOpend() const;
  // Activates every panel holder, with its frame closed, so the entries can open them.
  void PanelInitilizeAcitive();
  // The panel whose frame is open, or −1.
  int OpenPanel() const;

  engine::Node& PanelContent(int index) const;
  engine::Tween& SideMenuTween() const;
  engine::Tween& PanelTween(int index) const;

  // Shows the exam notice when "DDay" is above 0.
  void Start() override;

  // The menu (out of sight), the bar and the panels over the whole of `parent`.
  static SideMenuControl& Build(engine::Node& parent);

 private:
  engine::Node& Panel(int index) const;
  void TouchSound() const;
};

}  // namespace game
