/*
 * Fills one card in two modes, a request or a result, and passes its button presses to the
 * handlers given to Build. Both modes write to the same texts and blocks, so each setup must
 * restore what the other one hid or moved. A request needs QuestRequestSetup, then SelectTab and
 * LevelContentsSetting for the level's texts, then Show; a result needs QuestFinishSettup and
 * Show. Block positions are derived from measurements taken once in Awake.
 */
#include "game/quests/screens/StudentQuestPanelManager.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/ui/Button.h"

namespace game {
namespace {

using engine::Node;

// The three pictures of each student: her portrait, and her talk pictures when pleased and when let down.
constexpr std::array<std::string_view, kStudentCount> kPictureNames{"daon", "yeseul", "chanran", "tari"};

void SetY(Node& node, float y) { node.rect.position.y = y; }

}  // namespace

// The index counts through all students for one kind of picture before the next kind. Picture 6
// gives kind 6 / 4 = 1 and student 6 % 4 = 2, so "talk/chanran_happy.svg"; values outside 0 to 11
// are clamped to the nearest end.
std::string StudentQuestPicture(int picture) {
  const int count = static_cast<int>(kPictureNames.size());
  const int kind = std::clamp(picture, 0, 3 * count - 1) / count;
  const std::string name(kPictureNames[static_cast<size_t>(std::clamp(picture, 0, 3 * count - 1) % count)]);
  if (kind == 0) return "students/" + name + ".svg";
  return "talk/" + name + (kind == 1 ? "_happy.svg" : "_worried.svg");
}

void StudentQuestPanelManager::QuestRequestSetup(const OfferView& view) {
  QuestRequestMode = true;
  QuestFinishobj->SetActive(false);
  QuestRequestObj->SetActive(true);
  // A result leaves only one of the two blocks active, so both are switched on again.
  RewardPenaltyObj[0].SetActive(true);
  RewardPenaltyObj[1].SetActive(true);
  LayOutBlocks(true);
  ProfileImage->sprite = StudentQuestPicture(view.picture);
  StudentNametext->SetText(view.name);
  TitleChatDescText[0].SetText(view.title);
  TitleChatDescText[1].SetText(view.chat);
  TitleChatDescText[2].SetText(view.deadline);
}

void StudentQuestPanelManager::SelectTab(int level) {
  for (size_t i = 0; i < TabImages.size(); ++i)
    TabImages[i].color = inactivecolor[static_cast<int>(i) == level ? 1 : 0];
}

void StudentQuestPanelManager::LevelContentsSetting(const LevelContents& contents) {
  ObjRewdPenText[0].SetText(contents.objective);
  ObjRewdPenText[1].SetText(contents.reward);
  ObjRewdPenText[2].SetText(contents.penalty);
  ShowItems(contents.items);
  OKButtonText->SetText(contents.okText);
}

void StudentQuestPanelManager::QuestFinishSettup(const ResultView& view) {
  QuestRequestMode = false;
  QuestRequestObj->SetActive(false);
  QuestFinishobj->SetActive(true);
  TitleChatDescText[0].SetText(view.title);
  StudentNametext->SetText(view.name);
  ObjRewdPenText[0].SetText(view.objective);
  OKButtonText->SetText(*confirmLabel);
  if (finishwindowsSetting) return;
  finishwindowsSetting = true;
  ProfileImage->sprite = StudentQuestPicture(view.picture);
  StampText->SetText(view.stamp);
  StampText->color = view.stampColor;
  StampImage->color = view.stampColor;
  TitleChatDescText[2].SetText(view.countText);
  RewardPenaltyObj[0].SetActive(view.success);
  RewardPenaltyObj[1].SetActive(!view.success);
  // The text goes to the block just made visible: index 1 for a reward, 2 for a penalty.
  ObjRewdPenText[view.success ? 1 : 2].SetText(view.rewardOrPenalty);
  TitleChatDescText[1].SetText(view.chat);
  ShowItems(view.success ? view.items : std::vector<int>{});
  BeforeAfterText[0].SetText(view.before);
  BeforeAfterText[1].SetText(view.after);
  // Must follow the SetActive calls above, because the result layout looks at which block is
  // active.
  LayOutBlocks(false);
}

void StudentQuestPanelManager::ShowItems(const std::vector<int>& items) {
  for (size_t i = 0; i < RewardItems.size(); ++i) {
    Node& slot = RewardItems[i];
    // With items {2} and three looks, slot 0 shows item 2 and the other four are hidden. Items
    // beyond the last slot are not shown.
    const bool known = i < items.size() && items[i] >= 0 && static_cast<size_t>(items[i]) < itemLooks.size();
    slot.SetActive(known);
    if (!known) continue;
    const ItemLook& look = itemLooks[static_cast<size_t>(items[i])];
    engine::RequireLinked<engine::Image>(slot, "Icon").sprite = look.sprite;
    engine::RequireLinked<engine::Text>(slot, "EffectText").SetText(look.text);
  }
}

void StudentQuestPanelManager::Awake() {
  // These are the authored positions, so they must be read before LayOutBlocks moves anything. An
  // objective block at 200 with height 100 and a reward block at 312 give a gap of 12.
  requestObjectiveY_ = objectiveBlock->rect.position.y;
  resultObjectiveY_ = TabImages[0].GetNode().rect.position.y;
  blockGap_ = RewardPenaltyObj[0].rect.position.y - (requestObjectiveY_ + objectiveBlock->rect.size.y);
}

void StudentQuestPanelManager::LayOutBlocks(bool request) {
  const float objectiveY = request ? requestObjectiveY_ : resultObjectiveY_;
  SetY(*objectiveBlock, objectiveY);
  Node& reward = RewardPenaltyObj[0];
  Node& penalty = RewardPenaltyObj[1];
  // Continuing those numbers, the reward stands at 200 + 100 + 12 = 312 in a request, and with a
  // height of 80 it puts the penalty at 404.
  const float rewardY = objectiveY + objectiveBlock->rect.size.y + blockGap_;
  SetY(reward, rewardY);
  if (request) {
    SetY(penalty, rewardY + reward.rect.size.y + blockGap_);
    return;
  }
  // The result shows one block; the comparison comes right below it.
  SetY(penalty, rewardY);
  // The two blocks may differ in height, so the comparison is placed by the one that is visible.
  const float shownH = reward.ActiveSelf() ? reward.rect.size.y : penalty.rect.size.y;
  SetY(*compareBlock, rewardY + shownH + blockGap_);
}

void StudentQuestPanelManager::Show() {
  backdropTween->Open();
  card->Open();
}

void StudentQuestPanelManager::Hide() {
  backdropTween->Close();
  card->Close();
}

// Asks the card alone, which Show and Hide always move together with the backdrop.
bool StudentQuestPanelManager::IsShown() const { return card->IsOpen(); }

void StudentQuestPanelManager::Tab(int level) {
  if (handlers_.tab) handlers_.tab(level);
}

void StudentQuestPanelManager::Ok() {
  if (handlers_.ok) handlers_.ok();
}

void StudentQuestPanelManager::Close() {
  if (handlers_.close) handlers_.close();
}

StudentQuestPanelManager& StudentQuestPanelManager::Build(Node& parent, Handlers handlers) {
  Node& root = engine::BuildPanel(parent, "quests/student_quest_panel");
  StudentQuestPanelManager& panel = root.AddComponent<StudentQuestPanelManager>();
  // The handlers arrive after the component is created; until then the button methods find them
  // empty and do nothing.
  panel.handlers_ = std::move(handlers);
  return panel;
}

}  // namespace game
