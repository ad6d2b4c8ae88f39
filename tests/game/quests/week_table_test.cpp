// The week rules of the staff meeting: the week index of a calendar record, the quarter a week lies in
// (checked against the calendar's own day advance), the semester table, the teacher room's date text
// and the fixed quest of each kind of week.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/core/Calendar.h"
#include "game/core/DataManager.h"
#include "game/quests/WeekTable.h"

namespace game {
namespace {

namespace fs = std::filesystem;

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
class RunCalendar : public ::testing::Test {
 protected:
  RunCalendar() {
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-weeks-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (int index = 0; index < kParameterCount; ++index) {
      Parameter definition;
      definition.tag = "para" + std::to_string(index);
      definition.index = index;
      definition.paraname = "항목" + std::to_string(index);
      definition.FixedValue.assign(calendar::kLastQuarter + 1, 50);
      definition.maxValueType = 2;
      definitions_.Parameterlist.push_back(definition);
    }
    prefs_ = std::make_unique<engine::Preferences>(root_ / "preferences.json");
    saves_ = std::make_unique<engine::SaveStore>(root_ / "saves", *prefs_);
    store_ = std::make_unique<DataManager>(*saves_, *prefs_, definitions_, "weeks-test-password");
    store_->StudentsParaAsset = &definitions_;
    store_->StudentParaList.assign(kParameterCount, ParaItems{});
    store_->CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
    store_->Dayinfo = {1, 0, 0, 0, 0, 50};
  }
  ~RunCalendar() override {
    store_.reset();
    saves_.reset();
    prefs_.reset();
    fs::remove_all(root_);
  }

  ParameterList definitions_;
  fs::path root_;
  std::unique_ptr<engine::Preferences> prefs_;
  std::unique_ptr<engine::SaveStore> saves_;
  std::unique_ptr<DataManager> store_;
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
