/*
 * Builds the student choice from its layout and keeps exactly the highlight whose position equals
 * the selected index lit, switching the others off.
 */
#include "game/quests/screens/TalkEventSettingPanel.h"

#include "engine/ui/Layout.h"

namespace game {

void TalkEventSettingPanel::StudentSelectOnclick(int s) {
  studentindex = s;
  for (size_t i = 0; i < SelectImage.size(); ++i)
    SelectImage[i].GetNode().SetActive(static_cast<int>(i) == s);
}

TalkEventSettingPanel& TalkEventSettingPanel::Build(engine::Node& parent) {
  return *engine::BuildPanel(parent, "quests/talk_event").GetComponent<TalkEventSettingPanel>();
}

}  // namespace game
