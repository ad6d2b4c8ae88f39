// The grade pop-up of the teacher room. In an exam week its request panel lets the teacher set a target
// grade for the class and for each student (five rows with up and down buttons) and hands the targets
// to the teacher-quest controller on confirmation; after the exam its result panel shows the five
// results with what each reward changed. Tween 0 (the dimmed backdrop) opens and closes with either
// panel, tween 1 is the request panel, tween 2 the result panel. Owned by the pop-up's node in the
// teacher room, as the room's layout (data/quests/layouts/teacher_room.json) declares, like its rows.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/GameData.h"
#include "game/quests/GradeResults.h"
#include "game/quests/GradeTargets.h"

namespace game {

// One row of the request panel: the target grade of one slot and the reward it brings.
class StudentGradeQuestItemSetting : public engine::ComponentOf<StudentGradeQuestItemSetting> {
 public:
  engine::Link<engine::Text> TargetGradeText{links, "TargetGradeText"};
  engine::Link<engine::Text> RewardText{links, "RewardText"};
  // 0 for the class row, 1…4 for the students' rows: the pop-up numbers its rows when it wakes.
  int questgiver = 1;
  int TargetGrade = gradetarget::kDefault;

  // One grade easier (a higher number), at most 8; one grade harder, at least 1. Each shows the row.
  void GradeUpButtonOnClick();
  void GradeDownButtonOnClick();
  // Shows the target ("{0}등급 이하") and its reward.
  void ShowTarget();
};

// One row of the result panel: the target and the result, and for a met target the values before and
// after the reward with the reward itself.
class GradeQuestRewardItems : public engine::ComponentOf<GradeQuestRewardItems> {
 public:
  static constexpr std::array<std::string_view, 4> subject = kGradeSubjectNames;

  engine::Link<engine::Text> beforText{links, "beforText"};
  engine::Link<engine::Text> RewardList{links, "RewardList"};
  engine::Link<engine::Text> AfterText{links, "AfterText"};
  engine::Link<engine::Text> ResultText{links, "ResultText"};
  // Under the row's name: whether the target was met. Across the reward columns of a missed target: that
  // it brings no reward, so the row is not left empty but for its grades.
  engine::Link<engine::Text> VerdictText{links, "VerdictText"};
  engine::Link<engine::Node> NoRewardText{links, "NoRewardText"};
  engine::Phrase metVerdict{links, "metVerdict"};
  engine::Phrase missedVerdict{links, "missedVerdict"};

  void Show(const GradeResultRow& row);
};

class GradeQuestPopManager : public engine::BehaviourOf<GradeQuestPopManager> {
 public:
  // ---- the pop-up's widgets ----
  engine::Link<engine::Node> popObj{links, "."};
  // 0 the backdrop (with either panel), 1 the request panel, 2 the result panel.
  engine::LinkArray<engine::Tween, 3> GradePopTween{
      links, {"GradeBackdrop", "GradeRequestPanel", "GradeResultPanel"}};
  // 0 the title of the request panel, 1 the title of the result panel.
  engine::LinkArray<engine::Text, 2> gradeQuestname{links, "gradeQuestname:{i}"};
  engine::LinkArray<StudentGradeQuestItemSetting, kQuestSlotCount> GradeQuestItems{links,
                                                                                   "GradeQuestItems:{i}"};
  engine::LinkArray<GradeQuestRewardItems, kQuestSlotCount> GradeRewardItems{links, "GradeRewardItems:{i}"};
  engine::Link<engine::Button> confirmButton{links, "TargetGradeRequestOnClick"};
  engine::Link<engine::Button> closeButton{links, "GradeFinishClosed"};

  // ---- the teacher-quest controller's side ----
  // Gets the five targets (row s for slot s) when the request is confirmed.
  std::function<void(const std::array<int, kQuestSlotCount>&)> onTargetsConfirmed;
  // Called when the result panel is closed.
  std::function<void()> onResultsClosed;

  // Opens the request panel with the title "담 임 : {0}" and the rows as they stand.
  void OpenGradeQuestPopup(std::string_view playerName);
  // The confirm button: acts once per offer of the panel (untouchable from the first press on).
  void TargetGradeRequestOnClick();
  // Opens or closes the request panel together with the backdrop.
  void GradeRequestOpenCloseTween();
  // Opens the result panel with the five rows (row s for slot s).
  void OpenGradeFinishPopup(std::string_view playerName,
                            const std::array<GradeResultRow, kQuestSlotCount>& rows);
  // The close button of the result panel: closes it (once) and tells the controller.
  void GradeFinishClosed();

  // Numbers the request rows and shows their starting targets.
  void Awake() override;

 private:
  void Toggle(int panel);
  void TouchSoundPlay();
  // The rows' buttons and the panels' own, each with the room's touch sound first.
  void GradeDown(int s);
  void GradeUp(int s);
  void Confirm();
  void Close();

  engine::OnPressEach<GradeQuestPopManager> down{links, "GradeDownButtonOnClick:{i}", kQuestSlotCount,
                                                 &GradeQuestPopManager::GradeDown};
  engine::OnPressEach<GradeQuestPopManager> up{links, "GradeUpButtonOnClick:{i}", kQuestSlotCount,
                                               &GradeQuestPopManager::GradeUp};
  engine::OnPress<GradeQuestPopManager> confirm{links, "TargetGradeRequestOnClick",
                                                &GradeQuestPopManager::Confirm};
  engine::OnPress<GradeQuestPopManager> close{links, "GradeFinishClosed", &GradeQuestPopManager::Close};
};

}  // namespace game
