// The command line of the game:
//   chalkbloom [--data-dir DIR] [--seed N] [--frames N] [--screenshot FILE] [--shot-frame N]
//              [--screen NAME] [--window WxH]
//   chalkbloom --headless --data-dir DIR [--seed N] [--save-log FILE] --script FILE
//                                                                      (FILE "-" reads standard input)
//   chalkbloom --window WxH --data-dir DIR [--seed N] --script FILE    (the script played in the window)
//   chalkbloom --check-data
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chalkbloom {

struct Options {
  bool headless = false;
  bool checkData = false;
  std::string script;      // headless, or in the window without --headless
  std::string saveLog;     // headless: every state of the saved data, one JSON line per changed frame
  std::string dataDir;     // empty: $CHALKBLOOM_HOME, else the XDG data directory
  std::string configFile;  // empty: config/chalkbloom.json of the installation
  std::string assetsDir;   // empty: assets/ of the installation
  uint64_t seed = 0;
  bool seedGiven = false;
  long frames = 0;         // window: quit after this many drawn frames (0 = run until closed)
  std::string screenshot;  // window: save a screenshot after `shotFrame` frames
  long shotFrame = 2;      // the first frame loads screen 0, the second draws it
  std::string screen;      // window: load this screen right after screen 0 (which creates the store)
  int windowWidth = 540;
  int windowHeight = 960;
  bool verbose = false;
};

// Parses the arguments; on a mistake returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace chalkbloom
