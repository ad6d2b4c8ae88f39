/*
 * Leads the life-guidance visit from opening to closing. Open clears the last visit and lets
 * PickupGuidance choose: a talk fills the note, the chat line and three answers, while no talk
 * leads to the praise and its milk. SelectMenuOnClick applies and saves the chosen answer, then
 * FinishLater swaps the answers for the OK group. selected_ and answered_ guard the answer step,
 * and the timed steps are sequences that both Open and PanelCloseOnClick stop.
 */
#include "game/events/screens/TeacherMiniEventManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Layout.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/CastPortraits.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/ScreenSession.h"
#include "game/events/LifeGuidance.h"
#include "game/events/screens/EventPanels.h"

namespace game {
namespace {

// The student looks worried while the head tells her story, and calmer once the teacher has answered.
constexpr std::array<const char*, kStudentCount> kWorried{
    "talk/daon_worried.svg", "talk/yeseul_worried.svg", "talk/chanran_worried.svg", "talk/tari_worried.svg"};
constexpr std::array<const char*, kStudentCount> kCalm{"talk/daon_calm.svg", "talk/yeseul_calm.svg",
                                                       "talk/chanran_calm.svg", "talk/tari_calm.svg"};

}  // namespace

// Keeps the places the layout gave, because Layout moves these nodes for the praise and has to
// find its way back.
void TeacherMiniEventManager::Awake() {
  talkCard_ = card_->rect;
  talkChat_ = chat_->rect;
  talkOk_ = okGroup_->rect;
  // The note takes the room from its own top to the chat line's top.
  noticeRoom_ = talkChat_.position.y - noticeBox_->rect.position.y;
}

void TeacherMiniEventManager::Open() {
  const ScreenSession session = ScreenSession::Find(GetEngine());
  if (session.store == nullptr || session.content == nullptr) {
    engine::LogError("the life-guidance panel found no game-data store or no content");
    return;
  }
  // A step still waiting from an earlier visit would otherwise close the menu or show the OK group
  // in the middle of this one.
  StopAllSequences();
  selected_.reset();
  answered_ = false;
  GetNode().SetActive(true);
  PickupSelectedChatitem(*session.store, session.content->lifeGuidance);
}

void TeacherMiniEventManager::PickupSelectedChatitem(DataManager& store, const LifeGuidanceList& list) {
  const std::optional<int> pick = PickupGuidance(list, store, GetEngine().Rng());
  // selected_ stays empty on this path, so SelectMenuOnClick ignores presses during the praise.
  if (!pick) {
    PerfectPanelSettings(store, list);
    return;
  }
  const std::string player = keys::Player.Get(store.Prefs());
  // A copy of its own: the shared list keeps its unreplaced lines, and the talk is still there
  // when the answer comes.
  selected_ = WithPlayerName(list.teacherminiasset[static_cast<size_t>(*pick)], player);
  const GuidanceTalkItem& item = *selected_;
  // The situation and all three answers are read by position below, so four reactions must exist.
  if (item.teacherReactions.size() < guidance::kReactionCount) {
    engine::LogError(engine::Format("life guidance \"{0}\" has fewer than four reactions", item.message));
    return;
  }
  Layout(false);
  notice_->SetText(item.teacherReactions[0].TeacherSay);
  // TalkImageIndex can index the pictures unchecked, because PickupGuidance returns only talks
  // about an existing student.
  ChatLine(kWorried[static_cast<size_t>(item.TalkImageIndex)], engine::CodePointSubstring(item.message, 0, 2),
           item.teacherReactions[0].StudentTalk);
  okGroup_->SetActive(false);
  answerGroup_->SetActive(true);
  for (size_t i = 0; i < menuButtons_.size(); ++i) {
    engine::Button& button = menuButtons_[i];
    button.GetNode().SetActive(true);
    button.SetInteractable(true);
    button.GetNode().Find("Text")->GetComponent<engine::Text>()->SetText(
        item.teacherReactions[i + 1].TeacherSay);
  }
  menu_->Snap(false);
  StartSequence(OpenMenuLater());
}

// Only the opening of the menu waits; the answers are already filled in. Closing the panel during
// the wait drops both the sound and the menu.
engine::Sequence TeacherMiniEventManager::OpenMenuLater() {
  co_await engine::Wait(kMenuDelay);
  flipsound_->Play();
  menu_->Open();
}

void TeacherMiniEventManager::SelectMenuOnClick(int index) {
  // Answers count from 1, in step with the reactions, where 0 is the situation.
  if (!selected_ || answered_ || index < 1 || index > kAnswerCount) return;
  DataStoreObject* carrier = DataStoreObject::Find(GetEngine());
  if (carrier == nullptr) return;
  // Set only after the store's carrier was found, so a press that could not be applied does not
  // use up the answer.
  answered_ = true;
  risesound_->Play();
  for (size_t i = 0; i < menuButtons_.size(); ++i) {
    menuButtons_[i].SetInteractable(false);
    // Button i stands for answer i + 1: answer 2 keeps menuButtons_[1] and hides the others.
    menuButtons_[i].GetNode().SetActive(static_cast<int>(i) + 1 == index);
  }
  const GuidanceTalkItem& item = *selected_;
  ChatLine(kCalm[static_cast<size_t>(item.TalkImageIndex)], engine::CodePointSubstring(item.message, 0, 2),
           item.teacherReactions[static_cast<size_t>(index)].StudentTalk);
  DataManager& store = *carrier->Store();
  ApplyGuidanceAnswer(store, item, index);
  result_->SetText(GuidanceAnswerText(item, index));
  // Has to follow ApplyGuidanceAnswer to include its changes. It also comes before the timed
  // ending, so closing the panel early loses nothing.
  store.SaveStudentList();
  StartSequence(FinishLater());
}

// The chosen answer stays readable for kAnswerShown, then the menu closes; kOkDelay passes before
// its group is switched off and the OK group takes over.
engine::Sequence TeacherMiniEventManager::FinishLater() {
  co_await engine::Wait(kAnswerShown);
  menu_->Close();
  co_await engine::Wait(kOkDelay);
  answerGroup_->SetActive(false);
  okGroup_->SetActive(true);
  congsound_->Play();
}

void TeacherMiniEventManager::PerfectPanelSettings(DataManager& store, const LifeGuidanceList& list) {
  congsound_->Play();
  Layout(true);
  answerGroup_->SetActive(false);
  std::string line;
  // The praise is read at its fixed position after the talks. If it is missing, the line stays
  // empty but the milk is still given.
  if (guidance::kPraise < static_cast<int>(list.teacherminiasset.size()) &&
      !list.teacherminiasset[guidance::kPraise].teacherReactions.empty()) {
    line = ReplaceTeacherName(list.teacherminiasset[guidance::kPraise].teacherReactions[0].TeacherSay,
                              keys::Player.Get(store.Prefs()));
  } else {
    engine::LogError("the life guidance has no praise");
  }
  ChatLine(cast::kStudentAffairsPortrait, guidance::kHeadName, line);
  okGroup_->SetActive(true);
  // Drawn once and passed on, so the text and the gift name the same count.
  const int milk = DrawPraiseMilk(GetEngine().Rng());
  result_->SetText(PraiseText(milk));
  GivePraiseMilk(store, milk);
  store.SaveStudentList();
}

void TeacherMiniEventManager::Layout(bool praise) {
  noticeBox_->SetActive(!praise);
  // Starts from the saved places each time; otherwise every further praise would shrink the card
  // again.
  card_->rect = talkCard_;
  chat_->rect = talkChat_;
  okGroup_->rect = talkOk_;
  if (!praise) return;
  // The praise has no note, so its room is taken out: with the note at y 100 and the chat at y
  // 260, the card gets 160 shorter and the chat and OK group move up by 160.
  card_->rect.size.y -= noticeRoom_;
  chat_->rect.position.y -= noticeRoom_;
  okGroup_->rect.position.y -= noticeRoom_;
}

void TeacherMiniEventManager::ChatLine(const char* portrait, std::string_view name,
                                       std::string_view message) {
  portrait_->sprite = portrait;
  name_->SetText(name);
  message_->SetText(message);
}

void TeacherMiniEventManager::PanelCloseOnClick() {
  TouchSoundPlay();
  // Stopped before hiding, so no waiting step plays its sound or changes widgets after the close.
  // onClose comes last, when the panel is already hidden.
  StopAllSequences();
  GetNode().SetActive(false);
  if (onClose) onClose();
}

void TeacherMiniEventManager::TouchSoundPlay() {
  // The sound belongs to the carrier object; without one the press is silent.
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

TeacherMiniEventManager& TeacherMiniEventManager::Build(engine::Node& parent) {
  RegisterEventPanels(parent.GetEngine());
  return *engine::BuildPanel(parent, "events/life_guidance").GetComponent<TeacherMiniEventManager>();
}

}  // namespace game
