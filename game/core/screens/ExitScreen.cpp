/*
 * Builds the quit dialog and connects its two buttons. MakeExitScreen lays out the widgets without
 * press handlers and then attaches ExitScreen, whose Awake looks the buttons up by name and adds
 * the listeners.
 */
#include "game/core/screens/ExitScreen.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

void ExitScreen::Awake() {
  engine::Node& root = GetNode();
  // The name constant is the one MakeExitScreen gives the button, so both change together. A
  // button that isn't found is skipped without an error.
  if (engine::Node* quit = root.FindDescendant(kQuitButton)) {
    if (auto* button = quit->GetComponent<engine::Button>())
      button->AddListener([this] { QuitApplication(); });
  }
  if (engine::Node* close = root.FindDescendant(kCloseButton)) {
    if (auto* button = close->GetComponent<engine::Button>()) button->AddListener([this] { CloseExit(); });
  }
}

void ExitScreen::QuitApplication() { GetEngine().RequestQuit(); }

// Destroys the whole dialog, backdrop included, so the screen beneath takes presses again.
void ExitScreen::CloseExit() { GetEngine().Destroy(GetNode()); }

engine::Node& MakeExitScreen(engine::Node& parent) {
  using engine::RectTransform;
  engine::Node& root = house::Group(parent, "ExitScreen");
  root.SetTag(std::string(kExitTag));
  // The dimmed backdrop takes every press, so nothing of the screen beneath reacts while it is open.
  house::Backdrop(root);
  engine::Node& box = engine::MakePanel(root, "Box", RectTransform::At(80, 440, 560, 400), house::kCard);
  house::Label(box, "Title", RectTransform::At(30, 50, 500, 60), "게임을 종료할까요?", 36, house::kInk,
               {.lineSpacing = 1});
  house::Label(box, "Body", RectTransform::At(30, 120, 500, 100), "아이들이 다음 수업을 기다리고 있어요.", 26,
               house::kInk, {.lineSpacing = 1});
  engine::MakeButton(box, std::string(ExitScreen::kQuitButton), RectTransform::At(40, 270, 220, 90),
                     "종료하기", nullptr);
  engine::MakeButton(box, std::string(ExitScreen::kCloseButton), RectTransform::At(300, 270, 220, 90),
                     "계속하기", nullptr);
  // Attached once both buttons exist, because Awake searches the descendants for them.
  root.AddComponent<ExitScreen>();
  return root;
}

}  // namespace game
