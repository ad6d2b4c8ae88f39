// What a new player reads about the class and what the numbers then show must tell the same story: the
// tutorial's cards introduce the students by their entry rank in the class ("입학 성적 반 1등") and by
// their best and weakest subjects, and the home screen's exam forecast on the first day ranks them the
// same way and finds the same subjects. Checked on the shipped content, so a change to the cards or to
// the starting values that makes them disagree fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "game/content/GameContent.h"
#include "game/core/GameData.h"
#include "game/exams/ExamForecast.h"

namespace game {
namespace {

const std::array<std::string, kSubjectCount> kSubjectNames{"국어", "수학", "영어", "탐구"};

class StartingValues : public ::testing::Test {
 protected:
  static const GameContent& Shipped() {
    static const GameContentLoadResult loaded = LoadGameContent(CHALKBLOOM_SOURCE_DIR);
    return loaded.content;
  }
  static int Start(int index) {
    return Shipped().parameters.Parameterlist.at(static_cast<size_t>(index)).FixedValue.front();
  }
  // The first day's forecast score of student s in subject k, against the first quarter's reference.
  static int DayOneScore(int s, int k) {
    return forecast::ForecastScore(Start(para::SubjectValue(s, k)), Start(para::kReferenceTable));
  }
  // The entry rank a card states: the digit before "등" in "입학 성적 반 N등".
  static int CardRank(int s) {
    const std::string& text = Shipped().tutorial.cards.at(static_cast<size_t>(s)).entryGrade;
    const size_t mark = text.rfind("등");
    EXPECT_NE(mark, std::string::npos) << text;
    EXPECT_GT(mark, 0u) << text;
    return mark == std::string::npos || mark == 0 ? 0 : text[mark - 1] - '0';
  }
  void SetUp() override { ASSERT_TRUE(LoadGameContent(CHALKBLOOM_SOURCE_DIR).Ok()); }
};

TEST_F(StartingValues, TheFirstForecastRanksTheStudentsAsTheCardsDo) {
  std::array<int, kStudentCount> byRank{};
  for (int s = 0; s < kStudentCount; ++s) {
    const int rank = CardRank(s);
    ASSERT_GE(rank, 1);
    ASSERT_LE(rank, kStudentCount);
    byRank[static_cast<size_t>(rank - 1)] = s;
  }
  // A better rank has a strictly higher mean score on the first day.
  const auto meanScore = [](int s) {
    int sum = 0;
    for (int k = 0; k < kSubjectCount; ++k) sum += DayOneScore(s, k);
    return sum;
  };
  for (size_t r = 1; r < byRank.size(); ++r) {
    EXPECT_GT(meanScore(byRank[r - 1]), meanScore(byRank[r])) << "rank " << r << " against rank " << r + 1;
  }
}

// The forecast of the first weeks is a reading, not a wall of 9s: every student scores above the
// lowest boundary in every subject, and no one is already at the exam's expected level.
TEST_F(StartingValues, TheFirstForecastIsNeitherEmptyNorFinished) {
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      const int grade = forecast::ForecastGrade(DayOneScore(s, k));
      EXPECT_LT(grade, forecast::kWorstGrade) << "student " << s << " subject " << k;
      EXPECT_GT(grade, 2) << "student " << s << " subject " << k;
    }
  }
}

// Each card names the subject the student is best at and the one she finds hardest; her starting values
// have the same best and weakest subjects.
TEST_F(StartingValues, TheCardsNameTheStrongestAndWeakestStartingSubjects) {
  for (int s = 0; s < kStudentCount; ++s) {
    std::array<int, kSubjectCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [s](int a, int b) {
      return Start(para::SubjectValue(s, a)) > Start(para::SubjectValue(s, b));
    });
    const auto& card = Shipped().tutorial.cards.at(static_cast<size_t>(s));
    const std::string& best = kSubjectNames[static_cast<size_t>(order.front())];
    const std::string& weakest = kSubjectNames[static_cast<size_t>(order.back())];
    EXPECT_NE(card.introduction.find(best), std::string::npos) << "student " << s << " is best at " << best;
    EXPECT_NE(card.advice.find(weakest), std::string::npos)
        << "student " << s << " is weakest at " << weakest;
  }
}

// Last week's values start where the subject values start, so the first weekly report shows the first
// week's gain and not the starting values themselves.
TEST_F(StartingValues, LastWeeksValuesStartAtTheStartingValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      EXPECT_EQ(Start(para::LastWeekValue(s, k)), Start(para::SubjectValue(s, k))) << s << "/" << k;
    }
  }
}

}  // namespace
}  // namespace game
