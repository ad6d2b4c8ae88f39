// The app's entry: parses the command line and runs the game in a window, headless with a script, or
// only the content check.
#pragma once

namespace chalkbloom {

int RunApp(int argc, char** argv);

}  // namespace chalkbloom
