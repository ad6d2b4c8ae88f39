// The script runner in-process against the test screens: the dump's contents and the errors of failing
// lines. (The command line itself is exercised by the scenario tests.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestScreens.h"

namespace chalkbloom {
namespace {

// Feeds short scripts to a ScriptRunner in memory and checks what they leave behind: the JSON
// dump, the values drawn at random, or the exact error of the line that failed. The fixture builds
// a session over a headless platform and a temporary folder, then a runner on top of that session.
// Several Run calls in one test share the session, so screens, preferences and queued random
// values carry over from one to the next. The dice tests add a screen that draws two named values,
// which shows how pinned values meet the draws.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    dir = chalkbloom::testing::MakeTestFolder(
        "chalkbloom-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    config.savePassword = "test-password";
    // Built after the folder and the password are set, since it takes both; the runner then needs
    // the finished session.
    session = std::make_unique<Session>(platform, config, dir / "data", CHALKBLOOM_SOURCE_DIR "/assets", 1);
    // Inside this namespace a plain testing:: means chalkbloom::testing, which is why GoogleTest's
    // own is written with leading colons.
    testing::RegisterTestScreens(session->Engine());
    runner = std::make_unique<ScriptRunner>(*session, platform, nullptr);
  }
  // Runs against the order of building: the runner goes before the session it was given, and the
  // folder is removed only when neither can use it any more.
  ~ScriptRunnerTest() override {
    runner.reset();
    session.reset();
    std::filesystem::remove_all(dir);
  }
  bool Run(const std::string& script) {
    std::istringstream in(script);
    return runner->Run(in);
  }
  // Goes through the script's own dump command, so the test reads what a script would write. The
  // EXPECT does not stop the method: if no file was written, the parse throws and the test fails
  // there.
  nlohmann::json Dump() {
    std::filesystem::path file = dir / "dump.json";
    EXPECT_TRUE(Run("dump " + file.string() + "\n")) << runner->Error();
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  }

  std::filesystem::path dir;
  Config config;
  engine::HeadlessPlatform platform;
  std::unique_ptr<Session> session;
  std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, TheDumpHoldsScreenPreferencesSecureEntriesTextsAndAudio) {
  // Only the press changes the counter: it takes TestCount and the label from 0 to 1. The other
  // entries are set by the script itself.
  ASSERT_TRUE(
      Run("load TestMenu\n"
          "press Increment\n"
          "set pref string Player \"김 하늘\"\n"
          "set pref int Birthday 2\n"
          "set secure int PlayCount 3\n"
          "set secure string StartDay \"2026.03.02\"\n"))
      << runner->Error();
  nlohmann::json dump = Dump();
  EXPECT_EQ(dump["screen"], "TestMenu");
  EXPECT_EQ(dump["prefs"]["Player"]["string"], "김 하늘");
  EXPECT_EQ(dump["prefs"]["Birthday"]["int"], 2);
  EXPECT_EQ(dump["prefs"]["TestCount"]["int"], 1);
  EXPECT_EQ(dump["secure"]["PlayCount"], 3);
  EXPECT_EQ(dump["secure"]["StartDay"], "2026.03.02");
  EXPECT_FALSE(dump["prefs"].contains("PlayCount")) << "an encrypted entry is listed as secure only";
  EXPECT_EQ(dump["texts"]["Panel/CounterText"], "1");
  EXPECT_EQ(dump["texts"]["Panel/StatusText"], "준비 중…");
  // The dump lists only texts that can be seen, and this button sits in a hidden panel.
  EXPECT_FALSE(dump["texts"].contains("Panel/HiddenPanel/HiddenButton/Text"));
  // Must hold before the [0] below, which would otherwise quietly add an entry to the array.
  ASSERT_EQ(dump["audio"]["sources"].size(), 1u);
  EXPECT_EQ(dump["audio"]["sources"][0]["clip"], "smoke_tune");
  EXPECT_FLOAT_EQ(dump["audio"]["sources"][0]["volume"].get<float>(), 0.5f);
  EXPECT_EQ(dump["audio"]["sources"][0]["playing"], true);
  EXPECT_TRUE(dump["records"].is_object());
  EXPECT_FALSE(dump.contains("para")) << "the game's fields are left out until the store exists";
  // The registry of the game's keys, and the entries it does not declare (the test screen's own).
  EXPECT_EQ(dump["keys"]["PlusOneDay"]["domain"], "core");
  EXPECT_EQ(dump["keys"]["PlusOneDay"]["range"], nlohmann::json::array({0, 1}));
  EXPECT_EQ(dump["keys"]["Stress{0}"]["indexes"], 4);
  EXPECT_EQ(dump["keys"]["booklist"]["file"], "Savedata");
  EXPECT_EQ(dump["keys"]["random"]["kept"], "encrypted entry");
  // The whole list is compared, so this also shows that Player, Birthday, PlayCount and StartDay,
  // which the script set, are declared keys.
  EXPECT_EQ(dump["undeclared"], nlohmann::json::array({"TestCount"}));
}

TEST_F(ScriptRunnerTest, ScriptedRandomValuesComeOutInOrder) {
  ASSERT_TRUE(Run("rng 4 2 9\n"));
  engine::Random& rng = session->Engine().Rng();
  EXPECT_EQ(rng.Range("bookStock", 0, 10), 4);
  EXPECT_EQ(rng.Range("tripPresent", 0, 10), 2);
  // The third queued value is 9, and the range ends at 5, so the draw gives 5.
  EXPECT_EQ(rng.Range("bookStock", 0, 5), 5) << "a scripted value is kept inside the asked range";
}

// A screen whose button draws twice, "first" and then "second", and shows both values.
class DiceTest : public ScriptRunnerTest {
 protected:
  // The base fixture has already built the session, so its engine can take one more screen here.
  // The label and the button hang under the same root, so the handler's reference to the text
  // lasts as long as the button does.
  DiceTest() {
    engine::Engine& engine = session->Engine();
    engine.RegisterScene("TestDice", [&engine](engine::Node& root) {
      engine::Text& shown = *engine::MakeLabel(root, "DiceText", engine::RectTransform::At(0, 200, 400, 100),
                                               "-", 30, engine::Color::kWhite)
                                 .GetComponent<engine::Text>();
      engine::MakeButton(root, "Roll", engine::RectTransform::At(0, 0, 200, 100), "굴리기",
                         [&engine, &shown] {
                           // Two separate statements fix the order of the draws. Called inside one
                           // expression, they could be evaluated in either order, and the pinned
                           // values would then meet the wrong draw.
                           const int first = engine.Rng().Range("first", 0, 10);
                           const int second = engine.Rng().Range("second", 0, 10);
                           shown.SetText(std::to_string(first) + " " + std::to_string(second));
                         });
    });
  }
};

struct DiceScript {
  const char* name;
  // One or more whole script lines, parted by a line break, put between the load and the press.
  const char* rng;
  const char* shown;
};

class DiceDraws : public DiceTest, public ::testing::WithParamInterface<DiceScript> {};

// The script does the comparing with its own expect line, so a wrong value shows up as a failed
// Run with the runner's message.
TEST_P(DiceDraws, ThePinnedOrPlainValuesAreTheOnesShown) {
  const DiceScript& c = GetParam();
  EXPECT_TRUE(Run(std::string("load TestDice\n") + c.rng + "\npress Roll\nexpect text DiceText \"" + c.shown +
                  "\"\n"))
      << runner->Error();
}

// Both draws ask for 0 to 10, so "rng 30 -2" shows "10 0", and a pinned 12 comes out as 10. Pinned
// and plain values share one queue: after "first 3", the plain 7 goes to the second draw.
INSTANTIATE_TEST_SUITE_P(Lines, DiceDraws,
                         ::testing::Values(DiceScript{"Plain", "rng 3 7", "3 7"},
                                           DiceScript{"PlainClamped", "rng 30 -2", "10 0"},
                                           DiceScript{"PinnedOneALine", "rng first 3\nrng second 7", "3 7"},
                                           DiceScript{"PinnedOnOneLine", "rng first 3 second 7", "3 7"},
                                           DiceScript{"PinnedClamped", "rng first 12 second 4", "10 4"},
                                           DiceScript{"PinnedThenPlain", "rng first 3\nrng 7", "3 7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceTest, DrawsMadeInTheOtherOrderFailAtThePressNamingTheRngLine) {
  EXPECT_FALSE(Run("load TestDice\nrng second 7\nrng first 3\npress Roll\nexpect text DiceText \"3 7\"\n"));
  EXPECT_EQ(runner->Error(),
            "line 4: rng on line 2 pinned the next draw to \"second\", but the game drew \"first\"");
}

TEST_F(DiceTest, AMisspelledDrawFailsAtTheFirstDrawItMeets) {
  EXPECT_FALSE(Run("load TestDice\nrng frist 3\nwait 1\npress Roll\n"));
  EXPECT_EQ(runner->Error(),
            "line 4: rng on line 2 pinned the next draw to \"frist\", but the game drew \"first\"");
}

TEST_F(DiceTest, APinnedDrawThatNeverCameFailsAtTheEndNamingItsLine) {
  ASSERT_TRUE(Run("load TestDice\nrng first 3\nrng second 7 7\npress Roll\nwait 1\n")) << runner->Error();
  // Finish is the check for leftovers: a pinned value still waiting is an error that names its
  // line.
  EXPECT_FALSE(runner->Finish());
  EXPECT_EQ(runner->Error(), "line 3: the script ended before the game drew \"second\" pinned here");
  // Plain values left at the end stay allowed, as before.
  session->Engine().Rng().ClearScript();
  // The queue was cleared first, otherwise the pinned value left from above would make this Finish
  // fail as well.
  EXPECT_TRUE(Run("rng 1 2\n")) << runner->Error();
  EXPECT_TRUE(runner->Finish()) << runner->Error();
}

TEST_F(DiceTest, TheDumpShowsTheWaitingValuesAndTheLatestDrawsByName) {
  const std::filesystem::path file = dir / "dump.json";
  ASSERT_TRUE(
      Run("load TestDice\nrng 4\npress Roll\nrng first 5 second 6\ndump " + file.string() + "\npress Roll\n"))
      << runner->Error();
  std::ifstream in(file);
  const nlohmann::json draws = nlohmann::json::parse(in)["draws"];
  EXPECT_EQ(draws["scripted"], nlohmann::json::parse(R"([{"draw": "first", "value": 5.0, "line": 4},
                                                          {"draw": "second", "value": 6.0, "line": 4}])"));
  const nlohmann::json& latest = draws["latest"];
  // Must be an ASSERT: indexing a constant JSON array past its end is undefined.
  ASSERT_EQ(latest.size(), 2u);
  EXPECT_EQ(latest[0],
            nlohmann::json::parse(R"({"draw": "first", "range": [0, 10], "value": 4, "scripted": true})"));
  EXPECT_EQ(latest[1]["draw"], "second");
  // This value came from the seeded generator, so only its flag is checked, not the number.
  EXPECT_EQ(latest[1]["scripted"], false);
}

// Finds in Start what its button needs, as the screens' controllers do.
class DeskController : public engine::BehaviourOf<DeskController> {
 public:
  void Start() override { store = &records; }
  // Null until Start has run; the button handler below turns that into "no store".
  const std::vector<std::string>* store = nullptr;
  std::vector<std::string> records{"plan"};
};

// `frames` can end on the frame at whose end a screen loaded; a press then still finds it started, as a
// press in the window would in the next frame.
TEST_F(ScriptRunnerTest, APressRightAfterAScreenLoadedFindsItStarted) {
  engine::Engine& engine = session->Engine();
  std::vector<std::string> pressed;
  engine.RegisterScene("TestDesk", [&](engine::Node& root) {
    auto& controller = root.AddChild("Controller").AddComponent<DeskController>();
    engine::MakeButton(root, "PlanCell", engine::RectTransform::At(0, 0, 200, 100), "국어",
                       [&pressed, controller = &controller] {
                         pressed.push_back(controller->store ? controller->store->front() : "no store");
                       });
  });
  // Asked of the engine directly, so that the script's "frames 1" is the very frame that loads the
  // screen. The controller is then awake but not started when the press line is reached.
  engine.LoadScene("TestDesk");
  ASSERT_TRUE(Run("frames 1\nexpect screen TestDesk\npress PlanCell\n")) << runner->Error();
  // "no store" here would mean that the press reached the handler before the controller's Start.
  EXPECT_EQ(pressed, (std::vector<std::string>{"plan"}));
}

struct FailingLine {
  const char* name;
  // The line that must fail is the last one in each row; those before it only prepare the state.
  const char* script;
  const char* error;
};

class ScriptRunnerErrors : public ScriptRunnerTest, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(ScriptRunnerErrors, NameTheLineAndTheReason) {
  // Only the failure is checked here; the text below, compared whole, shows that it failed for the
  // intended reason and on the right line.
  EXPECT_FALSE(Run(GetParam().script));
  EXPECT_EQ(runner->Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRunnerErrors,
    ::testing::Values(
        FailingLine{"UnknownButton", "load TestMenu\npress Nothing\n", "line 2: no button \"Nothing\""},
        FailingLine{"HiddenButton", "load TestMenu\npress HiddenButton\n",
                    "line 2: button \"HiddenButton\" is hidden"},
        FailingLine{"Locked", "load TestMenu\npress LockedButton\n",
                    "line 2: button \"LockedButton\" is not interactable"},
        FailingLine{"WrongText", "load TestMenu\n# comment\nexpect text CounterText \"5\"\n",
                    "line 3: text of \"CounterText\" is \"0\", expected \"5\""},
        FailingLine{"WrongScreen", "load TestMenu\nexpect screen TestOther\n",
                    "line 2: expected screen \"TestOther\", the screen is \"TestMenu\""},
        FailingLine{"UnknownScreen", "load 1Nowhere\n", "line 1: no screen \"1Nowhere\" is registered"},
        FailingLine{"NoStore", "set para 15 -10\n",
                    "line 1: \"set para\" needs the game-data store, which does not exist now"},
        FailingLine{"NoStoreCall", "call AddOneday\n",
                    "line 1: \"call AddOneday\" needs the game-data store, which does not exist now"},
        FailingLine{"BadWait", "wait soon\n", "line 1: wait needs a number of seconds, not soon"},
        FailingLine{"WaitOverADay", "wait 86400.5\n",
                    "line 1: wait is at most 86400 seconds (a day of game time), not 86400.5"},
        FailingLine{"WaitOfTheWholeIntRange", "wait 2147483647\n",
                    "line 1: wait is at most 86400 seconds (a day of game time), not 2147483647"},
        FailingLine{"FramesOverADay", "frames 5184001\n",
                    "line 1: frames is at most 5184000 (a day of game time), not 5184001"},
        FailingLine{"UnclosedQuote", "type NameInput \"다온\n", "line 1: the quoted argument is not closed"},
        FailingLine{"Unknown", "jump 3\n", "line 1: unknown command \"jump\""},
        FailingLine{"ScreenshotHeadless", "load TestMenu\nscreenshot menu.png\n",
                    "line 2: screenshot needs a window run: --window WxH"},
        FailingLine{"ScreenshotWithoutFile", "screenshot\n", "line 1: usage: screenshot FILE"},
        FailingLine{"WrongPref", "set pref int Rounds 3\nexpect pref int Rounds 4\n",
                    "line 2: preference \"Rounds\" is 3, expected 4"},
        FailingLine{"MissingPref", "expect pref int Rounds 4\n", "line 1: no preference \"Rounds\""},
        FailingLine{"DeclaredKeyOfAnotherKind", "set pref string PlusOneDay 1\n",
                    "line 1: the preference \"PlusOneDay\" is declared as int, not string"},
        FailingLine{"ParaWithoutStore", "expect para 15 10\n",
                    "line 1: expect para needs the game-data store"},
        FailingLine{"RngWithoutValues", "rng\n",
                    "line 1: usage: rng V1 V2 ... | rng DRAW V1 V2 ... [DRAW V ...]"},
        FailingLine{"RngPlainThenWord", "rng 4 first 2\n", "line 1: rng needs numbers, not first"},
        FailingLine{"RngDrawWithoutValue", "rng first\n", "line 1: rng first needs at least one value"},
        FailingLine{"RngDrawThenDraw", "rng first second 1\n", "line 1: rng first needs at least one value"},
        FailingLine{"RngNoDrawName", "rng first 1 Second 2\n",
                    "line 1: rng needs numbers or a draw's name, not Second"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chalkbloom
