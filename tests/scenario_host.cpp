// The game's own command line with the test screens registered instead of the game's: scenario scripts
// in tests/scenarios run through it exactly as they would through `chalkbloom --headless`.
#include "app/App.h"
#include "tests/fixtures/TestScreens.h"

int main(int argc, char** argv) {
  chalkbloom::GameHooks hooks;
  hooks.registerScreens = chalkbloom::testing::RegisterTestScreens;
  return chalkbloom::RunApp(argc, argv, hooks);
}
