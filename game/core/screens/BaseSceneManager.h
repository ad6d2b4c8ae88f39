// The controller of the title screen "0Main" (screen 0), the home of the game-data store. When the
// screen opens it decides whether a game exists and belongs to this device (building a new game's data
// where needed), starts the background music from the stored sound settings and offers the ways into
// the game: first start, continue, the three restarts after a finished run and, after ten seconds,
// giving up the run in progress. It also holds the hidden maintenance window and the data-wipe panel.
// One per visit of the title screen, on its root, as its layout declares.
// The rules themselves are plain functions (game/core/NewGame.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/content/TuneListLoader.h"
#include "game/core/NewGame.h"
#include "game/core/screens/DataStoreObject.h"

namespace game {

// The selectable background tunes (data/core/bgm.json): clip names in the order of the preference "BGM".
// The app loads the list at start and provides it to the engine.
class BaseSceneManager : public engine::BehaviourOf<BaseSceneManager> {
 public:
  // Where every restart goes.
  static constexpr std::array<const char*, 1> Scenename{"1TimeTable"};
  // The hidden tap area opens the maintenance window on every tap after this many.
  static constexpr int kTapsBeforeMaintenance = 10;
  static constexpr float kForgiveDelaySeconds = 10;

  // ---- the screen's widgets (data/core/layouts/title.json) ----
  // 0 = first start, 1 = after a finished run (restart choices), 2 = continue, 3 = data-wipe panel.
  engine::LinkArray<engine::Node, 4> SceneMoveButton{links, "SceneMoveButton:{i}"};
  // The buttons that start a restart (the three restarts and the give-up): all of them become
  // untouchable the moment one restart begins, so none can act twice.
  engine::LinkArray<engine::Button, 4> buttons{
      links,
      {"ReStartSetting", "SecondYearReStartOnClick", "ThirdYearRestartOnClick", "ForgiveRestartOnClick"}};
  engine::Link<engine::Node> savealarmobj{links, "savealarmobj"};
  engine::Link<engine::Node> forgiveButton{links, "forgiveButton"};
  engine::Link<engine::Text> forgiveText{links, "forgiveText"};
  // 0 = maintenance window, 1 = its input group, 2 = its "done" group.
  engine::LinkArray<engine::Node, 3> resetObjs{links, "resetObjs:{i}"};
  engine::Link<engine::InputField> resetcode{links, "resetcode"};
  engine::Link<engine::Text> errorNoticetext{links, "errorNoticetext"};
  // The data-wipe panel's buttons: 0 = wipe, 1 = keep the new game and close the panel, 2 = quit.
  engine::LinkArray<engine::Button, 3> errorbuttons{
      links, {"UserInitilizingProcessOnClick", "CloseErrorPanel", "SceneMoveButton:3/ErrorCard/AppQuit"}};
  // The lines under continue and above the restarts, naming this run's and the next run's students.
  engine::Link<engine::Text> continueHint{links, "continueHint"};
  engine::Link<engine::Text> restartHint{links, "restartHint"};

  // ---- state of this visit ----
  DataManager* datamanager = nullptr;
  int nowBGM = 0;
  int BGMOnOff = 1;
  int count = 0;

  // ---- handlers ----
  void MovingScene(const std::string& scenename);
  void ContinuosSetting();
  void ReStartSetting();
  void SecondYearReStartOnClick();
  void ThirdYearRestartOnClick();
  void ForgiveRestartOnClick();
  void BannerTestOnClick();
  void initilizeConfirmButtonClick();
  void CloseResetWindow();
  void UserInitilizingProcessOnClick();
  void CloseErrorPanel();
  void SaveAlarmSetActive(bool setvalue);
  void AppQuit();
  void TouchSoundPlay();

  TitleState State() const { return state_; }

  // ---- what the buttons call ----
 private:
  void StartTutorial();
  void ContinueOnClick();
  void ConfirmCodeOnClick();
  void CloseSaveAlarm();

  engine::OnPress<BaseSceneManager> startTutorial{links, "MovingScene:0Tutorial",
                                                  &BaseSceneManager::StartTutorial};
  engine::OnPress<BaseSceneManager> continueGame{links, "ContinuosSetting",
                                                 &BaseSceneManager::ContinueOnClick};
  engine::OnPress<BaseSceneManager> giveUp{links, "ForgiveRestartOnClick",
                                           &BaseSceneManager::ForgiveRestartOnClick};
  engine::OnPress<BaseSceneManager> restart1{links, "ReStartSetting", &BaseSceneManager::ReStartSetting};
  engine::OnPress<BaseSceneManager> restart2{links, "SecondYearReStartOnClick",
                                             &BaseSceneManager::SecondYearReStartOnClick};
  engine::OnPress<BaseSceneManager> restart3{links, "ThirdYearRestartOnClick",
                                             &BaseSceneManager::ThirdYearRestartOnClick};
  engine::OnPress<BaseSceneManager> closeSaveAlarm{links, "SaveAlarmSetActive:False",
                                                   &BaseSceneManager::CloseSaveAlarm};
  engine::OnPress<BaseSceneManager> wipe{links, "UserInitilizingProcessOnClick",
                                         &BaseSceneManager::UserInitilizingProcessOnClick};
  engine::OnPress<BaseSceneManager> keepNewGame{links, "CloseErrorPanel", &BaseSceneManager::CloseErrorPanel};
  engine::OnPress<BaseSceneManager> quit{links, "AppQuit", &BaseSceneManager::AppQuit};
  engine::OnPress<BaseSceneManager> boardTap{links, "BannerTestOnClick",
                                             &BaseSceneManager::BannerTestOnClick};
  engine::OnPress<BaseSceneManager> confirmCode{links, "initilizeConfirmButtonClick",
                                                &BaseSceneManager::ConfirmCodeOnClick};
  engine::OnPress<BaseSceneManager> closeWindow{links, "CloseResetWindow",
                                                &BaseSceneManager::CloseResetWindow};

  engine::Phrase continueHintLine{links, "continueHint"};
  engine::Phrase restartHintLine{links, "restartHint"};
  engine::Phrase settingsLostNotice{links, "settingsLost"};
  engine::Phrase wipeDoneNotice{links, "wipeDone"};

 public:
  void Start() override;

 private:
  void ShowState();
  // Hides the maintenance window and empties its code field.
  void CloseMaintenanceWindow();
  void StartMusic();
  engine::Sequence ForgiveTimer();
  // Makes every restart button untouchable; false when no restart may run (one already ran, or there
  // is no store).
  bool BeginRestart();
  void FinishRestart();

  DataStoreObject* carrier_ = nullptr;
  TitleState state_ = TitleState::NoGame;
  bool restarted_ = false;
};

}  // namespace game
