#include "game/classhours/screens/NoticePopManager.h"

#include "engine/core/YieldInstructionCache.h"
#include "game/classhours/ClassDayFlow.h"

namespace game {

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
  // The card opens first: the sound lies on it and plays only while it is shown.
  OpenForAWhile();
  noticeSound->Play();
}

void NoticePopManager::EventNotice() {
  SetText(classflow::noticeMessages[classflow::kEventNotice]);
  OpenForAWhile();
}

void NoticePopManager::QuestFinishNoticeAlarm() { OpenForAWhile(); }

void NoticePopManager::SetText(std::string_view text) { noticeText->SetText(text); }

void NoticePopManager::OpenForAWhile() {
  // A pop opened again while it shows keeps one close, 2 s after the last opening.
  StopAllSequences();
  tween->Open();
  StartSequence(CloseLater());
}

engine::Sequence NoticePopManager::CloseLater() {
  co_await engine::Wait(classflow::kNoticeShownFor);
  tween->Close();
}

}  // namespace game
