// The controller of the timetable screen "1TimeTable": it advances the calendar when a day has been
// played out, loads the day's plan, applies the restrictions of the week's teacher quest, lets the player
// fill the plan cell by cell with a live preview, and checks the plan before the class room opens. Every
// rule lives in the pure `TimetableEditor` value it holds (game/planning/TimetableEditor.h); the
// controller turns presses into editor calls and draws what the editor says. The editor's widgets are
// declared in data/planning/layouts/timetable_editor.json, built under the controller's node; the timetable
// screen puts the controller on its root (data/planning/layouts/timetable.json).
//
// The tutorial derives its editor copy from this class and replaces `Start` and `PanelClosedOpenTween`;
// a derived controller declares itself as
// `class TimeTableTutorial : public engine::ComponentOf<TimeTableTutorial, TimeTableController>`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/DataManager.h"
#include "game/core/QuestRecords.h"
#include "game/core/screens/HouseStyle.h"
#include "game/planning/ClassCode.h"
#include "game/planning/TimetableEditor.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/planning/screens/DescriptionController.h"

namespace game {

class EnterRoomManager;
class CurrentQuestSimpleShowing;

// The node name of the class button of an extra-period code ("extra:k").
std::string ExtraClassButtonName(std::string_view code);

class TimeTableController : public engine::BehaviourOf<TimeTableController> {
 public:
  // The number of plan cells (periods 1–8) and of extra positions (12–19).
  static constexpr int kCellCount = 8;
  static constexpr int kExtraCount = 8;
  // The class-button tabs: regular, activity, rest, after-school.
  static constexpr int kTabCount = 4;
  static constexpr int kExtraTab = 3;
  // The class buttons: one per code of periods 1–6, then one per extra-period code.
  static constexpr int kRegularButtonCount = 23;
  static constexpr int kClassButtonCount = kRegularButtonCount + 5;
  // The delay between opening the panels and their open animation.
  static constexpr float kPanelOpenDelay = 0.15f;
  static constexpr const char* kNegativeClip = "fail";
  // The tab colours (regular, activity, rest, after-school) and, fifth, the tint of an excluded class
  // button. The shown tab carries a white label, so its colour is deep enough for white text; a tab not
  // shown is drawn in kTabIdle with its label in kTabIdleLabel.
  static constexpr std::array<engine::Color, kTabCount + 1> kTabColors{
      engine::Color{190, 72, 52, 255}, engine::Color{170, 96, 16, 255}, engine::Color{62, 124, 74, 255},
      engine::Color{50, 112, 182, 255}, engine::Color{150, 150, 150, 255}};
  static constexpr engine::Color kTabLabel = engine::Color::kWhite;
  static constexpr engine::Color kTabIdle = house::kSand;
  static constexpr engine::Color kTabIdleLabel = house::kQuiet;
  // How far the plan card rises while the editing panels are open, so its after-school rows stay above
  // the panels.
  static constexpr float kPlanRise = 204;

  // Finds the hub and the quest lines, where the screen has them, gives the class buttons and the
  // students' names their looks from the class catalogue and shows the first tab.
  void Awake() override;
  // The opening of the screen: store, day advance, plan, restrictions, hub, quest lines, frame rate.
  void Start() override;
  // Opens (true) or closes (false) the editing panels with their animation.
  virtual void PanelClosedOpenTween(bool open);

  // Button handlers, named as the screen's buttons are.
  void ClassButtonOnClick(int period);      // a plan cell, period 0–7 ("timeTableitems:p")
  void StudentButtonOnClick(int position);  // an extra position 12–19 ("StudentButtonOnClick:12")
  void OnClickClassInputButton(std::string_view code);       // a class button of periods 1–6
  void OnClickExtraClassInputButton(std::string_view code);  // "k" "m" "e" "p" "g"
  void MainTargetOnclick();
  void GeneralPanelOpen(int index);
  void RandomFilling();
  void DeleteAll();
  void DeleteSeleted();
  void EditFinishOnClick();
  // The plan check before the class room: clears and redraws the plan when it fails.
  bool ValidTimeTableCheck();

  // Draws every cell of the plan as the editor describes it.
  void RedrawAll();
  // The editing state of this visit; the tutorial reads and drives it.
  TimetableEditor& Editor() { return editor_; }
  const TimetableEditor& Editor() const { return editor_; }
  // The plan being edited (the editor's copy).
  const std::string& currentTimetable() const { return editor_.currentTimetable; }

  // The store and the content this visit works on; set by Start (a derived Start sets them itself).
  DataManager* datamanager = nullptr;
  ClassCodeList codeasset;
  // Quest slot 0 when it is not empty.
  bool hasQuestDataWithTimeTable = false;
  QuestSaveData QuestDataWithTimeTable;
  bool editmode = false;

  // ---- the editor's widgets (data/planning/layouts/timetable_editor.json) ----
  engine::LinkArray<ClassPanelItemSetting, kCellCount> timeTableitems{links, "timeTableitems:{i}"};
  engine::LinkArray<ClassPanelItemSetting, kExtraCount> ExtraTableItems{links, "StudentButtonOnClick:{i}",
                                                                        kFirstExtraCharacter};
  // One button per class code, named by its code ("k1", "extra:k"), in the order of ClassButtonNames.
  engine::LinkArray<engine::Button, kClassButtonCount> ClassInputButtonList{links, ClassButtonNames()};
  engine::LinkArray<engine::Node, kTabCount> tabPages{links, "ClassPage:{i}"};
  engine::LinkArray<engine::Image, kTabCount> tabImages{links, "GeneralPanelOpen:{i}"};
  engine::LinkArray<engine::Text, kTabCount> tabLabels{links, "GeneralPanelOpen:{i}/Text"};
  engine::Link<engine::Node> planCard{links, "PlanCard"};
  engine::Link<engine::Tween> planTween{links, "PlanCard"};
  // The editing panels. The first press shows them at their closed place (below the canvas) and
  // PanelClosedOpenTween slides them in; a derived copy that does not animate places them with
  // editTween->Snap(open).
  engine::Link<engine::Node> editPanels{links, "EditPanels"};
  engine::Link<engine::Tween> editTween{links, "EditPanels"};
  engine::Link<engine::Node> selectionFrame{links, "SelectionFrame"};
  engine::Link<DescriptionController> description{links, "DescriptionPanel"};
  engine::Link<engine::AudioSource> negativesound{links, "negativesound"};
  engine::LinkArray<engine::Text, 4> studentNames{links, "StudentName:{i}"};

  // The names of the class buttons: the codes of periods 1–6, then the extra-period buttons.
  static std::array<std::string, kClassButtonCount> ClassButtonNames();
  // The hub and the quest lines the timetable screen mounts beside the editor (found when the screen is
  // built); the tutorial's copy has neither, so both stay null there.
  EnterRoomManager* hub = nullptr;
  CurrentQuestSimpleShowing* questLines = nullptr;

 protected:
  // Pieces of the opening that a derived Start reuses.
  bool FindStore();
  // The first press on a cell: shows the panels and the selection frame, prepares the preview values
  // and, after kPanelOpenDelay, plays the panels' open animation.
  void OpenEditing();
  void LoadTimeTable();
  void ApplyQuestRestrictions();
  void TouchSoundPlay();
  void NegativeSoundPlay();
  // Moves the selection frame onto the selected cell and shows the tab that fits it.
  void ShowSelection();
  // Previews the selected cell (its class, or the selected student's values).
  void PreviewSelected();
  void RedrawCell(int period);
  void RedrawExtras();
  void RefreshHub();

 private:
  engine::Sequence OpenPanelsLater();
  void DisableExcludedButtons(const std::vector<std::string>& codes);
  void DrawCatalogue();
  // A class button pressed: its index in ClassButtonNames.
  void ClassInputButtonOnClick(int index);

  engine::OnPressEach<TimeTableController> pressCell{links, "timeTableitems:{i}", kCellCount,
                                                     &TimeTableController::ClassButtonOnClick};
  engine::OnPressEach<TimeTableController> pressPosition{links, "StudentButtonOnClick:{i}", kExtraCount,
                                                         &TimeTableController::StudentButtonOnClick,
                                                         kFirstExtraCharacter};
  engine::OnPressEach<TimeTableController> pressClass{links, ClassButtonNames(),
                                                      &TimeTableController::ClassInputButtonOnClick};
  engine::OnPressEach<TimeTableController> pressTab{links, "GeneralPanelOpen:{i}", kTabCount,
                                                    &TimeTableController::GeneralPanelOpen};
  engine::OnPress<TimeTableController> pressMainTarget{links, "MainTargetOnclick",
                                                       &TimeTableController::MainTargetOnclick};
  engine::OnPress<TimeTableController> pressRandom{links, "RandomFilling",
                                                   &TimeTableController::RandomFilling};
  engine::OnPress<TimeTableController> pressDeleteAll{links, "DeleteAll", &TimeTableController::DeleteAll};
  engine::OnPress<TimeTableController> pressDelete{links, "DeleteSeleted",
                                                   &TimeTableController::DeleteSeleted};
  engine::OnPress<TimeTableController> pressFinish{links, "EditFinishOnClick",
                                                   &TimeTableController::EditFinishOnClick};

  TimetableEditor editor_;
  // Where the plan card rests while the panels are closed, learnt when they first open.
  engine::Vec2 planHome_{};
  bool planHomeKnown_ = false;
  // Whether the last selection shown was an after-school cell; empty before the first one.
  std::optional<bool> selectedExtra_;
};

}  // namespace game
