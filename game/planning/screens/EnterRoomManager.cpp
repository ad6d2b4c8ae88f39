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
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/Calendar.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/CastPortraits.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"
#include "game/endings/screens/NewsIconManager.h"
#include "game/events/screens/TeacherAdvertisement.h"
#include "game/events/screens/TeacherMiniEventManager.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

// The countdown's gold on the green band.
constexpr Color kDDayColor{255, 214, 102};
// The shade over the timetable while the day is blocked: the hub's own, a little greener and darker than
// a pop-up's backdrop.
constexpr Color kBlockShade{30, 40, 36, 170};
// The hub's texts set with single line spacing.
constexpr house::TextLook kPlainLeft{.align = engine::HorizontalAlignment::Left, .lineSpacing = 1};

// The colleague's snack offer has an icon of its own (her portrait's head holding up a candy); the head of
// student affairs' icon is his portrait.
constexpr const char* kLifeGuidancePortrait = cast::kStudentAffairsPortrait;
constexpr const char* kRewardedAdPortrait = "hub/teacher_snack.svg";

// An icon button of the header: a blinking glow behind a picture, hidden until the hub shows it.
Node& HeaderIcon(Node& parent, const char* name, float x, const char* glowName, const char* pictureName,
                 const char* picture, std::function<void()> handler) {
  Node& button = engine::MakePanel(parent, name, RectTransform::At(x, 12, 106, 106), Color::kClear);
  button.AddComponent<engine::Button>().AddAuthoredListener(std::move(handler));
  engine::MakeImage(button, glowName, RectTransform::Fill(), "hub/glow.svg");
  engine::MakeImage(button, pictureName, RectTransform::At(11, 11, 84, 84), picture)
      .GetComponent<engine::Image>()
      ->raycastTarget = false;
  button.SetActive(false);
  return button;
}

}  // namespace

EnterRoomManager& EnterRoomManager::Build(Node& root) {
  EnterRoomManager& hub = root.AddComponent<EnterRoomManager>();

  // The header band: the date, the countdown, the principal's notice and the visiting teacher.
  Node& header = engine::MakePanel(root, "HubHeader", RectTransform::At(0, 0, 720, 130), house::kChalkGreen);
  engine::MakePanel(header, "HeaderLine", RectTransform::At(0, 124, 720, 6), house::kBloom);
  hub.DayText =
      &house::Label(header, kDayText, RectTransform::At(28, 14, 470, 56), "", 34, Color::kWhite, kPlainLeft);
  hub.DDayText =
      &house::Label(header, kDDayText, RectTransform::At(28, 72, 300, 44), "", 30, kDDayColor, kPlainLeft);

  Node& notice = HeaderIcon(header, kNoticeButton, 492, kNoticeBlink, "NoticeIcon", "hub/notice.svg",
                            [&hub] { hub.StudyGuideOnClick(); });
  notice.Find(kNoticeBlink)->SetTag(kNoticeBlink);
  hub.noticeButton = &notice;
  hub.noticeBlink = notice.Find(kNoticeBlink)->GetComponent<engine::Image>();

  Node& teacher = HeaderIcon(header, kTeacherIcon, 604, kTeacherBlink, kTeacherPortrait, kLifeGuidancePortrait,
                             [&hub] { hub.TeacherMiniIconOnClick(); });
  hub.teacherIcon = &teacher;
  hub.teacherBlink = teacher.Find(kTeacherBlink)->GetComponent<engine::Image>();
  hub.teacherPortrait = teacher.Find(kTeacherPortrait);

  // The room button in the bottom band, at the thumb however tall the phone.
  Node& room = house::StyledButton(root, kRoomButton, RectTransform::AtBottom(150, 18, 420, 104), "",
                                   {house::kBloom, house::ButtonShape::Wide},
                                   [&hub] { hub.ClassRoomButtonOnClickCheckValid(); });
  hub.roomLabel = room.Find("Text")->GetComponent<engine::Text>();
  hub.roomButton = room.GetComponent<engine::Button>();
  room.SetActive(false);

  // The blocking panel over the timetable: it takes every press and shows the day's notice.
  Node& block = engine::MakePanel(root, kBlockPanel, RectTransform::At(0, 130, 720, 1010), kBlockShade);
  house::Card(block, "BlockCard", RectTransform::At(70, 330, 580, 300), house::kPanelCard);
  engine::MakeImage(block, "BlockIcon", RectTransform::At(316, 354, 88, 88), "hub/notice.svg");
  hub.StatusText =
      &house::Label(block, kStatusText, RectTransform::At(100, 450, 520, 160), "", 30, house::kInk);
  hub.blockPanel = &block;
  block.SetActive(false);

  hub.newsCard = MakeNewsIconManager(root, kNewsCard).GetComponent<NewsIconManager>();
  // The life guidance is held over the timetable; closing it leaves the hub as it was.
  hub.guidancePanel = &TeacherMiniEventManager::Build(root);
  hub.snackOffer = &TeacherAdvertisement::Build(root);
  return hub;
}

void EnterRoomManager::Start() {
  // The timetable screen may build its editor after the hub; the blocking panel must still cover it and
  // the notice card must lie over everything.
  if (blockPanel) blockPanel->SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
  if (newsCard) newsCard->GetNode().SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
}

DataManager* EnterRoomManager::Store() {
  DataManager* store = ScreenSession::Find(GetEngine()).store;
  if (!store) engine::LogError("the school-day hub found no game-data store");
  return store;
}

void EnterRoomManager::RefreshDate() {
  DataManager* store = Store();
  if (!store) return;
  date = HubDateFromDayinfo(store->Dayinfo);
  DDay = keys::DDay.Get(store->Prefs());
  classorder = keys::ClassOrder.Get(store->Prefs());
  updateDay = true;
  if (DayText) DayText->SetText(calendar::DateLine(store->Dayinfo));
}

void EnterRoomManager::CheckDDayFlag() {
  RefreshDate();
  DataManager* store = Store();
  if (!store) return;
  DDay = NextDDay(DDay, store->nowday, date.day);
  keys::DDay.Set(store->Prefs(), DDay);
  ShowDDay();
}

void EnterRoomManager::CheckStudyGuideDay(int calculateDay) {
  DataManager* store = Store();
  if (!store) return;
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
  const QuestSaveData slot0 = store->CurrentQuestList.empty() ? QuestSaveData{} : store->CurrentQuestList[0];
  NowEnterRoom = ChooseRoom(date, slot0);
  offer = OfferRoom(NowEnterRoom, store->CurrentTimeTable, classorder, slot0.QuestIndex);
  ShowOffer();
  ShowDDay();
  RefreshNotice();
  RefreshTeacher();
}

void EnterRoomManager::SetEditing(bool editing) {
  editing_ = editing;
  ShowOffer();
}

void EnterRoomManager::ShowOffer() {
  if (roomButton) {
    roomButton->GetNode().SetActive(offer.hasButton && !editing_);
    if (roomLabel) roomLabel->SetText(offer.buttonName);
  }
  if (blockPanel) blockPanel->SetActive(offer.Blocked());
  if (StatusText) {
    const bool known = offer.notice >= 0 && offer.notice < static_cast<int>(hub::AlarmMessage.size());
    StatusText->SetText(known ? hub::AlarmMessage[offer.notice] : std::string_view{});
  }
}

void EnterRoomManager::ShowDDay() {
  if (!DDayText) return;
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
  noticeIndex_ = decision.show ? decision.index : -1;
  if (noticeButton) noticeButton->SetActive(decision.show);
  SetBlinking(noticeBlink, decision.show, noticeBlinkRun_);
}

void EnterRoomManager::RefreshTeacher() {
  DataManager* store = Store();
  if (!store) return;
  engine::Preferences& prefs = store->Prefs();
  const TeacherDecision decision = DecideVisitingTeacher(newday, date, keys::TeacherMinis.Has(prefs));
  if (decision.deleteKey) keys::TeacherMinis.Delete(prefs);
  teacher = decision.teacher;
  const bool shown = teacher != VisitingTeacher::None;
  if (shown) keys::TeacherMinis.Set(prefs, 1);
  if (teacherPortrait) {
    teacherPortrait->GetComponent<engine::Image>()->sprite =
        teacher == VisitingTeacher::RewardedAd ? kRewardedAdPortrait : kLifeGuidancePortrait;
  }
  if (teacherIcon) teacherIcon->SetActive(shown);
  SetBlinking(teacherBlink, shown, teacherBlinkRun_);
}

void EnterRoomManager::ClassRoomButtonOnClickCheckValid() {
  if (!offer.hasButton) return;
  if (NowEnterRoom != EnterRoom::Class) {
    GetEngine().LoadScene(offer.screen);
    return;
  }
  if (planCheck && !planCheck()) {
    // The check has cleared the plan; the offer follows the emptied plan.
    ReadyForEnterRoom();
    return;
  }
  GetEngine().LoadScene(kClassRoomScreen);
}

void EnterRoomManager::StudyGuideOnClick() {
  if (noticeIndex_ < 0 || !newsCard) return;
  newsCard->Settings(noticeIndex_);
}

void EnterRoomManager::TeacherMiniIconOnClick() {
  DataStoreObject* carrier = DataStoreObject::Find(GetEngine());
  if (!carrier) {
    engine::LogError("the school-day hub found no game-data store");
    return;
  }
  keys::TeacherMinis.Delete(carrier->Store()->Prefs());
  if (teacherIcon) teacherIcon->SetActive(false);
  SetBlinking(teacherBlink, false, teacherBlinkRun_);
  teacher = VisitingTeacher::None;
  if (TeacherPressOpensRewardedAd(date)) {
    // The colleague's snack offer, over the timetable and whatever the screen built after the hub.
    if (!snackOffer) return;
    Node& panel = snackOffer->GetNode();
    panel.SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
    snackOffer->Open();
    return;
  }
  carrier->TouchSoundPlay();
  // The head of student affairs' life guidance, over the timetable and whatever the screen built after
  // the hub.
  if (!guidancePanel) return;
  Node& panel = guidancePanel->GetNode();
  panel.SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
  guidancePanel->Open();
}

void EnterRoomManager::SetBlinking(engine::Image* image, bool blinking, engine::SequenceHandle& handle) {
  if (!image) return;
  if (!blinking) {
    StopSequence(handle);
    handle = {};
    return;
  }
  if (handle.Running()) return;
  image->SetAlpha(0.1f);
  handle = StartSequence(Blink(*image));
}

engine::Sequence EnterRoomManager::Blink(engine::Image& image) {
  // The alpha climbs in small steps until it passes 0.9, then falls until it passes below 0.1, and again.
  float step = kBlinkStep;
  while (true) {
    co_await engine::Wait(kBlinkPeriod);
    const float alpha = image.Alpha() + step;
    image.SetAlpha(alpha);
    if (alpha > 0.9f) step = -kBlinkStep;
    if (alpha < 0.1f) step = kBlinkStep;
  }
}

}  // namespace game
