/*
 * Runs the day's offers on the timetable screen by copying store and preference values into
 * members, handing them to rule functions and drawing what those return. ReadyForEnterRoom is the
 * central pass: it picks the room and the offer, then redraws the countdown, the notice and the
 * teacher, and it runs again after edits. The day-advance calls belong before it, because they
 * change the countdown, the pending event keys and newday, which that pass reads. The button
 * handlers then act on what the last pass left in the members.
 */
#include "game/planning/screens/EnterRoomManager.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/Calendar.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/CastPortraits.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/ScreenSession.h"
#include "game/endings/screens/NewsIconManager.h"
#include "game/events/screens/TeacherAdvertisement.h"
#include "game/events/screens/TeacherMiniEventManager.h"

namespace game {
namespace {

// The colleague's snack offer has an icon of its own (her portrait's head holding up a candy); the head of
// student affairs' icon is his portrait.
constexpr const char* kLifeGuidancePortrait = cast::kStudentAffairsPortrait;
constexpr const char* kRewardedAdPortrait = "hub/teacher_snack.svg";

}  // namespace

EnterRoomManager& EnterRoomManager::Build(engine::Node& root) {
  // The layout comes first because it puts the manager on the root; the dereference at the end
  // relies on finding it there.
  engine::BuildLayout(root, "planning/hub");
  MakeNewsIconManager(root, kNewsCard);
  // The life guidance is held over the timetable; closing it leaves the hub as it was.
  TeacherMiniEventManager::Build(root);
  TeacherAdvertisement::Build(root);
  return *root.GetComponent<EnterRoomManager>();
}

void EnterRoomManager::Register(engine::Engine& engine) {
  RegisterController<EnterRoomManager>(engine, "EnterRoomManager");
}

void EnterRoomManager::Awake() { noticeBlink->GetNode().SetTag(kNoticeBlink); }

void EnterRoomManager::Start() {
  // The timetable screen may build its editor after the hub; the blocking panel must still cover it and
  // the notice card must lie over everything.
  blockPanel->SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
  // Both calls ask for the last place, so the later one ends in front: with ten children each asks
  // for index 9, and the card's move pushes the blocking panel back to 8.
  newsCard->GetNode().SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
}

DataManager* EnterRoomManager::Store() {
  DataManager* store = ScreenSession::Find(GetEngine()).store;
  if (!store) engine::LogError("the school-day hub found no game-data store");
  return store;
}

// Setting updateDay keeps ReadyForEnterRoom from reading these values again, so the repeated
// passes of one visit work on the same date, countdown and class order.
void EnterRoomManager::RefreshDate() {
  DataManager* store = Store();
  if (!store) return;
  date = HubDateFromDayinfo(store->Dayinfo);
  DDay = keys::DDay.Get(store->Prefs());
  classorder = keys::ClassOrder.Get(store->Prefs());
  updateDay = true;
  DayText->SetText(calendar::DateLine(store->Dayinfo));
}

void EnterRoomManager::CheckDDayFlag() {
  RefreshDate();
  DataManager* store = Store();
  if (!store) return;
  // RefreshDate has just re-read the saved countdown, so each call applies NextDDay to it once
  // more. Call this once per day advance, after the store's date has moved.
  DDay = NextDDay(DDay, store->nowday, date.day);
  keys::DDay.Set(store->Prefs(), DDay);
  ShowDDay();
}

void EnterRoomManager::CheckStudyGuideDay(int calculateDay) {
  DataManager* store = Store();
  if (!store) return;
  // An event day leaves its own number under its key, and that survives until the notice rule
  // drops it. Other days set newday, which RefreshTeacher passes to the teacher rule.
  if (const std::optional<std::string_view> key = EventDayKey(calculateDay)) {
    store->Prefs().SetInt(*key, calculateDay);
  } else {
    newday = true;
  }
}

void EnterRoomManager::ReadyForEnterRoom() {
  if (!updateDay) RefreshDate();
  DataManager* store = Store();
  if (!store) return;
  // With no quest slot the rules get a default quest, so slot 0 is not read from an empty list.
  const QuestSaveData slot0 = store->CurrentQuestList.empty() ? QuestSaveData{} : store->CurrentQuestList[0];
  NowEnterRoom = ChooseRoom(date, slot0);
  offer = OfferRoom(NowEnterRoom, store->CurrentTimeTable, classorder, slot0.QuestIndex);
  ShowOffer();
  ShowDDay();
  RefreshNotice();
  RefreshTeacher();
}

// Redraws the last offer without deciding it anew, so opening or closing the editor changes the
// button and not the chosen room.
void EnterRoomManager::SetEditing(bool editing) {
  editing_ = editing;
  ShowOffer();
}

void EnterRoomManager::ShowOffer() {
  roomButton->GetNode().SetActive(offer.hasButton && !editing_);
  roomLabel->SetText(offer.buttonName);
  blockPanel->SetActive(offer.Blocked());
  // A notice number outside the message table, such as -1, gives an empty status text instead of a
  // read past the table.
  const bool known = offer.notice >= 0 && offer.notice < static_cast<int>(hub::AlarmMessage.size());
  StatusText->SetText(known ? hub::AlarmMessage[offer.notice] : std::string_view{});
}

void EnterRoomManager::ShowDDay() {
  const std::optional<std::string> text = game::DDayText(DDay);
  DDayText->GetNode().SetActive(text.has_value());
  DDayText->SetText(text.value_or(""));
}

void EnterRoomManager::RefreshNotice() {
  DataManager* store = Store();
  if (!store) return;
  engine::Preferences& prefs = store->Prefs();
  const PendingNotices pending{.studyGuide = keys::StudyGuide.Has(prefs),
                               .dreamCheck = keys::DreamCheck.Has(prefs),
                               .award = keys::Award.Has(prefs)};
  const NoticeDecision decision = DecideNotice(pending, date.day);
  if (decision.deleteKey) prefs.DeleteKey(decision.key);
  // The index is -1 while no notice shows, and StudyGuideOnClick tests for that before it fills
  // the card.
  noticeIndex_ = decision.show ? decision.index : -1;
  noticeButton->SetActive(decision.show);
  SetBlinking(*noticeBlink, decision.show, noticeBlinkRun_);
}

void EnterRoomManager::RefreshTeacher() {
  DataManager* store = Store();
  if (!store) return;
  engine::Preferences& prefs = store->Prefs();
  const TeacherDecision decision = DecideVisitingTeacher(newday, date, keys::TeacherMinis.Has(prefs));
  if (decision.deleteKey) keys::TeacherMinis.Delete(prefs);
  teacher = decision.teacher;
  const bool shown = teacher != VisitingTeacher::None;
  // The stored mark outlasts this visit and is an input of the next decision; pressing the icon or
  // the rule itself removes it.
  if (shown) keys::TeacherMinis.Set(prefs, 1);
  teacherPortrait->sprite =
      teacher == VisitingTeacher::RewardedAd ? kRewardedAdPortrait : kLifeGuidancePortrait;
  teacherIcon->SetActive(shown);
  SetBlinking(*teacherBlink, shown, teacherBlinkRun_);
}

void EnterRoomManager::ClassRoomButtonOnClickCheckValid() {
  if (!offer.hasButton) return;
  if (NowEnterRoom != EnterRoom::Class) {
    GetEngine().LoadScene(offer.screen);
    return;
  }
  // Only the class room depends on the plan, so the other rooms have already loaded their screen
  // above.
  if (planCheck && !planCheck()) {
    // The check has cleared the plan; the offer follows the emptied plan.
    ReadyForEnterRoom();
    return;
  }
  GetEngine().LoadScene(kClassRoomScreen);
}

void EnterRoomManager::StudyGuideOnClick() {
  if (noticeIndex_ < 0) return;
  newsCard->Settings(noticeIndex_);
}

void EnterRoomManager::TeacherMiniIconOnClick() {
  DataStoreObject* carrier = DataStoreObject::Find(GetEngine());
  if (!carrier) {
    engine::LogError("the school-day hub found no game-data store");
    return;
  }
  // The visit is used up by the press itself: the mark, the icon and the glow go before either
  // panel opens.
  keys::TeacherMinis.Delete(carrier->Store()->Prefs());
  teacherIcon->SetActive(false);
  SetBlinking(*teacherBlink, false, teacherBlinkRun_);
  teacher = VisitingTeacher::None;
  if (TeacherPressOpensRewardedAd(date)) {
    // The colleague's snack offer, over the timetable and whatever the screen built after the hub.
    engine::Node& panel = snackOffer->GetNode();
    panel.SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
    snackOffer->Open();
    return;
  }
  carrier->TouchSoundPlay();
  // The head of student affairs' life guidance, over the timetable and whatever the screen built after
  // the hub.
  engine::Node& panel = guidancePanel->GetNode();
  panel.SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
  guidancePanel->Open();
}

void EnterRoomManager::SetBlinking(engine::Image& image, bool blinking, engine::SequenceHandle& handle) {
  if (!blinking) {
    StopSequence(handle);
    handle = {};
    return;
  }
  // ReadyForEnterRoom can run many times in a visit; without this test a second sequence would
  // drive the same alpha and the first handle would be lost.
  if (handle.Running()) return;
  image.SetAlpha(0.1f);
  handle = StartSequence(Blink(image));
}

engine::Sequence EnterRoomManager::Blink(engine::Image& image) {
  // The alpha climbs in small steps until it passes 0.9, then falls until it passes below 0.1, and again.
  float step = kBlinkStep;
  while (true) {
    co_await engine::Wait(kBlinkPeriod);
    const float alpha = image.Alpha() + step;
    image.SetAlpha(alpha);
    // The step turns only after a limit is passed. From 0.1 in steps of 0.05 every 0.02 seconds,
    // the climb takes about 17 steps, roughly a third of a second.
    if (alpha > 0.9f) step = -kBlinkStep;
    if (alpha < 0.1f) step = kBlinkStep;
  }
}

}  // namespace game
