/*
 * Carries out what the start, back and speed buttons ask for, while a ClassStartState decides
 * whether a press counts. StartButtonReady sets the look before class and OpeningFinished tells
 * the state that the opening is over. An accepted start swaps the start and back buttons for the
 * sign and the speed button, applies the speed and hands on to the talk manager. The chosen speed
 * goes to the preferences and is read back at the next start.
 */
#include "game/classhours/screens/ClassStartVelocityQuiz.h"

#include <optional>

#include "engine/scene/Engine.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/content/GameContent.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/ScreenSession.h"
#include "game/quests/screens/StudentQuestmanager.h"

namespace game {
namespace {

void Show(engine::Button& button, bool shown) { button.GetNode().SetActive(shown); }

}  // namespace

void ClassStartVelocityQuiz::Start() {
  startButton->AddListener([this] { StartOnClick(); });
  backButton->AddListener([this] { BackOnClick(); });
  speedButton->AddListener([this] { FasterOnClick(); });
  if (const auto* content = GetEngine().Service<GameContent>())
    alarmpop->SetText(content->studentTalks.StartRefusalNotice);
}

void ClassStartVelocityQuiz::OnDisable() {
  // Clears whole listener lists, including handlers that other code added to these buttons.
  for (engine::Button* button : {startButton.get(), backButton.get(), speedButton.get()})
    button->RemoveAllListeners();
}

engine::Preferences* ClassStartVelocityQuiz::Prefs() const {
  DataManager* store = ScreenSession::Find(GetEngine()).store;
  return store != nullptr ? &store->Prefs() : nullptr;
}

void ClassStartVelocityQuiz::StartButtonReady(int order) {
  classOrder = order;
  Show(*startButton, true);
  StartText->SetText(StartButtonText(classOrder));
  Show(*speedButton, false);
  classInProgress->SetActive(false);
}

void ClassStartVelocityQuiz::OpeningFinished() { state_.OpeningFinished(); }

void ClassStartVelocityQuiz::StartOnClick() {
  if (!state_.StartPressActs()) return;
  // Panel and touch sound come before the verdict, so a refused start has them too.
  inspectorPanel->SetActive(true);
  classmanager->TouchSoundPlay();
  const bool rewardDone = studentQuest->QuestRewardIsdone;
  // Stays empty without a store; the state is handed the empty value and settles the speed index
  // itself.
  std::optional<int> storedSpeed;
  if (engine::Preferences* prefs = Prefs()) storedSpeed = keys::SettingSP.Find(*prefs);
  const StartOutcome outcome = state_.StartOnClick(rewardDone, storedSpeed);
  if (outcome == StartOutcome::Refused) {
    alarmpop->QuestFinishNoticeAlarm();
    return;
  }
  if (outcome != StartOutcome::Started) return;
  Show(*startButton, false);
  Show(*backButton, false);
  classInProgress->SetActive(true);
  // The speed has to be in place before MiniEventCheck below, which may begin the first period at
  // once.
  SpeedSetting(state_.speedindex());
  Show(*speedButton, true);
  studentQuest->QuestRequestButtonInactive();
  talkmanager->CloseInActiveButtons();
  // The pre-class check: a mini event's pop, or at once the first period (ClassTypeFind).
  talkmanager->MiniEventCheck();
}

void ClassStartVelocityQuiz::BackOnClick() {
  // Once a screen change has been requested, moving_ stays set, so a second press cannot request
  // another.
  if (!state_.BackPressActs() || moving_) return;
  classmanager->TouchSoundPlay();
  MoveTimeTableScene();
}

void ClassStartVelocityQuiz::FasterOnClick() {
  const std::optional<int> next = state_.FasterOnClick();
  // No next speed means the press changes nothing and stores nothing.
  if (!next) return;
  SpeedSetting(*next);
  if (engine::Preferences* prefs = Prefs()) keys::SettingSP.Set(*prefs, *next);
}

void ClassStartVelocityQuiz::SpeedSetting(int index) {
  // The game:: prefix is needed: inside the class the plain name finds this member, which hides
  // the free function.
  const ClassSpeed speed = game::SpeedSetting(index);
  classmanager->SetTimeFastFactor(speed.TimeFastFactor);
  classmanager->SetAniSpeedFactor(speed.AniSpeedFactor);
  SpeedText->SetText(speed.speedText);
}

void ClassStartVelocityQuiz::LoadSceneName(const std::string& name) {
  moving_ = true;
  GetEngine().LoadScene(name);
}

void ClassStartVelocityQuiz::MoveTimeTableScene() { LoadSceneName(classflow::kTimeTableScreen); }

void ClassStartVelocityQuiz::MoveMainScene() {
  // Sets the flag itself, because this load goes by index and bypasses LoadSceneName.
  moving_ = true;
  GetEngine().LoadScene(0);
}

}  // namespace game
