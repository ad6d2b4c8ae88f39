// The mini-event panel on the headless engine: a tiny screen carrying the game-data store and the panel,
// opened the way the class room's talk manager opens it, with the events made here.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/events/screens/MiniEventPanelManager.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// The scene exists in this test's engine alone. Its builder makes the store and the panel and
// nothing else of the class room.
constexpr const char* kPanelScreen = "0MiniEventPanelTest";

teacherSelections Selection(std::string say, std::string reply, std::string desc, MiniEventType type) {
  return teacherSelections{std::move(say), std::move(reply), std::move(desc), type};
}

// Two fields can name the student: a general event goes by studentsIndex, a special event or a
// birthday by eventPeriod. Tests give the two different values where a mix-up should show.
MiniEventItem Event(int studentsIndex, int eventPeriod, MiniEventType type = MiniEventType::like) {
  MiniEventItem item;
  item.EventTitle = "국어 글짓기";
  item.StudentsIndex = studentsIndex;
  item.EventPeriod = eventPeriod;
  item.EventMain = "assets/art/events/books.svg";
  item.StudentsMessage = "선생님, 오늘은 글짓기를 해 봐요!";
  // The type belongs to the accepting answer. The refusal has neither a type nor a description,
  // since its penalty comes from a draw and its line is made by the panel.
  item.Selections = {Selection("좋아, 해 보자", "와아! 감사합니다!", "모두 글을 한 편씩 썼다.", type),
                     Selection("다음에 하자", "아... 네...", "", MiniEventType::none)};
  return item;
}

MiniEventItem Birthday(int student) {
  // The students index holds the birthday marker here, so the student travels in the event period.
  MiniEventItem item = Event(minievent::kBirthdayStudentsIndex, student, MiniEventType::none);
  item.EventTitle = "생일 축하합니다!";
  // Just the teacher's words are replaced; the replies carried over from Event differ from those a
  // birthday is expected to show.
  item.Selections[0].TeacherSay = "준비한 선물을 준다";
  item.Selections[1].TeacherSay = "축하한다고 말해 준다";
  return item;
}

class MiniEventPanelTest : public ::testing::Test {
 protected:
  // The platform, engine and runner are set up in the order of their declaration below, since each
  // is built from earlier ones.
  MiniEventPanelTest()
      : dir(chalkbloom::testing::MakeTestFolder("mini-event-panel")),
        audio(platform.Audio(), CHALKBLOOM_SOURCE_DIR "/assets/audio"),
        engine(platform),
        runner(engine, platform),
        layouts(engine) {
    engine.Provide<engine::AudioSystem>(&audio);
    prefs = std::make_unique<engine::Preferences>(dir / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(dir / "saves", *prefs);
    config.savePassword = "panel-test-password";
    engine.Provide<engine::Preferences>(prefs.get());
    engine.Provide<engine::SaveStore>(saves.get());
    // The definitions stay empty: these tests look at the panel's texts, buttons and callbacks,
    // not at parameter values.
    engine.Provide<ParameterList>(&definitions);
    engine.Provide<GameConfig>(&config);
    engine.RegisterScene(kPanelScreen, [](Node& root) {
      DataStoreObject::Create(root);
      MiniEventPanelManager::Build(root);
    });
    engine.LoadScene(kPanelScreen);
    runner.Frames(2);
    // The scene is loaded once for each test, so callbacks set here stay in place through repeated
    // openings. They record what was reported and leave the store alone.
    Panel().onAnswer = [this](int index) { answers.push_back(index); };
    Panel().onFinish = [this] { ++finishes; };
  }
  ~MiniEventPanelTest() override {
    // The shutdown comes before the members are destroyed, because the engine holds plain pointers
    // to the preferences, the saves and the other services.
    engine.Shutdown();
    fs::remove_all(dir);
  }

  MiniEventPanelManager& Panel() {
    return *engine.SceneRoot().Find("MiniEventPanelManager")->GetComponent<MiniEventPanelManager>();
  }
  DataManager& Store() { return *DataStoreObject::Find(engine)->Store(); }
  void Open(const MiniEventItem& item, MiniEventMode mode, int year, std::optional<int> present,
            std::vector<int> draws) {
    // The draws are queued before the call because the panel gets this same generator and may use
    // it as soon as it opens.
    for (int draw : draws) engine.Rng().Script(draw);
    Panel().InitilizePanles(item, mode, year, present, Store(), engine.Rng());
    // Half a second of frames, so the card's opening tween has moved on before a test looks at it
    // or presses a button.
    runner.Frames(30);
  }
  Node* Widget(std::string_view name) { return engine.SceneRoot().FindDescendant(name); }
  // Checks the whole chain of parents, so a button inside a hidden group counts as hidden.
  bool Shown(std::string_view name) { return Widget(name) != nullptr && Widget(name)->ActiveInHierarchy(); }
  std::string TextOf(std::string_view name) { return Widget(name)->GetComponent<engine::Text>()->GetText(); }
  std::string Label(std::string_view name) {
    return Widget(name)->Find("Text")->GetComponent<engine::Text>()->GetText();
  }
  // The click goes through the button, so a greyed one returns false. Calling the panel's method
  // directly skips that check, and some tests do so on purpose.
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

  fs::path dir;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  ParameterList definitions;
  GameConfig config;
  engine::HeadlessPlatform platform;
  engine::AudioSystem audio;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
  // The indices are kept in order, so one comparison checks both which answer was reported and
  // that it was reported once.
  std::vector<int> answers;
  int finishes = 0;
};

// The number after the colon is the answer's index, the same one that reaches onAnswer: 0 accepts
// and 1 refuses.
constexpr const char* kButton0 = "MenuseSelectionOnClick:0";
constexpr const char* kButton1 = "MenuseSelectionOnClick:1";

TEST_F(MiniEventPanelTest, OpeningCountsTheDayAsPlayedAndShowsTheEventsStudent) {
  // Starting from a known 0 makes the 1 below the work of the opening and not of an earlier value.
  prefs->SetInt("PlusOneDay", 0);
  // The two fields point to different students, 1 and 3, so showing the name of student 1 proves
  // which of them a general event uses.
  Open(Event(1, 3), MiniEventMode::general, 1, std::nullopt, {0});
  EXPECT_EQ(prefs->GetInt("PlusOneDay"), 1);
  EXPECT_TRUE(Shown("MiniEventCard"));
  EXPECT_EQ(TextOf(MiniEventPanelManager::kTitle), "국어 글짓기");
  EXPECT_EQ(TextOf("StudentName"), "예슬");
  EXPECT_EQ(Widget("StudentPortrait")->GetComponent<engine::Image>()->sprite, "students/yeseul.svg");
  // The sprite is named relative to the art folder: the event's assets/art/events/books.svg turns
  // into events/books.svg.
  EXPECT_EQ(Widget("EventMain")->GetComponent<engine::Image>()->sprite, "events/books.svg");
  EXPECT_EQ(TextOf(MiniEventPanelManager::kLine), "선생님, 오늘은 글짓기를 해 봐요!");
  EXPECT_EQ(Label(kButton0), "좋아, 해 보자");
  EXPECT_EQ(Label(kButton1), "다음에 하자");
  EXPECT_FALSE(Shown(MiniEventPanelManager::kResult));
  EXPECT_FALSE(Shown(MiniEventPanelManager::kFinish));

  // A special event belongs to EventPeriod.
  Open(Event(7, 2), MiniEventMode::special, 1, std::nullopt, {0});
  // Index 7 is no student's number, so the name has to come from the event period, 2. The panel
  // was opened again without finishing the first event, and the new one replaces it.
  EXPECT_EQ(TextOf("StudentName"), "찬란");
}

TEST_F(MiniEventPanelTest, AcceptingShowsTheReplyAndTheEffectLineAndActsOnce) {
  Open(Event(0, 0, MiniEventType::trust), MiniEventMode::general, 2, std::nullopt, {2});
  ASSERT_TRUE(Press(kButton0));
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(TextOf(MiniEventPanelManager::kLine), "와아! 감사합니다!");
  // The event's own description comes first and the effect follows on a new line. The refusals
  // below have no description and so start with the effect.
  EXPECT_EQ(TextOf(MiniEventPanelManager::kResult),
            "모두 글을 한 편씩 썼다.\n모든 학생의 신뢰도가 3 상승하였습니다");
  EXPECT_TRUE(Playing("congsound"));
  EXPECT_FALSE(Playing("negativesound"));
  EXPECT_TRUE(Shown(kButton0));
  // The chosen button stays as a reminder of the choice but is greyed, while the other one goes
  // away.
  EXPECT_FALSE(Widget(kButton0)->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_FALSE(Shown(kButton1));

  // Neither the greyed button nor a second call answers again.
  EXPECT_FALSE(Press(kButton0));
  // The direct call skips the button, so the panel itself has to remember that an answer was
  // given. Otherwise a second index would be recorded and the line would change to the refusal's
  // reply.
  Panel().MenuseSelectionOnClick(1);
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(TextOf(MiniEventPanelManager::kLine), "와아! 감사합니다!");
}

// The year and the draw are inputs beside the event, since the penalty is drawn and not written in
// the event.
struct RefusalCase {
  const char* name;
  MiniEventMode mode;
  int studentsIndex;
  int eventPeriod;
  int year;
  int draw;
  const char* result;
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class MiniEventRefusalTest : public MiniEventPanelTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MiniEventRefusalTest, TheRefusalNamesItsStudentAndTheDrawnPenalty) {
  const RefusalCase& c = GetParam();
  Open(Event(c.studentsIndex, c.eventPeriod), c.mode, c.year, std::nullopt, {c.draw});
  ASSERT_TRUE(Press(kButton1));
  EXPECT_EQ(answers, std::vector<int>{1});
  // The reply comes from the event's second answer; the result line is put together by the panel
  // from the student's name and the drawn penalty.
  EXPECT_EQ(TextOf(MiniEventPanelManager::kLine), "아... 네...");
  EXPECT_EQ(TextOf(MiniEventPanelManager::kResult), c.result);
  EXPECT_TRUE(Playing("negativesound"));
  // As with accepting, the answer not chosen disappears and the chosen one is greyed, here with
  // the places swapped.
  EXPECT_FALSE(Shown(kButton0));
  EXPECT_FALSE(Widget(kButton1)->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_TRUE(Shown(MiniEventPanelManager::kFinish));
}

// A draw of 0 costs trust and 1 costs interest, by 3 in each row. A 2 gives the interest line both
// in year 1 and in year 3. The general rows name students 1 and 3 from the students index, the
// special ones student 2 from the event period.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MiniEventRefusalTest,
    ::testing::Values(RefusalCase{"GeneralYear1Trust", MiniEventMode::general, 1, 3, 1, 0,
                                  "제안을 거절당해 예슬의 신뢰도가 3 감소하였습니다"},
                      RefusalCase{"GeneralYear1Interest", MiniEventMode::general, 1, 3, 1, 1,
                                  "제안을 거절당해 예슬의 전과목 흥미도가 3 감소하였습니다"},
                      RefusalCase{"SpecialYear2Trust", MiniEventMode::special, 7, 2, 2, 0,
                                  "제안을 거절당해 찬란의 신뢰도가 3 감소하였습니다"},
                      RefusalCase{"SpecialYear3TwoCountsAsInterest", MiniEventMode::special, 7, 2, 3, 2,
                                  "제안을 거절당해 찬란의 전과목 흥미도가 3 감소하였습니다"},
                      RefusalCase{"Year1HasNoThirdOutcome", MiniEventMode::general, 3, 0, 1, 2,
                                  "제안을 거절당해 태리의 전과목 흥미도가 3 감소하였습니다"}),
    [](const auto& info) { return std::string(info.param.name); });

// The row says which button is expected and which has to stay hidden, because a birthday offers
// one answer and not two.
struct BirthdayCase {
  const char* name;
  int student;
  std::optional<int> present;
  const char* shown;
  const char* hidden;
  const char* label;
  const char* reply;
  const char* result;
};

void PrintTo(const BirthdayCase& row, std::ostream* out) { *out << row.name; }

class MiniEventBirthdayTest : public MiniEventPanelTest,
                              public ::testing::WithParamInterface<BirthdayCase> {};

TEST_P(MiniEventBirthdayTest, ThePreparedPresentDecidesTheOneButton) {
  const BirthdayCase& c = GetParam();
  // The present is the number of the gift, or none when nothing was prepared. A gift numbered 0 is
  // still a gift, as the second row shows, so having one can't be judged by a nonzero value.
  Open(Birthday(c.student), MiniEventMode::birthday, 1, c.present, {0});
  EXPECT_TRUE(Shown(c.shown));
  EXPECT_FALSE(Shown(c.hidden));
  // With a gift, the label names it in place of the general words set in Birthday; without one,
  // the second answer keeps its own words.
  EXPECT_EQ(Label(c.shown), c.label);
  EXPECT_EQ(TextOf("StudentName"), minievent::namelist[static_cast<size_t>(c.student)]);
  ASSERT_TRUE(Press(c.shown));
  EXPECT_EQ(TextOf(MiniEventPanelManager::kLine), c.reply);
  EXPECT_EQ(TextOf(MiniEventPanelManager::kResult), c.result);
  // The congratulation also answers through the second button, but unlike a refusal it plays the
  // happy sound.
  EXPECT_TRUE(Playing("congsound"));
  // The hidden answer must not come back once the other has been chosen.
  EXPECT_FALSE(Shown(c.hidden));
  EXPECT_EQ(answers.size(), 1u);
}

// The effect depends on the match of student and gift: gift 2 raises student 2's trust by 10, gift
// 0 raises student 3's by just 3. With no gift, student 0 loses 5 stress and trust isn't
// mentioned.
INSTANTIATE_TEST_SUITE_P(
    Birthdays, MiniEventBirthdayTest,
    ::testing::Values(
        BirthdayCase{"FavouritePresent", 2, 2, kButton0, kButton1, "외계인 가면을 선물한다",
                     "우와! 선생님! 진짜 최고예요!! 한정판 외계인 가면이라니! 이제 우주로 갈 일만 남았군요!",
                     "찬란의 신뢰도가 10 상승하였습니다"},
        BirthdayCase{"LeastFavouritePresent", 3, 0, kButton0, kButton1, "곰인형을 선물한다",
                     "인형은 별로 흥미 없지만 못 받는 것보다는 낫죠.", "태리의 신뢰도가 3 상승하였습니다"},
        BirthdayCase{"NoPresent", 0, std::nullopt, kButton1, kButton0, "축하한다고 말해 준다",
                     "축하해주셔서 감사합니다", "다온의 스트레스가 5 감소하였습니다"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shown answers stand one under the other from the first answer's place, whichever of them is shown,
// and each opening puts both back in their own places.
TEST_F(MiniEventPanelTest, TheShownAnswersTakeThePlacesFromTheFirst) {
  // The card grows open with a tween, so the places are compared within the card.
  const auto place = [this](std::string_view name) { return Widget(name)->rect.position; };
  // Both places are read before any event is opened, so they are the ones the panel was built
  // with.
  const engine::Vec2 first = place(kButton0);
  const engine::Vec2 second = place(kButton1);
  ASSERT_GT(second.y, first.y) << "the second answer stands below the first";

  // Without a present the first answer is hidden and the second moves up into its place.
  Open(Birthday(0), MiniEventMode::birthday, 1, std::nullopt, {0});
  EXPECT_EQ(place(kButton1), first) << "the birthday's one button leaves no gap above it";

  // The last opening left the second button at the top. Unless opening puts it back, the two
  // answers would lie on top of each other here.
  Open(Event(2, 0), MiniEventMode::general, 1, std::nullopt, {0});
  EXPECT_EQ(place(kButton0), first);
  EXPECT_EQ(place(kButton1), second);
  // Refusing hides the first answer and so moves the second up again, this time because of the
  // choice and not of the event.
  ASSERT_TRUE(Press(kButton1));
  EXPECT_EQ(place(kButton1), first) << "the chosen answer stays alone at the top";
  EXPECT_GT(place("ResultNote").y, first.y) << "the result note stands below the chosen answer";
}

TEST_F(MiniEventPanelTest, TheFinishButtonWaitsForTheAnswerAndFinishesOnce) {
  Open(Event(2, 0), MiniEventMode::general, 1, std::nullopt, {0});
  EXPECT_FALSE(Press(MiniEventPanelManager::kFinish));
  // The button is hidden at this point, so the direct call checks that the method also refuses
  // before an answer has been given.
  Panel().FinishButtonOnClick();
  EXPECT_EQ(finishes, 0) << "nothing to finish before an answer";
  ASSERT_TRUE(Press(kButton0));
  ASSERT_TRUE(Press(MiniEventPanelManager::kFinish));
  EXPECT_EQ(finishes, 1);
  // Finishing makes the button unavailable, and the direct call after it must not report the end
  // again. A second report would count one event as finished twice.
  EXPECT_FALSE(Press(MiniEventPanelManager::kFinish));
  Panel().FinishButtonOnClick();
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace game
