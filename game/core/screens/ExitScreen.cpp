#include "game/core/screens/ExitScreen.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace game {

void ExitScreen::Awake() {
  // The keyboard belongs to what lies beneath: it is put away, so nothing typed while the question is
  // open lands in a field the player cannot see.
  if (auto* ui = GetEngine().Service<engine::UiSystem>()) ui->Focus(nullptr);
  // The backdrop darkens as the card slides up, from clear to its own dimness.
  engine::Image* dim = backdrop.get();
  const float dimAlpha = dim->Alpha();
  card->SetAlphaTarget([dim, dimAlpha](float alpha) { dim->SetAlpha(alpha * dimAlpha); });
  card->Snap(false);
  card->Open();
}

void ExitScreen::QuitApplication() { GetEngine().RequestQuit(); }

// Destroys the whole dialog, backdrop included, so the screen beneath takes presses again.
void ExitScreen::CloseExit() { GetEngine().Destroy(GetNode()); }

engine::Node& MakeExitScreen(engine::Node& parent) { return engine::BuildPanel(parent, "core/exit"); }

}  // namespace game
