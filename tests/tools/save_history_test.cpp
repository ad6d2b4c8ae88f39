// The crash soak's judgement of the data a killed run left, held against hand-made states of a small run:
// a new game (t1), the teacher's name (t2), a played day (t3), a second one (t4). What a kill may leave
// passes; a torn record, records of two moments that never stood together, and a relaunch older than the disk
// before the kill do not.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/soak/SaveHistory.h"

namespace chalkbloom::soak {
namespace {

using nlohmann::json;

const SavedState kNewGame{{"prefs/PlayCount", json{{"int", 1}}},
                          {"SaveData/StudentList", json::array({10, 20, 30})},
                          {"SaveData/Dayinfo", json::array({1, 0, 0, 0, 0})}};

SavedState Named() {
  SavedState s = kNewGame;
  s["prefs/Player"] = json{{"string", "하늘"}};
  return s;
}

SavedState PlayedDay() {
  SavedState s = Named();
  s["SaveData/StudentList"] = json::array({11, 22, 33});
  s["SaveData/Dayinfo"] = json::array({1, 0, 0, 0, 1});
  return s;
}

SavedState SecondDay() {
  SavedState s = PlayedDay();
  s["SaveData/StudentList"] = json::array({12, 24, 36});
  s["SaveData/Dayinfo"] = json::array({1, 0, 0, 0, 2});
  return s;
}

SaveHistory SmallRun() {
  SaveHistory history({});
  history.Add(2, kNewGame);
  history.Add(300, Named());
  history.Add(900, PlayedDay());
  history.Add(1500, SecondDay());
  return history;
}

struct AfterKill {
  const char* name;
  SavedState floor;
  SavedState after;
  // Empty when the relaunch is sound; otherwise words the finding must contain.
  std::string finding;
};

SavedState With(SavedState s, const std::string& record, const json& value) {
  s[record] = value;
  return s;
}

SavedState Without(SavedState s, const std::string& record) {
  s.erase(record);
  return s;
}

void PrintTo(const AfterKill& row, std::ostream* out) { *out << row.name; }

class CheckAfterKill : public ::testing::TestWithParam<AfterKill> {};

TEST_P(CheckAfterKill, JudgesTheRelaunchedData) {
  const std::vector<std::string> problems = SmallRun().CheckAfterKill(GetParam().floor, GetParam().after);
  if (GetParam().finding.empty()) {
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(GetParam().finding), std::string::npos) << problems.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Relaunches, CheckAfterKill,
    ::testing::Values(
        AfterKill{"TheLastState", Named(), PlayedDay(), ""},
        AfterKill{"TheStateOnTheDiskBeforeTheKill", Named(), Named(), ""},
        AfterKill{"NothingYet", {}, {}, ""},
        // Killed while the played day was written: the table is new, the calendar not yet.
        AfterKill{"HalfwayThroughOneFrame", Named(),
                  With(PlayedDay(), "SaveData/Dayinfo", json::array({1, 0, 0, 0, 0})), ""},
        // The new game's first record is written and nothing else yet.
        AfterKill{"TheFirstRecordOfANewGame", {}, {{"SaveData/StudentList", json::array({10, 20, 30})}}, ""},
        AfterKill{"ATornRecord", Named(),
                  With(PlayedDay(), "SaveData/StudentList", json::array({11, 22, 30})), "never wrote"},
        AfterKill{"ALostRecord", Named(), Without(PlayedDay(), "prefs/Player"), "prefs/Player (missing)"},
        // The second day's table beside the first day's calendar: a kill in one frame cannot leave that.
        AfterKill{"RecordsOfTwoMoments", Named(),
                  With(SecondDay(), "SaveData/Dayinfo", json::array({1, 0, 0, 0, 0})), "SaveData/Dayinfo"},
        AfterKill{"ANewGameOverTheSavedOne", PlayedDay(), kNewGame, "silent reset"},
        AfterKill{"AnEmptyFolderAfterAPlayedDay", Named(), {}, "silent reset"},
        AfterKill{"ATornFileReadWhileTheGameRan", With(Named(), "prefs/Player", json{{"string", "하"}}),
                  Named(), "before the kill was no state"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveHistoryLog, ReadsTheSaveLogOfARun) {
  std::istringstream log(
      R"({"frame": 2, "saves": {"prefs": {"PlayCount": {"int": 1}}, "secure": {"random": 5}, "records": {"SaveData": {"Dayinfo": [1]}}}})"
      "\n"
      R"({"frame": 7, "saves": {"prefs": {"PlayCount": {"int": 1}}, "secure": {"random": 5}, "records": {"SaveData": {"Dayinfo": [2]}}}})"
      "\n");
  std::string error;
  const std::optional<SaveHistory> history = SaveHistory::Read({}, log, error);
  ASSERT_TRUE(history) << error;
  EXPECT_EQ(history->Size(), 3u);
  const SavedState expected{
      {"prefs/PlayCount", json{{"int", 1}}}, {"secure/random", 5}, {"SaveData/Dayinfo", json::array({2})}};
  EXPECT_EQ(history->Last(), expected);

  std::istringstream broken("{\"frame\": 2}\n");
  EXPECT_FALSE(SaveHistory::Read({}, broken, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

}  // namespace
}  // namespace chalkbloom::soak
