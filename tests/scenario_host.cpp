// The game's own command line with the test screens and the planted-fault screens registered after the
// game's (the title screen stays screen 0): scenario scripts in tests/scenarios run through it exactly as
// they would through `chalkbloom --headless`.
#include "app/App.h"
#include "tests/fixtures/PlantedFaultScreens.h"
#include "tests/fixtures/TestScreens.h"

int main(int argc, char** argv) {
  chalkbloom::GameHooks hooks = chalkbloom::DefaultGameHooks();
  hooks.registerScreens = [game = hooks.registerScreens](engine::Engine& engine) {
    game(engine);
    chalkbloom::testing::RegisterTestScreens(engine);
    chalkbloom::testing::RegisterPlantedFaultScreens(engine);
  };
  return chalkbloom::RunApp(argc, argv, hooks);
}
