// The widget kinds of the value lines many screens show (docs/layouts.md): "valueLine" (a
// StudentParaLineSetting: name, bar, value, extra text), "valueLineWithArrow" (the grade pages' line with
// the week's change and its arrow) and "statusLine" (a StatusMessageControl: a lamp and a message,
// hidden until a message is set; `lamp` is the lamp's colour and `text`, beside it, an authored message). The
// bar colours of the lines are named in the palette as "ValueRed", "ValueGreen", "ValueYellow", "ValueBlue".
// Each kind builds exactly what the Make function of its widget builds.
#pragma once

#include "engine/ui/Layout.h"

namespace game {

void AddValueLineKinds(engine::WidgetKinds& kinds);

}  // namespace game
