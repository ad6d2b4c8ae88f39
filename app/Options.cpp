/*
 * Turns the argument list into an Options value in one left-to-right pass, then checks the
 * combinations. Each flag either sets a bool or takes the following argument as its value, and
 * numbers go through one strict parser. The first mistake ends the parse with an error text and no
 * options, so a caller never gets a half-filled result. Rules that involve several flags wait
 * until the loop is done, so flags may come in any order.
 */
#include "app/Options.h"

#include <charconv>

namespace chalkbloom {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // from_chars skips no spaces and stops at the first character that doesn't fit, so the end check
  // is what refuses "12x", for which `out` already holds 12. An unsigned target also refuses "-1".
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Stepping `i` here keeps the loop from reading the value as a flag, and the next argument is
    // taken even if it starts with "--".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--check-data") {
      o.checkData = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--save-log") {
      if (!value(o.saveLog)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--config") {
      if (!value(o.configFile)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--screen") {
      if (!value(o.screen)) return std::nullopt;
    } else if (a == "--shot-frame") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.shotFrame) || o.shotFrame < 1) {
        error = "--shot-frame needs a frame number from 1, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.seed)) {
        error = "--seed needs a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      // Tells `--seed 0` apart from no seed, as both leave `seed` at 0.
      o.seedGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a number of frames, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
      // which the parser refuses.
      size_t x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
          !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth <= 0 || o.windowHeight <= 0) {
        error = "--window needs WIDTHxHEIGHT, not \"" + v + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (o.headless && o.script.empty() && !o.checkData) {
    error = "--headless needs --script FILE (\"-\" reads standard input)";
    return std::nullopt;
  }
  if (!o.saveLog.empty() && !o.headless) {
    error = "--save-log goes with --headless";
    return std::nullopt;
  }
  // A script runs its own frames and takes its screenshots with its `screenshot` command.
  if (!o.headless && !o.script.empty() && (o.frames > 0 || !o.screenshot.empty() || !o.screen.empty())) {
    error =
        "--script plays its own frames: use the script's screenshot and load commands, not --frames, "
        "--screenshot or --screen";
    return std::nullopt;
  }
  return o;
}

}  // namespace chalkbloom
