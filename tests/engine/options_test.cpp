// The command line: which runs it accepts (a script headless or in a window) and the mistakes it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace chalkbloom {
namespace {

// Runs ParseOptions over two tables of command lines, one it must accept and one it must refuse.
// For an accepted line the returned options are compared with the row's mode, script and window
// size. For a refused line the result must be empty and the error text must match the row exactly.
// Rows reach the test bodies through GetParam, and each row's name becomes the end of the test's
// name, so names must be unique within a table and hold only letters, digits and underscores.
struct AcceptedLine {
  const char* name;
  std::vector<std::string> args;
  bool headless;
  // Stays "-" when standard input is asked for, and is empty when the line has no --script, as in
  // WindowShot.
  std::string script;
  // Rows without --window expect 540 by 960, so the table also fixes the default size.
  int width;
  int height;
};

class AcceptedLines : public ::testing::TestWithParam<AcceptedLine> {};

TEST_P(AcceptedLines, ChooseTheRun) {
  const AcceptedLine& c = GetParam();
  std::string error;
  const std::optional<Options> options = ParseOptions(c.args, error);
  // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->headless, c.headless);
  EXPECT_EQ(options->script, c.script);
  EXPECT_EQ(options->windowWidth, c.width);
  EXPECT_EQ(options->windowHeight, c.height);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Runs, AcceptedLines,
    ::testing::Values(
        AcceptedLine{"HeadlessScript", {"--headless", "--data-dir", "d", "--script", "s.txt"}, true, "s.txt", 540, 960},
        AcceptedLine{"WindowScript", {"--window", "720x1280", "--script", "s.txt"}, false, "s.txt", 720, 1280},
        AcceptedLine{"WindowScriptFromStdin", {"--script", "-"}, false, "-", 540, 960},
        AcceptedLine{"WindowShot", {"--window", "720x1280", "--frames", "9", "--screenshot", "a.png"}, false, "",
                     720, 1280}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct RefusedLine {
  const char* name;
  std::vector<std::string> args;
  // Compared whole, so rewording a message in the parser means changing its row here too.
  std::string error;
};

class RefusedLines : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedLines, NameTheMistake) {
  std::string error;
  EXPECT_FALSE(ParseOptions(GetParam().args, error));
  EXPECT_EQ(error, GetParam().error);
}

// Shared by three rows that each add one of --frames, --screenshot or --screen to --script: the
// answer is the same whichever was given.
const char* const kScriptFrames =
    "--script plays its own frames: use the script's screenshot and load commands, not --frames, --screenshot "
    "or --screen";

INSTANTIATE_TEST_SUITE_P(
    Mistakes, RefusedLines,
    ::testing::Values(
        RefusedLine{"HeadlessWithoutScript",
                    {"--headless"},
                    "--headless needs --script FILE (\"-\" reads standard input)"},
        RefusedLine{"ScriptWithScreenshot", {"--script", "s.txt", "--screenshot", "a.png"}, kScriptFrames},
        RefusedLine{"ScriptWithFrames",
                    {"--window", "720x1280", "--script", "s.txt", "--frames", "20"},
                    kScriptFrames},
        RefusedLine{"ScriptWithScreen", {"--script", "s.txt", "--screen", "1TimeTable"}, kScriptFrames},
        RefusedLine{"BadWindow",
                    {"--window", "720", "--script", "s.txt"},
                    "--window needs WIDTHxHEIGHT, not \"720\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chalkbloom
