/*
 * Drives the grade pop-up's two panels, which share one backdrop. Opening either one fills its
 * texts, makes its button pressable and toggles the backdrop with the panel; confirming or closing
 * locks the button, toggles the same pair back and calls the controller. Because tweens are
 * flipped rather than set, opens and closes must alternate. Each request row keeps its own target
 * grade, which is collected by slot on confirmation.
 */
#include "game/quests/screens/GradeQuestPopManager.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

void StudentGradeQuestItemSetting::GradeUpButtonOnClick() {
  // At 8, adding one gives 9 and the minimum brings it back to 8, so presses at the limit only
  // redraw the row.
  TargetGrade = std::min(gradetarget::kWorst, TargetGrade + 1);
  ShowTarget();
}

void StudentGradeQuestItemSetting::GradeDownButtonOnClick() {
  TargetGrade = std::max(gradetarget::kBest, TargetGrade - 1);
  ShowTarget();
}

void StudentGradeQuestItemSetting::ShowTarget() {
  // The qualifier is needed: inside the class, TargetGradeText names the text widget and hides the
  // function that words the grade.
  TargetGradeText->SetText(game::TargetGradeText(TargetGrade));
  RewardText->SetText(TargetRewardText(questgiver, TargetGrade));
}

void GradeQuestRewardItems::Show(const GradeResultRow& row) {
  beforText->SetText(row.beforText);
  RewardList->SetText(row.RewardList);
  AfterText->SetText(row.AfterText);
  ResultText->SetText(row.ResultText);
  VerdictText->SetText(row.met ? *metVerdict : *missedVerdict);
  VerdictText->color = row.met ? house::kSprout : house::kAlarm;
  NoRewardText->SetActive(!row.met);
}

void GradeQuestPopManager::Awake() {
  for (size_t s = 0; s < GradeQuestItems.size(); ++s) {
    // The number must be set before ShowTarget, which passes it to the reward text; row 0 would
    // otherwise show the reward for questgiver 1.
    GradeQuestItems[s].questgiver = static_cast<int>(s);
    // The authored texts a row shows before its first change: its starting target.
    GradeQuestItems[s].ShowTarget();
  }
}

void GradeQuestPopManager::Toggle(int panel) { GradePopTween[static_cast<size_t>(panel)].Toggle(); }

void GradeQuestPopManager::OpenGradeQuestPopup(std::string_view playerName) {
  if (!popObj->ActiveSelf()) popObj->SetActive(true);
  GradeRequestOpenCloseTween();
  gradeQuestname[0].SetText(GradeQuestTitle(playerName));
  // The grades are not reset here, so targets chosen at an earlier opening are shown again.
  for (StudentGradeQuestItemSetting* row : GradeQuestItems) row->ShowTarget();
  confirmButton->SetInteractable(true);
}

void GradeQuestPopManager::GradeRequestOpenCloseTween() {
  Toggle(0);
  Toggle(1);
}

void GradeQuestPopManager::TargetGradeRequestOnClick() {
  // A second press in the same frame, or while the panel closes, must not save the targets again nor
  // start a second policy sequence.
  if (!confirmButton->IsInteractable()) return;
  confirmButton->SetInteractable(false);
  std::array<int, kQuestSlotCount> targets{};
  for (size_t s = 0; s < targets.size(); ++s) targets[s] = GradeQuestItems[s].TargetGrade;
  GradeRequestOpenCloseTween();
  // Called last, with the button locked and both tweens already flipped, so a handler may open
  // another panel. An empty function is skipped, since calling one throws.
  if (onTargetsConfirmed) onTargetsConfirmed(targets);
}

void GradeQuestPopManager::OpenGradeFinishPopup(std::string_view playerName,
                                                const std::array<GradeResultRow, kQuestSlotCount>& rows) {
  if (!popObj->ActiveSelf()) popObj->SetActive(true);
  gradeQuestname[1].SetText(GradeQuestTitle(playerName));
  for (size_t s = 0; s < rows.size(); ++s) GradeRewardItems[s].Show(rows[s]);
  closeButton->SetInteractable(true);
  Toggle(0);
  Toggle(2);
}

void GradeQuestPopManager::GradeFinishClosed() {
  // The same lock as on the confirm button: a repeated press would flip the tweens open again and
  // report the closing twice.
  if (!closeButton->IsInteractable()) return;
  closeButton->SetInteractable(false);
  Toggle(0);
  Toggle(2);
  if (onResultsClosed) onResultsClosed();
}

void GradeQuestPopManager::TouchSoundPlay() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

void GradeQuestPopManager::GradeDown(int s) {
  TouchSoundPlay();
  GradeQuestItems[static_cast<size_t>(s)].GradeDownButtonOnClick();
}

void GradeQuestPopManager::GradeUp(int s) {
  TouchSoundPlay();
  GradeQuestItems[static_cast<size_t>(s)].GradeUpButtonOnClick();
}

void GradeQuestPopManager::Confirm() {
  // The sound comes before the check in TargetGradeRequestOnClick, so it does not depend on the
  // press being accepted.
  TouchSoundPlay();
  TargetGradeRequestOnClick();
}

void GradeQuestPopManager::Close() {
  TouchSoundPlay();
  GradeFinishClosed();
}

}  // namespace game
