#include "game/events/screens/TeacherMiniEventManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/CastPortraits.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"
#include "game/events/LifeGuidance.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

constexpr float kCardWidth = 640;
// The card of a talk holds the notice, the chat line and the menu; the praise's card, without the notice
// and the menu, is shorter, its chat line where the notice would be.
constexpr float kTalkCardHeight = 920;
constexpr float kPraiseCardHeight = 690;
constexpr float kNoticeTop = 116;
constexpr float kChatTop = 346;
constexpr float kLowerTop = 590;
constexpr float kPraiseOkTop = kLowerTop - (kChatTop - kNoticeTop);
constexpr size_t kAnswerCount = 3;
// The student looks worried while the head tells her story, and calmer once the teacher has answered.
constexpr std::array<const char*, kStudentCount> kWorried{"talk/daon_worried.svg", "talk/yeseul_worried.svg",
                                                          "talk/chanran_worried.svg", "talk/tari_worried.svg"};
constexpr std::array<const char*, kStudentCount> kCalm{"talk/daon_calm.svg", "talk/yeseul_calm.svg",
                                                       "talk/chanran_calm.svg", "talk/tari_calm.svg"};
// The panel's own navy, the colour of the head's tracksuit, and the paper of the chat bubble.
constexpr Color kNavy{52, 72, 118};
constexpr Color kBubble{244, 239, 228};
constexpr house::TextLook kLeft{.align = engine::HorizontalAlignment::Left};

RectTransform ChatRect(float top) { return RectTransform::At(30, top, 580, 220); }
RectTransform OkRect(float top) { return RectTransform::At(30, top, 580, 300); }

}  // namespace

void TeacherMiniEventManager::Open() {
  const ScreenSession session = ScreenSession::Find(GetEngine());
  if (session.store == nullptr || session.content == nullptr) {
    engine::LogError("the life-guidance panel found no game-data store or no content");
    return;
  }
  StopAllSequences();
  selected_.reset();
  answered_ = false;
  GetNode().SetActive(true);
  PickupSelectedChatitem(*session.store, session.content->lifeGuidance);
}

void TeacherMiniEventManager::PickupSelectedChatitem(DataManager& store, const LifeGuidanceList& list) {
  const std::optional<int> pick = PickupGuidance(list, store, GetEngine().Rng());
  if (!pick) {
    PerfectPanelSettings(store, list);
    return;
  }
  const std::string player = keys::Player.Get(store.Prefs());
  selected_ = WithPlayerName(list.teacherminiasset[static_cast<size_t>(*pick)], player);
  const GuidanceTalkItem& item = *selected_;
  if (item.teacherReactions.size() < guidance::kReactionCount) {
    engine::LogError(engine::Format("life guidance \"{0}\" has fewer than four reactions", item.message));
    return;
  }
  Layout(false);
  notice_->SetText(item.teacherReactions[0].TeacherSay);
  ChatLine(kWorried[static_cast<size_t>(item.TalkImageIndex)], engine::CodePointSubstring(item.message, 0, 2),
           item.teacherReactions[0].StudentTalk);
  okGroup_->SetActive(false);
  answerGroup_->SetActive(true);
  for (size_t i = 0; i < kAnswerCount; ++i) {
    engine::Button& button = *menuButtons_[i];
    button.GetNode().SetActive(true);
    button.SetInteractable(true);
    button.GetNode().Find("Text")->GetComponent<engine::Text>()->SetText(item.teacherReactions[i + 1].TeacherSay);
  }
  menu_->Snap(false);
  StartSequence(OpenMenuLater());
}

engine::Sequence TeacherMiniEventManager::OpenMenuLater() {
  co_await engine::Wait(kMenuDelay);
  flipsound_->Play();
  menu_->Open();
}

void TeacherMiniEventManager::SelectMenuOnClick(int index) {
  if (!selected_ || answered_ || index < 1 || index > static_cast<int>(kAnswerCount)) return;
  DataStoreObject* carrier = DataStoreObject::Find(GetEngine());
  if (carrier == nullptr) return;
  answered_ = true;
  risesound_->Play();
  for (size_t i = 0; i < kAnswerCount; ++i) {
    menuButtons_[i]->SetInteractable(false);
    menuButtons_[i]->GetNode().SetActive(static_cast<int>(i) + 1 == index);
  }
  const GuidanceTalkItem& item = *selected_;
  ChatLine(kCalm[static_cast<size_t>(item.TalkImageIndex)], engine::CodePointSubstring(item.message, 0, 2),
           item.teacherReactions[static_cast<size_t>(index)].StudentTalk);
  DataManager& store = *carrier->Store();
  ApplyGuidanceAnswer(store, item, index);
  result_->SetText(GuidanceAnswerText(item, index));
  store.SaveStudentList();
  StartSequence(FinishLater());
}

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
  if (guidance::kPraise < static_cast<int>(list.teacherminiasset.size()) &&
      !list.teacherminiasset[guidance::kPraise].teacherReactions.empty()) {
    line = ReplaceTeacherName(list.teacherminiasset[guidance::kPraise].teacherReactions[0].TeacherSay,
                              keys::Player.Get(store.Prefs()));
  } else {
    engine::LogError("the life guidance has no praise");
  }
  ChatLine(cast::kStudentAffairsPortrait, guidance::kHeadName, line);
  okGroup_->SetActive(true);
  const int milk = DrawPraiseMilk(GetEngine().Rng());
  result_->SetText(PraiseText(milk));
  GivePraiseMilk(store, milk);
  store.SaveStudentList();
}

void TeacherMiniEventManager::Layout(bool praise) {
  noticeBox_->SetActive(!praise);
  card_->rect = house::Centred(kCardWidth, praise ? kPraiseCardHeight : kTalkCardHeight);
  chat_->rect = ChatRect(praise ? kNoticeTop : kChatTop);
  okGroup_->rect = OkRect(praise ? kPraiseOkTop : kLowerTop);
}

void TeacherMiniEventManager::ChatLine(const char* portrait, std::string_view name, std::string_view message) {
  portrait_->sprite = portrait;
  name_->SetText(name);
  message_->SetText(message);
}

void TeacherMiniEventManager::PanelCloseOnClick() {
  TouchSoundPlay();
  StopAllSequences();
  GetNode().SetActive(false);
  if (onClose) onClose();
}

void TeacherMiniEventManager::TouchSoundPlay() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

TeacherMiniEventManager& TeacherMiniEventManager::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName, false);
  TeacherMiniEventManager& panel = root.AddComponent<TeacherMiniEventManager>();
  house::Backdrop(root);
  Node& card = house::Card(root, "GuidanceCard", house::Centred(kCardWidth, kTalkCardHeight), house::kPopupCard);
  panel.card_ = &card;

  engine::MakeImage(card, "TitleRibbon", RectTransform::At(20, 20, 600, 80), "events/panel/ribbon.svg", kNavy);
  house::Label(card, "GuidanceTitle", RectTransform::At(60, 24, 520, 64), "학생주임 선생님의 생활지도", 30,
               Color::kWhite, {.lineSpacing = 1});

  Node& noticeBox = engine::MakeImage(card, "SituationNote", RectTransform::At(30, kNoticeTop, 580, 210),
                                      "events/panel/note.svg", house::kNote);
  panel.notice_ = &house::Label(noticeBox, kNotice, RectTransform::At(24, 12, 532, 186), "", 23, house::kInk, kLeft);
  panel.noticeBox_ = &noticeBox;

  Node& chat = house::Group(card, "StudentChatitem");
  chat.rect = ChatRect(kChatTop);
  panel.chat_ = &chat;
  panel.portrait_ =
      engine::MakeImage(chat, kChatPortrait, RectTransform::At(0, 0, 124, 124), "").GetComponent<engine::Image>();
  panel.name_ = &house::Label(chat, kChatName, RectTransform::At(0, 128, 124, 40), "", 28, house::kChalkGreen,
                              {.lineSpacing = 1});
  engine::MakeImage(chat, "ChatBubble", RectTransform::At(138, 0, 442, 210), "events/panel/bubble.svg", kBubble);
  panel.message_ =
      &house::Label(chat, kChatMessage, RectTransform::At(178, 12, 388, 186), "", 23, house::kInk, kLeft);

  Node& answers = house::Group(card, kAnswerGroup, false);
  panel.answerGroup_ = &answers;
  Node& menu = house::Group(answers, kMenu);
  menu.rect = RectTransform::At(60, kLowerTop, 520, 276);
  engine::Tween& slide = menu.AddComponent<engine::Tween>();
  slide.duration = 0.3f;
  panel.menu_ = &slide;
  for (size_t i = 0; i < kAnswerCount; ++i) {
    const int index = static_cast<int>(i) + 1;
    Node& button = house::StyledButton(menu, "SelectMenuOnClick:" + std::to_string(index),
                                       RectTransform::At(0, 96 * static_cast<float>(i), 520, 84), "",
                                       {kNavy, house::ButtonShape::Wide, 28},
                                       [&panel, index] { panel.SelectMenuOnClick(index); });
    panel.menuButtons_[i] = button.GetComponent<engine::Button>();
  }

  Node& ok = house::Group(card, kOkGroup, false);
  ok.rect = OkRect(kLowerTop);
  Node& note = engine::MakeImage(ok, "ResultNote", RectTransform::At(0, 0, 580, 170), "events/panel/note.svg",
                                 house::kNote);
  panel.result_ = &house::Label(note, kResult, RectTransform::At(24, 10, 532, 150), "", 26, house::kInk);
  house::StyledButton(ok, kClose, RectTransform::At(160, 200, 260, 80), "확인",
                      {house::kChalkGreen, house::ButtonShape::Small, 30}, [&panel] { panel.PanelCloseOnClick(); });
  panel.okGroup_ = &ok;

  panel.flipsound_ = &root.AddChild("flipsound").AddComponent<engine::AudioSource>(kFlipClip);
  panel.risesound_ = &root.AddChild("risesound").AddComponent<engine::AudioSource>(kRiseClip);
  panel.congsound_ = &root.AddChild("congsound").AddComponent<engine::AudioSource>(kCongratulationClip);
  return panel;
}

}  // namespace game
