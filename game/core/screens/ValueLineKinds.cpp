/*
 * Adds the value-line widgets and their bar colours to the kinds a layout can use. Each kind is a
 * thin adapter that hands the spec's name and rectangle to a Make function and returns the node it
 * made.
 */
#include "game/core/screens/ValueLineKinds.h"

#include "game/core/ParaItems.h"
#include "game/core/screens/StatusMessageControl.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/core/screens/StudentParaLineSettingWithArrow.h"

namespace game {

using engine::Node;
using engine::WidgetFields;
using engine::WidgetSpec;

void AddValueLineKinds(engine::WidgetKinds& kinds) {
  const ParaColorList colors;
  kinds.AddColor("ValueRed", colors.red);
  kinds.AddColor("ValueGreen", colors.green);
  kinds.AddColor("ValueYellow", colors.yellow);
  kinds.AddColor("ValueBlue", colors.blue);
  kinds.AddKind("valueLine", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    return MakeStudentParaLineSetting(parent, spec.name, spec.rect);
  });
  kinds.AddKind("valueLineWithArrow", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    return MakeStudentParaLineSettingWithArrow(parent, spec.name, spec.rect);
  });
  kinds.AddKind("statusLine", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    Node& line = MakeStatusMessageControl(parent, spec.name, spec.rect);
    // An authored message comes with its lamp; a line without either is written entirely when shown.
    if (fields.Has("lamp")) {
      // Read only beside a lamp; a lamp without `text` gives an empty message.
      const std::string text = fields.Text("text", "");
      // Sets message and tint but not visibility, so the line stays hidden until something shows
      // it, for instance SetActiveMessageObj.
      line.GetComponent<StatusMessageControl>()->LightNdMessageAlarmSetting(text, fields.ColorOf("lamp"));
    }
    return line;
  });
}

}  // namespace game
