/*
 * Drives two separate flows of the class room, a student's talk and an event before class. In the
 * first, StudentTalkInitilize settles the day's flags and a delayed sequence opens the buttons; a
 * press spends the flag and builds a box, and TalkFinished applies the box's result. In the
 * second, MiniEventCheck may pick an event, its pop opens a panel, and one answer is applied
 * before the finish hands control back to the host. Setup must come first, as it supplies the
 * store, content and host that both flows use. Effects go straight into the store, and each
 * applied result is followed by a save.
 */
#include "game/classhours/screens/StudentTalkManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/classhours/ClassEffects.h"
#include "game/classhours/StressStatus.h"
#include "game/classhours/TalkRules.h"
#include "game/classhours/screens/TalkBoxPopSetting.h"
#include "game/core/StoredKeys.h"
#include "game/events/screens/MiniEventPanelManager.h"
#include "game/planning/SchoolDayHub.h"

namespace game {
namespace {

// A bubble over a head closes the way it popped up.
void Close(engine::Button& button, engine::Tween& tween) {
  // The button is blocked whether or not its node is active, but the closing tween runs just for
  // an active node, so bubbles that were not opened have nothing to play.
  button.SetInteractable(false);
  if (button.GetNode().ActiveSelf()) tween.Close();
}

}  // namespace

void StudentTalkManager::Setup(DataManager& store, const GameContent& content, ClassHourHost& host) {
  // Just the addresses are kept, so the three objects must outlive this component. Until then
  // store_ is null, and StudentTalkInitilize, TalkButtonOnClick and MiniEventCheck return at once.
  store_ = &store;
  content_ = &content;
  host_ = &host;
}

int StudentTalkManager::Weekday() const { return store_->Dayinfo.at(day::kDay); }

int StudentTalkManager::DDay() const { return keys::DDay.Get(store_->Prefs()); }

void StudentTalkManager::PlayPop() { popsound_->PlayOneShot(kPopClip); }

// ---- talks ----

void StudentTalkManager::StudentTalkInitilize() {
  if (store_ == nullptr) return;
  engine::Preferences& prefs = store_->Prefs();
  // The result is an optional, so a day that was not stored reaches the roll as empty instead of
  // passing for a weekday number.
  const std::optional<int> storedDay = keys::TalkDay.Find(prefs);
  std::array<int, kStudentCount> storedFlags{};
  for (int s = 0; s < kStudentCount; ++s)
    storedFlags[static_cast<size_t>(s)] = keys::TalkFlag.At(s).Get(prefs);
  const int weekday = Weekday();
  const TalkFlagsOfDay flags = StudentTalkFlags(storedDay, storedFlags, weekday, GetEngine().Rng());
  talkOpen = flags.talkOpen;
  loadDay = weekday;
  // Flags taken over from the store need no writing. After a roll the day and the flags are
  // written together, so that the stored day keeps describing the stored flags.
  if (flags.rolled) {
    keys::TalkDay.Set(prefs, weekday);
    for (int s = 0; s < kStudentCount; ++s) keys::TalkFlag.At(s).Set(prefs, talkOpen[static_cast<size_t>(s)]);
  }
  StartSequence(OpenTalkButtons());
}

engine::Sequence StudentTalkManager::OpenTalkButtons() {
  co_await engine::Wait(kButtonDelay);
  // The day may have started (or a talk been held) during the wait: then no button opens any more.
  if (dayStarted_ || talkBox_ != nullptr) co_return;
  const std::array<bool, kStudentCount> shown = TalkButtonsShown(talkOpen, Weekday());
  // No wait separates the bubbles: if students 1 and 3 are shown, both open in the same step and
  // the clip is started twice.
  for (size_t s = 0; s < shown.size(); ++s) {
    if (!shown[s]) continue;
    engine::Button& button = talkButtons[s];
    button.GetNode().SetActive(true);
    button.SetInteractable(true);
    talkTweens_[s].Open();
    PlayPop();
  }
}

void StudentTalkManager::HideTalkButtons() {
  for (size_t s = 0; s < talkButtons.size(); ++s) Close(talkButtons[s], talkTweens_[s]);
}

void StudentTalkManager::TalkButtonOnClick(int index) {
  if (store_ == nullptr || index < 0 || index >= kStudentCount || dayStarted_ || talkBox_ != nullptr) return;
  const size_t s = static_cast<size_t>(index);
  // The flag is the claim on this talk: it is set and stored before the box is built, so the talk
  // stays spent even if it is not finished or no talk can be picked below.
  if (talkOpen[s] != talkflag::kOffered) return;
  talkOpen[s] = talkflag::kHeld;
  keys::TalkFlag.At(index).Set(store_->Prefs(), talkflag::kHeld);
  HideTalkButtons();
  host_->TouchSoundPlay();

  const StudentTalkList& talks = content_->studentTalks.TalkAsset[s];
  const bool chronic = host_->StressStatus()[s] == kChronicStress;
  const std::optional<int> picked =
      PickStudentTalk(talks, chronic, DDay(), store_->Dayinfo.at(day::kQuarter), GetEngine().Rng());
  // The flag is already spent and the buttons are closing here, so the visit goes on without a box
  // and talkBox_ stays null.
  if (!picked) {
    engine::LogWarning("StudentTalkManager: no talk of today's kinds for student " + std::to_string(index));
    return;
  }
  engine::BuildLayout(*talkHost_, "classhours/talk_box");
  // The box is fetched as the last child of the host node, so nothing else may be added there
  // between the build and this line.
  TalkBoxPopSetting& box = *talkHost_->Children().back()->GetComponent<TalkBoxPopSetting>();
  talkBox_ = &box;
  // Both callbacks are wired before the talk starts, and they capture this manager, which must
  // therefore live as long as the box.
  box.touchSound = [this] { host_->TouchSoundPlay(); };
  box.EndButton->AddListener([this, index] { TalkFinished(index); });
  const StudentTalkItem& talk = talks.talklist[static_cast<size_t>(*picked)];
  box.TalkPopInitilizeSetting(talk, index);
  host_->ShowWeather(talk.weather);
}

void StudentTalkManager::TalkFinished(int student) {
  // A negative result means that no answer has been settled yet, so the box stays open. Clearing
  // talkBox_ below makes a second press return here.
  if (talkBox_ == nullptr || talkBox_->Result() < 0) return;
  TalkBoxPopSetting& box = *talkBox_;
  talkBox_ = nullptr;
  box.EndButton->RemoveAllListeners();
  box.EndButton->SetInteractable(false);
  host_->TouchSoundPlay();
  // The result is read from the box, so it is applied and saved before the box is destroyed.
  ApplyTalkResult(*store_, student, box.Result());
  store_->SaveStudentList();
  GetEngine().Destroy(box.GetNode());
}

void StudentTalkManager::CloseInActiveButtons() {
  // A talk box that is already open is left alone: its talk can still be finished and its result
  // still counts.
  dayStarted_ = true;
  HideTalkButtons();
}

// ---- the pre-class mini event ----

void StudentTalkManager::MiniEventCheck() {
  if (store_ == nullptr || checked_) return;
  checked_ = true;
  std::array<int, 6> dayinfo{};
  // Copies at most six entries; if the store held four, the last two would stay 0.
  for (size_t i = 0; i < dayinfo.size() && i < store_->Dayinfo.size(); ++i) dayinfo[i] = store_->Dayinfo[i];
  selecteditem =
      game::MiniEventCheck(content_->miniEvents, dayinfo, DDay(), host_->ClassOrder(), GetEngine().Rng());
  if (!selecteditem) {
    host_->ClassTypeFind();
    return;
  }
  // One pop serves every student: it is moved by copying the rect of the picked student's place
  // before it is shown.
  popHolder_->rect = popPlaces_[static_cast<size_t>(selecteditem->student)].rect;
  miniPop->GetNode().SetActive(true);
  miniPop->SetInteractable(true);
  popTween_->Open();
  PlayPop();
}

void StudentTalkManager::MiniPopOnClick() {
  if (popTouched_ || !selecteditem) return;
  popTouched_ = true;
  Close(*miniPop, *popTween_);
  host_->TouchSoundPlay();
  engine::Preferences& prefs = store_->Prefs();
  present_ = BirthdayPresent(keys::Birthday.Find(prefs));

  MiniEventPanelManager& panel = MiniEventPanelManager::Build(*panelHost_);
  panel_ = &panel;
  host_->ShowWeather(selecteditem->item.weather);
  const bool birthday = selecteditem->mode == MiniEventMode::birthday;
  // Index 0 accepts the event or gives the present; any other index refuses. The mode is captured
  // by value, so the choice does not depend on selecteditem later.
  panel.onAnswer = [this, birthday](int index) {
    if (birthday) {
      if (index == 0)
        BirthdayPresentOnClick();
      else
        BirthdayNoPresentOnClick();
    } else if (index == 0) {
      MiniEnvetGoAheadOnClick();
    } else {
      MiniEventCancelOnClick();
    }
  };
  panel.onFinish = [this] { FinishButtonOnClick(); };
  panel.InitilizePanles(selecteditem->item, selecteditem->mode, store_->Dayinfo.at(day::kYear), present_,
                        *store_, GetEngine().Rng());
}

// The four answer handlers share this claim, so whichever comes first shuts out the others.
bool StudentTalkManager::TakeAnswer() {
  if (answered_ || !selecteditem || panel_ == nullptr) return false;
  answered_ = true;
  host_->TouchSoundPlay();
  return true;
}

void StudentTalkManager::MiniEnvetGoAheadOnClick() {
  if (!TakeAnswer()) return;
  // The event takes the day: the finish then ends it without periods.
  host_->SetClassOrder(kMiniEventClassOrder);
  ApplyMiniEventAccept(*store_, selecteditem->item);
  store_->SaveStudentList();
}

void StudentTalkManager::MiniEventCancelOnClick() {
  if (!TakeAnswer()) return;
  // The penalty index is read from the panel, which therefore has to exist until its finish.
  ApplyMiniEventRefusal(*store_, selecteditem->item, panel_->penaltyindex);
  store_->SaveStudentList();
}

// The present is tested before the answer is claimed, so a call without one leaves the refusal
// open.
void StudentTalkManager::BirthdayPresentOnClick() {
  // Without a prepared present the panel offers no present button.
  if (!present_ || !TakeAnswer()) return;
  ApplyBirthdayPresent(*store_, selecteditem->item, *present_);
  store_->SaveStudentList();
}

void StudentTalkManager::BirthdayNoPresentOnClick() {
  if (!TakeAnswer()) return;
  ApplyBirthdayNoPresent(*store_, selecteditem->item);
  store_->SaveStudentList();
}

void StudentTalkManager::FinishButtonOnClick() {
  if (finished_ || !selecteditem) return;
  finished_ = true;
  host_->TouchSoundPlay();
  if (panel_) GetEngine().Destroy(panel_->GetNode());
  panel_ = nullptr;
  // Cleared before the host takes over, so late presses on the pop or the answers find no event
  // and return.
  selecteditem.reset();
  host_->ClassTypeFind();
}

void StudentTalkManager::Awake() { popHolder_->rect = popPlaces_[0].rect; }

}  // namespace game
