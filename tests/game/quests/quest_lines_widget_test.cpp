// The compact quest lines widget on the headless engine: built lines, the texts of a few slot setups
// after the store's status check, and the value refresh after the values moved.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/quests/screens/CurrentQuestSimpleShowing.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/fixtures/TestLayouts.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

using engine::Node;

// The fixture builds the widget alone in a scene, over a store kept on disk, and the tests read
// the resulting nodes. Each test fills slots of CurrentQuestList, hands the store to the widget
// once, and then compares the line texts. Later refresh calls take no argument and work on the
// store handed over before, so that first call has to precede them.
class QuestLinesWidgetTest : public ::testing::Test {
 protected:
  QuestLinesWidgetTest() : engine(platform), runner(engine, platform) {
    // Replaces only the GameData part of the store with the test table; the rest of the
    // DataManager stays as the disk fixture made it.
    static_cast<GameData&>(*store_) = testdata::Table();
    // widget_ stays null until this callback has run, so the constructor also loads the scene and
    // runs a frame before a test body starts.
    engine.RegisterScene("Lines", [this](Node& root) {
      widget_ = &CurrentQuestSimpleShowing::Build(root, engine::RectTransform::At(20, 20, 680, 190));
    });
    engine.LoadScene("Lines");
    runner.Frame();
  }

  // Finds hidden lines too. The result is dereferenced unchecked, so i must be a built slot, 0 to
  // kQuestSlotCount - 1.
  Node& Line(int i) { return *engine.SceneRoot().FindDescendant("questitems:" + std::to_string(i)); }
  std::string TextOf(int i, std::string_view part) {
    return Line(i).FindDescendant(part)->GetComponent<engine::Text>()->GetText();
  }

  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts{engine};
  engine::HeadlessRunner runner;
  chalkbloom::testing::StoreOnDisk disk_{"chalkbloom-questlines"};
  DataManager* store_ = &disk_.Store();
  CurrentQuestSimpleShowing* widget_ = nullptr;
};

TEST_F(QuestLinesWidgetTest, BuildsFiveHiddenLinesWithTheirParts) {
  for (int i = 0; i < kQuestSlotCount; ++i) {
    Node& line = Line(i);
    EXPECT_FALSE(line.ActiveSelf()) << "line " << i;
    for (std::string_view part : {QuestSimpleItem::kQuestBoxText, QuestSimpleItem::kQuestobjText[0],
                                  QuestSimpleItem::kQuestobjText[1], QuestSimpleItem::kQuestResultText[0],
                                  QuestSimpleItem::kQuestResultText[1]})
      EXPECT_NE(line.FindDescendant(part), nullptr) << part;
  }
}

TEST_F(QuestLinesWidgetTest, ShowsThePolicyAndTheStudentsAfterTheStatusCheck) {
  // Month 1, week 1 and weekday 2 give 1 * 28 + 1 * 7 + 2; the leading year does not count.
  store_->Dayinfo = {1, 1, 1, 1, 2, 100};  // day number 37
  QuestSaveData policy;
  policy.QuestIndex = 4;
  policy.Qtype = QuestType::ExceptClass;
  policy.Queststatus = QuestStatus::Inprogress;
  policy.QuestDeadLine = 9999;
  policy.QuestShortDesc = {"이번 주 체육 없음"};
  store_->CurrentQuestList[0] = policy;
  QuestSaveData interest;
  interest.QuestIndex = 22;
  interest.Qtype = QuestType::OnePara;
  interest.Queststatus = QuestStatus::Inprogress;
  interest.QuestGiver = 1;
  interest.QuestDeadLine = 40;
  interest.QuestShortDesc = {"국어 흥미도 +5"};
  interest.TargetIndex = {2};
  // For OnePara this is the value at the start and SubValues the gain wanted: 56 - 50 = 6 reaches
  // 5, so the quest is complete.
  interest.MainValues = {50};
  interest.SubValues = {5};
  interest.NowValues = {0};
  store_->CurrentQuestList[1] = interest;
  testdata::Set(*store_, 2, 56);
  QuestSaveData stress = interest;
  stress.Qtype = QuestType::TwoPara;
  stress.QuestGiver = 3;
  stress.QuestDeadLine = 37;
  stress.QuestShortDesc = {"수학 +10", "스트레스 30 이하"};
  // Entries 35 and 47 lie in the third block of 16 values; offset 15 is the stress value.
  stress.TargetIndex = {16 * 2 + 3, 16 * 2 + 15};
  // The first entry is a starting value, the second an upper limit. That is why SubValues holds a
  // single gain.
  stress.MainValues = {0, 30};
  stress.SubValues = {10};
  stress.NowValues = {0, 0};
  store_->CurrentQuestList[3] = stress;
  // The gain is 4 of 10 while the stress of 20 is within 30, so the first condition alone fails
  // the quest.
  testdata::Set(*store_, 16 * 2 + 3, 4);
  testdata::Set(*store_, 16 * 2 + 15, 20);

  // The check inside this call overwrites the zeros in NowValues, so slots, day and table values
  // must all be set before it.
  widget_->DatamanagerInitialSetting(*store_);

  EXPECT_TRUE(Line(0).ActiveSelf());
  EXPECT_EQ(TextOf(0, QuestSimpleItem::kQuestobjText[0]), "이번 주 체육 없음");
  EXPECT_EQ(TextOf(0, QuestSimpleItem::kQuestBoxText), "");
  EXPECT_EQ(Line(0).FindDescendant(QuestSimpleItem::kQuestBoxImage)->GetComponent<engine::Image>()->sprite,
            QuestSimpleItem::BoxSprite[1]);
  // Slot 1 met its gain before its deadline: green, three days left.
  EXPECT_EQ(TextOf(1, QuestSimpleItem::kQuestBoxText), "D-3");
  EXPECT_EQ(Line(1).FindDescendant(QuestSimpleItem::kQuestBoxImage)->GetComponent<engine::Image>()->color,
            QuestSimpleItem::colorlist[1]);
  EXPECT_EQ(TextOf(1, QuestSimpleItem::kQuestobjText[0]), "다온 : 국어 흥미도 +5");
  EXPECT_EQ(TextOf(1, QuestSimpleItem::kQuestResultText[0]), "(6)");
  EXPECT_FALSE(Line(2).ActiveSelf());
  // Slot 3 ran out today short of its gain.
  EXPECT_EQ(TextOf(3, QuestSimpleItem::kQuestBoxText), "실패");
  EXPECT_EQ(TextOf(3, QuestSimpleItem::kQuestobjText[1]), ", 스트레스 30 이하");
  EXPECT_EQ(TextOf(3, QuestSimpleItem::kQuestResultText[0]), "(4)");
  // The second value of a TwoPara quest is shown as it stands, not as a gain.
  EXPECT_EQ(TextOf(3, QuestSimpleItem::kQuestResultText[1]), "(20)");
  EXPECT_EQ(widget_->questtypelist(), (std::array<int, 5>{0, 1, 0, 2, 0}));

  // A class hour moved the values: the refresh rewrites only the value texts.
  store_->CurrentQuestList[3].NowValues = {8, 25};
  store_->CurrentQuestList[1].NowValues = {9};
  widget_->UpdateQuestSimpleLineValue();
  EXPECT_EQ(TextOf(3, QuestSimpleItem::kQuestResultText[0]), "(8)");
  EXPECT_EQ(TextOf(3, QuestSimpleItem::kQuestResultText[1]), "(25)");
  EXPECT_EQ(TextOf(1, QuestSimpleItem::kQuestResultText[0]), "(9)");
  EXPECT_EQ(TextOf(1, QuestSimpleItem::kQuestBoxText), "D-3");
}

// Grade quests show a fixed word in place of a countdown, no progress value and no student name
// before the objective, in slot 0 as in the student slots.
TEST_F(QuestLinesWidgetTest, ShowsTheFiveGradeTargetsAndHidesThemOnceCollected) {
  for (int s = 0; s < kQuestSlotCount; ++s) {
    QuestSaveData grade;
    grade.QuestIndex = 80;
    grade.Qtype = QuestType::ClassGrade;
    grade.Queststatus = QuestStatus::Inprogress;
    grade.QuestGiver = s;
    grade.QuestShortDesc = {"평균 " + std::to_string(s + 1) + "등급 이하"};
    store_->CurrentQuestList[static_cast<size_t>(s)] = grade;
  }
  widget_->DatamanagerInitialSetting(*store_);
  for (int s = 0; s < kQuestSlotCount; ++s) {
    EXPECT_TRUE(Line(s).ActiveSelf());
    EXPECT_EQ(TextOf(s, QuestSimpleItem::kQuestBoxText), "목표");
    EXPECT_EQ(TextOf(s, QuestSimpleItem::kQuestobjText[0]), "평균 " + std::to_string(s + 1) + "등급 이하");
    EXPECT_EQ(TextOf(s, QuestSimpleItem::kQuestResultText[0]), "");
  }
  // Stands in for collecting the results: a slot with status none counts as empty, and its line is
  // hidden at the next initialize.
  for (QuestSaveData& slot : store_->CurrentQuestList) slot.Queststatus = QuestStatus::none;
  widget_->QuestSimpleLineInitialize();
  for (int s = 0; s < kQuestSlotCount; ++s) EXPECT_FALSE(Line(s).ActiveSelf());
}

}  // namespace
}  // namespace game
