/*
 * Connects the item screen's widgets to the item rules. Start fetches the table and the catalogue,
 * and most handlers return early while these are null. A press first changes the selection or the
 * table, then the rows, texts and use button are redrawn from that state. The student previews,
 * the item text and the use button all depend on the one shared selection, so it has to be updated
 * before they are refreshed.
 */
#include "game/items/screens/ItemManagers.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/screens/ScreenSession.h"
#include "game/items/AdGift.h"

namespace game {

void ItemManagers::Start() {
  const std::optional<ScreenSession> session = ScreenSession::Open(GetEngine(), "item screen");
  // Without a session the pointers stay null and the rows keep their layout content.
  if (!session) return;
  carrier_ = session->carrier;
  datamanager_ = session->store;
  catalogue_ = &session->content->items.list;
  for (size_t i = 0; i < ItemDetailList.size() && i < catalogue_->ItemList.size(); ++i)
    ItemDetailList[i].ShowItem(catalogue_->ItemList[i]);
  for (StudentItemTarget* row : studentTargetlist) {
    row->Clear();
    row->UnSelectedStudent();
  }
  ItemSettingUp();
  clothButton->SetActive(true);
  ShowSelectedItemText();
  RefreshUseButton();
  // Needs the table without checking for it, so it may run only after the session was opened.
  AdsInitilize();
}

void ItemManagers::ItemSettingUp() {
  if (datamanager_ == nullptr) return;
  // This call may lower counts in the table itself, so the rows describe the counts after the cap
  // was applied.
  const items::ItemRows rows = items::ItemSettingUp(*datamanager_);
  // If the table lacks the capacity entry, the previous value stays, which is 5 at first.
  maxItem_ = datamanager_->HasEntry(para::kItemCapacity, "ItemManagers")
                 ? datamanager_->Para(para::kItemCapacity)
                 : maxItem_;
  for (size_t i = 0; i < ItemDetailList.size(); ++i) {
    ItemDetailList[i].ItemListCountRefresh(rows.rows[i]);
    // With nothing selected the index is -1, which matches no row, so every row is drawn
    // unselected.
    if (static_cast<int>(i) == selection_.selectedItemindex)
      ItemDetailList[i].SelectItem();
    else
      ItemDetailList[i].UnselectItem();
  }
}

void ItemManagers::AdsInitilize() {
  const auto* ads = GetEngine().Service<engine::IAdService>();
  const bool shown = items::AdsOfferShown(*datamanager_, ads != nullptr && ads->IsReady());
  AdsObj->SetActive(shown);
}

void ItemManagers::ItemOnClick(int index) {
  if (datamanager_ == nullptr || catalogue_ == nullptr) return;
  // The cast turns a negative index into a huge one, so it is rejected here too.
  if (static_cast<size_t>(index) >= catalogue_->ItemList.size()) return;
  // A refused selection leaves the screen as it was, without even a touch sound.
  if (!selection_.ItemOnClick(*datamanager_, index)) return;
  for (size_t i = 0; i < ItemDetailList.size(); ++i) {
    if (static_cast<int>(i) == index)
      ItemDetailList[i].SelectItem();
    else
      ItemDetailList[i].UnselectItem();
  }
  UpdateStudentParaValueList();
  ShowSelectedItemText();
  TouchSoundPlay();
  RefreshUseButton();
}

void ItemManagers::StudentOnClick(int index) {
  if (!selection_.StudentOnClick(index)) return;
  for (size_t s = 0; s < studentTargetlist.size(); ++s) {
    if (static_cast<int>(s) == index)
      studentTargetlist[s].SelectedStudent();
    else
      studentTargetlist[s].UnSelectedStudent();
  }
  TouchSoundPlay();
  RefreshUseButton();
}

void ItemManagers::UpdateStudentParaValueList() {
  if (selection_.selectedItemindex < 0) {
    for (StudentItemTarget* row : studentTargetlist) row->Clear();
    return;
  }
  const items::ItemDetail& item = catalogue_->ItemList[static_cast<size_t>(selection_.selectedItemindex)];
  const auto rows = items::UpdateStudentParaValueList(*datamanager_, item);
  for (size_t s = 0; s < studentTargetlist.size(); ++s) {
    std::string names;
    // Only a like item needs the joined names, one per line, taken from this student's own effect
    // because the entries can differ between students. For other items the names stay empty.
    if (rows[s].fourValues && s < item.itemeffect.size()) {
      for (const int index : item.itemeffect[s].paraIndex) {
        if (!names.empty()) names += "\n";
        if (datamanager_->HasEntry(index, "ItemManagers"))
          names += datamanager_->StudentParaList[static_cast<size_t>(index)].ParaName;
      }
    }
    studentTargetlist[s].Show(rows[s], names);
  }
}

void ItemManagers::ShowSelectedItemText() {
  if (selection_.selectedItemindex < 0 || catalogue_ == nullptr) {
    selectedItemText->SetText(*chooseItem);
    return;
  }
  const items::ItemDetail& item = catalogue_->ItemList[static_cast<size_t>(selection_.selectedItemindex)];
  selectedItemText->SetText(engine::Format(*selectedItem, item.itemname, item.itemEffectText));
}

void ItemManagers::RefreshUseButton() { ItemUseButton->SetInteractable(selection_.ItemUseTouchable()); }

void ItemManagers::ItemUseOnClick() {
  if (datamanager_ == nullptr || !selection_.ItemUseTouchable()) return;
  const auto position = static_cast<size_t>(selection_.selectedItemindex);
  const items::ItemDetail& item = catalogue_->ItemList[position];
  const int student = selection_.selectedStudentIndex;
  // The result keeps the values before and after the use, which the notice needs because the table
  // now holds only the new ones.
  const items::ItemUseResult result = items::ItemUseOnClick(*datamanager_, item, student);
  datamanager_->SaveStudentList();
  upsound->PlayOneShot(kUpClip);
  // The student rows are cleared when the last of an item is used, so the notice is where the change
  // stays readable.
  if (result.outcome == items::ItemUseOutcome::used)
    notice->Show(items::ItemEffectNotice(*datamanager_, item, student, result), ShortNotice::Tone::Effect);
  // Runs while the item is still selected, so the previews show the new values. AfterUse may clear
  // the selection, and ItemSettingUp then has to follow it so that the row marks and counts match.
  UpdateStudentParaValueList();
  selection_.AfterUse(result);
  ItemSettingUp();
  // The item ran out and the selection is gone, so the student rows must lose their marks and
  // previews as well.
  if (selection_.selectedItemindex < 0) {
    for (StudentItemTarget* row : studentTargetlist) {
      row->UnSelectedStudent();
      row->Clear();
    }
  }
  ShowSelectedItemText();
  RefreshUseButton();
}

void ItemManagers::ShowAd() {
  // Hidden before the video starts, so the offer cannot be pressed twice. It stays hidden when no
  // reward is earned.
  AdsObj->SetActive(false);
  auto* ads = GetEngine().Service<engine::IAdService>();
  if (ads == nullptr) return;
  TouchSoundPlay();
  // The reward may come after this screen is gone; it goes to the offer of whatever screen is open then.
  engine::Engine& engine = GetEngine();
  // The callback captures the engine and not this controller, which may be destroyed before the
  // reward arrives. If no tagged holder has this controller above it, the loop ends and no gift is
  // given.
  ads->Show([&engine](bool rewarded) {
    if (!rewarded) return;
    // The tagged holder of the offer stays shown while the offer itself is hidden; its screen's
    // controller sits on one of its ancestors.
    for (engine::Node* node = engine.FindWithTag(kAdsTag); node != nullptr; node = node->Parent()) {
      if (auto* manager = node->GetComponent<ItemManagers>()) {
        manager->FinishAds();
        return;
      }
    }
  });
}

void ItemManagers::FinishAds() {
  if (datamanager_ == nullptr || catalogue_ == nullptr) return;
  const std::array<int, items::kAdGiftSize> drawn = items::FinishAds(*datamanager_, GetEngine().Rng());
  // The reward can reach a newer visit of this screen whose Start showed the offer again, so it is
  // hidden here too.
  AdsObj->SetActive(false);
  adsReward->Show(*catalogue_, drawn);
  upsound->PlayOneShot(kFanfareClip);
  ItemSettingUp();
  // A gift of the item chosen right now changes what its rows preview.
  UpdateStudentParaValueList();
}

void ItemManagers::ClothSettingButtonOnClick() {
  if (datamanager_ == nullptr) return;
  TouchSoundPlay();
  // Set before the panel opens, since closing the panel is what runs it. The refresh has to wait
  // until then because the chosen outfit is stored only on closing.
  clothmanager->onClosed = [this] {
    TouchSoundPlay();
    datamanager_->RefreshClothUptoSeason();
  };
  clothmanager->PanelInitilize(datamanager_->Prefs());
}

void ItemManagers::MovingScene(const std::string& name) {
  TouchSoundPlay();
  GetEngine().LoadScene(name);
}

void ItemManagers::TouchSoundPlay() {
  if (carrier_ != nullptr) carrier_->TouchSoundPlay();
}

}  // namespace game
