#include "game/quests/screens/GradeQuestPopManager.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

void StudentGradeQuestItemSetting::GradeUpButtonOnClick() {
  TargetGrade = std::min(gradetarget::kWorst, TargetGrade + 1);
  ShowTarget();
}

void StudentGradeQuestItemSetting::GradeDownButtonOnClick() {
  TargetGrade = std::max(gradetarget::kBest, TargetGrade - 1);
  ShowTarget();
}

void StudentGradeQuestItemSetting::ShowTarget() {
  if (TargetGradeText) TargetGradeText->SetText(game::TargetGradeText(TargetGrade));
  if (RewardText) RewardText->SetText(TargetRewardText(questgiver, TargetGrade));
}

void GradeQuestRewardItems::Show(const GradeResultRow& row) {
  if (beforText) beforText->SetText(row.beforText);
  if (RewardList) RewardList->SetText(row.RewardList);
  if (AfterText) AfterText->SetText(row.AfterText);
  if (ResultText) ResultText->SetText(row.ResultText);
  if (VerdictText) {
    VerdictText->SetText(row.met ? kMetVerdict : kMissedVerdict);
    VerdictText->color = row.met ? house::kSprout : house::kAlarm;
  }
  if (NoRewardText) NoRewardText->GetNode().SetActive(!row.met);
}

void GradeQuestPopManager::Toggle(int panel) {
  if (engine::Tween* tween = GradePopTween[static_cast<size_t>(panel)]) tween->Toggle();
}

void GradeQuestPopManager::OpenGradeQuestPopup(std::string_view playerName) {
  if (popObj && !popObj->ActiveSelf()) popObj->SetActive(true);
  GradeRequestOpenCloseTween();
  if (gradeQuestname[0]) gradeQuestname[0]->SetText(GradeQuestTitle(playerName));
  for (StudentGradeQuestItemSetting* row : GradeQuestItems) {
    if (row) row->ShowTarget();
  }
  if (confirmButton) confirmButton->SetInteractable(true);
}

void GradeQuestPopManager::GradeRequestOpenCloseTween() {
  Toggle(0);
  Toggle(1);
}

void GradeQuestPopManager::TargetGradeRequestOnClick() {
  // A second press in the same frame, or while the panel closes, must not save the targets again nor
  // start a second policy sequence.
  if (confirmButton) {
    if (!confirmButton->IsInteractable()) return;
    confirmButton->SetInteractable(false);
  }
  std::array<int, kQuestSlotCount> targets{};
  for (size_t s = 0; s < targets.size(); ++s) {
    targets[s] = GradeQuestItems[s] ? GradeQuestItems[s]->TargetGrade : gradetarget::kDefault;
  }
  GradeRequestOpenCloseTween();
  if (onTargetsConfirmed) onTargetsConfirmed(targets);
}

void GradeQuestPopManager::OpenGradeFinishPopup(std::string_view playerName,
                                                const std::array<GradeResultRow, kQuestSlotCount>& rows) {
  if (popObj && !popObj->ActiveSelf()) popObj->SetActive(true);
  if (gradeQuestname[1]) gradeQuestname[1]->SetText(GradeQuestTitle(playerName));
  for (size_t s = 0; s < rows.size(); ++s) {
    if (GradeRewardItems[s]) GradeRewardItems[s]->Show(rows[s]);
  }
  if (closeButton) closeButton->SetInteractable(true);
  Toggle(0);
  Toggle(2);
}

void GradeQuestPopManager::GradeFinishClosed() {
  if (closeButton) {
    if (!closeButton->IsInteractable()) return;
    closeButton->SetInteractable(false);
  }
  Toggle(0);
  Toggle(2);
  if (onResultsClosed) onResultsClosed();
}

}  // namespace game
