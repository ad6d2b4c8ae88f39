// The student-quest request button of the class room: a pinned note with today's student's portrait
// over her seat, which pops open when she has a request or a result waiting and hides otherwise. The
// student-quest controller (StudentQuestmanager) builds it, places it over the seat of the day and
// tints it by what it announces. Owned by the button's node "QuestRequestOnClick".
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"

namespace game {

class QuestAlarm : public engine::ComponentOf<QuestAlarm> {
 public:
  static constexpr const char* kName = "QuestRequestOnClick";
  static constexpr const char* kNoteSprite = "quests/student/request_note.svg";
  // What the note announces: [1] a request waits (warm), [2] a success to collect (green), [3] a
  // failure to collect (red); [0] is the plain paper it is built with.
  static constexpr std::array<engine::Color, 4> ColorPalette{
      engine::Color{255, 253, 248}, engine::Color{255, 196, 112}, engine::Color{126, 206, 130},
      engine::Color{236, 110, 104}};

  engine::Image* icon = nullptr;
  engine::Image* portrait = nullptr;
  engine::Tween* tween = nullptr;

  // Opens the note if it is closed (or closing) and tints it `colour`.
  void QuestButtonActive(engine::Color colour);
  // Hides the note if it is shown and resets its tween, so the next QuestButtonActive pops it again.
  void QuestButtonInActive();
  // Stands the note at `rect` of its parent, with `portraitSprite` on it.
  void Place(const engine::RectTransform& rect, const std::string& portraitSprite);

  // The note "QuestRequestOnClick" under `parent`, hidden, calling `onPress` when pressed.
  static QuestAlarm& Build(engine::Node& parent, const engine::RectTransform& rect,
                           std::function<void()> onPress);
};

}  // namespace game
