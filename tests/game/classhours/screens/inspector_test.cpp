// The class room's value inspectors on the headless engine: the trend arrows, the gauges' fill and
// colours against the reference values, the running sums of a period's tries, the lines hidden for a
// student without a value, the reset between periods, and the cards' opening and closing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "game/classhours/screens/ClassRoomScreen.h"
#include "game/classhours/screens/InspectorCotroller.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/core/ParaItems.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Color;

// Distinct from the house's bar colours, so a gauge shows whether it took the store's list.
constexpr Color kRed{200, 10, 10};
constexpr Color kGreen{10, 200, 10};
constexpr Color kYellow{200, 200, 10};
constexpr Color kBlue{10, 10, 200};

// Puts seats and inspectors into one scene, because the card positions are checked against the
// seats. The reference is 100, so a value of 29 fills 0.29 of a gauge and the rows below read as
// percentages. A new fixture object is built for each test, so sums never carry over from one test
// to the next.
class InspectorTest : public ::testing::Test {
 protected:
  InspectorTest()
      : audio(platform.Audio(), CHALKBLOOM_SOURCE_DIR "/assets/audio"),
        engine(platform),
        layouts(engine),
        runner(engine, platform) {
    // Done before LoadScene, so the audio system is already there when the scene's nodes are
    // built.
    engine.Provide<engine::AudioSystem>(&audio);
    RegisterClassRoomWidgets(engine);
    // The seats too: each card lies over its student's desk front.
    engine.RegisterScene("Inspectors", [this](engine::Node& root) {
      StudentAniControl::Build(root);
      engine::Node& node = root.AddChild("InspectorCotroller");
      node.rect = engine::RectTransform::Fill();
      engine::BuildLayout(node, "classhours/inspectors");
      inspectors = node.GetComponent<InspectorCotroller>();
      // The order is part of the contract: red, green, yellow, blue, picked by position.
      inspectors->paracolor = {kRed, kGreen, kYellow, kBlue};
      inspectors->RefRegValue = 100;
    });
    engine.LoadScene("Inspectors");
    // One frame runs here, so no test starts on a scene that has never been updated.
    runner.Frame();
  }

  const InspectorItem& Item(int s) const { return inspectors->inspectorItems[static_cast<size_t>(s)]; }
  // The card is the node that carries the item's tween; its own active flag is what the tests read
  // as open or closed.
  engine::Node& Card(int s) const { return Item(s).tween->GetNode(); }
  // Reads the flag of the value line alone. The stress line is not covered by it and can show
  // while this is false.
  bool LineShown(int s) const { return Item(s).FirstInspectLine->ActiveSelf(); }
  static std::string TextOf(const engine::Text* text) { return text->GetText(); }
  // Turns an index of ReturnArrowShapeIndex, 0 to 4, into the sprite name the status images are
  // expected to hold.
  static std::string Arrow(int index) { return InspectorCotroller::StatusType[static_cast<size_t>(index)]; }
  // Both conditions count: a source that still lists the clip but has stopped is not taken as
  // playing.
  bool TripPlaying() const {
    for (const engine::AudioSourceInfo& source : audio.Sources())
      if (source.clip == "trip" && source.playing) return true;
    return false;
  }

  // The order of these members matters. The platform comes first because audio, engine and runner
  // are built from it, and the audio system stands before the engine, so it outlives the engine
  // that was handed its address.
  engine::HeadlessPlatform platform;
  engine::AudioSystem audio;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts;
  engine::HeadlessRunner runner;
  // Not owned: the scene holds the component, and the scene builder fills this in while the
  // constructor loads the scene.
  InspectorCotroller* inspectors = nullptr;
};

// The rows take both sides of each change: -11 and -10, -1, 0 and 1, 3 and 4. The steps are not
// symmetric: a gain changes picture above 3, a loss only below -10.
TEST(InspectorArrow, ShapeIndexAcrossItsBoundaries) {
  struct Row {
    int sum;
    int arrow;
  };
  for (const Row& row : {Row{-11, 4}, Row{-10, 3}, Row{-1, 3}, Row{0, 0}, Row{1, 1}, Row{3, 1}, Row{4, 2}})
    EXPECT_EQ(ReturnArrowShapeIndex(row.sum), row.arrow) << "sum " << row.sum;
}

TEST_F(InspectorTest, BuildsFourClosedCardsWithTheirNamedParts) {
  for (int s = 0; s < kStudentCount; ++s) {
    // The card is found by its layout name and then compared with the one reached through the
    // item, so the name and the item's wiring must agree for the same student.
    engine::Node* card = engine.SceneRoot().FindDescendant("inspectorItems:" + std::to_string(s));
    // Stops the test here, since the next lines go through the pointer.
    ASSERT_NE(card, nullptr) << s;
    EXPECT_EQ(card, &Card(s));
    EXPECT_FALSE(card->ActiveSelf()) << s;
    for (const char* part :
         {"SubjectText", "SubjectSumValueText", "StressValues", "SubjectFillImages", "StressFillImages",
          "SubjectStatusImage", "StressStatusImage", "FirstInspectLine", "TotalValueText", "TotalStressText"})
      EXPECT_NE(card->FindDescendant(part), nullptr) << s << " " << part;
  }
}

// The sound is checked right after each call, before time moves, and again half a second later,
// when the clip must have ended. The position is read only after that wait, because opening and
// closing run over time.
TEST_F(InspectorTest, OpensOverTheDeskWithTheTripSoundAndClosesAgain) {
  inspectors->AppearRegularInspectorLine("국어", {10, 20, 30, 40});
  EXPECT_TRUE(TripPlaying());
  runner.Advance(0.5);
  for (int s = 0; s < kStudentCount; ++s) {
    ASSERT_TRUE(Card(s).ActiveSelf()) << s;
    const engine::RectF at = Card(s).WorldRect();
    const engine::RectF seat =
        engine.SceneRoot().FindDescendant("StudentAnimator:" + std::to_string(s))->WorldRect();
    // Over the desk front: two lines, the period's value, then stress.
    EXPECT_FLOAT_EQ(at.x, seat.x + 12) << s;
    // With a seat of 300 by 340, the card leaves 12 on either side (12 + 276 + 12) and ends at 226
    // + 110 = 336, just inside the seat's lower edge.
    EXPECT_FLOAT_EQ(at.y, seat.y + 226) << s;
    EXPECT_FLOAT_EQ(at.w, 276) << s;
    EXPECT_FLOAT_EQ(at.h, 110) << s;
  }
  EXPECT_FALSE(TripPlaying());

  inspectors->DisappearInspectors();
  EXPECT_TRUE(TripPlaying());
  // The cards go inactive only once closing has run, so the flag is read after the wait and not
  // right after the call.
  runner.Advance(0.5);
  for (int s = 0; s < kStudentCount; ++s) EXPECT_FALSE(Card(s).ActiveSelf()) << s;
}

// A regular line's gauge against RefRegValue 100: red below 0.3, green above 0.7, yellow between, and
// full and green above the reference.
TEST_F(InspectorTest, RegularGaugeFillsAndColoursByShareOfTheReference) {
  struct Row {
    int value;
    float fill;
    Color color;
  };
  // 30 and 70 are both yellow, so the limits themselves belong to the middle band. 250 of 100
  // would be 2.5 and is held at 1.
  const std::vector<Row> rows{{0, 0.0f, kRed},      {29, 0.29f, kRed},   {30, 0.30f, kYellow},
                              {70, 0.70f, kYellow}, {71, 0.71f, kGreen}, {100, 1.0f, kGreen},
                              {250, 1.0f, kGreen}};
  for (const Row& row : rows) {
    // The line is opened again for each row without a reset, so the call must overwrite the text,
    // fill and colour left by the row before.
    inspectors->AppearRegularInspectorLine("수학", {row.value, 0, 0, 0});
    const InspectorItem& item = Item(0);
    EXPECT_EQ(TextOf(item.SubjectText), "수학");
    EXPECT_EQ(TextOf(item.TotalValueText), std::to_string(row.value));
    EXPECT_NEAR(item.SubjectFillImages->FillAmount(), row.fill, 1e-4) << row.value;
    EXPECT_EQ(item.SubjectFillImages->color, row.color) << row.value;
  }
}

TEST_F(InspectorTest, StressGaugeIsGreenWhenLowAndFullRedAboveTheHundred) {
  struct Row {
    int stress;
    float fill;
    Color color;
  };
  // The bands mirror the regular gauge with red and green exchanged: 29 is green and 71 is red.
  // 130 stops at a full gauge, while its text still says 130.
  const std::vector<Row> rows{{0, 0.0f, kGreen}, {29, 0.29f, kGreen}, {50, 0.5f, kYellow},
                              {71, 0.71f, kRed}, {100, 1.0f, kRed},   {130, 1.0f, kRed}};
  for (const Row& row : rows) {
    // The row's value goes to student 1 and is read from card 1, which also shows that the values
    // are taken in student order.
    inspectors->SettingStressValues({0, row.stress, 0, 0});
    const InspectorItem& item = Item(1);
    EXPECT_EQ(TextOf(item.TotalStressText), std::to_string(row.stress));
    EXPECT_NEAR(item.StressFillImages->FillAmount(), row.fill, 1e-4) << row.stress;
    EXPECT_EQ(item.StressFillImages->color, row.color) << row.stress;
  }
}

TEST_F(InspectorTest, WithoutTheStoresColoursTheGaugesTakeTheHouseBarColours) {
  // An empty list is the case in which the gauges fall back to the colours of a default
  // ParaColorList.
  inspectors->paracolor.clear();
  // One value for each band: 10 is red, 50 yellow and 90 green. The same numbers as stress give
  // green for 10 and red for 90.
  inspectors->AppearRegularInspectorLine("국어", {10, 50, 90, 0});
  inspectors->SettingStressValues({10, 50, 90, 0});
  const ParaColorList house;
  EXPECT_EQ(Item(0).SubjectFillImages->color, house.red);
  EXPECT_EQ(Item(1).SubjectFillImages->color, house.yellow);
  EXPECT_EQ(Item(2).SubjectFillImages->color, house.green);
  EXPECT_EQ(Item(0).StressFillImages->color, house.green);
  EXPECT_EQ(Item(2).StressFillImages->color, house.red);
  // The activity gauge is blue whatever its share: 1 of 100 would be red on a regular line.
  inspectors->AppearActivityInspectorLine({"리더십", "리더십", "리더십", "리더십"}, {1, 1, 1, 1},
                                          {100, 100, 100, 100});
  EXPECT_EQ(Item(3).SubjectFillImages->color, house.blue);
}

// Three tries of a regular period: the sum text and its arrow follow the running gain, the total and
// the gauge the value. Student 3 starts from two points the in-class action pop gave before try 1.
TEST_F(InspectorTest, RunningSumsOverThreeTries) {
  inspectors->AppearRegularInspectorLine("영어", {40, 60, 20, 10});
  // Written straight into the running sum, which the tries must add to and not restart: 2 + 0 + 1
  // + 0 = 3.
  inspectors->SumSubjectGetPoints[3] = 2;
  const std::array<StudentInts, 3> gains{StudentInts{1, 0, 2, 0}, StudentInts{2, 0, 2, 1},
                                         StudentInts{0, 0, 2, 0}};
  StudentInts values{40, 60, 20, 10};
  for (const StudentInts& gain : gains) {
    // The gain and the new value are separate arguments, so the test keeps the values itself.
    // Student 0 goes 40, 41, 43, 43.
    for (size_t s = 0; s < kStudentCount; ++s) values[s] += gain[s];
    inspectors->FillSubjectValueLine(gain, values);
  }
  struct Expected {
    std::string sum;
    int arrow;
    int total;
  };
  // Student 2 reaches 6, above 3, and so gets picture 2. Student 3 shows a sum of 3 although the
  // value rose only from 10 to 11, because the sum includes the earlier points and the total does
  // not.
  const std::array<Expected, kStudentCount> expected{Expected{"3", 1, 43}, Expected{"0", 0, 60},
                                                     Expected{"6", 2, 26}, Expected{"3", 1, 11}};
  for (int s = 0; s < kStudentCount; ++s) {
    const InspectorItem& item = Item(s);
    const Expected& e = expected[static_cast<size_t>(s)];
    EXPECT_EQ(TextOf(item.SubjectSumValueText), e.sum) << s;
    EXPECT_EQ(item.SubjectStatusImage->sprite, Arrow(e.arrow)) << s;
    EXPECT_EQ(TextOf(item.TotalValueText), std::to_string(e.total)) << s;
    EXPECT_NEAR(item.SubjectFillImages->FillAmount(), e.total / 100.0f, 1e-4) << s;
  }
  EXPECT_EQ(inspectors->SumSubjectGetPoints, (StudentInts{3, 0, 6, 3}));
}

TEST_F(InspectorTest, StressSumShowsItsSizeWithTheArrowTintedByItsSign) {
  inspectors->SettingStressValues({40, 40, 40, 40});
  // Student 0 rests off 15 stress over two tries, student 1 gains 2, student 2 loses 3, student 3 none.
  inspectors->FillStresstValueLine({-5, 1, -3, 0}, {35, 41, 37, 40});
  // For student 0 this try alone, -10, would give picture 3; only the sum, -15, gives picture 4.
  // The arrow therefore has to follow the sum and not the last gain.
  inspectors->FillStresstValueLine({-10, 1, 0, 0}, {25, 42, 37, 40});
  struct Expected {
    std::string shown;
    int arrow;
    Color tint;
    std::string total;
  };
  // Fixed tints, different from the blue and red in paracolor, so an arrow coloured from that list
  // would fail.
  const Color blue{0, 0, 255, 255};
  const Color red{255, 0, 0, 255};
  // The text drops the sign, so -15 reads 15 and the direction is left to the arrow and its tint.
  // A sum of 0 takes the red tint, like a gain.
  const std::array<Expected, kStudentCount> expected{
      Expected{"15", 4, blue, "25"}, Expected{"2", 1, red, "42"}, Expected{"3", 3, blue, "37"},
      Expected{"0", 0, red, "40"}};
  for (int s = 0; s < kStudentCount; ++s) {
    const InspectorItem& item = Item(s);
    const Expected& e = expected[static_cast<size_t>(s)];
    EXPECT_EQ(TextOf(item.StressValues), e.shown) << s;
    EXPECT_EQ(item.StressStatusImage->sprite, Arrow(e.arrow)) << s;
    EXPECT_EQ(item.StressStatusImage->color, e.tint) << s;
    EXPECT_EQ(TextOf(item.TotalStressText), e.total) << s;
  }
  EXPECT_EQ(inspectors->SumStressGetValues, (StudentInts{-15, 2, -3, 0}));
}

// Student 0 has no value in this activity: her value line stays hidden and her tries add nothing, but
// her stress line still shows. The others fill blue gauges against their own maximum.
TEST_F(InspectorTest, ActivityWithoutAValueHidesOnlyThatValueLine) {
  // Each student has a separate maximum: 120 is measured against 500, while 1200 against 1000 is
  // held at a full gauge.
  const StudentInts refs{100, 500, 100, 1000};
  inspectors->SettingStressValues({30, 30, 30, 30});
  inspectors->AppearActivityInspectorLine({"", "리더십", "잠재력1", "글솜씨"}, {-1, 120, 40, 1200}, refs);
  EXPECT_FALSE(LineShown(0));
  EXPECT_TRUE(LineShown(1) && LineShown(2) && LineShown(3));
  EXPECT_EQ(TextOf(Item(2).SubjectText), "잠재력1");
  // Student 0 is given a gain of 5 on purpose, and it must not reach the sum or the text.
  inspectors->FillActivityValueLine({5, 3, 0, 0}, {-1, 123, 40, 1200}, refs);
  inspectors->FillStresstValueLine({1, 1, 1, 1}, {31, 31, 31, 31});

  EXPECT_EQ(inspectors->SumSubjectGetPoints[0], 0);
  EXPECT_EQ(TextOf(Item(0).SubjectSumValueText), "");
  EXPECT_EQ(TextOf(Item(0).StressValues), "1");
  EXPECT_EQ(TextOf(Item(0).TotalStressText), "31");
  EXPECT_EQ(TextOf(Item(1).SubjectSumValueText), "3");
  EXPECT_NEAR(Item(1).SubjectFillImages->FillAmount(), 123 / 500.0f, 1e-4);
  EXPECT_NEAR(Item(2).SubjectFillImages->FillAmount(), 0.4f, 1e-4);
  EXPECT_FLOAT_EQ(Item(3).SubjectFillImages->FillAmount(), 1.0f);
  for (int s = 1; s < kStudentCount; ++s) EXPECT_EQ(Item(s).SubjectFillImages->color, kBlue) << s;
}

TEST_F(InspectorTest, AfterSchoolAbsenceHidesTheValueLineAndSkipsItsTries) {
  // Presence is passed as a flag of its own, since a value of 0 also occurs for a student who is
  // there.
  const std::array<bool, kStudentCount> present{true, false, true, false};
  inspectors->AppearExtraInspectorLine({"국어", "", "수학", ""}, {80, 0, 20, 0}, present);
  EXPECT_TRUE(LineShown(0));
  EXPECT_FALSE(LineShown(1));
  EXPECT_TRUE(LineShown(2));
  EXPECT_FALSE(LineShown(3));
  // Unlike an activity, this line uses the red, yellow and green bands: 80 of 100 is green and 20
  // is red.
  EXPECT_EQ(Item(0).SubjectFillImages->color, kGreen);
  EXPECT_EQ(Item(2).SubjectFillImages->color, kRed);
  // The absent students get a gain of 1 as well; their sums must stay 0. The stress tries in the
  // next call count for them all the same.
  inspectors->FillExtraValueLine({1, 1, 1, 1}, {81, 0, 21, 0}, present);
  inspectors->FillStresstValueLine({1, -5, 1, -5}, {11, 5, 11, 5});
  EXPECT_EQ(inspectors->SumSubjectGetPoints, (StudentInts{1, 0, 1, 0}));
  EXPECT_EQ(TextOf(Item(0).TotalValueText), "81");
  EXPECT_EQ(TextOf(Item(1).StressValues), "5");
  EXPECT_EQ(Item(1).StressStatusImage->sprite, Arrow(3));
}

// Between periods: after a rest period hid the value lines and the tries filled the sums, the reset
// clears every sum and text, puts both arrows back to picture 0 and shows the value lines again.
TEST_F(InspectorTest, ResetValueClearsTheSumsAndShowsTheValueLines) {
  inspectors->AppearRegularInspectorLine("탐구", {50, 50, 50, 50});
  inspectors->FillSubjectValueLine({2, 2, 2, 2}, {52, 52, 52, 52});
  inspectors->AppearRestInspectorLine();
  for (int s = 0; s < kStudentCount; ++s) EXPECT_FALSE(LineShown(s)) << s;
  inspectors->SettingStressValues({60, 60, 60, 60});
  // The sum of -20 selects picture 4, and the gain of 2 before it picture 1, so neither arrow is
  // on picture 0 when the reset runs.
  inspectors->FillStresstValueLine({-20, -20, -20, -20}, {40, 40, 40, 40});

  inspectors->ResetValue();
  EXPECT_EQ(inspectors->SumSubjectGetPoints, (StudentInts{}));
  EXPECT_EQ(inspectors->SumStressGetValues, (StudentInts{}));
  for (int s = 0; s < kStudentCount; ++s) {
    const InspectorItem& item = Item(s);
    EXPECT_TRUE(LineShown(s)) << s;
    for (const engine::Text* text :
         {item.SubjectSumValueText, item.StressValues, item.TotalValueText, item.TotalStressText})
      EXPECT_EQ(TextOf(text), "") << s;
    EXPECT_EQ(item.SubjectStatusImage->sprite, Arrow(0)) << s;
    EXPECT_EQ(item.StressStatusImage->sprite, Arrow(0)) << s;
  }
  // The next period's tries count from zero.
  inspectors->FillStresstValueLine({1, 1, 1, 1}, {41, 41, 41, 41});
  // With the old sum kept, -20 + 1 = -19 would read 19 here.
  EXPECT_EQ(TextOf(Item(0).StressValues), "1");
}

// The tests above compare sprite names only and would pass with a picture missing on disk. This
// one needs no scene: it loads the clip and looks for each file.
TEST(InspectorArt, TheTripClipAndEveryPictureExist) {
  engine::HeadlessPlatform platform;
  engine::AudioSystem audio(platform.Audio(), CHALKBLOOM_SOURCE_DIR "/assets/audio");
  EXPECT_NE(audio.Clip("trip"), nullptr);
  for (const char* arrow : InspectorCotroller::StatusType)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CHALKBLOOM_SOURCE_DIR "/assets/art") / arrow))
        << arrow;
}

}  // namespace
}  // namespace game
