// The random source's scripted values: plain values go to whatever draw comes next, as they always did;
// a value pinned to a draw's name goes only to that draw, and any other draw meeting it is reported.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr uint64_t kSeed = 11;

// What the seeded generator alone gives for the same draws: scripted values must not use it up.
std::vector<int> Unscripted(const std::vector<std::pair<int, int>>& ranges) {
  Random random(kSeed);
  std::vector<int> values;
  for (auto [lo, hi] : ranges) values.push_back(random.Range("roll", lo, hi));
  return values;
}

struct PlainCase {
  const char* name;
  std::vector<double> scripted;
  std::vector<std::pair<int, int>> ranges;
  // The values the first draws return; the draws past them come from the seeded generator.
  std::vector<int> expected;
};

class PlainScript : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainScript, GoesToWhateverDrawComesNextAndThenTheSeedTakesOver) {
  const PlainCase& c = GetParam();
  Random random(kSeed);
  for (double value : c.scripted) random.Script(value);
  // Plain values are taken by draws of any name.
  const DrawName names[] = {"participation", "bookStock", "examDifficulty"};
  std::vector<int> drawn;
  for (size_t i = 0; i < c.ranges.size(); ++i) {
    drawn.push_back(random.Range(names[i % 3], c.ranges[i].first, c.ranges[i].second));
  }
  std::vector<int> expected = c.expected;
  const std::vector<std::pair<int, int>> rest(c.ranges.begin() + static_cast<long>(c.expected.size()),
                                              c.ranges.end());
  for (int value : Unscripted(rest)) expected.push_back(value);
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
  EXPECT_FALSE(random.TakeMismatch()) << "plain values never mismatch";
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlainScript,
    ::testing::Values(PlainCase{"InOrder", {4, 2, 9}, {{0, 10}, {0, 10}, {0, 10}, {0, 10}}, {4, 2, 9}},
                      PlainCase{"ClampedIntoTheRange", {150, -3}, {{0, 100}, {1, 5}, {0, 100}}, {100, 1}},
                      PlainCase{"RoundedToTheNearest", {2.4, 2.6, -0.4}, {{0, 9}, {0, 9}, {0, 9}}, {2, 3, 0}},
                      PlainCase{"BoundsInTheWrongOrder", {7, 12}, {{10, 0}, {10, 0}, {10, 0}}, {7, 10}},
                      PlainCase{"NothingScripted", {}, {{0, 100}, {0, 3}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(PinnedScript, IsTakenOnlyByItsDrawAndInQueueOrderWithPlainValues) {
  Random random(kSeed);
  random.Script("participation", 0, 4);
  random.Script("participation", 100, 4);
  random.Script(55);
  random.Script("teacherScore", 30, 5);
  EXPECT_EQ(random.Range("participation", 0, 100), 0);
  EXPECT_EQ(random.Range("participation", 0, 100), 100);
  EXPECT_EQ(random.Range("studentGain", 0, 100), 55) << "a plain value goes to any draw";
  EXPECT_EQ(random.Range("teacherScore", 0, 100), 30);
  EXPECT_FALSE(random.TakeMismatch());
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST(PinnedScript, ADrawOfAnotherNameIsReportedAndLeavesThePinnedValueWaiting) {
  Random random(kSeed);
  random.Script("participation", 0, 12);
  // The draw that meets it gets what an unscripted source would have given, not the pinned value.
  EXPECT_EQ(random.Range("teacherScore", 0, 100), Unscripted({{0, 100}})[0]);
  EXPECT_EQ(random.ScriptedLeft(), 1u);
  random.Range("studentGain", 0, 100);
  const std::optional<DrawMismatch> mismatch = random.TakeMismatch();
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->Message(),
            "rng on line 12 pinned the next draw to \"participation\", but the game drew \"teacherScore\"")
      << "the first mismatch is the one reported";
  EXPECT_FALSE(random.TakeMismatch()) << "a mismatch is reported once";
  EXPECT_EQ(random.Range("participation", 0, 100), 0) << "the pinned value still waits for its draw";
}

TEST(PinnedScript, TwoDrawsMadeInTheOtherOrderFailAtTheFirstOfThem) {
  Random random(kSeed);
  random.Script("teacherScore", 1, 3);
  random.Script("participation", 0, 4);
  random.Range("participation", 0, 100);
  const std::optional<DrawMismatch> mismatch = random.TakeMismatch();
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->pinned, "teacherScore");
  EXPECT_EQ(mismatch->line, 3);
  EXPECT_EQ(mismatch->drawn, "participation");
}

TEST(PinnedScript, AValueQueuedFromCodeSaysSoWhenItMismatches) {
  Random random(kSeed);
  random.Script("bookStock", 2);
  random.Range("tripPresent", 0, 2);
  const std::optional<DrawMismatch> mismatch = random.TakeMismatch();
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->Message(),
            "the script pinned the next draw to \"bookStock\", but the game drew \"tripPresent\"");
}

TEST(LatestDraws, RememberTheNameRangeAndValueOfTheLastThirtyTwo) {
  Random random(kSeed);
  random.Script(3);
  random.Range("bookStock", 7, 0);
  ASSERT_EQ(random.LatestDraws().size(), 1u);
  const DrawRecord& first = random.LatestDraws().front();
  EXPECT_EQ(first.draw, "bookStock");
  EXPECT_EQ(std::make_pair(first.lo, first.hi), std::make_pair(0, 7));
  EXPECT_EQ(first.value, 3);
  EXPECT_TRUE(first.scripted);
  for (int i = 0; i < 40; ++i) random.Range("talkOffer", 0, 100);
  EXPECT_EQ(random.LatestDraws().size(), Random::kRememberedDraws);
  EXPECT_EQ(random.LatestDraws().front().draw, "talkOffer");
  EXPECT_FALSE(random.LatestDraws().back().scripted);
}

// Script lines tell a draw's name from a value by its spelling, so no name reads as a number.
static_assert(IsDrawName("participation") && IsDrawName("packageHighItem") && IsDrawName("k2"));
static_assert(!IsDrawName("") && !IsDrawName("4") && !IsDrawName("-1") && !IsDrawName("Participation") &&
              !IsDrawName("book_stock") && !IsDrawName("a very long name"));

}  // namespace
}  // namespace engine
