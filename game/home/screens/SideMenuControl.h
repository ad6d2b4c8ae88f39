// The weekend side menu of the home screen (data/home/layouts/side_menu.json): a frame that slides in from
// the right edge with four entries (0 lesson research — the teacher-level panel, 1 the welfare item stall,
// 2 the class, 3 the exam), a bar at the foot with the items, going-out and go-to-school buttons (the home
// screen's controller answers them), and one panel per entry. Pressing an entry slides the menu and the
// bar away and opens the entry's panel; its OK button closes the panel and brings them back. Entry 2
// carries the new-content mark and entry 3 the exam notice, shown when the screen opens while the
// preference "DDay" is above 0; opening the entry hides its mark. The panels stay inactive until
// PanelInitilizeAcitive (the home screen's arrival sequence calls it). On the menu's root.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Tween.h"

namespace game {

class SideMenuControl : public engine::BehaviourOf<SideMenuControl> {
 public:
  static constexpr int kPanelCount = 4;

  // An entry's press: touch sound, the menu and the bar slide away, panel `index` opens (the teacher
  // levels and the item stall fill themselves as they are shown; entries 2 and 3 hide their marks).
  // Ignored while a panel is open, so a second press during the slide neither brings the menu back nor
  // opens a second panel.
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

  engine::Tween& SideMenuTween() const { return *menuTween; }
  engine::Tween& PanelTween(int index) const { return panelTweens[static_cast<size_t>(index)]; }

  // Shows the exam notice when "DDay" is above 0.
  void Start() override;

 private:
  void TouchSound() const;

  engine::Link<engine::Tween> menuTween{links, "SideMenu"};
  engine::Link<engine::Tween> barTween{links, "GoSchoolBar"};
  engine::Link<engine::Node> newMark{links, "NewMark"};
  engine::Link<engine::Node> examNotice{links, "ExamNotice"};
  // The holders PanelInitilizeAcitive activates, and in each the tweened frame.
  engine::LinkArray<engine::Node, kPanelCount> panels{links, "Panels:{i}"};
  engine::LinkArray<engine::Tween, kPanelCount> panelTweens{links, "Panels:{i}/PanelFrame"};
  // The entries' names are also the student panel's tabs': the path keeps the menu to its own.
  engine::OnPressEach<SideMenuControl> entries{links, "SideMenu/SideMenuOnClick:{i}", kPanelCount,
                                               &SideMenuControl::SideMenuOnClick};
  engine::OnPressEach<SideMenuControl> oks{links, "OKButtonOnClick:{i}", kPanelCount,
                                           &SideMenuControl::OKButtonOnClick};
};

}  // namespace game
