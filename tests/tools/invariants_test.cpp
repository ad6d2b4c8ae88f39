// The random player's invariants over a dump: a sound state passes, and each kind of broken value is
// named.
#include "tools/soak/Invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace chalkbloom::soak {
namespace {

using nlohmann::json;

// A new game as the dump shows it: every value in range.
json SoundState() {
  json para = json::array();
  json kinds = json::array();
  for (int i = 0; i < 150; ++i) {
    para.push_back(i >= 66 && i <= 81 ? 2 : 1);
    // The kinds repeat every 16 entries through the first 64. Index 17 is 1 in its block, and 1 is
    // no multiple of 3, so its kind is 1; index 16 gets kind 2, and index 31, which is 15 in its
    // block, gets kind 0. From index 64 on the kind is 2.
    const int inBlock = i % 16;
    const bool hundred = i < 64 && ((inBlock < 12 && inBlock % 3 != 0) || inBlock == 14);
    kinds.push_back(i < 64 && inBlock == 15 ? 0 : (hundred ? 1 : 2));
  }
  // Para 136 is 1 here, and the row below that raises it to 6 goes one above this 5.
  para[143] = 5;
  para[144] = 0;
  json slot = {{"QuestIndex", -1}, {"Qtype", 0}, {"Queststatus", 0}};
  return {{"screen", "1TimeTable"},
          {"para", para},
          {"paraTypes", kinds},
          {"dayinfo", {1, 0, 0, 0, 0, 208}},
          {"timetable", "k1k1k1k1k1k1gggggggg"},
          {"quests", {slot, slot, slot, slot, slot}},
          {"records", {{"SaveData", {{"Dayinfo", {1, 0, 0, 0, 0, 208}}}}}}};
}

struct Broken {
  // Also used as the name of the test, so it must be unique among the rows and hold only
  // characters gtest allows there.
  const char* name;
  std::function<void(json&)> change;
  const char* named;  // words the problem must contain
};

// gtest finds this by argument-dependent lookup and prints the row's name in place of the struct's
// raw bytes.
void PrintTo(const Broken& row, std::ostream* out) { *out << row.name; }

class Invariants : public ::testing::TestWithParam<Broken> {};

TEST(InvariantsOfASoundState, Hold) {
  EXPECT_EQ(CheckInvariants(SoundState()), std::vector<std::string>{});
  // Before the title has built a game the store's fields are empty and not judged.
  EXPECT_EQ(CheckInvariants({{"screen", "0Main"}, {"para", json::array()}, {"timetable", ""}}),
            std::vector<std::string>{});
}

TEST_P(Invariants, NameWhatIsBroken) {
  json dump = SoundState();
  GetParam().change(dump);
  const std::vector<std::string> problems = CheckInvariants(dump);
  // A row must break exactly one rule: a change that trips a second check fails here even when the
  // expected words are found. The assertion also stops the test before problems[0] is read from an
  // empty list.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "nothing found" : problems[0] + " ...");
  EXPECT_NE(problems[0].find(GetParam().named), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, Invariants,
    ::testing::Values(
        Broken{"NegativeStress", [](json& d) { d["para"][31] = -1; }, "stress"},
        Broken{"InterestAbove100", [](json& d) { d["para"][1] = 101; }, "0–100 value (para 1)"},
        Broken{"NegativeItemCount", [](json& d) { d["para"][133] = -1; }, "item count (para 133)"},
        Broken{"MoreItemsThanTheCapacity", [](json& d) { d["para"][136] = 6; }, "item count (para 136)"},
        Broken{"NegativeResearchPoints", [](json& d) { d["para"][130] = -3; }, "research points"},
        Broken{"ClassLevelFour", [](json& d) { d["para"][70] = 4; }, "class level"},
        Broken{"ShortTable", [](json& d) { d["para"].erase(149); }, "149 entries"},
        Broken{"WeekdaySix", [](json& d) { d["dayinfo"][4] = 6; }, "calendar element 4"},
        Broken{"PlanOf19", [](json& d) { d["timetable"] = "k1k1k1k1k1k1ggggggg"; }, "20 characters"},
        Broken{"FourQuestSlots", [](json& d) { d["quests"].erase(4); }, "4 quest slots"},
        Broken{"UnknownQuestStatus",
               [](json& d) {
                 // QuestIndex 3 instead of -1 keeps the slot from counting as empty, so only the
                 // status is wrong.
                 d["quests"][2] = {{"QuestIndex", 3}, {"Qtype", 0}, {"Queststatus", 4}};
               },
               "quest slot 2"},
        Broken{"EmptySlotInProgress", [](json& d) { d["quests"][1]["Queststatus"] = 1; }, "empty but"},
        Broken{"ARecordThatDoesNotOpen",
               [](json& d) {
                 // operator[] adds QCount beside the Dayinfo record that SoundState already holds.
                 d["records"]["SaveData"]["QCount"] = {{"encrypted", true}};
               },
               "SaveData/QCount does not open"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chalkbloom::soak
