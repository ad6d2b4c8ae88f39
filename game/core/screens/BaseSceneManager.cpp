#include "game/core/screens/BaseSceneManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/core/GameConfig.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/ScreenSession.h"
#include "game/core/screens/TitleScreen.h"

namespace game {
namespace {

// A configured code matches only a text typed exactly like it; an unset code never matches, so a
// missing configuration cannot turn an empty input into a wipe.
bool CodeMatches(const std::string& typed, const std::string& code) { return !code.empty() && typed == code; }

}  // namespace

void BaseSceneManager::Start() {
  // The title is screen 0 itself, so there is no first screen to fall back to.
  const ScreenSession session = ScreenSession::Find(GetEngine());
  carrier_ = session.carrier;
  if (!carrier_) {
    engine::LogError("the title screen found no game-data store");
    return;
  }
  datamanager = session.store;
  state_ = OpenTitle(*datamanager, *session.random);
  ShowState();
  StartMusic();
  StartSequence(ForgiveTimer());
}

void BaseSceneManager::ShowState() {
  // With the settings lost there is no new game to start yet: first start appears once the player has
  // chosen one in the panel.
  SceneMoveButton[0].SetActive(state_ == TitleState::NoGame || state_ == TitleState::Inconsistent);
  SceneMoveButton[1].SetActive(state_ == TitleState::RunFinished);
  SceneMoveButton[2].SetActive(state_ == TitleState::InProgress);
  SceneMoveButton[3].SetActive(state_ == TitleState::Inconsistent || state_ == TitleState::SettingsLost);
  savealarmobj->SetActive(state_ == TitleState::RunFinished);
  if (state_ == TitleState::SettingsLost) errorNoticetext->SetText(*settingsLostNotice);
  const int run = RunNumber(datamanager->Prefs());
  continueHint->SetText(engine::Format(*continueHintLine, run));
  restartHint->SetText(engine::Format(*restartHintLine, run + 1));
}

void BaseSceneManager::StartMusic() {
  engine::Preferences& prefs = datamanager->Prefs();
  if (keys::BGM.Has(prefs)) {
    nowBGM = keys::BGM.Get(prefs);
    BGMOnOff = keys::BGMOnOff.Get(prefs);
  } else {
    keys::BGM.Set(prefs, keys::BGM.Default());
    keys::BGMOnOff.Set(prefs, keys::BGMOnOff.Default());
    keys::BGMVolume.Set(prefs, keys::BGMVolume.Default());
  }
  auto* audio = GetEngine().Service<engine::AudioSystem>();
  if (const std::optional<int> soundOn = keys::AllSoundOff.Find(prefs)) {
    if (audio) audio->SetPaused(*soundOn != 1);
  } else {
    keys::AllSoundOff.Set(prefs, keys::AllSoundOff.Default());
  }
  if (BGMOnOff != 1 || !carrier_->MainBGM) return;
  const auto* list = GetEngine().Service<BGMTuneList>();
  if (!list || nowBGM < 0 || static_cast<size_t>(nowBGM) >= list->tunes.size()) {
    engine::LogError("the title screen has no background tune " + std::to_string(nowBGM));
    return;
  }
  carrier_->MainBGM->SetClip(list->tunes[static_cast<size_t>(nowBGM)].tune);
  carrier_->MainBGM->Play();
  carrier_->MainBGM->SetVolume(keys::BGMVolume.Get(prefs));
}

engine::Sequence BaseSceneManager::ForgiveTimer() {
  co_await engine::Wait(kForgiveDelaySeconds);
  if (restarted_) co_return;
  std::optional<std::string> offer = ForgiveOfferText(*datamanager, state_);
  if (!offer) co_return;
  forgiveText->SetText(*offer);
  forgiveButton->SetActive(true);
}

void BaseSceneManager::TouchSoundPlay() {
  if (carrier_) carrier_->TouchSoundPlay();
}

void BaseSceneManager::MovingScene(const std::string& scenename) {
  TouchSoundPlay();
  GetEngine().LoadScene(scenename);
}

void BaseSceneManager::ContinuosSetting() {
  if (!datamanager) return;
  if (std::optional<std::string> target = ContinueTarget(datamanager->Prefs()))
    GetEngine().LoadScene(*target);
}

bool BaseSceneManager::BeginRestart() {
  // Runs ahead of the checks, so even a refused call leaves the buttons untouchable.
  for (engine::Button* button : buttons) button->SetInteractable(false);
  if (restarted_ || !datamanager) return false;
  // Set before the caller changes any data, so a second handler is turned away from here on.
  restarted_ = true;
  return true;
}

void BaseSceneManager::FinishRestart() {
  TouchSoundPlay();
  GetEngine().LoadScene(Scenename[0]);
}

void BaseSceneManager::ReStartSetting() {
  if (!BeginRestart()) return;
  // The game:: prefix is required: the member of the same name hides the free function inside this
  // class.
  game::ReStartSetting(*datamanager);
  FinishRestart();
}

void BaseSceneManager::SecondYearReStartOnClick() {
  if (!BeginRestart()) return;
  SecondYearReStart(*datamanager);
  FinishRestart();
}

void BaseSceneManager::ThirdYearRestartOnClick() {
  if (!BeginRestart()) return;
  ThirdYearRestart(*datamanager);
  FinishRestart();
}

void BaseSceneManager::ForgiveRestartOnClick() {
  if (!BeginRestart()) return;
  ForgiveRestart(*datamanager);
  FinishRestart();
}

void BaseSceneManager::BannerTestOnClick() {
  ++count;
  if (count > kTapsBeforeMaintenance) resetObjs[0].SetActive(true);
}

void BaseSceneManager::initilizeConfirmButtonClick() {
  const auto* config = GetEngine().Service<GameConfig>();
  if (!datamanager || !config) return;
  const std::string typed = resetcode->GetText();
  if (CodeMatches(typed, config->wipeCode)) {
    datamanager->WipeAllData();
    resetObjs[1].SetActive(false);
    resetObjs[2].SetActive(true);
  }
  if (CodeMatches(typed, config->rebuildCode)) {
    InitializeListSetting(*datamanager, GetEngine().Rng());
    // The fresh game is entered through the first start; the other ways in belong to the old one.
    state_ = TitleState::NoGame;
    SceneMoveButton[1].SetActive(false);
    SceneMoveButton[2].SetActive(false);
    savealarmobj->SetActive(false);
    forgiveButton->SetActive(false);
    SceneMoveButton[0].SetActive(true);
    CloseMaintenanceWindow();
  }
}

void BaseSceneManager::CloseResetWindow() {
  TouchSoundPlay();
  CloseMaintenanceWindow();
}

void BaseSceneManager::CloseMaintenanceWindow() {
  // Hidden first, so a syllable still being composed ends up in the text that is then cleared: an
  // accepted code left in the field would act again on one tap of confirm the next time.
  resetObjs[0].SetActive(false);
  resetcode->SetText("");
}

void BaseSceneManager::UserInitilizingProcessOnClick() {
  if (!datamanager) return;
  datamanager->WipeAllData();
  errorbuttons[0].GetNode().SetActive(false);
  errorbuttons[1].GetNode().SetActive(false);
  errorbuttons[2].GetNode().SetActive(true);
  errorNoticetext->SetText(*wipeDoneNotice);
}

void BaseSceneManager::CloseErrorPanel() {
  TouchSoundPlay();
  if (state_ == TitleState::SettingsLost && datamanager) {
    // The player chose a new game over the saved one: only now is it written.
    ReplaceUnusableGame(*datamanager, GetEngine().Rng());
    state_ = TitleState::Inconsistent;
    SceneMoveButton[0].SetActive(true);
  }
  SceneMoveButton[3].SetActive(false);
}

void BaseSceneManager::SaveAlarmSetActive(bool setvalue) { savealarmobj->SetActive(setvalue); }

void BaseSceneManager::AppQuit() { GetEngine().RequestQuit(); }

void BaseSceneManager::StartTutorial() { MovingScene(kTutorialScreen); }

void BaseSceneManager::ContinueOnClick() {
  TouchSoundPlay();
  ContinuosSetting();
}

void BaseSceneManager::ConfirmCodeOnClick() {
  TouchSoundPlay();
  initilizeConfirmButtonClick();
}

void BaseSceneManager::CloseSaveAlarm() {
  TouchSoundPlay();
  SaveAlarmSetActive(false);
}

}  // namespace game
