#include "game/core/screens/BaseSceneManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/core/GameConfig.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/ScreenSession.h"

namespace game {
namespace {

constexpr const char* kWipeDoneNotice =
    "초기화가 진행되었습니다.\n\n<color=blue>[앱 종료]</color> 버튼을 누른 후\n\n어플리케이션을 꾹 눌러\n"
    "<color=red>[어플리케이션 정보 - 저장공간 - 데이터삭제]</color>\n로 초기화를 한 번 더 진행하신 후 "
    "재접속해주세요.";

// The data-wipe panel's text when a saved game is on disk but this device's settings were lost.
constexpr const char* kSettingsLostNotice =
    "설정 파일이 손상되어\n저장된 게임을 이어서 할 수 없어요.\n저장된 게임 파일은 그대로 두었어요.\n\n"
    "[새 게임으로]는 그 위에 새 게임을 저장하고,\n[데이터 초기화]는 모든 데이터를 지워요.\n\n"
    "<color=red>두 가지 모두 되돌릴 수 없어요.</color>";

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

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
  SetShown(SceneMoveButton[0], state_ == TitleState::NoGame || state_ == TitleState::Inconsistent);
  SetShown(SceneMoveButton[1], state_ == TitleState::RunFinished);
  SetShown(SceneMoveButton[2], state_ == TitleState::InProgress);
  SetShown(SceneMoveButton[3], state_ == TitleState::Inconsistent || state_ == TitleState::SettingsLost);
  SetShown(savealarmobj, state_ == TitleState::RunFinished);
  if (state_ == TitleState::SettingsLost && errorNoticetext) errorNoticetext->SetText(kSettingsLostNotice);
  const int run = RunNumber(datamanager->Prefs());
  if (continueHint) continueHint->SetText(engine::Format("{0}기 제자들이 교실에서 기다리고 있어요", run));
  if (restartHint) restartHint->SetText(engine::Format("{0}기 제자들과 시작할 학년을 골라 주세요", run + 1));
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
  if (!offer || !forgiveText) co_return;
  forgiveText->SetText(*offer);
  SetShown(forgiveButton, true);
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
  for (engine::Button* button : buttons) button->SetInteractable(false);
  if (restarted_ || !datamanager) return false;
  restarted_ = true;
  return true;
}

void BaseSceneManager::FinishRestart() {
  TouchSoundPlay();
  GetEngine().LoadScene(Scenename[0]);
}

void BaseSceneManager::ReStartSetting() {
  if (!BeginRestart()) return;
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
  if (count > kTapsBeforeMaintenance) SetShown(resetObjs[0], true);
}

void BaseSceneManager::initilizeConfirmButtonClick() {
  const auto* config = GetEngine().Service<GameConfig>();
  if (!datamanager || !config || !resetcode) return;
  const std::string typed = resetcode->GetText();
  if (CodeMatches(typed, config->wipeCode)) {
    datamanager->WipeAllData();
    SetShown(resetObjs[1], false);
    SetShown(resetObjs[2], true);
  }
  if (CodeMatches(typed, config->rebuildCode)) {
    InitializeListSetting(*datamanager, GetEngine().Rng());
    // The fresh game is entered through the first start; the other ways in belong to the old one.
    state_ = TitleState::NoGame;
    SetShown(SceneMoveButton[1], false);
    SetShown(SceneMoveButton[2], false);
    SetShown(savealarmobj, false);
    SetShown(forgiveButton, false);
    SetShown(SceneMoveButton[0], true);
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
  SetShown(resetObjs[0], false);
  if (resetcode) resetcode->SetText("");
}

void BaseSceneManager::UserInitilizingProcessOnClick() {
  if (!datamanager) return;
  datamanager->WipeAllData();
  if (errorbuttons[0]) SetShown(&errorbuttons[0]->GetNode(), false);
  if (errorbuttons[1]) SetShown(&errorbuttons[1]->GetNode(), false);
  if (errorbuttons[2]) SetShown(&errorbuttons[2]->GetNode(), true);
  if (errorNoticetext) errorNoticetext->SetText(kWipeDoneNotice);
}

void BaseSceneManager::CloseErrorPanel() {
  TouchSoundPlay();
  if (state_ == TitleState::SettingsLost && datamanager) {
    // The player chose a new game over the saved one: only now is it written.
    ReplaceUnusableGame(*datamanager, GetEngine().Rng());
    state_ = TitleState::Inconsistent;
    SetShown(SceneMoveButton[0], true);
  }
  SetShown(SceneMoveButton[3], false);
}

void BaseSceneManager::SaveAlarmSetActive(bool setvalue) { SetShown(savealarmobj, setvalue); }

void BaseSceneManager::AppQuit() { GetEngine().RequestQuit(); }

}  // namespace game
