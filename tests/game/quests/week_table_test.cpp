// The week rules of the staff meeting: the week index of a calendar record, the quarter a week lies in
// (checked against the calendar's own day advance), the semester table, the teacher room's date text
// and the fixed quest of each kind of week.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/core/Calendar.h"
#include "game/core/DataManager.h"
#include "game/quests/WeekTable.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game {
namespace {

struct WeekCase {
  const char* name;
  std::vector<int> dayinfo;
  int nowdays;
};

void PrintTo(const WeekCase& c, std::ostream* out) { *out << c.name; }

class NowdaysTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(NowdaysTest, CountsWeeksFromTheFirstMarchWeekOfYearOne) {
  EXPECT_EQ(weeks::Nowdays(GetParam().dayinfo), GetParam().nowdays);
}

INSTANTIATE_TEST_SUITE_P(Dates, NowdaysTest,
                         ::testing::Values(WeekCase{"Year1MarchWeek1", {1, 0, 0, 0, 0, 50}, 0},
                                           WeekCase{"Year2MarchWeek1", {2, 4, 0, 0, 0, 50}, 32},
                                           WeekCase{"Year1DecemberWeek4", {1, 3, 7, 3, 2, 50}, 31},
                                           WeekCase{"Year3DecemberWeek4", {3, 10, 7, 3, 5, 50}, 95},
                                           WeekCase{"Year2AprilWeek4IgnoresTheDay", {2, 4, 1, 3, 4, 50}, 39},
                                           WeekCase{"ShortRecord", {2, 4, 1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A store on a scratch folder whose authored tables hold a value for every quarter, so the calendar's
// quarter change can run through the whole run.
ParameterList RunDefinitions() {
  ParameterList definitions;
  for (int index = 0; index < kParameterCount; ++index) {
    Parameter definition;
    definition.tag = "para" + std::to_string(index);
    definition.index = index;
    definition.paraname = "항목" + std::to_string(index);
    definition.FixedValue.assign(calendar::kLastQuarter + 1, 50);
    definition.maxValueType = 2;
    definitions.Parameterlist.push_back(definition);
  }
  return definitions;
}

class RunCalendar : public ::testing::Test {
 protected:
  RunCalendar() {
    store_->StudentsParaAsset = &disk_.Definitions();
    store_->StudentParaList.assign(kParameterCount, ParaItems{});
    store_->CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
    store_->Dayinfo = {1, 0, 0, 0, 0, 50};
  }

  chalkbloom::testing::StoreOnDisk disk_{"chalkbloom-weeks", RunDefinitions()};
  DataManager* store_ = &disk_.Store();
};

// The quarter of every week must be the quarter counter the calendar really holds during that week, so
// the day advance is played from the first Monday of the run to the last week.
TEST_F(RunCalendar, QuarterOfEveryWeekIsTheCounterTheDayAdvanceHolds) {
  for (int week = 0; week < weeks::kSchoolWeeks; ++week) {
    ASSERT_EQ(weeks::Nowdays(store_->Dayinfo), week);
    EXPECT_EQ(weeks::QuarterOfWeek(week), store_->Dayinfo[day::kQuarter]) << "week " << week;
    for (int step = 0; step <= calendar::kWeekend; ++step) store_->AddOneday();
  }
}

TEST(WeekQuarter, IsUndefinedOutsideTheRun) {
  EXPECT_EQ(weeks::QuarterOfWeek(-1), -1);
  EXPECT_EQ(weeks::QuarterOfWeek(weeks::kSchoolWeeks), -1);
}

TEST(TeacherRoomDate, NamesYearSemesterMonthAndWeek) {
  EXPECT_EQ(weeks::TeacherRoomDateText(std::vector<int>{1, 0, 0, 0, 0, 50}), "1학년 1학기 3월 1째주");
  EXPECT_EQ(weeks::TeacherRoomDateText(std::vector<int>{2, 6, 5, 2, 0, 50}), "2학년 2학기 10월 3째주");
  EXPECT_EQ(weeks::TeacherRoomDateText(std::vector<int>{3, 10, 7, 3, 0, 50}), "3학년 2학기 12월 4째주");
  EXPECT_EQ(weeks::Semester(11), 0);
}

TEST(PeriodKinds, NamesRoundTripAndKeepTheirNumbers) {
  for (int kind = 0; kind < weeks::kPeriodTypeCount; ++kind) {
    const auto name = weeks::PeriodTypeName(static_cast<periodType>(kind));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(weeks::PeriodTypeFromName(name), static_cast<periodType>(kind)) << name;
  }
  EXPECT_EQ(static_cast<int>(periodType::picnic), 10);
  EXPECT_EQ(weeks::PeriodTypeFromName("Exam"), std::nullopt);
}

TEST(PeriodKinds, HandOutTheQuestTheHubOpensARoomFor) {
  EXPECT_EQ(weeks::WeekQuestId(periodType::general), weeks::kNoFixedQuest);
  EXPECT_EQ(weeks::WeekQuestId(periodType::exam), 80);
  EXPECT_EQ(weeks::WeekQuestId(periodType::TalkEvent), 82);
  EXPECT_EQ(weeks::WeekQuestId(periodType::FestivalEx), 84);
  EXPECT_EQ(weeks::WeekQuestId(periodType::Quiz), 85);
  EXPECT_EQ(weeks::WeekQuestId(periodType::school), 86);
  EXPECT_EQ(weeks::WeekQuestId(periodType::discussion), 87);
  EXPECT_EQ(weeks::WeekQuestId(periodType::health), 88);
  EXPECT_EQ(weeks::WeekQuestId(periodType::picnic), 89);
  EXPECT_TRUE(weeks::PassesWholeWeek(periodType::school));
  EXPECT_FALSE(weeks::PassesWholeWeek(periodType::TalkEvent));
  EXPECT_FALSE(weeks::PassesWholeWeek(periodType::examPre));
}

}  // namespace
}  // namespace game
