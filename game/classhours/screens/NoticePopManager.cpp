/*
 * Shows a card with a short text and closes it again after a fixed time. InsertNotice only gathers
 * lines, and PopUpNotice shows them if there are some. The other two openers need no gathered
 * news. All three end in OpenForAWhile, which restarts the closing timer.
 */
#include "game/classhours/screens/NoticePopManager.h"

#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

constexpr const char* kCardSprite = "classroom/panel/notice.svg";
constexpr float kCardW = 620;
constexpr float kCardH = 170;

}  // namespace

void NoticePopManager::InsertNotice(int index, int noticeType) {
  const std::string line = StressNoticeText({StressStatusChange{index, noticeType}});
  if (line.empty()) return;
  // The first line replaces whatever text the card held; later ones go below it. An empty line has
  // already returned, so it neither adds a blank row nor counts as news.
  text_ = news_ ? text_ + "\n" + line : line;
  news_ = true;
  SetText(text_);
}

void NoticePopManager::PopUpNotice() {
  if (!news_) return;
  if (noticeSound != nullptr) noticeSound->Play();
  OpenForAWhile();
}

void NoticePopManager::EventNotice() {
  SetText(classflow::noticeMessages[classflow::kEventNotice]);
  OpenForAWhile();
}

void NoticePopManager::QuestFinishNoticeAlarm() { OpenForAWhile(); }

void NoticePopManager::SetText(std::string_view text) {
  if (noticeText != nullptr) noticeText->SetText(text);
}

void NoticePopManager::OpenForAWhile() {
  // A pop opened again while it shows keeps one close, 2 s after the last opening.
  StopAllSequences();
  if (tween != nullptr) tween->Open();
  StartSequence(CloseLater());
}

engine::Sequence NoticePopManager::CloseLater() {
  co_await engine::Wait(classflow::kNoticeShownFor);
  if (tween != nullptr) tween->Close();
}

NoticePopManager& NoticePopManager::Build(engine::Node& parent, std::string name, float top) {
  // The component and its sound sit on this holder and not on the card, which is inactive while
  // closed. The holder's name is made first because name is moved from below.
  engine::Node& holder = house::Group(parent, name + "Holder");
  NoticePopManager& pop = holder.AddComponent<NoticePopManager>();
  engine::Node& card = house::Card(holder, std::move(name), engine::RectTransform::At((720 - kCardW) / 2, top, kCardW, kCardH),
                                   kCardSprite, engine::Color::kWhite);
  card.GetComponent<engine::Image>()->raycastTarget = false;
  pop.noticeText = &house::Label(card, "NoticeText", engine::RectTransform::Fill(28, 18, 28, 18), "", 26, house::kInk);
  pop.tween = &card.AddComponent<engine::Tween>();
  pop.tween->duration = 0.25f;
  pop.tween->Snap(false);
  card.SetActive(false);
  pop.noticeSound = &holder.AddChild("noticeSound").AddComponent<engine::AudioSource>(kNoticeClip);
  return pop;
}

}  // namespace game
