// The life-guidance panel on the headless engine with a guidance list made here: a needed talk with its
// timings, one answer's effect, line and save, the praise with its milk, and the panel on the school-day
// hub, opened from the visiting teacher's icon on a life-guidance Tuesday.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/GameConfig.h"
#include "game/core/ParameterTable.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/events/LifeGuidance.h"
#include "game/events/screens/TeacherMiniEventManager.h"
#include "game/planning/screens/EnterRoomManager.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestLayouts.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;
using Panel = TeacherMiniEventManager;

// These names exist in this test's engine alone; the fixture registers a builder for each, and the
// tests load them by name.
constexpr const char* kPanelScreen = "0GuidancePanelTest";
constexpr const char* kHubScreen = "0GuidanceHubTest";

// Talk 2s is student s's trust talk, 2s + 1 her interest talk; 8 the praise.
LifeGuidanceList MakeGuidance() {
  // Each name goes into the lines of its talks, so a wrong student or a wrong answer shows up as a
  // wrong text on the panel.
  LifeGuidanceList list;
  for (int s = 0; s < kStudentCount; ++s) {
    for (GuidanceType type : {GuidanceType::trust, GuidanceType::interest}) {
      const std::string name(minievent::namelist[static_cast<size_t>(s)]);
      GuidanceTalkItem item;
      item.type = type;
      item.TalkImageIndex = s;
      item.message = name + (type == GuidanceType::trust ? "의 마음" : "의 공부");
      // The fields are the teacher's line, the gain, the student's reply and the stress change.
      // Entry 0 opens the talk; 1 to 3 become the menu's answers.
      item.teacherReactions = {
          {"학생주임 선생님: P 선생님, " + name + " 좀 살펴봐요.", 0, name + "의 첫 마디", 0},
          {"들어 준다", 0, name + "의 안도", -10},
          {"격려한다", 5, name + "의 다짐", 0},
          {"다그친다", 8, name + "의 한숨", 6},
      };
      list.teacherminiasset.push_back(item);
    }
  }
  // The praise has a single entry with an empty student reply, so there is nothing to put on a
  // menu.
  list.teacherminiasset.push_back({GuidanceType::trust,
                                   guidance::kHeadPortrait,
                                   "학생주임의 칭찬",
                                   {{"허허, P 선생님. 잘하고 있네요.", 0, "", 0}}});
  return list;
}

class LifeGuidancePanelTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, not of this list: the platform has
  // to stand before the audio, the engine and the runner, which take it by reference.
  LifeGuidancePanelTest()
      : dir(chalkbloom::testing::MakeTestFolder("life-guidance-panel")),
        audio(platform.Audio(), CHALKBLOOM_SOURCE_DIR "/assets/audio"),
        engine(platform),
        runner(engine, platform),
        layouts(engine) {
    // The engine is handed plain pointers to the fixture's members. The fixture keeps ownership,
    // so these objects have to outlive the engine's use of them.
    engine.Provide<engine::AudioSystem>(&audio);
    prefs = std::make_unique<engine::Preferences>(dir / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(dir / "saves", *prefs);
    config.savePassword = "guidance-test-password";
    content.parameters = classtest::ShippedDefinitions();
    content.lifeGuidance = MakeGuidance();
    engine.Provide<engine::Preferences>(prefs.get());
    engine.Provide<engine::SaveStore>(saves.get());
    engine.Provide<ParameterList>(&content.parameters);
    engine.Provide<GameConfig>(&config);
    engine.Provide<GameContent>(&content);
    // The store is created along with the panel in each load, and the helpers below look both up
    // in the running scene.
    engine.RegisterScene(kPanelScreen, [](Node& root) {
      DataStoreObject::Create(root);
      Panel::Build(root);
    });
    EnterRoomManager::Register(engine);
    engine.RegisterScene(kHubScreen, [](Node& root) {
      DataStoreObject::Create(root);
      EnterRoomManager::Build(root);
      // The timetable screen builds its editor after the hub.
      engine::MakePanel(root, "Editor", engine::RectTransform::At(0, 340, 720, 800), engine::Color::kWhite);
    });
    // Empty scenes under these names give a scene change to either of them somewhere to go without
    // building the real screens.
    for (const char* name : {"1ClassRoom", "3Visit"}) engine.RegisterScene(name, [](Node&) {});
  }
  ~LifeGuidancePanelTest() override {
    // The engine is shut down first, while the services it points to still exist, and then the
    // folder with the preferences and saves is removed.
    engine.Shutdown();
    fs::remove_all(dir);
  }

  // Loads `screen` on a table where nobody needs care: interests 60 (sum 240), trust 80, stress 40.
  void Load(const char* screen) {
    // The store belongs to the scene, so the scene has to be loaded before its table can be
    // replaced. Values set before this call would be lost.
    engine.LoadScene(screen);
    runner.Frames(2);
    Store().StudentParaList = BuildStudentParaList(content.parameters);
    for (int s = 0; s < kStudentCount; ++s) {
      for (int k = 0; k < kSubjectCount; ++k) Set(para::Interest(s, k), 60);
      Set(para::Trust(s), 80);
      Set(para::Stress(s), 40);
    }
    // This is the teacher's name that replaces P in the lines. It is set after loading, so the
    // panel has to read it when it opens, not when it is built.
    prefs->SetString("Player", "하늘");
  }
  // The store is looked up on every call, because a reference kept across a second Load would
  // point into the scene that was replaced.
  DataManager& Store() { return *DataStoreObject::Find(engine)->Store(); }
  // The search also finds inactive nodes, which the tests need in order to open the panel while it
  // is closed.
  Panel& Guidance() { return *engine.SceneRoot().FindDescendant(Panel::kRootName)->GetComponent<Panel>(); }
  void Set(int index, int value) { Store().StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  std::vector<int> Table() {
    std::vector<int> values;
    for (const ParaItems& item : Store().StudentParaList) values.push_back(item.ParaValue);
    return values;
  }
  // Reads the table back from storage, not from the running store. Without a save it is empty, so
  // a comparison with the live table fails instead of passing by chance.
  std::vector<int> SavedTable() {
    std::vector<int> values;
    for (const ParaItems& item : saves->Load<std::vector<ParaItems>>("StudentList", Store().settingpre)
                                     .value_or(std::vector<ParaItems>{}))
      values.push_back(item.ParaValue);
    return values;
  }
  Node* Widget(std::string_view name) { return engine.SceneRoot().FindDescendant(name); }
  // A widget counts as shown when it and its parents are active, so hiding a group hides what is
  // in it as well.
  bool Shown(std::string_view name) { return Widget(name) != nullptr && Widget(name)->ActiveInHierarchy(); }
  std::string TextOf(std::string_view name) { return Widget(name)->GetComponent<engine::Text>()->GetText(); }
  std::string Label(std::string_view name) {
    return Widget(name)->Find("Text")->GetComponent<engine::Text>()->GetText();
  }
  // False when the widget is missing, hidden or refuses the click. A frame runs in either case,
  // and that frame counts in the timings the tests wait for.
  bool Press(std::string_view name) {
    Node* node = Widget(name);
    const bool pressed =
        node != nullptr && node->ActiveInHierarchy() && node->GetComponent<engine::Button>()->Click();
    runner.Frame();
    return pressed;
  }
  bool Playing(std::string_view sound) {
    return Widget(sound)->GetComponent<engine::AudioSource>()->IsPlaying();
  }
  // Converts to frames at 60 a second and drops any fraction: 0.55 seconds is 33 frames.
  void Wait(double seconds) { runner.Frames(static_cast<int>(seconds * 60)); }

  fs::path dir;
  // The save store takes the preferences by reference, so it is declared after them and destroyed
  // before them. Both stand before the engine and so are destroyed after it.
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  GameConfig config;
  GameContent content;
  engine::HeadlessPlatform platform;
  engine::AudioSystem audio;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
};

TEST_F(LifeGuidancePanelTest, ANeededTalkShowsTheSituationThenTheMenuThenTheResult) {
  Load(kPanelScreen);
  // 60+60+60+19 is 199, one below the threshold, so student 1's interest talk at 2*1+1 is the one
  // needed talk and no draw has to be scripted.
  Set(para::Interest(1, 3), 19);  // 예슬's interests add up to 199: talk 3
  Guidance().Open();
  runner.Frame();
  ASSERT_TRUE(Guidance().SelectedItem().has_value());
  EXPECT_EQ(TextOf(Panel::kNotice), "학생주임 선생님: 하늘 선생님, 예슬 좀 살펴봐요.");
  EXPECT_EQ(TextOf(Panel::kChatName), "예슬");
  EXPECT_EQ(TextOf(Panel::kChatMessage), "예슬의 첫 마디");
  EXPECT_EQ(Widget(Panel::kChatPortrait)->GetComponent<engine::Image>()->sprite, "talk/yeseul_worried.svg");
  EXPECT_FALSE(Shown(Panel::kOkGroup));
  EXPECT_FALSE(Shown(Panel::kMenu)) << "the menu waits half a second";

  // With the frame already run after opening this makes 34 frames, just past the half second of
  // 30.
  Wait(0.55);
  ASSERT_TRUE(Shown(Panel::kMenu));
  EXPECT_TRUE(Playing("flipsound"));
  // The number in a button's name is the index of its entry in the talk. Entry 0 has already been
  // spent on the note and the first words, so the menu begins at 1.
  EXPECT_EQ(Label("SelectMenuOnClick:1"), "들어 준다");
  EXPECT_EQ(Label("SelectMenuOnClick:2"), "격려한다");
  EXPECT_EQ(Label("SelectMenuOnClick:3"), "다그친다");

  // The expected table is taken before the press: the third answer adds 8 to each of her
  // interests, 19 becoming 27, and 6 to her stress, 40 becoming 46.
  std::vector<int> expected = Table();
  for (int k = 0; k < kSubjectCount; ++k) expected[static_cast<size_t>(para::Interest(1, k))] += 8;
  expected[static_cast<size_t>(para::Stress(1))] += 6;
  ASSERT_TRUE(Press("SelectMenuOnClick:3"));
  EXPECT_TRUE(Playing("risesound"));
  EXPECT_EQ(TextOf(Panel::kChatMessage), "예슬의 한숨");
  EXPECT_FALSE(Shown("SelectMenuOnClick:1"));
  EXPECT_FALSE(Shown("SelectMenuOnClick:2"));
  EXPECT_TRUE(Shown("SelectMenuOnClick:3"));
  // The chosen answer stays visible but can't be pressed again, while the others disappear.
  EXPECT_FALSE(Widget("SelectMenuOnClick:3")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_EQ(Table(), expected);
  // The save is made with the answer itself, before the result is shown, so leaving during the
  // closing animation doesn't lose the effect.
  EXPECT_EQ(SavedTable(), expected);

  // The answer acts once.
  Guidance().SelectMenuOnClick(1);
  // The direct call goes past the disabled button, so the method has to refuse by itself. Had it
  // acted, her stress would have dropped by 10 and the reply would have changed.
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(TextOf(Panel::kChatMessage), "예슬의 한숨");

  // Counting the frame in Press, this reaches frame 55, before the full second, and the next wait
  // reaches 67, after it.
  Wait(0.9);
  EXPECT_TRUE(Widget(Panel::kMenu)->GetComponent<engine::Tween>()->IsOpen());
  Wait(0.2);
  EXPECT_FALSE(Widget(Panel::kMenu)->GetComponent<engine::Tween>()->IsOpen())
      << "the menu closes after a second";
  EXPECT_FALSE(Shown(Panel::kOkGroup));
  // The menu's closing and the result are separate steps: at frame 67 the tween is closing but the
  // OK group is still hidden, and by frame 97 the result has taken the menu's place.
  Wait(0.5);
  EXPECT_FALSE(Shown(Panel::kAnswerGroup));
  ASSERT_TRUE(Shown(Panel::kOkGroup));
  EXPECT_TRUE(Playing("congsound"));
  EXPECT_EQ(TextOf(Panel::kResult), "생활지도로 전과목 흥미도가 8 상승하고 스트레스가 6 상승하였습니다");

  int closes = 0;
  // The callback counts calls, so a close reported twice would fail as well as one not reported.
  Guidance().onClose = [&closes] { ++closes; };
  ASSERT_TRUE(Press(Panel::kClose));
  EXPECT_FALSE(Shown(Panel::kRootName));
  EXPECT_EQ(closes, 1);
}

TEST_F(LifeGuidancePanelTest, WithNobodyInNeedTheHeadPraisesAndGivesOneToThreeMilk) {
  for (int milk = 1; milk <= 3; ++milk) {
    Load(kPanelScreen);
    // Load rebuilds the table in each round, so the capacity and the starting stock have to be set
    // again. At most 2+3 = 5 of the 10 places are used, so the cap plays no part.
    Set(para::kItemCapacity, 10);
    Set(guidance::kMilkEntry, 2);
    // Nobody needs a talk, so picking makes no draw and the scripted value goes to the milk.
    engine.Rng().Script(milk);
    Guidance().Open();
    runner.Frame();
    EXPECT_FALSE(Guidance().SelectedItem().has_value());
    EXPECT_EQ(TextOf(Panel::kChatName), "학생주임");
    EXPECT_EQ(TextOf(Panel::kChatMessage), "허허, 하늘 선생님. 잘하고 있네요.");
    EXPECT_FALSE(Shown(Panel::kNotice));
    EXPECT_FALSE(Shown(Panel::kAnswerGroup));
    EXPECT_TRUE(Shown(Panel::kOkGroup));
    EXPECT_TRUE(Playing("congsound"));
    EXPECT_EQ(TextOf(Panel::kResult),
              "학생들의 흥미도와 신뢰도가 잘 관리되어 우유 " + std::to_string(milk) + "개를 선물받았습니다!");
    EXPECT_EQ(Store().Para(guidance::kMilkEntry), 2 + milk);
    // The milk is given and saved on opening; nothing has been pressed yet.
    EXPECT_EQ(SavedTable().at(guidance::kMilkEntry), 2 + milk);
    // Two seconds is well past the half second after which a talk's menu would appear.
    Wait(2);
    EXPECT_FALSE(Shown(Panel::kAnswerGroup)) << "no menu follows the praise";
  }
}

// The praise has no situation note: its chat line stands where the note would, and the OK group and the
// card's foot move up with it, the card staying centred. A talk after a praise stands as a talk again.
TEST_F(LifeGuidancePanelTest, ThePraiseLeavesOutTheNotesRoomAndATalkAfterItTakesItBack) {
  Load(kPanelScreen);
  const auto place = [this](std::string_view name) { return Widget(name)->WorldRect(); };
  // The places are measured before the first opening, when the panel still has the layout of a
  // talk as it was built.
  const engine::RectF talkCard = place("GuidanceCard");
  const engine::RectF talkChat = place("StudentChatitem");
  const engine::RectF note = place("SituationNote");
  // The distance from the bottom of the OK button to the bottom of the card. Both are read afresh
  // on each call, since both move.
  const auto footGap = [&place] {
    const engine::RectF card = place("GuidanceCard");
    const engine::RectF close = place(Panel::kClose);
    return (card.y + card.h) - (close.y + close.h);
  };
  const float talkFootGap = footGap();

  Guidance().Open();
  runner.Frame();
  ASSERT_FALSE(Guidance().SelectedItem().has_value());
  // The offsets are taken from the card's top edge because the card itself moves when it shrinks
  // around its centre.
  EXPECT_EQ(place("StudentChatitem").y - place("GuidanceCard").y, note.y - talkCard.y)
      << "the chat line stands where the note stands in a talk's card";
  EXPECT_EQ(footGap(), talkFootGap) << "the OK button keeps its distance to the card's foot";
  EXPECT_LT(place("GuidanceCard").h, talkCard.h);
  // The centre is the top plus half the height. Halving and adding can round, so this one is
  // compared with a float tolerance.
  EXPECT_FLOAT_EQ(place("GuidanceCard").y + place("GuidanceCard").h / 2, talkCard.y + talkCard.h / 2);
  ASSERT_TRUE(Press(Panel::kClose));

  Set(para::Interest(1, 3), 19);  // 예슬 needs a talk
  Guidance().Open();
  runner.Frame();
  ASSERT_TRUE(Guidance().SelectedItem().has_value());
  // An exact match with the first measurement shows that the shift for the praise is undone in
  // full and doesn't build up over repeated openings.
  EXPECT_EQ(place("GuidanceCard"), talkCard);
  EXPECT_EQ(place("StudentChatitem"), talkChat);
  EXPECT_EQ(footGap(), talkFootGap);
}

// ---- on the school-day hub ----

TEST_F(LifeGuidancePanelTest, TheVisitingTeachersIconOpensTheGuidanceOverTheTimetable) {
  Load(kHubScreen);
  EnterRoomManager& hub = *engine.SceneRoot().GetComponent<EnterRoomManager>();
  Store().Dayinfo = {1, 0, 0, 0, 0, 0};
  Store().AddOneday();  // Tuesday of week 1 in March: the life-guidance teacher's day
  // The date was changed after the hub had been loaded, so the hub is told about the new day by
  // hand before the icon is expected.
  hub.CheckStudyGuideDay(Store().nowday);
  hub.ReadyForEnterRoom();
  const std::string day = TextOf(EnterRoomManager::kDayText);
  Set(para::Trust(3), 20);  // 태리: talk 6

  ASSERT_TRUE(Press(EnterRoomManager::kTeacherIcon));
  EXPECT_FALSE(prefs->HasKey("TeacherMinis"));
  EXPECT_FALSE(Shown(EnterRoomManager::kTeacherIcon));
  ASSERT_TRUE(Shown(Panel::kRootName));
  // The editor is added to the root after the hub has been built, and later siblings are drawn on
  // top, so the panel needs the higher index to cover it.
  EXPECT_GT(Widget(Panel::kRootName)->SiblingIndex(), Widget("Editor")->SiblingIndex());
  EXPECT_EQ(TextOf(Panel::kChatName), "태리");

  std::vector<int> expected = Table();
  // Her trust goes from 20 to 25. This answer has no stress change, so the rest of the table has
  // to stay the same.
  expected[static_cast<size_t>(para::Trust(3))] += 5;
  Wait(0.6);
  ASSERT_TRUE(Press("SelectMenuOnClick:2"));
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(SavedTable(), expected);
  // With the frame in Press this is frame 97, after the menu's second and its closing, when the
  // result is up.
  Wait(1.6);
  EXPECT_EQ(TextOf(Panel::kResult), "생활지도로 신뢰도가 5 상승하였습니다");

  ASSERT_TRUE(Press(Panel::kClose));
  // One more frame, so that a scene change started by closing would have taken effect before the
  // scene's name is checked.
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), kHubScreen);
  EXPECT_FALSE(Shown(Panel::kRootName));
  EXPECT_EQ(TextOf(EnterRoomManager::kDayText), day);
  // The icon does not come back after closing, so the day's guidance can't be opened a second time
  // from it.
  EXPECT_FALSE(Shown(EnterRoomManager::kTeacherIcon));
}

}  // namespace
}  // namespace game
