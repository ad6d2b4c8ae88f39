/*
 * Moves the side menu and foot bar out of the way while one of the panels is open, and back when
 * it closes. The open panel is not stored but read from the panels' tweens, and both press
 * handlers use it as their guard.
 */
#include "game/home/screens/SideMenuControl.h"

#include "engine/scene/Engine.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/ScreenSession.h"

namespace game {

void SideMenuControl::TouchSound() const {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

int SideMenuControl::OpenPanel() const {
  for (int i = 0; i < kPanelCount; ++i) {
    if (PanelTween(i).IsOpen()) return i;
  }
  return -1;
}

void SideMenuControl::Start() {
  DataManager* store = ScreenSession::Find(GetEngine()).store;
  // A missing store counts as no exam ahead, so the notice is hidden.
  examNotice->SetActive(store != nullptr && keys::DDay.Get(store->Prefs()) > 0);
}

void SideMenuControl::SubTweenSideMenuGoSchool() {
  menuTween->Toggle();
  barTween->Toggle();
}

bool SideMenuControl::SubMenuIsOpend() const { return menuTween->IsOpen(); }

void SideMenuControl::PanelInitilizeAcitive() {
  for (int i = 0; i < kPanelCount; ++i) {
    panels[static_cast<size_t>(i)].SetActive(true);
    PanelTween(i).Snap(false);
  }
}

void SideMenuControl::SideMenuOnClick(int index) {
  if (index < 0 || index >= kPanelCount || OpenPanel() != -1) return;
  TouchSound();
  // The slide is a toggle with no direction of its own. The guards here and in OKButtonOnClick
  // pair one toggle on opening with one on closing; an extra call would leave the menu on the
  // wrong side.
  SubTweenSideMenuGoSchool();
  PanelTween(index).Open();
  if (index == 2) newMark->SetActive(false);
  if (index == 3) examNotice->SetActive(false);
}

void SideMenuControl::OKButtonOnClick(int index) {
  if (index < 0 || index >= kPanelCount || OpenPanel() != index) return;
  TouchSound();
  PanelTween(index).Close();
  SubTweenSideMenuGoSchool();
}

}  // namespace game
