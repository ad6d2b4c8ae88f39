/*
 * Connects the student-quest rules with the class room's quest lines, request note and panel.
 * DataManagerSetting hands over the store, and after a short wait the note is refreshed from it. A
 * press on the note asks the rules whether to show a result, show an offer already held or draw a
 * new one. Accepting or collecting changes the store first, then saves it, rebuilds the lines and
 * refreshes the note, so that the widgets reflect the new state.
 */
#include "game/quests/screens/StudentQuestmanager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/screens/CurrentQuestSimpleShowing.h"
#include "game/quests/screens/QuestAlarm.h"
#include "game/quests/screens/StudentQuestPanelManager.h"

namespace game {
namespace {

// The request button comes a moment after the lines, once the room has settled.
constexpr float kButtonDelay = 0.3f;
constexpr const char* kPopClip = "chatpop";
constexpr const char* kSuccessClip = "fanfare";
constexpr const char* kFailClip = "fail";
constexpr const char* kPaperClip = "paper";

}  // namespace

void StudentQuestmanager::DataManagerSetting(DataManager& store) {
  store_ = &store;
  day = CheckQuestDayInfo(store.Dayinfo);
  // The general items a student quest gives, shown with their icons and effect texts.
  std::vector<StudentQuestPanelManager::ItemLook> looks;
  if (const GameContent* content = GetEngine().Service<GameContent>()) {
    const std::vector<items::ItemDetail>& catalogue = content->items.list.ItemList;
    // The position in this list is the item number the panel looks up, so the catalogue's order
    // must be kept. A shorter catalogue gives fewer looks, and without content the list stays
    // empty and no icons appear.
    for (size_t r = 0; r < studentquest::kGeneralItemCount && r < catalogue.size(); ++r) {
      looks.push_back({catalogue[r].iconImage, catalogue[r].itemEffectText});
    }
  }
  panel_->itemLooks = std::move(looks);
  // The lines are set up at once, while the note waits for the sequence below; its refresh
  // therefore sees the store as this call leaves it.
  lines_->DatamanagerInitialSetting(store);
  StartSequence(RefreshAfterOpening());
}

engine::Sequence StudentQuestmanager::RefreshAfterOpening() {
  co_await engine::Wait(kButtonDelay);
  RefreshQuestRequestButton();
}

void StudentQuestmanager::RefreshQuestRequestButton() {
  if (store_ == nullptr) return;
  const std::optional<int> student = TodaysStudent(day.todayindex);
  // On a day without a student the note is left as it is, neither moved nor hidden.
  if (!student) return;
  // Placed before it is activated, so the note never pops up over another seat. The student's
  // number doubles as the index of her normal portrait.
  alarm_->Place(requestButtons_[static_cast<size_t>(*student)], StudentQuestPicture(*student));
  // The qualifier selects the rule function; the unqualified name would find this method.
  const RequestButtonState state =
      game::RefreshQuestRequestButton(*store_, day, keys::ClassOrder.Get(store_->Prefs()));
  switch (state) {
    case RequestButtonState::NoButton:
    // Both states leave the note untouched, unlike Hidden, which takes it away.
    case RequestButtonState::Waiting:
      return;
    case RequestButtonState::Hidden:
      alarm_->QuestButtonInActive();
      return;
    case RequestButtonState::Request:
      alarm_->QuestButtonActive(QuestAlarm::ColorPalette[1]);
      break;
    case RequestButtonState::Success:
      alarm_->QuestButtonActive(QuestAlarm::ColorPalette[2]);
      break;
    case RequestButtonState::Failure:
      alarm_->QuestButtonActive(QuestAlarm::ColorPalette[3]);
      break;
  }
  // Reached only by the three announcing states, so hiding the note or leaving it alone makes no
  // sound.
  Play(kPopClip);
  // The member flag and the rule share a name. The flag can only be cleared here;
  // QuestFinishOnClick sets it.
  if (!game::QuestRewardIsdone(state)) QuestRewardIsdone = false;
}

void StudentQuestmanager::InClassUpdateQuestSimpleView() {
  if (store_ == nullptr) return;
  UpdateQuestParavalue(*store_);
  CheckCountQuest(*store_, keys::ClassOrder.Get(store_->Prefs()));
  // Comes last so that the lines show the values and counts just updated.
  lines_->UpdateQuestSimpleLineValue();
}

void StudentQuestmanager::QuestRequestButtonInactive() { alarm_->QuestButtonInActive(); }

void StudentQuestmanager::QuestRequestOnClick() {
  // While the panel is open, another press must not draw an offer or replace what is shown.
  if (store_ == nullptr || panel_->IsShown()) return;
  OpenRequestOrResult();
}

void StudentQuestmanager::OpenRequestOrResult() {
  const RequestPress press = game::QuestStatusDifferentWindow(*store_, day.todayindex);
  switch (press) {
    case RequestPress::Nothing:
      return;
    case RequestPress::ShowSuccess:
    case RequestPress::ShowFailure: {
      Play(press == RequestPress::ShowSuccess ? kSuccessClip : kFailClip);
      const std::optional<ResultView> view = QuestFinishSettup(*store_, day.todayindex, ItemCountEntries());
      // Without a view there is nothing to show, and the panel stays closed.
      if (!view) return;
      panel_->QuestFinishSettup(*view);
      ShowPanel();
      return;
    }
    // This offer was drawn earlier, so it is shown without another draw or save.
    case RequestPress::ShowHeldOffer:
      TouchSoundPlay();
      SetupQuestPopupPanel();
      return;
    case RequestPress::DrawOffer: {
      TouchSoundPlay();
      const auto* content = GetEngine().Service<GameContent>();
      if (content == nullptr) {
        engine::LogError("the student quests have no authored quest list");
        return;
      }
      // If no quest can be generated, nothing is saved and the panel stays closed.
      if (!GenerateStudentNewQuest(*store_, content->quests, day.todayindex, GetEngine().Rng())) return;
      // Saved before it is shown, so the drawn offer is kept even if the player closes the panel
      // without accepting.
      store_->SaveSelectedQuest();
      SetupQuestPopupPanel();
      return;
    }
  }
}

void StudentQuestmanager::SetupQuestPopupPanel() {
  const QuestData& offer = store_->selectedQuest;
  const int id = offer.QuestID;
  // The quest's number indexes the counters, so it is checked against both ends; -1 is passed when
  // there is no counter for it.
  const int count = id >= 0 && static_cast<size_t>(id) < store_->qcount.size()
                        ? store_->qcount[static_cast<size_t>(id)]
                        : -1;
  panel_->QuestRequestSetup(QuestRequestSetup(offer, count));
  engine::Preferences& prefs = store_->Prefs();
  // Find gives no value if no level was stored; OfferLevel then has the current QLevel to go by.
  const std::optional<int> stored = keys::QLevel.Find(prefs);
  ShowLevel(OfferLevel(stored, QLevel));
  ShowPanel();
}

void StudentQuestmanager::ShowLevel(int level) {
  // AcceptNewStudentQuest passes this member to the rules, so it must match the level on display.
  QLevel = level;
  panel_->SelectTab(level);
  panel_->LevelContentsSetting(LevelContentsSetting(store_->selectedQuest, level));
}

void StudentQuestmanager::QuestLevelTabOnClick(int level) {
  // Tabs count only for a request; in a result, LevelContentsSetting would overwrite the result's
  // texts.
  if (store_ == nullptr || !panel_->QuestRequestMode) return;
  ShowLevel(OfferLevel(level, QLevel));
  Play(kPaperClip);
}

void StudentQuestmanager::OKButtonOnClick() {
  if (store_ == nullptr || !panel_->IsShown()) return;
  // Both modes share one button, so the panel's mode decides whether the press accepts or
  // collects.
  if (panel_->QuestRequestMode) {
    AcceptNewStudentQuest();
  } else {
    QuestFinishOnClick();
  }
}

void StudentQuestmanager::AcceptNewStudentQuest() {
  // The rule makes the change in the store; if it refuses, nothing is saved and the panel stays
  // open.
  if (!game::AcceptNewStudentQuest(*store_, day.todayindex, QLevel)) return;
  store_->SaveCurrentQuestList();
  store_->SaveQCount();
  lines_->StudentsQuestLineInitilize();
  RefreshQuestRequestButton();
  panel_->Hide();
  TouchSoundPlay();
  // Stored only on acceptance, so merely looking through the tabs does not change the level the
  // next offer starts from.
  keys::QLevel.Set(store_->Prefs(), QLevel);
}

void StudentQuestmanager::QuestFinishOnClick() {
  const Collected collected = game::QuestFinishOnClick(*store_, day.todayindex, ItemCountEntries());
  if (collected == Collected::Nothing) return;
  store_->SaveStudentList();
  store_->SaveCurrentQuestList();
  // The quest counters are written only after a reward; a penalty saves just the students and the
  // quest list.
  if (collected == Collected::Reward) store_->SaveQCount();
  lines_->StudentsQuestLineInitilize();
  // Set before the refresh below, which may clear it again when a new announcement appears.
  QuestRewardIsdone = true;
  panel_->Hide();
  // No hidden quest is looked for yet: the button is hidden and refreshed at once, so in a quest week
  // the same student asks again right away.
  alarm_->QuestButtonInActive();
  RefreshQuestRequestButton();
}

void StudentQuestmanager::ClosePanel() {
  // A press with no open panel is ignored, without a sound.
  if (!panel_->IsShown()) return;
  panel_->Hide();
  TouchSoundPlay();
}

std::array<int, studentquest::kGeneralItemCount> StudentQuestmanager::ItemCountEntries() const {
  // General item r is counted at entry kFirstItem + r, in the same order as the looks given to the
  // panel.
  return {para::kFirstItem, para::kFirstItem + 1, para::kFirstItem + 2};
}

void StudentQuestmanager::Play(const char* clip) {
  if (sound_ != nullptr) sound_->PlayOneShot(clip);
}

void StudentQuestmanager::ShowPanel() {
  // The panel covers the whole room: what the room built after the quests (the talk bubbles, the
  // pops) must not draw over it.
  if (engine::Node* parent = GetNode().Parent())
    GetNode().SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
  // Shown only after the node has become its parent's last child.
  panel_->Show();
}

void StudentQuestmanager::TouchSoundPlay() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

StudentQuestmanager& StudentQuestmanager::Build(
    engine::Node& parent, const engine::RectTransform& questLines,
    const std::array<engine::RectTransform, kStudentCount>& requestButtons) {
  engine::Node& root = parent.AddChild("StudentQuestmanager");
  root.rect = engine::RectTransform::Fill();
  StudentQuestmanager& manager = root.AddComponent<StudentQuestmanager>();
  manager.requestButtons_ = requestButtons;
  manager.lines_ = &CurrentQuestSimpleShowing::Build(root, questLines);
  // The first seat is only a starting place; RefreshQuestRequestButton moves the note to the day's
  // student before showing it. The callbacks hold a reference to the manager, whose node is the
  // parent of the note and the panel.
  manager.alarm_ = &QuestAlarm::Build(root, requestButtons[0], [&manager] { manager.QuestRequestOnClick(); });
  manager.sound_ = &root.AddChild("questsound").AddComponent<engine::AudioSource>();
  // Built after the lines and the note, so the panel is the last child and covers them.
  manager.panel_ = &StudentQuestPanelManager::Build(
      root, {.tab = [&manager](int level) { manager.QuestLevelTabOnClick(level); },
             .ok = [&manager] { manager.OKButtonOnClick(); },
             .close = [&manager] { manager.ClosePanel(); }});
  return manager;
}

}  // namespace game
