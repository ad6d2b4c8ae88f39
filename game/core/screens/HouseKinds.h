// The widget kinds and colours of the house style, as the screens' layout files name them
// (docs/layouts.md): "label", "card", "backdrop", "button", "input", and the palette by name ("Ink",
// "ChalkGreen", ...), with the short notice, the reward slots and the exit confirmation every screen may
// show. Each kind builds exactly what the builder of the same name in HouseStyle.h builds.
#pragma once

#include "engine/ui/Layout.h"

namespace game {

void AddHouseKinds(engine::WidgetKinds& kinds);

}  // namespace game
