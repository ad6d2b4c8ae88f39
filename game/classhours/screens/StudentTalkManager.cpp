#include "game/classhours/screens/StudentTalkManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/classhours/ClassEffects.h"
#include "game/classhours/StressStatus.h"
#include "game/classhours/TalkRules.h"
#include "game/classhours/screens/ClassRoomLayout.h"
#include "game/classhours/screens/TalkBoxPopSetting.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/HouseStyle.h"
#include "game/events/screens/MiniEventPanelManager.h"
#include "game/planning/SchoolDayHub.h"

namespace game {
namespace {

using engine::Node;

constexpr const char* kTalkButtonPicture = "classroom/talk/talk_button.svg";
constexpr const char* kMiniPopPicture = "classroom/talk/minievent_pop.svg";
// The preference of the present prepared for a birthday (the present shop writes it).

// A bubble over a head: it pops up from nothing when it opens.
engine::Tween& PopTween(Node& node) {
  engine::Tween& tween = node.AddComponent<engine::Tween>();
  tween.duration = 0.25f;
  return tween;
}

void Close(engine::Button* button, engine::Tween* tween) {
  if (button == nullptr) return;
  button->SetInteractable(false);
  if (!button->GetNode().ActiveSelf()) return;
  if (tween)
    tween->Close();
  else
    button->GetNode().SetActive(false);
}

}  // namespace

void StudentTalkManager::Setup(DataManager& store, const GameContent& content, ClassHourHost& host) {
  store_ = &store;
  content_ = &content;
  host_ = &host;
}

int StudentTalkManager::Weekday() const { return store_->Dayinfo.at(day::kDay); }

int StudentTalkManager::DDay() const { return keys::DDay.Get(store_->Prefs()); }

void StudentTalkManager::PlayPop() {
  if (popsound_) popsound_->PlayOneShot(kPopClip);
}

// ---- talks ----

void StudentTalkManager::StudentTalkInitilize() {
  if (store_ == nullptr) return;
  engine::Preferences& prefs = store_->Prefs();
  const std::optional<int> storedDay = keys::TalkDay.Find(prefs);
  std::array<int, kStudentCount> storedFlags{};
  for (int s = 0; s < kStudentCount; ++s)
    storedFlags[static_cast<size_t>(s)] = keys::TalkFlag.At(s).Get(prefs);
  const int weekday = Weekday();
  const TalkFlagsOfDay flags = StudentTalkFlags(storedDay, storedFlags, weekday, GetEngine().Rng());
  talkOpen = flags.talkOpen;
  loadDay = weekday;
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
  for (size_t s = 0; s < shown.size(); ++s) {
    engine::Button* button = talkButtons[s];
    if (!shown[s] || button == nullptr) continue;
    button->GetNode().SetActive(true);
    button->SetInteractable(true);
    if (talkTweens_[s]) talkTweens_[s]->Open();
    PlayPop();
  }
}

void StudentTalkManager::HideTalkButtons() {
  for (size_t s = 0; s < talkButtons.size(); ++s) Close(talkButtons[s], talkTweens_[s]);
}

void StudentTalkManager::TalkButtonOnClick(int index) {
  if (store_ == nullptr || index < 0 || index >= kStudentCount || dayStarted_ || talkBox_ != nullptr) return;
  const size_t s = static_cast<size_t>(index);
  if (talkOpen[s] != talkflag::kOffered) return;
  talkOpen[s] = talkflag::kHeld;
  keys::TalkFlag.At(index).Set(store_->Prefs(), talkflag::kHeld);
  HideTalkButtons();
  host_->TouchSoundPlay();

  const StudentTalkList& talks = content_->studentTalks.TalkAsset[s];
  const bool chronic = host_->StressStatus()[s] == kChronicStress;
  const std::optional<int> picked =
      PickStudentTalk(talks, chronic, DDay(), store_->Dayinfo.at(day::kQuarter), GetEngine().Rng());
  if (!picked) {
    engine::LogWarning("StudentTalkManager: no talk of today's kinds for student " + std::to_string(index));
    return;
  }
  TalkBoxPopSetting& box = TalkBoxPopSetting::Build(*talkHost_);
  talkBox_ = &box;
  box.touchSound = [this] { host_->TouchSoundPlay(); };
  box.EndButton->AddListener([this, index] { TalkFinished(index); });
  const StudentTalkItem& talk = talks.talklist[static_cast<size_t>(*picked)];
  box.TalkPopInitilizeSetting(talk, index);
  host_->ShowWeather(talk.weather);
}

void StudentTalkManager::TalkFinished(int student) {
  if (talkBox_ == nullptr || talkBox_->Result() < 0) return;
  TalkBoxPopSetting& box = *talkBox_;
  talkBox_ = nullptr;
  box.EndButton->RemoveAllListeners();
  box.EndButton->SetInteractable(false);
  host_->TouchSoundPlay();
  ApplyTalkResult(*store_, student, box.Result());
  store_->SaveStudentList();
  GetEngine().Destroy(box.GetNode());
}

void StudentTalkManager::CloseInActiveButtons() {
  dayStarted_ = true;
  HideTalkButtons();
}

// ---- the pre-class mini event ----

void StudentTalkManager::MiniEventCheck() {
  if (store_ == nullptr || checked_) return;
  checked_ = true;
  std::array<int, 6> dayinfo{};
  for (size_t i = 0; i < dayinfo.size() && i < store_->Dayinfo.size(); ++i) dayinfo[i] = store_->Dayinfo[i];
  selecteditem =
      game::MiniEventCheck(content_->miniEvents, dayinfo, DDay(), host_->ClassOrder(), GetEngine().Rng());
  if (!selecteditem) {
    host_->ClassTypeFind();
    return;
  }
  if (miniPop == nullptr) return;
  miniPop->GetNode().Parent()->rect = classroom::MiniEventPopRect(selecteditem->student);
  miniPop->GetNode().SetActive(true);
  miniPop->SetInteractable(true);
  if (popTween_) popTween_->Open();
  PlayPop();
}

void StudentTalkManager::MiniPopOnClick() {
  if (popTouched_ || !selecteditem || panelHost_ == nullptr) return;
  popTouched_ = true;
  Close(miniPop, popTween_);
  host_->TouchSoundPlay();
  engine::Preferences& prefs = store_->Prefs();
  present_ = BirthdayPresent(keys::Birthday.Find(prefs));

  MiniEventPanelManager& panel = MiniEventPanelManager::Build(*panelHost_);
  panel_ = &panel;
  host_->ShowWeather(selecteditem->item.weather);
  const bool birthday = selecteditem->mode == MiniEventMode::birthday;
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
  ApplyMiniEventRefusal(*store_, selecteditem->item, panel_->penaltyindex);
  store_->SaveStudentList();
}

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
  selecteditem.reset();
  host_->ClassTypeFind();
}

// ---- building ----

StudentTalkManager& StudentTalkManager::Build(Node& parent) {
  Node& root = house::Group(parent, "StudentTalkManager");
  StudentTalkManager& manager = root.AddComponent<StudentTalkManager>();
  for (int s = 0; s < kStudentCount; ++s) {
    Node& button =
        engine::MakeButton(root, "TalkButtonOnClick:" + std::to_string(s), classroom::TalkButtonRect(s), "",
                           [&manager, s] { manager.TalkButtonOnClick(s); });
    engine::Image& picture = *button.GetComponent<engine::Image>();
    picture.sprite = kTalkButtonPicture;
    picture.color = engine::Color::kWhite;
    manager.talkTweens_[static_cast<size_t>(s)] = &PopTween(button);
    button.SetActive(false);
    manager.talkButtons[static_cast<size_t>(s)] = button.GetComponent<engine::Button>();
  }
  // The pop stands in a holder placed over the event's student, so its tween always works at rest.
  Node& holder = root.AddChild("MiniPop");
  holder.rect = classroom::MiniEventPopRect(0);
  Node& pop = engine::MakeButton(holder, "MiniPopOnClick", engine::RectTransform::Fill(), "",
                                 [&manager] { manager.MiniPopOnClick(); });
  engine::Image& popPicture = *pop.GetComponent<engine::Image>();
  popPicture.sprite = kMiniPopPicture;
  popPicture.color = engine::Color::kWhite;
  manager.popTween_ = &PopTween(pop);
  pop.SetActive(false);
  manager.miniPop = pop.GetComponent<engine::Button>();

  manager.talkHost_ = &house::Group(root, "TalkBoxHost");
  manager.panelHost_ = &house::Group(root, "MiniEventPanelHost");
  manager.popsound_ = &root.AddChild("popsound").AddComponent<engine::AudioSource>(kPopClip);
  return manager;
}

}  // namespace game
