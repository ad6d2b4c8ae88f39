#include "game/quests/screens/StudentQuestPanelManager.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;
using house::ButtonShape;

constexpr float kCardW = 660;
constexpr float kCardH = 1000;
constexpr float kBlockX = 30;
constexpr float kBlockW = 600;
constexpr float kCaptionW = 84;
constexpr const char* kCardSprite = "quests/student/panel_card.svg";
constexpr const char* kBlockSprite = "quests/student/block_card.svg";
constexpr const char* kTabSprite = "quests/student/level_tab.svg";
constexpr const char* kStampSprite = "quests/student/stamp.svg";
constexpr Color kObjectivePaper{247, 241, 230};
constexpr Color kRewardPaper{234, 245, 234};
constexpr Color kPenaltyPaper{251, 235, 230};
constexpr Color kCompare{240, 244, 250};
constexpr Color kPenaltyInk{170, 70, 58};

// The two layouts: the request's blocks sit below the tabs; the result has no tabs, so its blocks move
// up, and the comparison follows whichever block is shown.
constexpr float kRequestObjectiveY = 404;
constexpr float kResultObjectiveY = 322;
constexpr float kObjectiveH = 96;
constexpr float kRewardH = 250;
constexpr float kPenaltyH = 96;
constexpr float kBlockGap = 12;
constexpr float kCompareH = 180;

constexpr house::TextLook kLeft{.align = engine::HorizontalAlignment::Left};
constexpr house::TextLook kLeftTop{.align = engine::HorizontalAlignment::Left,
                                   .vertical = engine::VerticalAlignment::Top};

// The three pictures of each student: her portrait, and her talk pictures when pleased and when let down.
constexpr std::array<std::string_view, kStudentCount> kPictureNames{"daon", "yeseul", "chanran", "tari"};

Node& Block(Node& parent, std::string name, float y, float h, Color paper, std::string_view caption,
            Color captionColor, int textIndex, engine::Text*& text) {
  Node& block =
      house::Card(parent, std::move(name), RectTransform::At(kBlockX, y, kBlockW, h), kBlockSprite, paper);
  house::Label(block, "Caption", RectTransform::At(14, 0, kCaptionW, std::min(h, kObjectiveH)), caption, 26,
               captionColor);
  text =
      &house::Label(block, "ObjRewdPenText:" + std::to_string(textIndex),
                    RectTransform::At(kCaptionW + 16, 0, kBlockW - kCaptionW - 30, std::min(h, kObjectiveH)),
                    "", 24, house::kInk, kLeft);
  return block;
}

void SetY(Node* node, float y) {
  if (node != nullptr) node->rect = RectTransform::At(kBlockX, y, kBlockW, node->rect.size.y);
}

engine::Tween& FadingBackdrop(Node& parent) {
  Node& backdrop = house::Backdrop(parent, "QuestPanelBackdrop");
  engine::Tween& fade = backdrop.AddComponent<engine::Tween>();
  fade.animateScale = false;
  fade.duration = 0.25f;
  engine::Image* dim = backdrop.GetComponent<engine::Image>();
  fade.SetAlphaTarget([dim](float alpha) { dim->SetAlpha(alpha * house::kDim.a / 255.0f); });
  backdrop.SetActive(false);
  return fade;
}

void BuildHeader(Node& card, StudentQuestPanelManager& panel) {
  panel.ProfileImage =
      engine::MakeImage(card, "ProfileImage", RectTransform::At(32, 36, 170, 170), StudentQuestPicture(0))
          .GetComponent<engine::Image>();
  panel.StudentNametext = &house::Label(card, "StudentNametext", RectTransform::At(224, 36, 400, 44), "", 32,
                                        house::kChalkGreen, kLeft);
  panel.TitleChatDescText[0] = &house::Label(card, "TitleChatDescText:0", RectTransform::At(224, 82, 400, 52),
                                             "", 30, house::kInk, kLeft);
  Node& bubble =
      house::Card(card, "ChatBubble", RectTransform::At(218, 140, 412, 72), kBlockSprite, house::kNote);
  panel.TitleChatDescText[1] = &house::Label(bubble, "TitleChatDescText:1", RectTransform::Fill(16, 2, 12, 2),
                                             "", 22, house::kInk, kLeft);
  panel.TitleChatDescText[2] = &house::Label(card, "TitleChatDescText:2", RectTransform::At(40, 236, 580, 76),
                                             "", 24, house::kQuiet, kLeft);
}

void BuildTabs(Node& group, StudentQuestPanelManager& panel, const std::function<void(int)>& onTab) {
  for (int level = 0; level < studentquest::kLevelCount; ++level) {
    Node& tab = engine::MakeImage(group, "QuestLevelTabOnClick:" + std::to_string(level),
                                  RectTransform::At(40 + 200 * static_cast<float>(level), 322, 180, 64),
                                  kTabSprite, StudentQuestPanelManager::inactivecolor[level == 0 ? 1 : 0]);
    tab.AddComponent<engine::Button>().AddAuthoredListener([onTab, level] {
      if (onTab) onTab(level);
    });
    house::Label(tab, "Text", RectTransform::Fill(0, 0, 0, 5), engine::Format("레벨 {0}", level + 1), 26,
                 house::kInk);
    panel.TabImages[static_cast<size_t>(level)] = tab.GetComponent<engine::Image>();
  }
}

void BuildRewardItems(Node& block, StudentQuestPanelManager& panel) {
  for (int i = 0; i < StudentQuestPanelManager::kItemSlots; ++i) {
    Node& slot = block.AddChild("RewardItems:" + std::to_string(i));
    slot.rect = RectTransform::At(18 + 114 * static_cast<float>(i), 84, 108, 160);
    engine::MakeImage(slot, "Icon", RectTransform::At(4, 0, 100, 100), "");
    // The caption keeps to its own item's width (the items stand 6 apart), so five of them side by side
    // never run into each other; a longer one wraps to a second line.
    house::Label(slot, "EffectText", RectTransform::At(0, 102, 108, 56), "", 17, house::kInk);
    slot.SetActive(false);
    panel.RewardItems[static_cast<size_t>(i)] = &slot;
  }
}

void BuildResultParts(Node& card, StudentQuestPanelManager& panel) {
  Node& finish = house::Group(card, "QuestFinishobj", false);
  panel.QuestFinishobj = &finish;
  Node& stamp = engine::MakeImage(finish, "StampImage", RectTransform::At(84, 108, 124, 124), kStampSprite);
  panel.StampImage = stamp.GetComponent<engine::Image>();
  panel.StampText = &house::Label(stamp, "StampText", RectTransform::Fill(), "", 34, Color{0, 0, 255});
  Node& compare = house::Card(finish, "BeforeAfterBlock", RectTransform::At(kBlockX, 0, kBlockW, kCompareH),
                              kBlockSprite, kCompare);
  panel.BeforeAfterText[0] =
      &house::Label(compare, "BeforeAfterText:0", RectTransform::At(16, 10, 256, kCompareH - 20), "", 21,
                    house::kInk, kLeftTop);
  house::Label(compare, "Arrow", RectTransform::At(272, 0, 56, kCompareH), "▶", 26, house::kQuiet);
  panel.BeforeAfterText[1] =
      &house::Label(compare, "BeforeAfterText:1", RectTransform::At(328, 10, 258, kCompareH - 20), "", 21,
                    house::kChalkGreen, kLeftTop);
}

}  // namespace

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
  RewardPenaltyObj[0]->SetActive(true);
  RewardPenaltyObj[1]->SetActive(true);
  LayOutBlocks(true);
  ProfileImage->sprite = StudentQuestPicture(view.picture);
  StudentNametext->SetText(view.name);
  TitleChatDescText[0]->SetText(view.title);
  TitleChatDescText[1]->SetText(view.chat);
  TitleChatDescText[2]->SetText(view.deadline);
}

void StudentQuestPanelManager::SelectTab(int level) {
  for (size_t i = 0; i < TabImages.size(); ++i)
    if (TabImages[i] != nullptr) TabImages[i]->color = inactivecolor[static_cast<int>(i) == level ? 1 : 0];
}

void StudentQuestPanelManager::LevelContentsSetting(const LevelContents& contents) {
  ObjRewdPenText[0]->SetText(contents.objective);
  ObjRewdPenText[1]->SetText(contents.reward);
  ObjRewdPenText[2]->SetText(contents.penalty);
  ShowItems(contents.items);
  OKButtonText->SetText(contents.okText);
}

void StudentQuestPanelManager::QuestFinishSettup(const ResultView& view) {
  QuestRequestMode = false;
  QuestRequestObj->SetActive(false);
  QuestFinishobj->SetActive(true);
  TitleChatDescText[0]->SetText(view.title);
  StudentNametext->SetText(view.name);
  ObjRewdPenText[0]->SetText(view.objective);
  OKButtonText->SetText("확인");
  if (finishwindowsSetting) return;
  finishwindowsSetting = true;
  ProfileImage->sprite = StudentQuestPicture(view.picture);
  StampText->SetText(view.stamp);
  StampText->color = view.stampColor;
  StampImage->color = view.stampColor;
  TitleChatDescText[2]->SetText(view.countText);
  RewardPenaltyObj[0]->SetActive(view.success);
  RewardPenaltyObj[1]->SetActive(!view.success);
  ObjRewdPenText[view.success ? 1 : 2]->SetText(view.rewardOrPenalty);
  TitleChatDescText[1]->SetText(view.chat);
  ShowItems(view.success ? view.items : std::vector<int>{});
  BeforeAfterText[0]->SetText(view.before);
  BeforeAfterText[1]->SetText(view.after);
  LayOutBlocks(false);
}

void StudentQuestPanelManager::ShowItems(const std::vector<int>& items) {
  for (size_t i = 0; i < RewardItems.size(); ++i) {
    Node* slot = RewardItems[i];
    const bool known = i < items.size() && items[i] >= 0 && static_cast<size_t>(items[i]) < itemLooks.size();
    slot->SetActive(known);
    if (!known) continue;
    const ItemLook& look = itemLooks[static_cast<size_t>(items[i])];
    slot->Find("Icon")->GetComponent<engine::Image>()->sprite = look.sprite;
    slot->Find("EffectText")->GetComponent<engine::Text>()->SetText(look.text);
  }
}

void StudentQuestPanelManager::LayOutBlocks(bool request) {
  Node* objective = ObjRewdPenText[0] != nullptr ? ObjRewdPenText[0]->GetNode().Parent() : nullptr;
  const float objectiveY = request ? kRequestObjectiveY : kResultObjectiveY;
  SetY(objective, objectiveY);
  const float rewardY = objectiveY + kObjectiveH + kBlockGap;
  SetY(RewardPenaltyObj[0], rewardY);
  if (request) {
    SetY(RewardPenaltyObj[1], rewardY + kRewardH + kBlockGap);
    return;
  }
  // The result shows one block; the comparison comes right below it.
  SetY(RewardPenaltyObj[1], rewardY);
  const float shownH = RewardPenaltyObj[0]->ActiveSelf() ? kRewardH : kPenaltyH;
  if (Node* compare = BeforeAfterText[0]->GetNode().Parent()) SetY(compare, rewardY + shownH + kBlockGap);
}

void StudentQuestPanelManager::Show() {
  for (Node* node : {backdrop, card})
    if (auto* tween = node->GetComponent<engine::Tween>()) tween->Open();
}

void StudentQuestPanelManager::Hide() {
  for (Node* node : {backdrop, card})
    if (auto* tween = node->GetComponent<engine::Tween>()) tween->Close();
}

bool StudentQuestPanelManager::IsShown() const {
  const auto* tween = card->GetComponent<engine::Tween>();
  return tween != nullptr && tween->IsOpen();
}

StudentQuestPanelManager& StudentQuestPanelManager::Build(Node& parent, Handlers handlers) {
  Node& root = house::Group(parent, "StudentQuestPanel");
  StudentQuestPanelManager& panel = root.AddComponent<StudentQuestPanelManager>();
  panel.backdrop = &FadingBackdrop(root).GetNode();
  Node& card = house::Card(root, "QuestPanelCard", house::Centred(kCardW, kCardH), kCardSprite);
  card.AddComponent<engine::Tween>().duration = 0.3f;
  panel.card = &card;

  BuildHeader(card, panel);
  Node& request = house::Group(card, "QuestRequestObj");
  panel.QuestRequestObj = &request;
  BuildTabs(request, panel, handlers.tab);
  Block(card, "ObjectiveBlock", kRequestObjectiveY, kObjectiveH, kObjectivePaper, "목표", house::kChalkGreen,
        0, panel.ObjRewdPenText[0]);
  Node& reward = Block(card, "RewardPenaltyObj:0", 0, kRewardH, kRewardPaper, "보상", house::kSprout, 1,
                       panel.ObjRewdPenText[1]);
  BuildRewardItems(reward, panel);
  panel.RewardPenaltyObj[0] = &reward;
  panel.RewardPenaltyObj[1] = &Block(card, "RewardPenaltyObj:1", 0, kPenaltyH, kPenaltyPaper, "벌칙",
                                     kPenaltyInk, 2, panel.ObjRewdPenText[2]);
  BuildResultParts(card, panel);
  panel.LayOutBlocks(true);

  house::StyledButton(card, "ClosePanel", RectTransform::At(40, 892, 190, 88), "닫기", {house::kQuiet},
                      std::move(handlers.close));
  Node& ok = house::StyledButton(card, "OKButtonOnClick", RectTransform::At(246, 892, 374, 88), "",
                                 {house::kChalkGreen, ButtonShape::Wide, 30}, std::move(handlers.ok));
  Node* label = ok.Find("Text");
  label->SetName("OKButtonText");
  panel.OKButtonText = label->GetComponent<engine::Text>();
  card.SetActive(false);
  return panel;
}

}  // namespace game
