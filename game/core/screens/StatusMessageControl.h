// The notice lines shared by many screens. StatusMessageControl is a lamp and a message;
// StatusMessageControlFullVer adds a subject's value with its bar, an arrow picture and the change.
// Each finds its parts by name below its node: `messageItself` (the part that is shown; the
// component's own node when absent), `StatusImage` (the lamp), `StatusMessage`, and for the full
// version `subjectFill`, `subjectValueText`, `ArrowImage`, `subjectDeltaText`. Owned by the line's node;
// screens build them with MakeStatusMessageControl / MakeStatusMessageControlFullVer.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace game {

class StatusMessageControl : public engine::ComponentOf<StatusMessageControl> {
 public:
  static constexpr std::string_view kStatusImage = "StatusImage";
  static constexpr std::string_view kStatusMessage = "StatusMessage";
  static constexpr std::string_view kMessageItself = "messageItself";

  // Sets the message and shows the line.
  void SettingStatusMessage(std::string_view message);
  // Shows the line with the message it already has (an authored one, say).
  void SetActiveMessageObj();
  // Sets the message and tints the lamp; whether the line shows stays as it was.
  void LightNdMessageAlarmSetting(std::string_view message, engine::Color lightcolor);

 protected:
  void TintLamp(engine::Color color) const;

 private:
  engine::Node& MessageItself() const;
};

class StatusMessageControlFullVer
    : public engine::ComponentOf<StatusMessageControlFullVer, StatusMessageControl> {
 public:
  static constexpr std::string_view kSubjectFill = "subjectFill";
  static constexpr std::string_view kSubjectValueText = "subjectValueText";
  static constexpr std::string_view kArrowImage = "ArrowImage";
  static constexpr std::string_view kSubjectDeltaText = "subjectDeltaText";

  // The fill the bar was last given.
  float fillValue = 0;

  // Shows the line: lamp and bar in `linecolor`, the message, "{0} {1}" (name, value), the bar at
  // min(value / reference, 1), the arrow picture `Arrow` (a sprite path; none when empty) and the change.
  void StatusMessageLineSetting(std::string_view subjectname, int subjectvalue, int refvalue,
                                std::string_view alarmmessage, engine::Color linecolor,
                                std::string_view Arrow, int deltavalue);
};

// A default-looking notice line (about 680 × 50), hidden until a message is set.
engine::Node& MakeStatusMessageControl(engine::Node& parent, std::string name,
                                       const engine::RectTransform& rect);
// A default-looking full line (about 680 × 100: the message above, the value, bar, arrow and change
// below), hidden until it is set.
engine::Node& MakeStatusMessageControlFullVer(engine::Node& parent, std::string name,
                                              const engine::RectTransform& rect);

}  // namespace game
