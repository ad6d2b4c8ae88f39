// The controller of the item screen "2Items": the ten item rows with their counts (capped ones against the
// item capacity), the choice of an item and then of a student, the four student rows that preview the
// entries the chosen item changes, the use button (touchable only with both chosen) and the table saved
// after every use; the once-a-day ad gift (offer, the rewarded video through the engine's ad service, the
// reward panel with the three general items) and the clothing panel. The rules are game/items/ItemUse.h
// and AdGift.h; this behaviour calls them and shows what they return on the widgets of
// data/items/layouts/items.json. One per visit, on the screen's root.
#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/screens/ShortNotice.h"
#include "game/items/ItemUse.h"
#include "game/items/screens/AdsRewardManager.h"
#include "game/items/screens/ClotheWearingControl.h"
#include "game/items/screens/ItemRowWidgets.h"

namespace game {

class DataManager;
class DataStoreObject;

class ItemManagers : public engine::BehaviourOf<ItemManagers> {
 public:
  static constexpr const char* kHomeScreen = "1Home";
  // The ad offer's tag: the ad service's reward finds the offer of the screen open at that moment by it.
  static constexpr const char* kAdsTag = "Ads";
  static constexpr const char* kUpClip = "notice";
  static constexpr const char* kFanfareClip = "fanfare";

  // ---- the screen's pieces ----
  engine::LinkArray<ItemDetailSetting, items::kItemKindCount> ItemDetailList{links, "ItemOnClick:{i}"};
  engine::LinkArray<StudentItemTarget, kStudentCount> studentTargetlist{links, "StudentOnClick:{i}"};
  engine::Link<engine::Button> ItemUseButton{links, "ItemUseOnClick"};
  // The selected item's name and effect, over the student rows.
  engine::Link<engine::Text> selectedItemText{links, "selectedItemText"};
  engine::Link<engine::Node> AdsObj{links, "ShowAd"};
  engine::Link<engine::Node> clothButton{links, "ClothSettingButtonOnClick"};
  engine::Link<AdsRewardManager> adsReward{links, "AdsRewardManager"};
  engine::Link<ClotheWearingControl> clothmanager{links, "clothmanager"};
  engine::Link<engine::AudioSource> upsound{links, "upsound"};
  // Tells what a use changed for the student: the up sound alone says nothing with the sound off.
  engine::Link<ShortNotice> notice{links, "ShortNoticeHolder"};

  void ItemOnClick(int index);
  void StudentOnClick(int index);
  void ItemUseOnClick();
  void ShowAd();
  // The reward of the video was earned.
  void FinishAds();
  void ClothSettingButtonOnClick();
  void MovingScene(const std::string& name);
  void TouchSoundPlay();
  // Rebuilds the ten item rows (counts above the capacity are lowered to it).
  void ItemSettingUp();

  // ---- read by tests ----
  int maxItem() const { return maxItem_; }
  const items::ItemSelection& Selection() const { return selection_; }

  void Start() override;

 private:
  void UpdateStudentParaValueList();
  void RefreshUseButton();
  void AdsInitilize();
  void ShowSelectedItemText();
  void GoHome() { MovingScene(kHomeScreen); }

  engine::OnPressEach<ItemManagers> itemPresses{links, "ItemOnClick:{i}", items::kItemKindCount,
                                                &ItemManagers::ItemOnClick};
  engine::OnPressEach<ItemManagers> studentPresses{links, "StudentOnClick:{i}", kStudentCount,
                                                   &ItemManagers::StudentOnClick};
  engine::OnPress<ItemManagers> usePress{links, "ItemUseOnClick", &ItemManagers::ItemUseOnClick};
  engine::OnPress<ItemManagers> adPress{links, "ShowAd", &ItemManagers::ShowAd};
  engine::OnPress<ItemManagers> clothPress{links, "ClothSettingButtonOnClick",
                                           &ItemManagers::ClothSettingButtonOnClick};
  engine::OnPress<ItemManagers> homePress{links, "MovingScene:1Home", &ItemManagers::GoHome};
  engine::Phrase chooseItem{links, "chooseItem"};
  engine::Phrase selectedItem{links, "selectedItem"};

  DataStoreObject* carrier_ = nullptr;
  DataManager* datamanager_ = nullptr;
  const items::ItemDetailList* catalogue_ = nullptr;
  items::ItemSelection selection_;
  int maxItem_ = 5;
};

}  // namespace game
