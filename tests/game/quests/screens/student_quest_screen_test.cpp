// The class room's student quests on the headless engine, with two quests of 예슬 (Wednesday, slot 2) made
// here: when the request note shows and in which colour, the offer held for the day, the level tabs and
// their item icons, accepting, the result waiting from the deadline on, collecting it once and the
// success count of the next offer.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/quests/screens/QuestAlarm.h"
#include "game/quests/screens/StudentQuestPanelManager.h"
#include "game/quests/screens/StudentQuestmanager.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/fixtures/TestLayouts.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

using engine::Node;
using testdata::Set;

// Where the class room puts each student's request note: left of her head (its layout, classroom.json).
engine::RectTransform QuestButtonRect(int student) {
  constexpr std::array<engine::Vec2, kStudentCount> kNotes{{{398, 640}, {38, 640}, {38, 320}, {398, 320}}};
  const engine::Vec2 at = kNotes[static_cast<size_t>(student)];
  return engine::RectTransform::At(at.x, at.y, 96, 84);
}

constexpr int kWednesday = 2;
constexpr int kYeseul = 1;
constexpr int kQuestWeek = 0;     // March week 1: nowperiod 0
constexpr int kOrdinaryWeek = 1;  // March week 2: nowperiod 1
const int kKorean = para::SubjectValue(kYeseul, 0);
const int kTrust = para::Trust(kYeseul);

// 예슬's quest `id`: raise her 국어 by 5, 10 or 15 (OnePara); trust +2/+4/+6 on success, −3 on failure.
QuestData KoreanQuest(int id, std::string title) {
  QuestData quest;
  quest.QuestID = id;
  quest.QuestName = std::move(title);
  quest.Questgiver = kWednesday;
  quest.QuestDateType = QuestPublishDay::General;
  for (int level = 0; level < studentquest::kLevelCount; ++level) {
    Objective objective;
    objective.qType = QuestType::OnePara;
    objective.Questlevel = level;
    objective.QuestShortDesc = {"국어 " + std::to_string(5 * (level + 1)) + "점 올리기"};
    objective.RewardText = "신뢰 +" + std::to_string(2 * (level + 1));
    objective.PenaltyText = "신뢰 -3";
    objective.TargetIndex = {kKorean};
    objective.Subvalues = {5 * (level + 1)};
    objective.Mainvalues = {0};
    objective.NowValues = {0};
    objective.RewardParaIndex = {kTrust};
    objective.RewardDeltaValues = {2 * (level + 1)};
    objective.PenaltyParaIndex = {kTrust};
    objective.PenaltyDeltaValues = {-3};
    quest.LevelObjs.push_back(objective);
  }
  return quest;
}

class StudentQuestScreenTest : public ::testing::Test {
 protected:
  StudentQuestScreenTest() : engine(platform), runner(engine, platform) {
    static_cast<GameData&>(store) = testdata::Table();
    store.StudentParaList[static_cast<size_t>(kTrust)].ParaName = "신뢰";
    store.StudentParaList[133].ParaName = "우유";
    store.StudentParaList[134].ParaName = "사탕";
    store.StudentParaList[135].ParaName = "차";
    Set(store, para::kItemCapacity, 15);
    Set(store, kKorean, 40);
    Set(store, kTrust, 50);
    content.quests.QuestList = {KoreanQuest(35, "국어 공부 도와주기"), KoreanQuest(36, "받아쓰기 연습")};
    // The general items' icons and effect texts come from the item catalogue.
    for (const auto& [icon, effect] :
         {std::pair{"items/milk.svg", "스트레스 -10"}, std::pair{"items/candy.svg", "흥미도 +2"},
          std::pair{"items/tea.svg", "신뢰도 +3"}}) {
      items::ItemDetail item;
      item.iconImage = icon;
      item.itemEffectText = effect;
      content.items.list.ItemList.push_back(item);
    }
    engine.Provide<GameContent>(&content);
    engine.RegisterScene("Room", [this](Node& root) {
      std::array<engine::RectTransform, kStudentCount> notes;
      for (int s = 0; s < kStudentCount; ++s) notes[static_cast<size_t>(s)] = QuestButtonRect(s);
      manager = &StudentQuestmanager::Build(root, engine::RectTransform::At(20, 104, 680, 190), notes);
    });
  }

  // Opens the room on `weekday` of `week` (March) of `year`, as the class room does, and waits for the
  // request note.
  void Open(int weekday, int week = kQuestWeek, int year = 1) {
    store.Dayinfo = {year, 0, 0, week, weekday, 100};
    engine.LoadScene("Room");
    runner.Frame();
    manager->DataManagerSetting(store);
    runner.Advance(0.5);
  }
  // The next draws: which of 예슬's quests, then the nine item draws of the three levels.
  void ScriptDraw(int quest, int item) {
    engine.Rng().Script(quest);
    for (int i = 0; i < 9; ++i) engine.Rng().Script(item);
  }

  // A node by its name, or by "Name/Child" below it.
  Node& Find(std::string_view name) {
    const size_t slash = name.find('/');
    Node* node = engine.SceneRoot().FindDescendant(name.substr(0, slash));
    if (node != nullptr && slash != std::string_view::npos) node = node->Find(name.substr(slash + 1));
    EXPECT_NE(node, nullptr) << name;
    return *node;
  }
  bool Shown(std::string_view name) { return Find(name).ActiveInHierarchy(); }
  std::string TextOf(std::string_view name) { return Find(name).GetComponent<engine::Text>()->GetText(); }
  void Press(std::string_view name) {
    EXPECT_TRUE(Find(name).GetComponent<engine::Button>()->Click()) << name;
    runner.Advance(0.5);
  }
  engine::Color NoteColour() { return Find(QuestAlarm::kName).GetComponent<engine::Image>()->color; }
  int ShownItems() {
    int shown = 0;
    for (int i = 0; i < 5; ++i) shown += Shown("RewardItems:" + std::to_string(i)) ? 1 : 0;
    return shown;
  }
  // Slot 2 holds quest 35 at level 0, accepted on `acceptedOn` at 국어 40.
  void AcceptedQuest(int acceptedOn) {
    QuestSaveData quest;
    quest.QuestIndex = 35;
    quest.questtitle = "국어 공부 도와주기";
    quest.Qtype = QuestType::OnePara;
    quest.Queststatus = QuestStatus::Inprogress;
    quest.QuestGiver = kWednesday;
    quest.QuestDeadLine = acceptedOn + studentquest::kDeadlineDays;
    quest.QuestShortDesc = {"국어 5점 올리기"};
    quest.RewardText = "신뢰 +2";
    quest.PenaltyText = "신뢰 -3";
    quest.TargetIndex = {kKorean};
    quest.MainValues = {40};
    quest.SubValues = {5};
    quest.NowValues = {0};
    quest.RewardItemIndex = {1};
    quest.RewardParaIndex = {kTrust};
    quest.RewardDeltaValues = {2};
    quest.PenaltyParaIndex = {kTrust};
    quest.PenaltyDeltaValues = {-3};
    store.CurrentQuestList[2] = quest;
    store.qcount[35] = 0;
  }

  // The store and the content outlive the engine whose screen uses them.
  chalkbloom::testing::StoreOnDisk disk{"chalkbloom-studentquest"};
  DataManager& store = disk.Store();
  GameContent content;
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts{engine};
  engine::HeadlessRunner runner;
  StudentQuestmanager* manager = nullptr;
};

// ---- when the note shows ----

struct NoteCase {
  const char* name;
  int year;
  int week;  // March week index: nowperiod = week (month index 0)
  int month;
  bool shown;
  friend void PrintTo(const NoteCase& row, std::ostream* os) { *os << row.name; }
};

class RequestNoteTest : public StudentQuestScreenTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(RequestNoteTest, AnEmptySlotAsksOnlyInAQuestWeek) {
  const NoteCase& row = GetParam();
  store.Dayinfo = {row.year, 0, row.month, row.week, kWednesday, 100};
  engine.LoadScene("Room");
  runner.Frame();
  manager->DataManagerSetting(store);
  runner.Advance(0.1);
  EXPECT_FALSE(Shown(QuestAlarm::kName)) << "the note waits 0.3 s";
  runner.Advance(0.4);
  EXPECT_EQ(Shown(QuestAlarm::kName), row.shown);
  if (row.shown) {
    EXPECT_EQ(NoteColour(), QuestAlarm::ColorPalette[1]);
  }
  EXPECT_TRUE(manager->QuestRewardIsdone);
}

INSTANTIATE_TEST_SUITE_P(Weeks, RequestNoteTest,
                         ::testing::Values(NoteCase{"year1_march_week1", 1, 0, 0, true},
                                           NoteCase{"year1_march_week2", 1, 1, 0, false},
                                           NoteCase{"year1_november_week2", 1, 1, 6, true},
                                           NoteCase{"year1_december_week1", 1, 0, 7, true},
                                           NoteCase{"year3_november_week2", 3, 1, 6, false},
                                           NoteCase{"year3_december_week1", 3, 0, 7, false},
                                           NoteCase{"year3_september_week3", 3, 2, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudentQuestScreenTest, NobodyAsksOnMondayAndNothingIsAskedOnceClassesBegan) {
  Open(0);
  EXPECT_FALSE(Shown(QuestAlarm::kName));
  store.Prefs().SetInt("ClassOrder", 2);
  Open(kWednesday);
  EXPECT_FALSE(Shown(QuestAlarm::kName));
}

TEST_F(StudentQuestScreenTest, AFinishedQuestIsShownForCollectionOutsideAQuestWeek) {
  AcceptedQuest(2);  // deadline day 9: Wednesday of March week 2
  Set(store, kKorean, 46);
  Open(kWednesday, kOrdinaryWeek);
  ASSERT_TRUE(Shown(QuestAlarm::kName));
  EXPECT_EQ(NoteColour(), QuestAlarm::ColorPalette[2]);
  EXPECT_FALSE(manager->QuestRewardIsdone);
  // The note sits over 예슬's seat.
  const engine::RectTransform seat = QuestButtonRect(kYeseul);
  EXPECT_EQ(Find(QuestAlarm::kName).rect.position.x, seat.position.x);
  EXPECT_EQ(Find(QuestAlarm::kName).rect.position.y, seat.position.y);
}

TEST_F(StudentQuestScreenTest, ACompleteQuestWaitsForItsDeadline) {
  AcceptedQuest(2);
  Set(store, kKorean, 46);
  // Today is day 9 and the deadline day 10: the complete quest waits and the note is left hidden.
  store.CurrentQuestList[2].QuestDeadLine = 10;
  Open(kWednesday, kOrdinaryWeek);
  EXPECT_FALSE(Shown(QuestAlarm::kName));
  EXPECT_TRUE(manager->QuestRewardIsdone);
  EXPECT_EQ(store.CurrentQuestList[2].Queststatus, QuestStatus::Complete);
  // A failed quest from its deadline on is shown in red.
  Set(store, kKorean, 41);
  store.CurrentQuestList[2].QuestDeadLine = 9;
  Open(kWednesday, kOrdinaryWeek);
  ASSERT_TRUE(Shown(QuestAlarm::kName));
  EXPECT_EQ(NoteColour(), QuestAlarm::ColorPalette[3]);
  EXPECT_FALSE(manager->QuestRewardIsdone);
}

// ---- the offer ----

TEST_F(StudentQuestScreenTest, PressingTwiceOnADayShowsTheSameOfferEvenAfterReopening) {
  Open(kWednesday);
  ScriptDraw(0, 2);
  Press(QuestAlarm::kName);
  ASSERT_TRUE(Shown("QuestRequestObj"));
  EXPECT_EQ(TextOf("StudentNametext"), "예슬");
  EXPECT_EQ(TextOf("TitleChatDescText:0"), "국어 공부 도와주기");
  EXPECT_EQ(TextOf("TitleChatDescText:1"), "저어...선생님. 이것 좀 해주세요");
  EXPECT_EQ(TextOf("TitleChatDescText:2"), "기한 : 다음주 수요일 수업 직전");
  EXPECT_EQ(Find("RewardItems:0/EffectText").GetComponent<engine::Text>()->GetText(), "신뢰도 +3");
  Press("ClosePanel");
  EXPECT_FALSE(Shown("QuestPanelCard"));
  // Were the offer drawn again, these draws would bring the other quest and other items.
  ScriptDraw(1, 0);
  Press(QuestAlarm::kName);
  EXPECT_EQ(TextOf("TitleChatDescText:0"), "국어 공부 도와주기");
  EXPECT_EQ(Find("RewardItems:0/EffectText").GetComponent<engine::Text>()->GetText(), "신뢰도 +3");
  // The offer is kept in the store: a new visit of the room on the same day shows it too.
  Open(kWednesday);
  Press(QuestAlarm::kName);
  EXPECT_EQ(TextOf("TitleChatDescText:0"), "국어 공부 도와주기");
  EXPECT_EQ(store.selectedQuest.QuestID, 35);
}

TEST_F(StudentQuestScreenTest, TheLevelTabsShowOneThreeOrFiveItems) {
  Open(kWednesday);
  ScriptDraw(0, 0);
  Press(QuestAlarm::kName);
  struct Row {
    int level;
    int items;
    const char* objective;
    const char* ok;
  };
  for (const Row& row : {Row{2, 5, "국어 15점 올리기", "퀘스트 레벨 3 선택"},
                         Row{0, 1, "국어 5점 올리기", "퀘스트 레벨 1 선택"},
                         Row{1, 3, "국어 10점 올리기", "퀘스트 레벨 2 선택"}}) {
    Press("QuestLevelTabOnClick:" + std::to_string(row.level));
    EXPECT_EQ(ShownItems(), row.items) << row.level;
    EXPECT_EQ(TextOf("ObjRewdPenText:0"), row.objective);
    EXPECT_EQ(TextOf("OKButtonText"), row.ok);
    for (int l = 0; l < 3; ++l)
      EXPECT_EQ(Find("QuestLevelTabOnClick:" + std::to_string(l)).GetComponent<engine::Image>()->color,
                StudentQuestPanelManager::inactivecolor[l == row.level ? 1 : 0]);
  }
}

// Level 3 shows five items side by side: each caption keeps within its own item, wrapped to its width
// and in at most two lines below the icon, so neighbouring captions never run into each other.
TEST_F(StudentQuestScreenTest, TheFiveItemCaptionsOfLevelThreeKeepApart) {
  Open(kWednesday);
  ScriptDraw(0, 0);
  Press(QuestAlarm::kName);
  Press("QuestLevelTabOnClick:2");
  ASSERT_EQ(ShownItems(), 5);
  const engine::IFontMetrics& metrics = platform.Renderer().Metrics();
  float lastRight = -1;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Node& slot = Find("RewardItems:" + std::to_string(i));
    Node& caption = Find("RewardItems:" + std::to_string(i) + "/EffectText");
    const engine::RectF box = caption.WorldRect();
    EXPECT_GE(box.x, slot.WorldRect().x);
    EXPECT_LE(box.x + box.w, slot.WorldRect().x + slot.WorldRect().w);
    EXPECT_GT(box.x, lastRight);
    lastRight = box.x + box.w;
    engine::Text& text = *caption.GetComponent<engine::Text>();
    const engine::TextLayout& layout = text.Layout(metrics, box.w);
    EXPECT_LE(layout.width, box.w) << text.GetText();
    EXPECT_LE(layout.lines.size(), 2u) << text.GetText();
    EXPECT_LE(layout.height, box.h) << text.GetText();
  }
}

TEST_F(StudentQuestScreenTest, AcceptingStartsTheQuestForAWeekAndHidesTheNote) {
  Open(kWednesday);
  ScriptDraw(1, 0);
  Press(QuestAlarm::kName);
  Press("QuestLevelTabOnClick:1");
  Press("OKButtonOnClick");
  const QuestSaveData& slot = store.CurrentQuestList[2];
  EXPECT_EQ(slot.Queststatus, QuestStatus::Inprogress);
  EXPECT_EQ(slot.QuestIndex, 36);
  EXPECT_EQ(slot.QuestDeadLine, 2 + 7);
  EXPECT_EQ(slot.MainValues, std::vector<int>{40});
  EXPECT_EQ(slot.RewardItemIndex.size(), 3u);
  EXPECT_EQ(store.qcount[36], 0);
  EXPECT_EQ(store.Prefs().GetInt("QLevel", -1), 1);
  EXPECT_FALSE(Shown(QuestAlarm::kName));
  EXPECT_FALSE(Shown("QuestPanelCard"));
  EXPECT_TRUE(Shown("questitems:2"));
  // The slots were saved: a store reading the disk finds the quest.
  disk.Reopen();
  std::optional<std::vector<QuestSaveData>> saved =
      disk.Saves().Load<std::vector<QuestSaveData>>("CurrentQuestList", disk.Store().settingpre);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved)[2].QuestIndex, 36);
}

// ---- the result ----

TEST_F(StudentQuestScreenTest, ASuccessIsCollectedOnceAndCountsOnTheNextOffer) {
  AcceptedQuest(2);
  store.CurrentQuestList[2].RewardItemIndex = {1, 1, 0};
  Set(store, 133, 3);
  Set(store, 134, 14);
  Set(store, kKorean, 47);
  Open(kWednesday, kOrdinaryWeek);
  Press(QuestAlarm::kName);
  ASSERT_TRUE(Shown("QuestFinishobj"));
  EXPECT_FALSE(Shown("QuestRequestObj"));
  EXPECT_EQ(TextOf("StampText"), "성공");
  EXPECT_EQ(TextOf("TitleChatDescText:2"), "성공횟수 : 1회");
  EXPECT_EQ(TextOf("ObjRewdPenText:0"), "국어 5점 올리기(7)");
  EXPECT_EQ(TextOf("BeforeAfterText:0"), "신뢰 50\n우유 3/15\n사탕 14/15");
  EXPECT_EQ(TextOf("BeforeAfterText:1"), "신뢰 52\n우유 4/15\n사탕 15/15");
  EXPECT_TRUE(Shown("RewardPenaltyObj:0"));
  EXPECT_FALSE(Shown("RewardPenaltyObj:1"));
  EXPECT_EQ(ShownItems(), 3);

  Press("OKButtonOnClick");
  manager->OKButtonOnClick();
  EXPECT_EQ(store.Para(kTrust), 52);
  EXPECT_EQ(store.Para(133), 4);
  EXPECT_EQ(store.Para(134), 15);
  EXPECT_EQ(store.qcount[35], 1);
  EXPECT_EQ(store.CurrentQuestList[2].Queststatus, QuestStatus::none);
  EXPECT_TRUE(manager->QuestRewardIsdone);
  // Not a quest week: the note goes away.
  EXPECT_FALSE(Shown(QuestAlarm::kName));
}

TEST_F(StudentQuestScreenTest, AfterASuccessInAQuestWeekTheNextOfferShowsOneMoreSuccess) {
  AcceptedQuest(-5);  // accepted in the last week of the year before: due now
  Set(store, kKorean, 45);
  Open(kWednesday);
  Press(QuestAlarm::kName);
  Press("OKButtonOnClick");
  EXPECT_EQ(store.qcount[35], 1);
  // In a quest week 예슬 asks again at once.
  ASSERT_TRUE(Shown(QuestAlarm::kName));
  EXPECT_EQ(NoteColour(), QuestAlarm::ColorPalette[1]);
  ScriptDraw(0, 0);
  Press(QuestAlarm::kName);
  EXPECT_TRUE(Shown("QuestRequestObj"));
  EXPECT_EQ(TextOf("TitleChatDescText:2"), "기한 : 다음주 수요일 수업 직전\n<size=25>성공횟수 : 1회</size>");
}

TEST_F(StudentQuestScreenTest, AFailureTakesThePenaltyAndItsTextsAreBuiltOnce) {
  AcceptedQuest(2);
  Set(store, kKorean, 42);
  Open(kWednesday, kOrdinaryWeek);
  Press(QuestAlarm::kName);
  EXPECT_EQ(TextOf("StampText"), "실패");
  EXPECT_EQ(Find("StampText").GetComponent<engine::Text>()->color, (engine::Color{255, 0, 0}));
  EXPECT_EQ(TextOf("TitleChatDescText:1"), "..으음....음..");
  EXPECT_EQ(TextOf("TitleChatDescText:2"), "성공횟수 : 0회");
  EXPECT_EQ(TextOf("BeforeAfterText:0"), "신뢰 50");
  EXPECT_EQ(TextOf("BeforeAfterText:1"), "신뢰 47");
  EXPECT_TRUE(Shown("RewardPenaltyObj:1"));
  EXPECT_FALSE(Shown("RewardPenaltyObj:0"));
  EXPECT_EQ(ShownItems(), 0);
  Press("ClosePanel");
  EXPECT_EQ(store.CurrentQuestList[2].Queststatus, QuestStatus::Fail);
  EXPECT_FALSE(manager->QuestRewardIsdone);
  // Reopened in the same visit, the panel shows the texts it was built with.
  Set(store, kTrust, 60);
  Press(QuestAlarm::kName);
  EXPECT_EQ(TextOf("BeforeAfterText:0"), "신뢰 50");
  Press("OKButtonOnClick");
  EXPECT_EQ(store.Para(kTrust), 57);
  EXPECT_EQ(store.qcount[35], 0);
  EXPECT_TRUE(manager->QuestRewardIsdone);
}

TEST_F(StudentQuestScreenTest, TheLinesFollowTheValuesBeforeEachPeriod) {
  AcceptedQuest(2);
  Open(kWednesday, kQuestWeek);
  EXPECT_EQ(Find("questitems:2/QuestResultText:0").GetComponent<engine::Text>()->GetText(), "(0)");
  Set(store, kKorean, 44);
  manager->InClassUpdateQuestSimpleView();
  EXPECT_EQ(Find("questitems:2/QuestResultText:0").GetComponent<engine::Text>()->GetText(), "(4)");
  manager->QuestRequestButtonInactive();
  EXPECT_FALSE(Shown(QuestAlarm::kName));
}

}  // namespace
}  // namespace game
