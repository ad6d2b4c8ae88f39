// The tutorial screen "0Tutorial" as a widget tree: the progress bar and chapter title at the top, the
// colleague and her chat box in the lower third, the name input card, the student cards, the question
// whether to take the lesson, and the lesson itself (the timetable editor copy under a blocking panel, the
// layer its highlighted parts move to, the arrows). The builder hands every widget to the screen's
// controllers (TutorialGuide, StudentIntroduceMamager, TimeTableTutorial, TimeTableTutorialManager,
// ChatBoxController).
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

void BuildTutorialScreen(engine::Node& root);
// Registers "0Tutorial", the screen the title's first-start button opens.
void RegisterTutorialScreen(engine::Engine& engine);

}  // namespace game
