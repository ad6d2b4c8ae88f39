// The class room's notice pop: a small card that opens over the room and closes by itself 2 s later. The
// end of the day gathers the stress-status changes into it ("[다온] 만성스트레스 상태에 돌입하였습니다." one
// line per student) or shows the early end for a talk event; the start panel owns a second one with the
// authored refusal while a student quest's result waits. The class room's layout declares both cards; the
// controller lives on its card, with the notice sound below it, so the sound plays while the card shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace game {

class NoticePopManager : public engine::BehaviourOf<NoticePopManager> {
 public:
  static constexpr const char* kNoticeClip = "notice";

  engine::Link<engine::Text> noticeText{links, "NoticeText"};
  engine::Link<engine::Tween> tween{links, "."};
  engine::Link<engine::AudioSource> noticeSound{links, "noticeSound"};

  // Student `index`'s notice of message `noticeType` (0 chronic stress began, 1 it ended): the first of
  // the visit sets the text "[{0}] {1}", each further one appends a line; there is news from then on.
  void InsertNotice(int index, int noticeType);
  bool HasNews() const { return news_; }
  // Only with news: opens the pop with the notice sound; it closes 2 s later.
  void PopUpNotice();
  // The early end for a talk event: its message replaces the text; the pop opens and closes 2 s later.
  void EventNotice();
  // Opens the pop with the text it holds (the start panel's authored refusal); it closes 2 s later.
  void QuestFinishNoticeAlarm();
  void SetText(std::string_view text);

 private:
  void OpenForAWhile();
  engine::Sequence CloseLater();

  bool news_ = false;
  std::string text_;
};

}  // namespace game
