// The one way a controller reaches the running game: with everything there it gets the store, its
// carrier, the content and the engine's random source; with anything missing (or unusable for the
// screen) it gets nothing, and the game goes back to the first screen with one warning naming the
// screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/content/GameContent.h"
#include "game/core/GameConfig.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/ScreenSession.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// One row says what the screen finds and whether a session should open. dayinfoSize counts only
// when withStore is true, because the test then resizes the live store's Dayinfo; in the no_store
// row it has no effect.
struct SessionCase {
  const char* name;
  bool withStore;
  bool withContent;
  size_t dayinfoSize;
  bool askCalendar;
  bool opens;
};

// Provides everything except GameContent, which a test adds itself when it wants it there. The
// provided objects are declared after the engine and would therefore be destroyed before it, so
// the destructor shuts the engine down while they still exist.
class ScreenSessionFixture : public ::testing::Test {
 protected:
  ScreenSessionFixture()
      : dir(chalkbloom::testing::MakeTestFolder("screen-session")),
        engine(platform),
        runner(engine, platform) {
    prefs = std::make_unique<engine::Preferences>(dir / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(dir / "saves", *prefs);
    config.savePassword = "screen-session-test";
    content.parameters = classtest::ShippedDefinitions();
    engine.Provide<engine::Preferences>(prefs.get());
    engine.Provide<engine::SaveStore>(saves.get());
    // The definitions are provided separately from the content they are part of, so the no_content
    // row still gets a working store and lacks only GameContent.
    engine.Provide<ParameterList>(&content.parameters);
    engine.Provide<GameConfig>(&config);
    // The scene a refused session is expected to land on; the other two differ only in whether a
    // store carrier is created.
    engine.RegisterScene("0First", [](engine::Node&) {});
    engine.RegisterScene("1WithStore", [](engine::Node& root) { DataStoreObject::Create(root); });
    engine.RegisterScene("1WithoutStore", [](engine::Node&) {});
    // Keeps warnings only, so lines of other levels cannot upset the count of exactly one.
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  ~ScreenSessionFixture() override {
    // The sink holds a pointer to this fixture, so the earlier sink goes back before any member is
    // destroyed. Lines logged during the shutdown then no longer reach the warnings list.
    engine::SetLogSink(previousSink);
    engine.Shutdown();
    fs::remove_all(dir);
  }

  fs::path dir;
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  GameConfig config;
  GameContent content;
  engine::LogSink previousSink;
  std::vector<std::string> warnings;
};

class ScreenSessionTest : public ScreenSessionFixture, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(ScreenSessionTest, OpensOnlyWithWhatTheScreenNeeds) {
  const SessionCase& row = GetParam();
  if (row.withContent) engine.Provide<GameContent>(&content);
  engine.LoadScene(row.withStore ? "1WithStore" : "1WithoutStore");
  runner.Frames(2);
  ASSERT_EQ(engine.ActiveSceneName(), row.withStore ? "1WithStore" : "1WithoutStore");
  // The entries are all zero, so the calendar rows differ in length alone: six entries pass
  // HasCalendar and five do not.
  if (row.withStore) DataStoreObject::Find(engine)->Store()->Dayinfo.assign(row.dayinfoSize, 0);
  // Drops whatever was logged while the scene loaded, so the counts below concern the call to Open
  // alone.
  warnings.clear();

  // A null check means the screen asks for nothing beyond the store and the content, which is why
  // an empty Dayinfo still opens when the calendar is not asked for.
  const std::optional<ScreenSession> session =
      ScreenSession::Open(engine, "room", row.askCalendar ? ScreenSession::HasCalendar : nullptr);

  ASSERT_EQ(session.has_value(), row.opens);
  if (row.opens) {
    EXPECT_EQ(session->carrier, DataStoreObject::Find(engine));
    EXPECT_EQ(session->store, DataStoreObject::Find(engine)->Store());
    EXPECT_EQ(session->content, &content);
    EXPECT_EQ(session->random, &engine.Rng());
    EXPECT_TRUE(warnings.empty());
    // A scene change shows in the active scene's name only after a frame, so one is run here to
    // prove that success requested none.
    runner.Frame();
    EXPECT_EQ(engine.ActiveSceneName(), "1WithStore");
  } else {
    // Has to stop the test on a mismatch, since the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    // A find from position 0 that returns 0 means the line begins with the screen's name.
    EXPECT_EQ(warnings[0].rfind("room: ", 0), 0u) << warnings[0];
    runner.Frame();
    EXPECT_EQ(engine.ActiveSceneName(), "0First");
  }
}

// Each refused row takes away one thing from a row that opens, so a failure points at the single
// condition that broke.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ScreenSessionTest,
    ::testing::Values(SessionCase{"everything_there", true, true, 6, false, true},
                      SessionCase{"no_store", false, true, 6, false, false},
                      SessionCase{"no_content", true, false, 6, false, false},
                      SessionCase{"calendar_asked_and_whole", true, true, 6, true, true},
                      SessionCase{"calendar_asked_and_short", true, true, 5, true, false},
                      SessionCase{"short_calendar_not_asked", true, true, 0, false, true}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

// A panel that can do without the store still learns what there is, and nothing is loaded for it.
TEST_F(ScreenSessionFixture, FindingLeavesTheScreenWhereItIs) {
  // Neither a store nor GameContent exists here, yet the random source is still filled in because
  // it comes from the engine itself.
  engine.LoadScene("1WithoutStore");
  runner.Frames(2);
  const ScreenSession session = ScreenSession::Find(engine);
  EXPECT_EQ(session.store, nullptr);
  EXPECT_EQ(session.content, nullptr);
  EXPECT_EQ(session.random, &engine.Rng());
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "1WithoutStore");
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace game
