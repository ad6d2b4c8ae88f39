// The class room's talks and pre-class mini event on the headless engine, with a fake room controller, a
// small authored content of the test's own (one talk of every kind per student, named after its kind, and
// a mini-event list with the fixed positions) and scripted draws: which talk buttons open on which
// weekday and when, the flags kept for the weekday, the talk box from the button to the result on the
// table, and the mini event from the start button's check to the day's next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/classhours/MiniEventRules.h"
#include "game/classhours/TalkRules.h"
#include "game/classhours/screens/ClassHourHost.h"
#include "game/classhours/screens/ClassRoomScreen.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/classhours/screens/TalkBoxPopSetting.h"
#include "game/content/GameContent.h"
#include "game/core/ParameterTable.h"
#include "game/core/StoredKeys.h"
#include "game/events/screens/MiniEventPanelManager.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/fixtures/TestLayouts.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using engine::Node;

// Stands in for the class room: counters and vectors record what the manager asks for, while
// classOrder and stress are state that tests preset or read back. It belongs to the fixture, not
// the scene, so its records survive a second Open and must be cleared by hand when a test counts
// again.
class FakeHost : public ClassHourHost {
 public:
  void ClassTypeFind() override { ++classTypeFinds; }
  int ClassOrder() const override { return classOrder; }
  void SetClassOrder(int order) override { classOrder = order; }
  const StudentInts& StressStatus() const override { return stress; }
  void TouchSoundPlay() override { ++touches; }
  void ShowWeather(Weather weather) override { weathers.push_back(weather); }
  // The speed factors are dropped because no test here reads them.
  void SetTimeFastFactor(float) override {}
  void SetAniSpeedFactor(float) override {}

  int classTypeFinds = 0;
  std::vector<Weather> weathers;
  int classOrder = 0;
  // Indexed by student. The talk-kind cases put 0 here for a chronically stressed student; 1
  // leaves the choice of talk to the exam countdown and the quarter.
  StudentInts stress{1, 1, 1, 1};
  int touches = 0;
};

// Each student's talks: one of every kind, its line naming student and kind; answer 0 has strength
// `strength0`, answer 1 strength 2.
StudentTalkContent MakeTalks(int strength0 = 5) {
  StudentTalkContent talks;
  for (int s = 0; s < kStudentCount; ++s) {
    for (size_t t = 0; t < kTalkTypeNames.size(); ++t) {
      StudentTalkItem item;
      // The cast ties the two lists together: kTalkTypeNames must stand in TalkType order, or a
      // talk's line would name another kind than its type and the kind tests would compare the
      // wrong text.
      item.type = static_cast<TalkType>(t);
      item.TalkImageIndex = talkpicture::kWorried;
      // Student 2's exam talk reads "학생2 exam", so the text in the box alone proves which student
      // and which kind were picked.
      item.message = "학생" + std::to_string(s) + " " + std::string(kTalkTypeNames[t]);
      item.teacherReactions = {{"좋은 생각이야", talkpicture::kHappy, "고마워요", strength0},
                               {"다시 생각해 보자", talkpicture::kTired, "네...", 2}};
      talks.TalkAsset[static_cast<size_t>(s)].talklist.push_back(item);
    }
  }
  return talks;
}

// 25 events: general events 0-15 of student i % 4 for every year, the birthday, four fixed events and four
// lectures. Accepting a general event raises trust.
MiniEventList MakeEvents() {
  MiniEventList list;
  for (int i = 0; i < minievent::kMinimumCount; ++i) {
    MiniEventItem item;
    item.EventTitle = "행사" + std::to_string(i);
    // Events 0, 4, 8 and 12 belong to student 0 and events 2, 6, 10 and 14 to student 2, so a
    // scripted candidate draw of 0 gives event 0 or event 2. The 10 and 5 lie outside the student
    // range 0-3 and keep the fixed events out of the per-student ones.
    item.StudentsIndex = i < minievent::kBirthday ? i % 4 : (i == minievent::kBirthday ? 10 : 5);
    item.EventPeriod = i < minievent::kBirthday ? 0 : 1;
    item.StudentsMessage = "선생님, 이야기가 있어요.";
    // Answer 0 accepts and answer 1 declines; the tests press them by these positions, so their
    // order matters.
    item.Selections = {{"좋아", "신나요!", "다 같이 했습니다.", MiniEventType::trust},
                       {"다음에", "아쉬워요.", "", MiniEventType::none}};
    list.minieventlist.push_back(item);
  }
  return list;
}

// Shared fixture: a real store on disk, authored content and a "Room" scene holding one manager.
// Stress starts at 40 and trust at 50 for each student, and the expected values below are offsets
// from these. Open only builds the room; a test then calls StudentTalkInitilize or MiniEventCheck
// itself.
class TalkManagerTest : public ::testing::Test {
 protected:
  TalkManagerTest() : engine(platform), layouts(engine), runner(engine, platform) {
    // The widgets must be registered before a room is built, since the layout creates the manager
    // as a component that the scene callback then looks up.
    RegisterClassRoomWidgets(engine);
    store_.StudentParaList = BuildStudentParaList(classtest::ShippedDefinitions());
    for (int s = 0; s < kStudentCount; ++s) {
      Set(para::Stress(s), 40);
      Set(para::Trust(s), 50);
    }
    // By position, the tests use entry 0 as the year, entry 1 as the quarter and entry 4 as the
    // weekday, which Open overwrites.
    store_.Dayinfo = {1, 2, 3, 1, 0, 100};
    // -1 means no exam countdown; the exam case sets 0 to start one.
    store_.Prefs().SetInt("DDay", -1);
    content_.studentTalks = MakeTalks();
    content_.miniEvents = MakeEvents();
    // Runs at each LoadScene, so manager_ points at the newest room's manager. Pointers to
    // buttons, boxes or panels taken before a second Open belong to the old scene and must not be
    // used after it.
    engine.RegisterScene("Room", [this](Node& root) {
      Node& node = root.AddChild("StudentTalkManager");
      node.rect = engine::RectTransform::Fill();
      engine::BuildLayout(node, "classhours/talks");
      manager_ = node.GetComponent<StudentTalkManager>();
      manager_->Setup(store_, content_, host_);
    });
  }

  // The weekday is written before the scene loads. Opening takes no random draw, which is why some
  // tests script their draws before Open and others after it.
  void Open(int weekday) {
    store_.Dayinfo[4] = weekday;
    engine.LoadScene("Room");
    runner.Frame();
  }
  // Queues results for the engine's random generator, used up in call order. Draws left unused
  // stay queued and would feed the next roll, so a test must script just what its path consumes or
  // clear the script.
  void Script(std::initializer_list<int> draws) {
    for (int draw : draws) engine.Rng().Script(draw);
  }
  void Set(int index, int value) { store_.StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  int P(int index) const { return store_.Para(index); }

  // Both conditions are needed: a button may still be visible while it no longer takes clicks, and
  // that must not count as open.
  bool ButtonShown(int s) const {
    const engine::Button* button = &manager_->talkButtons[static_cast<size_t>(s)];
    return button->GetNode().ActiveInHierarchy() && button->IsInteractable();
  }
  std::array<bool, kStudentCount> Buttons() const {
    return {ButtonShown(0), ButtonShown(1), ButtonShown(2), ButtonShown(3)};
  }
  // Searches the live scene on each call and gives null when no talk box exists, which is how the
  // tests see that a box was never opened or is gone.
  TalkBoxPopSetting* Box() { return engine.SceneRoot().GetComponentInChildren<TalkBoxPopSetting>(); }
  MiniEventPanelManager* Panel() {
    return engine.SceneRoot().GetComponentInChildren<MiniEventPanelManager>();
  }
  // Finds a button by its node's name, here a handler name with an optional ":index". Hidden nodes
  // are found too, as the birthday test needs; an unknown name gives null.
  engine::Button* Press(std::string_view name) {
    Node* node = engine.SceneRoot().FindDescendant(name);
    return node ? node->GetComponent<engine::Button>() : nullptr;
  }
  // Opens student s's talk (the draws: the four flag rolls, then the first talk of the day's kinds).
  void OpenTalk(int s, int weekday = 0) {
    Script({0, 0, 0, 0, 0});
    Open(weekday);
    manager_->StudentTalkInitilize();
    runner.Advance(0.4);
    ASSERT_TRUE(manager_->talkButtons[static_cast<size_t>(s)].Click());
    ASSERT_NE(Box(), nullptr);
  }

  // Declaration order matters: members are built from top to bottom, so the platform must come
  // before the engine, the engine before the layouts and the runner, and disk_ before the
  // reference store_. Destruction runs the other way round.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts;
  engine::HeadlessRunner runner;
  chalkbloom::testing::StoreOnDisk disk_{"chalkbloom-talks"};
  DataManager& store_ = disk_.Store();
  GameContent content_;
  FakeHost host_;
  StudentTalkManager* manager_ = nullptr;
};

// ---- talk buttons ----

struct WeekdayCase {
  const char* name;
  int weekday;
  std::array<bool, kStudentCount> shown;
};

class TalkButtonWeekdayTest : public TalkManagerTest, public ::testing::WithParamInterface<WeekdayCase> {};

// Separates the two stages: the roll gives all four students a flag, whatever the weekday, and
// only the showing of the buttons leaves out the weekday's student. On Tuesday student 0 thus
// keeps flag 1 but gets no button.
TEST_P(TalkButtonWeekdayTest, EveryStudentWhoAsksGetsAButtonButTheWeekdaysOne) {
  const WeekdayCase& c = GetParam();
  Script({0, 15, 10, 3});  // every roll within 15: all four ask to talk
  Open(c.weekday);
  manager_->StudentTalkInitilize();
  EXPECT_EQ(manager_->talkOpen, (std::array<int, 4>{1, 1, 1, 1}));
  // The fallback -1 is no valid weekday, so a key that was never written fails the check instead
  // of passing as Monday.
  EXPECT_EQ(store_.Prefs().GetInt("LD", -1), c.weekday);
  for (int s = 0; s < kStudentCount; ++s)
    EXPECT_EQ(store_.Prefs().GetInt(keys::TalkFlag.At(s).Name(), -1), 1);

  // Checks at 0.2 s and 0.4 s bracket the wait from both sides.
  runner.Advance(0.2);
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{})) << "the buttons wait 0.3 s";
  runner.Advance(0.2);
  EXPECT_EQ(Buttons(), c.shown);
}

// Weekday 0 is Monday; weekdays 1, 3 and 4 hold back students 0, 2 and 3. The names become part of
// the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Weekdays, TalkButtonWeekdayTest,
                         ::testing::Values(WeekdayCase{"Monday", 0, {true, true, true, true}},
                                           WeekdayCase{"Tuesday", 1, {false, true, true, true}},
                                           WeekdayCase{"Thursday", 3, {true, true, false, true}},
                                           WeekdayCase{"Friday", 4, {true, true, true, false}},
                                           WeekdayCase{"Saturday", 5, {true, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkManagerTest, ReopeningOnTheSameWeekdayReusesTheStoredFlags) {
  store_.Prefs().SetInt("LD", 4);
  // Gives flags 0, 1, 0, 1, a pattern the scripted rolls could not produce, so reuse and a new
  // roll are told apart.
  for (int s = 0; s < kStudentCount; ++s) store_.Prefs().SetInt(keys::TalkFlag.At(s).Name(), s % 2);
  Script({0, 0, 0, 0});  // a new roll would offer all four
  Open(4);
  manager_->StudentTalkInitilize();
  runner.Advance(0.4);
  EXPECT_EQ(manager_->talkOpen, (std::array<int, 4>{0, 1, 0, 1}));
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{false, true, false, false})) << "student 3 has none on weekday 4";
  // The four draws were never taken, and would otherwise be used up by the next room before its
  // own.
  engine.Rng().ClearScript();

  // Another day: the flags are rolled anew.
  Script({100, 16, 0, 0});
  Open(1);
  manager_->StudentTalkInitilize();
  runner.Advance(0.4);
  EXPECT_EQ(manager_->talkOpen, (std::array<int, 4>{0, 0, 1, 1}));
  EXPECT_EQ(store_.Prefs().GetInt("LD", -1), 1);
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{false, false, true, true}));
}

// The held flag is stored as soon as the talk opens, not at its end, so leaving the room halfway
// does not win a second talk. One held flag blocks the other three students too, though theirs
// still read 1.
TEST_F(TalkManagerTest, AfterAHeldTalkNoButtonOpensThatDay) {
  OpenTalk(1);
  EXPECT_EQ(store_.Prefs().GetInt(keys::TalkFlag.At(1).Name(), -1), talkflag::kHeld);
  runner.Advance(0.5);
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{})) << "every button goes when one is touched";

  // The room opened again on the same weekday: the flags say a talk was held.
  Open(0);
  manager_->StudentTalkInitilize();
  runner.Advance(0.4);
  EXPECT_EQ(manager_->talkOpen, (std::array<int, 4>{1, 2, 1, 1}));
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{}));
}

// Covers both moments at which the day can start: while the buttons still wait to open, where the
// pending opening has to be dropped, and after they have opened.
TEST_F(TalkManagerTest, NoButtonOpensOnceTheDayHasStarted) {
  Script({0, 0, 0, 0});
  Open(0);
  manager_->StudentTalkInitilize();
  manager_->CloseInActiveButtons();  // the start button within the 0.3 s
  runner.Advance(1.0);
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{}));

  // Buttons that were open close, and none opens a talk any more.
  Script({0, 0, 0, 0});
  Open(0);
  // The first room stored weekday 0. Without this deletion the second would reuse those flags and
  // leave the four scripted draws in the queue.
  store_.Prefs().DeleteKey("LD");
  manager_->StudentTalkInitilize();
  runner.Advance(0.4);
  ASSERT_TRUE(ButtonShown(2));
  manager_->CloseInActiveButtons();
  EXPECT_FALSE(manager_->talkButtons[2].Click());
  // Calls the handler directly, past the closed button, to show that it refuses on its own. The
  // flag must stay at offered, since no talk was held.
  manager_->TalkButtonOnClick(2);
  runner.Advance(0.5);
  EXPECT_EQ(Buttons(), (std::array<bool, 4>{}));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(store_.Prefs().GetInt(keys::TalkFlag.At(2).Name(), -1), talkflag::kOffered);
}

// ---- which talk ----

struct TalkKindCase {
  const char* name;
  bool chronic;
  int dday;
  int quarter;
  int pick;  // the scripted draw among the candidates
  const char* kind;
};

class TalkKindTest : public TalkManagerTest, public ::testing::WithParamInterface<TalkKindCase> {};

TEST_P(TalkKindTest, TheTalkComesFromTheKindsOfTheDay) {
  const TalkKindCase& c = GetParam();
  // Only student 2's stress status changes, and only her button is pressed.
  host_.stress[2] = c.chronic ? 0 : 1;
  store_.Prefs().SetInt("DDay", c.dday);
  store_.Dayinfo[1] = c.quarter;
  Script({0, 0, 0, 0, c.pick});
  Open(0);
  manager_->StudentTalkInitilize();
  runner.Advance(0.4);
  ASSERT_TRUE(manager_->talkButtons[2].Click());
  ASSERT_NE(Box(), nullptr);
  // Long enough for the longest line to be typed out in full.
  runner.Advance(5);
  EXPECT_EQ(Box()->TalkText->GetText(), std::string("학생2 ") + c.kind);
  EXPECT_EQ(Box()->NameText->GetText(), "찬란");
  EXPECT_EQ(Box()->TalkImage->sprite, "talk/chanran_worried.svg");
}

// Chronic stress wins over both the countdown and the quarter, as the case with 5 days and quarter
// 9 shows. Quarters 7 and 8 pin the border between the early years and the third year, while the
// year entry stays at 1 throughout.
INSTANTIATE_TEST_SUITE_P(Kinds, TalkKindTest,
                         ::testing::Values(TalkKindCase{"ChronicAlwaysStress", true, -1, 2, 0, "stress"},
                                           TalkKindCase{"ChronicStressEvenBeforeAnExam", true, 5, 9, 0,
                                                        "stress"},
                                           TalkKindCase{"ExamCountdown", false, 0, 2, 0, "exam"},
                                           TalkKindCase{"EarlyYearsDefault", false, -1, 7, 0, "Default"},
                                           TalkKindCase{"EarlyYearsPeriod12", false, -1, 7, 1, "period12"},
                                           TalkKindCase{"ThirdYearPeriod3", false, -1, 8, 1, "period3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the talk box ----

TEST_F(TalkManagerTest, TheLineIsTypedOneCharacterEveryFiftiethOfASecond) {
  OpenTalk(0);
  TalkBoxPopSetting& box = *Box();
  EXPECT_EQ(box.NameText->GetText(), "다온");
  const std::string line = "학생0 Default";
  // The first character shows at once. Each Hangul syllable takes several bytes in UTF-8, so the
  // typing must step by whole characters, not bytes.
  EXPECT_EQ(box.TalkText->GetText(), "학");
  // Three steps bring the text from one character to four, counting the space. The extra 0.001
  // keeps rounding in the summed time from falling just short of the third step.
  runner.Advance(0.05 * 3 + 0.001);
  EXPECT_EQ(box.TalkText->GetText(), "학생0 ");
  EXPECT_FALSE(box.SelectionButtons[0].GetNode().ActiveInHierarchy()) << "answers wait for the whole line";
  // The line has 11 characters and 4 are shown, so seven steps would finish it; the eighth is
  // slack.
  runner.Advance(0.05 * 8);
  EXPECT_EQ(box.TalkText->GetText(), line);
  ASSERT_TRUE(box.SelectionButtons[0].GetNode().ActiveInHierarchy());
  EXPECT_EQ(box.SelectionButtons[1].GetNode().Find("Text")->GetComponent<engine::Text>()->GetText(),
            "다시 생각해 보자");
  EXPECT_FALSE(box.EndButton->GetNode().ActiveInHierarchy());
}

// A strength for answer 0 with the reward text and the changes it must bring: strength 5 acts on
// trust alone, the lower ones on stress alone.
struct StrengthCase {
  const char* name;
  int strength;
  const char* reward;
  int stressChange;
  int trustChange;
};

class TalkStrengthTest : public TalkManagerTest, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(TalkStrengthTest, TheAnswerGivesItsResultOnceAtTheEndButton) {
  const StrengthCase& c = GetParam();
  // Must come before the talk is opened, so that the box is filled from the new strengths.
  content_.studentTalks = MakeTalks(c.strength);
  OpenTalk(3);
  TalkBoxPopSetting& box = *Box();
  runner.Advance(1);
  // The line takes about 0.55 s to type, so after one second the answers are open.
  ASSERT_TRUE(box.SelectionButtons[0].Click());
  EXPECT_FALSE(box.SelectionButtons[0].Click()) << "an answer acts once";
  EXPECT_FALSE(box.SelectionButtons[1].GetNode().ActiveInHierarchy());
  runner.Advance(0.45);
  EXPECT_EQ(box.TalkImage->sprite, "talk/tari_worried.svg") << "the reply waits 0.5 s";
  // Brings the time since the click to 0.55 s, just past the wait: the picture has changed, but
  // the four-character reply is still being typed.
  runner.Advance(0.1);
  EXPECT_EQ(box.TalkImage->sprite, "talk/tari_happy.svg");
  EXPECT_FALSE(box.EndButton->GetNode().ActiveInHierarchy()) << "the end waits for the typed reply";
  runner.Advance(1);
  EXPECT_EQ(box.TalkText->GetText(), "고마워요");
  EXPECT_EQ(box.RewardText->GetText(), c.reward);
  EXPECT_EQ(P(para::Stress(3)), 40) << "nothing changes before the end button";

  ASSERT_TRUE(box.EndButton->Click());
  // A second click that counted would raise trust to 52 instead of 51 in the strength 5 case.
  EXPECT_FALSE(box.EndButton->Click());
  EXPECT_EQ(P(para::Stress(3)), 40 + c.stressChange);
  EXPECT_EQ(P(para::Trust(3)), 50 + c.trustChange);
  // The removal takes effect with the next frame, after which the reference box must no longer be
  // used.
  runner.Frame();
  EXPECT_EQ(Box(), nullptr) << "the box is removed";

  // The table reached the save file.
  disk_.Reopen();
  const auto saved = disk_.Saves().Load<std::vector<ParaItems>>("StudentList", disk_.Store().settingpre);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved)[para::Trust(3)].ParaValue, 50 + c.trustChange);
  EXPECT_EQ((*saved)[para::Stress(3)].ParaValue, 40 + c.stressChange);
}

INSTANTIATE_TEST_SUITE_P(Strengths, TalkStrengthTest,
                         ::testing::Values(StrengthCase{"Five", 5, "신뢰도가 1 상승하였습니다", 0, 1},
                                           StrengthCase{"Three", 3, "스트레스가 5 감소하였습니다", -5, 0},
                                           StrengthCase{"Two", 2, "스트레스가 3 감소하였습니다", -3, 0},
                                           StrengthCase{"One", 1, "스트레스가 1 감소하였습니다", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkManagerTest, ATalkWithOneAnswerGivesTheSingleAnswersRelief) {
  // Keeps only answer 0, whose strength is 5. With two answers that would give trust 1; here
  // stress falls by 3 instead, from 40 to 37, so the single-answer result does not follow the
  // strength.
  for (StudentTalkItem& talk : content_.studentTalks.TalkAsset[1].talklist) talk.teacherReactions.resize(1);
  OpenTalk(1);
  TalkBoxPopSetting& box = *Box();
  runner.Advance(1);
  // With nothing to choose, no answer button appears and the box goes on to the reward and the end
  // button by itself.
  EXPECT_FALSE(box.SelectionButtons[0].GetNode().ActiveInHierarchy());
  EXPECT_EQ(box.RewardText->GetText(), "스트레스가 3 감소하였습니다");
  ASSERT_TRUE(box.EndButton->Click());
  EXPECT_EQ(P(para::Stress(1)), 37);
}

// ---- the mini event ----

TEST_F(TalkManagerTest, WithoutAnEventTheCheckGoesOnWithClassTypeFindOnce) {
  Open(0);
  // 46 is the lowest draw without an event, next to the 45 that brings one in the following test.
  // The second check must neither draw again nor move the day on twice.
  Script({46});  // no random event
  manager_->MiniEventCheck();
  manager_->MiniEventCheck();
  EXPECT_EQ(host_.classTypeFinds, 1);
  EXPECT_FALSE(manager_->miniPop->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(manager_->selecteditem.has_value());
}

TEST_F(TalkManagerTest, AcceptedEventTakesTheDayAndFinishesOnce) {
  Open(0);
  // On weekday 0 the candidates are student 0's, and position 0 among them is event 0.
  Script({45, 0});  // an event, the first candidate of student 0
  manager_->MiniEventCheck();
  EXPECT_EQ(host_.classTypeFinds, 0);
  ASSERT_TRUE(manager_->selecteditem.has_value());
  EXPECT_EQ(manager_->selecteditem->student, 0);
  runner.Advance(0.5);
  ASSERT_TRUE(manager_->miniPop->Click());
  EXPECT_FALSE(manager_->miniPop->Click()) << "the pop acts once";
  ASSERT_NE(Panel(), nullptr);

  ASSERT_TRUE(Press("MenuseSelectionOnClick:0")->Click());
  EXPECT_EQ(host_.classOrder, kMiniEventClassOrder);
  // Accepting raises trust by 3 for the whole class, not just for the student who brought the
  // event.
  for (int s = 0; s < kStudentCount; ++s) EXPECT_EQ(P(para::Trust(s)), 53);
  engine::Button* finish = Press("FinishButtonOnClick");
  ASSERT_TRUE(finish->Click());
  // The finish is tried three times, twice through the button and once through the handler, and
  // may move the day on only once. This comes before the frame that removes the panel, while the
  // button still exists.
  finish->Click();
  manager_->FinishButtonOnClick();
  EXPECT_EQ(host_.classTypeFinds, 1);
  runner.Frame();
  EXPECT_EQ(Panel(), nullptr);
}

// The weather of what the player reads reaches the room: a talk's when its box opens, a mini event's when
// its panel opens (not when its pop merely shows).
TEST_F(TalkManagerTest, TheWeatherOfAShownTalkOrEventReachesTheRoom) {
  // Event 0 is the one the draws below select, so its weather is the one that must arrive.
  content_.miniEvents.minieventlist[0].weather = Weather::rain;
  Open(0);
  Script({45, 0});  // an event, the first candidate of student 0
  manager_->MiniEventCheck();
  runner.Advance(0.5);
  EXPECT_TRUE(host_.weathers.empty());
  ASSERT_TRUE(manager_->miniPop->Click());
  EXPECT_EQ(host_.weathers, std::vector<Weather>{Weather::rain});

  content_.studentTalks.TalkAsset[2].talklist[0].weather = Weather::rain;
  host_.weathers.clear();
  store_.Prefs().SetInt("LD", 0);
  // With today's weekday and the flags stored beforehand no roll takes place, and the single draw
  // scripted below goes to the choice of the talk.
  for (int s = 0; s < kStudentCount; ++s) store_.Prefs().SetInt(keys::TalkFlag.At(s).Name(), s == 2 ? 1 : 0);
  Open(0);
  manager_->StudentTalkInitilize();
  runner.Advance(0.4);
  Script({0});  // her first talk of the day's kinds (Default)
  manager_->TalkButtonOnClick(2);
  EXPECT_EQ(host_.weathers, std::vector<Weather>{Weather::rain});
}

// The year and the penalty draw together decide whether a refusal costs trust or interest; the
// unaffected value must show a change of 0.
struct RefusalCase {
  const char* name;
  int year;
  int penaltyDraw;
  int trustChange;
  int interestChange;
};

class TalkRoomMiniRefusalTest : public TalkManagerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TalkRoomMiniRefusalTest, ACancelCostsWhatThePanelDrewAndThePeriodsRun) {
  const RefusalCase& c = GetParam();
  store_.Dayinfo[0] = c.year;
  // Gives student 2's interests a known start above the penalty, so a loss of 3 shows in full as
  // 27.
  for (int k = 0; k < kSubjectCount; ++k) Set(para::Interest(2, k), 30);
  Open(3);  // weekday 3: student 2's events
  // In order: 10 brings an event, 0 picks the first candidate, and the last draw chooses the
  // penalty.
  Script({10, 0, c.penaltyDraw});
  manager_->MiniEventCheck();
  ASSERT_TRUE(manager_->selecteditem.has_value());
  EXPECT_EQ(manager_->selecteditem->student, 2);
  ASSERT_TRUE(manager_->miniPop->Click());
  ASSERT_TRUE(Press("MenuseSelectionOnClick:1")->Click());
  // Unlike an accepted event, a refusal leaves the class order alone, so the periods still take
  // place. The cost is charged with the answer, before the finish button.
  EXPECT_EQ(host_.classOrder, 0);
  EXPECT_EQ(P(para::Trust(2)), 50 + c.trustChange);
  EXPECT_EQ(P(para::Interest(2, 3)), 30 + c.interestChange);
  EXPECT_EQ(P(para::Trust(1)), 50);
  ASSERT_TRUE(Press("FinishButtonOnClick")->Click());
  EXPECT_EQ(host_.classTypeFinds, 1);
}

// In year 1 a draw of 0 takes trust from 50 to 47 and a draw of 1 takes interest from 30 to 27. In
// year 2 a draw of 2 also lands on interest.
INSTANTIATE_TEST_SUITE_P(Penalties, TalkRoomMiniRefusalTest,
                         ::testing::Values(RefusalCase{"FirstYearTrust", 1, 0, -3, 0},
                                           RefusalCase{"FirstYearInterest", 1, 1, 0, -3},
                                           RefusalCase{"LaterYearTwoCountsAsInterest", 2, 2, 0, -3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkManagerTest, ABirthdayWithAPreparedPresentRaisesTrustByThePresent) {
  store_.Dayinfo = {1, 2, 3, 2, 2, 100};  // key 32: student 1's birthday
  store_.Prefs().SetInt("Birthday", 1);
  Open(2);
  Script({0});
  manager_->MiniEventCheck();
  ASSERT_TRUE(manager_->selecteditem.has_value());
  EXPECT_EQ(manager_->selecteditem->mode, MiniEventMode::birthday);
  EXPECT_EQ(manager_->selecteditem->student, 1);
  ASSERT_TRUE(manager_->miniPop->Click());
  // The birthday event was authored with two answers like the others, but the second is hidden: a
  // birthday cannot be declined.
  EXPECT_FALSE(Press("MenuseSelectionOnClick:1")->GetNode().ActiveInHierarchy());
  ASSERT_TRUE(Press("MenuseSelectionOnClick:0")->Click());
  // The expected rise is read from the rules' own table, at index 5, so tuning its values does not
  // break this test.
  EXPECT_EQ(P(para::Trust(1)), 50 + birthday::presentTrust[4 * 1 + 1]);
  EXPECT_EQ(host_.classOrder, 0) << "a birthday lets the periods run";
}

}  // namespace
}  // namespace game
