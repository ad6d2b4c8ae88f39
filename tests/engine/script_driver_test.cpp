// The script runner plays through whatever driver it is given: every command that runs frames, presses
// the back key or saves a screenshot asks the driver, and a closed window ends the script. A recording
// driver plays headless underneath, so the test screens behave as in a real run.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessDriver.h"
#include "app/ScriptRunner.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestScreens.h"

namespace chalkbloom {
namespace {

class RecordingDriver final : public ScriptDriver {
 public:
  RecordingDriver(engine::Engine& engine, engine::HeadlessPlatform& platform) : inner_(engine, platform) {}

  void Frame() override {
    calls.push_back("frame");
    inner_.Frame();
  }
  void Frames(long count) override {
    calls.push_back("frames " + std::to_string(count));
    inner_.Frames(count);
    closed = closed || closeOnFrames;
  }
  void Advance(double seconds) override {
    std::ostringstream call;
    call << "advance " << seconds;
    calls.push_back(call.str());
    inner_.Advance(seconds);
  }
  void PushBack() override {
    calls.push_back("back");
    inner_.PushBack();
  }
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
    calls.push_back("screenshot " + file.string());
    error = screenshotError;
    return screenshotError.empty();
  }
  bool Closed() const override { return closed; }

  std::vector<std::string> calls;
  std::string screenshotError;
  bool closeOnFrames = false;
  bool closed = false;

 private:
  HeadlessDriver inner_;
};

class ScriptDriverTest : public ::testing::Test {
 protected:
  ScriptDriverTest() {
    dir = chalkbloom::testing::MakeTestFolder(
        "chalkbloom-driver-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    config.savePassword = "test-password";
    session = std::make_unique<Session>(platform, config, dir / "data", CHALKBLOOM_SOURCE_DIR "/assets", 1);
    testing::RegisterTestScreens(session->Engine());
    driver = std::make_unique<RecordingDriver>(session->Engine(), platform);
    runner = std::make_unique<ScriptRunner>(*session, *driver, nullptr);
  }
  ~ScriptDriverTest() override {
    runner.reset();
    driver.reset();
    session.reset();
    std::filesystem::remove_all(dir);
  }
  bool Run(const std::string& script) {
    std::istringstream in(script);
    return runner->Run(in);
  }

  std::filesystem::path dir;
  Config config;
  engine::HeadlessPlatform platform;
  std::unique_ptr<Session> session;
  std::unique_ptr<RecordingDriver> driver;
  std::unique_ptr<ScriptRunner> runner;
};

struct DrivenLine {
  const char* name;
  const char* line;
  std::vector<std::string> calls;
};

class ScriptDriverCalls : public ScriptDriverTest, public ::testing::WithParamInterface<DrivenLine> {};

// Each line runs on the test menu; what it asked of the driver is compared whole, so a command that
// ran frames of its own beside the driver, or pressed back after its frame, shows.
TEST_P(ScriptDriverCalls, GoThroughTheDriver) {
  ASSERT_TRUE(Run("load TestMenu\n")) << runner->Error();
  driver->calls.clear();
  ASSERT_TRUE(Run(GetParam().line)) << runner->Error();
  EXPECT_EQ(driver->calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptDriverCalls,
    ::testing::Values(DrivenLine{"Wait", "wait 0.5", {"advance 0.5"}},
                      DrivenLine{"Frames", "frames 3", {"frames 3"}},
                      DrivenLine{"Press", "press Increment", {"frame"}},
                      // The new screen's first frame runs too, so the next line meets it started.
                      DrivenLine{"PressThatLoads", "press MovingScene:TestOther", {"frame", "frame"}},
                      DrivenLine{"Type", "type NameInput \"다온\"", {"frame"}},
                      DrivenLine{"Back", "back", {"back", "frame"}},
                      DrivenLine{"Screenshot", "screenshot shots/menu.png", {"screenshot shots/menu.png"}},
                      DrivenLine{"SetsNoFrame", "set pref int Level 2", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptDriverTest, AFailedScreenshotNamesTheLineAndTheDriversReason) {
  driver->screenshotError = "cannot save the screenshot shot.png";
  EXPECT_FALSE(Run("load TestMenu\nscreenshot shot.png\nset pref int After 1\n"));
  EXPECT_EQ(runner->Error(), "line 2: cannot save the screenshot shot.png");
  EXPECT_FALSE(session->Preferences().HasKey("After")) << "the script stops at the failed line";
}

TEST_F(ScriptDriverTest, AClosedWindowEndsTheScriptAfterItsLine) {
  driver->closeOnFrames = true;
  EXPECT_FALSE(Run("load TestMenu\nframes 2\nset pref int After 1\n"));
  EXPECT_EQ(runner->Error(), "line 2: the window was closed");
  EXPECT_FALSE(session->Preferences().HasKey("After"));
}

}  // namespace
}  // namespace chalkbloom
