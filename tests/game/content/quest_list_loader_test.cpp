// The authored quest list: the shipped file loads, the loader reads records by their field names with
// the enumerations by name and the left-out fields at their defaults, and it refuses each kind of broken
// list with the file, record and field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/QuestListLoader.h"
#include "game/core/GameData.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// The shipped list is found from the parent of the test directory, so the test reads the file in
// the source tree whatever the working directory is.
std::filesystem::path ShippedPath() {
  return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kQuestListFile;
}

TEST(ShippedQuestList, LoadsWithoutProblems) {
  const QuestListLoadResult result = LoadQuestList(ShippedPath());
  // The checks stop here on failure, because a refused list is returned empty and the code below
  // indexes into it.
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  // The count has to be settled before the lambda forms begin() + kTeacherQuestCount, which would
  // run past the end of a shorter list.
  ASSERT_EQ(result.list.QuestList.size(), static_cast<size_t>(questid::kCount));
  // The weekly policies mix fixed classes with classes taken off the menu.
  const auto policies = [&](QuestType type) {
    // Counting stops at the last teacher quest, so the talk event, which is MustClass as well,
    // cannot satisfy the check. Reading LevelObjs[0] without a size check relies on the loader
    // having refused a policy that does not hold exactly one objective.
    return std::count_if(result.list.QuestList.begin(),
                         result.list.QuestList.begin() + questid::kTeacherQuestCount,
                         [&](const QuestData& quest) { return quest.LevelObjs[0].qType == type; });
  };
  EXPECT_GT(policies(QuestType::MustClass), 0);
  EXPECT_GT(policies(QuestType::ExceptClass), 0);
}

// ---- A small valid list that each broken case changes in one place ----

json Text(const char* line) { return json::array({line}); }

// Leaves out Questlevel and the value arrays, so a fixture quest built from this also exercises
// the loader's defaults. Callers that need a fixed or excluded class add Subvalues, Mainvalues and
// relatedString afterwards.
json Policy(const char* type) {
  return {{"qType", type},
          {"QuestShortDesc", Text("이번 주 지침입니다")},
          {"RewardText", "없음"},
          {"PenaltyText", "없음"}};
}

// The giver is 0 for quests no student gives and the student index plus 1 otherwise. objectives
// must already be an array, since it is stored as LevelObjs unchanged.
json Quest(int id, const char* dateType, int giver, json objectives) {
  return {{"QuestID", id},
          {"QuestName", "제목"},
          {"QuestDateType", dateType},
          {"Questgiver", giver},
          {"LevelObjs", std::move(objectives)}};
}

// Level `level` of a student quest that raises subject 0 of student s by 5, 10, 15.
json OneParaLevel(int s, int level) {
  // Inner braces around a single value make a one-element JSON array, which is the shape the
  // loader wants for these fields. Both the gain and the trust reward grow with the level (gains
  // 5, 10, 15 and rewards 1, 2, 3), because a level that asks no more or rewards no more than the
  // one before is refused.
  return {{"qType", "OnePara"},
          {"Questlevel", level},
          {"QuestShortDesc", Text("국어 올리기")},
          {"RewardText", "신뢰 +1"},
          {"PenaltyText", "스트레스 +1"},
          {"TargetIndex", {para::SubjectValue(s, 0)}},
          {"Subvalues", {5 * (level + 1)}},
          {"Mainvalues", {0}},
          {"NowValues", {0}},
          {"RewardParaIndex", {para::Trust(s)}},
          {"RewardDeltaValues", {level + 1}},
          {"PenaltyParaIndex", {para::Stress(s)}},
          {"PenaltyDeltaValues", {1}}};
}

json StudentQuest(int id) {
  // Student quests come in blocks of 15 per student, and integer division turns the position
  // within them into the student index. Quest 36 falls in the second block, so s is 1 and its
  // giver is 2, the value the StudentOfAnotherGroup case expects.
  const int s = (id - questid::kFirstStudentQuest) / 15;
  json levels = json::array();
  for (int level = 0; level < 3; ++level) levels.push_back(OneParaLevel(s, level));
  return Quest(id, "General", s + 1, levels);
}

// Builds the quests in id order, because the loader requires each QuestID to equal its position in
// the array: teacher policies, student quests, the grade quest, then the special weeks. The broken
// cases address quests by these positions and rely on the values set here, so a change to one
// quest can make a case fail for a different reason than its name says.
json ValidList() {
  json list = json::array();
  for (int id = 0; id < questid::kTeacherQuestCount; ++id)
    list.push_back(Quest(id, "General", 0, {Policy("Free")}));
  // Quest 0 fixes regular periods, 1 the after-school block, 2 and 3 take codes off the menu.
  json& regular = list[0]["LevelObjs"][0];
  // Subvalues holds the first and last fixed period, counted from 0, and Mainvalues one flag per
  // school day. The string carries two characters per period, so "k1m2" starting at 1 covers
  // periods 1 and 2, and the last period must be 1 + 2 - 1 = 2.
  regular["qType"] = "MustClass";
  regular["Subvalues"] = {1, 2};
  regular["Mainvalues"] = {1, 0, 1, 0, 0};
  regular["relatedString"] = {"k1m2"};
  json& afterSchool = list[1]["LevelObjs"][0];
  // The after-school block is periods 6 and 7 with one letter per student and period: the first
  // four letters are period 6, the next four period 7. Student 1 has "g", going home, in both
  // halves, since a student who has gone home cannot stay for the second period.
  afterSchool["qType"] = "MustClass";
  afterSchool["Subvalues"] = {6, 7};
  afterSchool["Mainvalues"] = {0, 0, 0, 0, 1};
  afterSchool["relatedString"] = {"kgmekgme"};
  json& exceptRegular = list[2]["LevelObjs"][0];
  // Subvalues tells which menu the codes come from: 1 for the two-character codes of the regular
  // periods, 0 for a single after-school letter as in the next quest.
  exceptRegular["qType"] = "ExceptClass";
  exceptRegular["Subvalues"] = {1};
  exceptRegular["relatedString"] = {"re", "rm"};
  json& exceptExtra = list[3]["LevelObjs"][0];
  exceptExtra["qType"] = "ExceptClass";
  exceptExtra["Subvalues"] = {0};
  exceptExtra["relatedString"] = {"g"};

  for (int id = questid::kFirstStudentQuest; id < questid::kStudentQuestEnd; ++id)
    list.push_back(StudentQuest(id));
  // Quest 21 (다온) names a potential, 22 counts classes at her level, 23-25 watch two or four entries.
  json& poten = list[21];
  poten["QuestDateType"] = "GeneralPoten";
  // Level 0 keeps its subject target and its plain reward. The PlaceholderNoOfferFills case
  // depends on that: it writes the word for potential into a level that has no potential to name.
  for (int level = 1; level < 3; ++level) {
    json& objective = poten["LevelObjs"][level];
    objective["TargetIndex"] = {para::Potential2(0)};
    objective["QuestShortDesc"] = Text("잠재력 키우기");
    objective["RewardText"] = "신뢰 +1, 잠재력 +5";
    // Entries and changes are matched by position, so level 1 gives 2 to trust and 5 to the
    // potential, and level 2 gives 3 and 5.
    objective["RewardParaIndex"] = {para::Trust(0), para::Potential2(0)};
    objective["RewardDeltaValues"] = {level + 1, 5};
  }
  json& order = list[22];
  order["QuestDateType"] = "GeneralOrder";
  // The "#" in the line and in the class code stands for the student's level in the subject, read
  // through the class level entry in TargetIndex. The code's letter has to match that subject, so
  // "k#" goes with subject 0. The number of classes asked for is 2, 3 and 4 over the three levels.
  for (int level = 0; level < 3; ++level) {
    json& objective = order["LevelObjs"][level];
    objective["qType"] = "ClassOrder";
    objective["QuestShortDesc"] = Text("# 국어 수업 듣기");
    objective["TargetIndex"] = {para::ClassLevel(0, 0)};
    objective["relatedString"] = {"k#"};
    objective["Subvalues"] = {0, 0};
    objective["Mainvalues"] = {level + 2};
  }
  // The first entry has to rise by the gain and the second has to stay at or under a cap.
  // Mainvalues therefore mixes a baseline of 0 with the cap of 60, while Subvalues keeps the
  // single gain from OneParaLevel. Each of the two entries needs its own line of text.
  for (json& objective : list[23]["LevelObjs"]) {
    objective["qType"] = "TwoPara";
    objective["QuestShortDesc"] = {"국어 올리기", "스트레스 60 이하"};
    objective["TargetIndex"] = {para::SubjectValue(0, 0), para::Stress(0)};
    objective["Mainvalues"] = {0, 60};
    objective["NowValues"] = {0, 0};
  }
  for (json& objective : list[24]["LevelObjs"]) {
    // The gain must be read before Subvalues is overwritten below. Each level then asks the same
    // gain, 5, 10 or 15, of four entries, and the parallel arrays grow to four elements to match
    // TargetIndex.
    const int gain = objective["Subvalues"][0];
    objective["qType"] = "MultyPara";
    objective["QuestShortDesc"] = Text("전과목 올리기");
    objective["TargetIndex"] = {0, 3, 6, 9};
    objective["Subvalues"] = {gain, gain, gain, gain};
    objective["Mainvalues"] = {0, 0, 0, 0};
    objective["NowValues"] = {0, 0, 0, 0};
  }

  // Slot 0 is the class average and slot s + 1 belongs to student s, so the grade quest has five
  // objectives and, unlike student quests, these are not levels.
  json grade = json::array();
  // The class reward needs five draws, with -1 in the last place where the others hold item
  // numbers. Mainvalues is the initial target grade, which must lie in 1-8.
  grade.push_back({{"qType", "ClassGrade"},
                   {"QuestShortDesc", Text("우리 반 평균")},
                   {"RewardText", "보상"},
                   {"PenaltyText", "없음"},
                   {"RewardItemindex", {136, 133, 134, 135, -1}},
                   {"Mainvalues", {5}}});
  // The order must follow the student index, because the loader compares each target's line with
  // the name of the student in that slot.
  const char* names[] = {"다온", "예슬", "찬란", "태리"};
  for (int s = 0; s < kStudentCount; ++s) {
    // A student's reward must list that student's own four subject values and add the same amount
    // to each, here 25.
    grade.push_back({{"qType", "ClassGrade"},
                     {"QuestShortDesc", Text(names[s])},
                     {"RewardText", "전과목+25"},
                     {"PenaltyText", "없음"},
                     {"RewardParaIndex",
                      {para::SubjectValue(s, 0), para::SubjectValue(s, 1), para::SubjectValue(s, 2),
                       para::SubjectValue(s, 3)}},
                     {"RewardDeltaValues", {25, 25, 25, 25}},
                     {"Mainvalues", {5}}});
  }
  list.push_back(Quest(questid::kGradeQuest, "Exam", 0, grade));

  // Every special week starts out as an Event and the lines below change those that need something
  // else. The picnic and the sports day keep the Event type as it is.
  for (int id = questid::kExamPreparation; id < questid::kCount; ++id)
    list.push_back(Quest(id, "Special", 0, {Policy("Event")}));
  list[questid::kExamPreparation]["LevelObjs"][0]["qType"] = "Free";
  // The line has to match the expected text exactly, including the missing space in "이번주는". The
  // FreeWeekLineChanged case differs from it by that one space.
  list[questid::kFreeWeek]["LevelObjs"][0] = Policy("Free");
  list[questid::kFreeWeek]["LevelObjs"][0]["QuestShortDesc"] = Text("이번주는 교육지침이 없습니다");
  list[questid::kNoClasses]["LevelObjs"][0]["qType"] = "Free";
  // The loader insists on the "Q" in this line, so the text cannot be reworded without keeping
  // that letter.
  list[questid::kQuizFestival]["LevelObjs"][0]["QuestShortDesc"] = Text("이번 주는 Q 퀴즈대회");
  // The talk event has the shape of an after-school fix, but with exactly one day flagged and
  // eight "v" marks, which an ordinary policy may not use.
  json& talk = list[questid::kTalkEvent]["LevelObjs"][0];
  talk["qType"] = "MustClass";
  talk["Subvalues"] = {6, 7};
  talk["Mainvalues"] = {1, 0, 0, 0, 0};
  talk["relatedString"] = {"vvvvvvvv"};
  // The extra "_note" key beside QuestList is deliberate: the valid list must load with it,
  // although unknown fields inside a quest or an objective are refused.
  return {{"_note", "fixture"}, {"QuestList", list}};
}

// Goes through text rather than handing over the parsed value, so the tests cover the loader's own
// parsing. The name given here is the prefix that expected errors start with.
QuestListLoadResult Parse(const json& file) { return ParseQuestList(file.dump(), "quests.json"); }

TEST(QuestListLoader, ReadsFieldsByNameAndKeepsDefaultsOfLeftOutFields) {
  const QuestListLoadResult result = Parse(ValidList());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  // The fixture replaces the quests in the shipped content, so its item numbers and other
  // references are checked against real data. If this failed, the broken cases could report
  // problems that have nothing to do with the field they change.
  GameContent content = ShippedContent();
  content.quests = result.list;
  EXPECT_EQ(JoinLines(ReferenceProblems(content)), "")
      << "the fixture names only what the shipped files hold";
  const std::vector<QuestData>& quests = result.list.QuestList;
  ASSERT_EQ(quests.size(), static_cast<size_t>(questid::kCount));

  const QuestData& poten = quests[21];
  EXPECT_EQ(poten.QuestDateType, QuestPublishDay::GeneralPoten);
  EXPECT_EQ(poten.Questgiver, 1);
  // Neither this field nor timelimit is written anywhere in the fixture, so both checks are on the
  // record's defaults.
  EXPECT_EQ(poten.RealtedQIndex, std::vector<int>{-1});
  EXPECT_EQ(poten.timelimit, TimeLimit::OneWeek);
  // Has to stop the test on failure, since the lines below index level 2 directly.
  ASSERT_EQ(poten.LevelObjs.size(), 3u);
  EXPECT_EQ(poten.LevelObjs[2].Questlevel, 2);
  EXPECT_EQ(poten.LevelObjs[2].RewardParaIndex, (std::vector<int>{para::Trust(0), para::Potential2(0)}));
  EXPECT_EQ(poten.LevelObjs[2].RewardText, "신뢰 +1, 잠재력 +5");
  // Not written: the record's default.
  EXPECT_EQ(poten.LevelObjs[2].RewardItemindex, std::vector<int>{0});

  const Objective& twoPara = quests[23].LevelObjs[1];
  EXPECT_EQ(twoPara.qType, QuestType::TwoPara);
  EXPECT_EQ(twoPara.Mainvalues, (std::vector<int>{0, 60}));
  EXPECT_EQ(twoPara.QuestShortDesc, (std::vector<std::string>{"국어 올리기", "스트레스 60 이하"}));

  const Objective& talk = quests[questid::kTalkEvent].LevelObjs[0];
  EXPECT_EQ(talk.qType, QuestType::MustClass);
  EXPECT_EQ(talk.relatedString, std::vector<std::string>{"vvvvvvvv"});
  // Policy writes no Questlevel, so the 0 here is a default, while the 2 checked on the potential
  // quest was read from the file.
  EXPECT_EQ(talk.Questlevel, 0);
  EXPECT_EQ(quests[questid::kGradeQuest].QuestDateType, QuestPublishDay::Exam);
  EXPECT_EQ(quests[questid::kPicnic].LevelObjs[0].qType, QuestType::Event);
}

TEST(QuestListLoader, RefusesARepeatedKeyAndKeepsNothing) {
  // A json object cannot hold the same key twice, so the repetition has to be made in the dumped
  // text. dump() writes no spaces and keeps Korean letters unescaped, which is why the search
  // string matches as written. The first match lies in quest 0, as array order is kept, and the
  // insertion turns it into the same pair twice.
  std::string text = ValidList().dump();
  const std::string name = "\"QuestName\":\"제목\"";
  text.insert(text.find(name), name + ",");
  const QuestListLoadResult result = ParseQuestList(text, "quests.json");
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(JoinLines(result.errors).find("quests.json: QuestList[0]: QuestName: appears twice"),
            std::string::npos)
      << JoinLines(result.errors);
  // Loading is all or nothing: one error anywhere leaves the returned list empty.
  EXPECT_TRUE(result.list.QuestList.empty());
}

// A missing file must come back as one error in the result, not as an exception or an empty list
// that looks loaded.
TEST(QuestListLoader, ReportsAFileThatCannotBeRead) {
  const QuestListLoadResult result =
      LoadQuestList(std::filesystem::path(CHALKBLOOM_TEST_DIR) / "no_such_quests.json");
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_NE(result.errors[0].find("cannot be read"), std::string::npos);
}

// One way to break the valid list, with the message it must lead to.
struct BrokenCase {
  // Doubles as the test's name, so it must be unique in the table and hold only letters, digits
  // and underscores.
  const char* name;
  std::function<void(json&)> breakIt;
  // The text straight after "quests.json: ". It may be just the beginning of the message, as it is
  // searched for and not compared whole.
  std::string expected;
};

// GoogleTest finds this by the argument's namespace and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Returns a reference so that a case can edit the file in place. The index must exist: on a
// mutable json array, operator[] past the end fills the gap with nulls instead of failing, which
// would change the list's size rather than the intended field.
json& Objective0(json& file, int id, int level = 0) { return file["QuestList"][id]["LevelObjs"][level]; }

class BrokenQuestList : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenQuestList, IsRefusedWithItsProblemNamed) {
  // Each case edits its own fresh copy, so the cases do not affect one another and can run in any
  // order.
  json file = ValidList();
  GetParam().breakIt(file);
  const QuestListLoadResult result = Parse(file);
  // A list the loader accepts is checked, as at start, against the shipped files it refers to.
  const std::vector<std::string> problems =
      ProblemsAtStart(result.errors, [&](GameContent& content) { content.quests = result.list; });
  // The list is expected to be empty only when the loader itself refused it. A case caught by the
  // later check against the shipped files still has its quests.
  if (!result.Ok()) {
    EXPECT_TRUE(result.list.QuestList.empty());
  }
  // Stops with the expected text when nothing was reported, which says more than a failed search
  // in an empty string.
  ASSERT_FALSE(problems.empty()) << "expected: " << GetParam().expected;
  const std::string errors = JoinLines(problems);
  // Other problems may be reported as well, since one edit can break several rules. The case asks
  // only that its own message is among them.
  EXPECT_NE(errors.find("quests.json: " + GetParam().expected), std::string::npos) << errors;
}

// Each entry changes one thing in the valid list and leaves neighbouring values consistent where
// it can, so the named rule is the one that has to catch it. A new loader rule should get its
// entry here, under the matching group.
const std::vector<BrokenCase> kBrokenCases{
    // The list and the field rules.
    {"WrongCount", [](json& f) { f["QuestList"].erase(89); }, "QuestList: holds 89 quests"},
    {"IdNotPosition", [](json& f) { f["QuestList"][5]["QuestID"] = 6; },
     "QuestList[5]: QuestID: 6 is not the quest's position 5"},
    {"UnknownQuestField", [](json& f) { f["QuestList"][3]["Reward"] = 1; },
     "QuestList[3]: Reward: unknown field"},
    {"UnknownObjectiveField", [](json& f) { Objective0(f, 20)["Target"] = 1; },
     "QuestList[20]: LevelObjs[0].Target: unknown field"},
    {"MissingQuestField", [](json& f) { f["QuestList"][4].erase("QuestName"); },
     "QuestList[4]: QuestName: missing"},
    {"MissingObjectiveField", [](json& f) { Objective0(f, 30, 2).erase("RewardText"); },
     "QuestList[30]: LevelObjs[2].RewardText: missing"},
    {"EnumerationByNumber", [](json& f) { f["QuestList"][7]["QuestDateType"] = 1; },
     "QuestList[7]: QuestDateType: 1 is not one of Special, General"},
    {"WrongArrayElement", [](json& f) { Objective0(f, 40)["TargetIndex"] = {"국어"}; },
     "QuestList[40]: LevelObjs[0].TargetIndex[0]: must be a whole number that fits 32 bits"},
    {"HiddenQuestOutOfRange",
     [](json& f) {
       // The 3 in front makes the error name element 1, which shows that the position reported is
       // that of the bad value and not of the array.
       f["QuestList"][40]["RealtedQIndex"] = {3, 72};
     },
     "QuestList[40]: RealtedQIndex[1]: 72 is not a hidden quest"},

    // Texts.
    {"NoLine", [](json& f) { Objective0(f, 9)["QuestShortDesc"] = {""}; },
     "QuestList[9]: LevelObjs[0].QuestShortDesc: needs at least one line"},
    // No quest line is shown with the teacher's name, so a "P" there would be read as it stands.
    {"TeacherNameInAReward", [](json& f) { Objective0(f, 50)["RewardText"] = "P 선생님 추천 도서"; },
     "QuestList[50]: LevelObjs[0].RewardText: must not contain a capital P standing alone"},
    {"TeacherNameInASecondLine",
     [](json& f) {
       // The first line is acceptable, so the check has to reach the second one. A "P" directly
       // followed by a Korean letter still counts as standing alone.
       Objective0(f, 50)["QuestShortDesc"] = {"국어 점수 올리기", "P반 자랑"};
     },
     "QuestList[50]: LevelObjs[0].QuestShortDesc[1]: must not contain a capital P standing alone"},
    {"LineTooLong",
     [](json& f) {
       Objective0(f, 10)["QuestShortDesc"] =
           Text("이번 주는 매일 일교시마다 국어 수업을 꼭 해 주시기를 바랍니다");
     },
     "QuestList[10]: LevelObjs[0].QuestShortDesc: \"이번 주는"},
    // Short enough alone, too long once the line carries the student's name and the measured value.
    {"StudentLineTooLong",
     [](json& f) {
       // Quest 40 belongs to student 1, so the loader measures the line with "예슬 : " in front and
       // "(00)" behind, and the message quotes that full form.
       Objective0(f, 40)["QuestShortDesc"] = Text("국어 점수를 이번 주 안에 정말 꼭 올려 보고 싶어요");
     },
     "QuestList[40]: LevelObjs[0].QuestShortDesc: \"예슬 : 국어 점수를 이번 주 안에 정말 꼭 올려 보고 "
     "싶어요(00)\" is too long"},
    {"PlaceholderNoOfferFills",
     [](json& f) { Objective0(f, 21, 0)["QuestShortDesc"] = Text("잠재력 키우기"); },
     "QuestList[21]: LevelObjs[0].QuestShortDesc[0]: \"잠재력 키우기\" says \"잠재력\""},
    {"LevelMarkOutsideGeneralOrder", [](json& f) { Objective0(f, 30)["QuestShortDesc"] = Text("# 수업"); },
     "QuestList[30]: LevelObjs[0].QuestShortDesc[0]: \"# 수업\" holds \"#\""},

    // Teacher policies.
    {"PolicyNotGeneral", [](json& f) { f["QuestList"][2]["QuestDateType"] = "Special"; },
     "QuestList[2]: QuestDateType: Special: the weekly draw takes General quests"},
    {"PolicyOfMeasuredType", [](json& f) { Objective0(f, 6)["qType"] = "OnePara"; },
     "QuestList[6]: LevelObjs[0].qType: OnePara is no education policy"},
    {"PolicyWithTwoObjectives", [](json& f) { f["QuestList"][6]["LevelObjs"].push_back(Policy("Free")); },
     "QuestList[6]: LevelObjs: holds 2 objectives; a policy has one"},
    {"FixBeyondPeriodSix",
     [](json& f) {
       // Two codes from period 5 would fill 5 and 6, but the regular periods end at 5.
       Objective0(f, 0)["Subvalues"] = {5, 6};
     },
     "QuestList[0]: LevelObjs[0].relatedString[0]: \"k1m2\" holds 2 periods, more than fit"},
    {"FixLastPeriodWrong",
     [](json& f) {
       // The start and the codes are fine. Two codes from period 1 end at 2, so a last period of 1
       // contradicts the string.
       Objective0(f, 0)["Subvalues"] = {1, 1};
     },
     "QuestList[0]: LevelObjs[0].Subvalues: is [1, 1]; the last fixed period of \"k1m2\" is 2"},
    // Two periods as before, so only the code is wrong.
    {"FixUnknownCode", [](json& f) { Objective0(f, 0)["relatedString"] = {"k4m2"}; },
     "QuestList[0]: LevelObjs[0].relatedString[0]: \"k4\" is not a code of periods 1-6"},
    {"FixOddLength", [](json& f) { Objective0(f, 0)["relatedString"] = {"k1m"}; },
     "QuestList[0]: LevelObjs[0].relatedString[0]: \"k1m\" must be two-character class codes"},
    {"FixFirstPeriodOutOfRange",
     [](json& f) {
       // 8 and 9 still span two periods, so the start is what is wrong here and not the length.
       Objective0(f, 0)["Subvalues"] = {8, 9};
     },
     "QuestList[0]: LevelObjs[0].Subvalues: is [8, 9]; the first fixed period is 0-5"},
    {"FixOnNoDay",
     [](json& f) {
       Objective0(f, 0)["Mainvalues"] = {0, 0, 0, 0, 0};
     },
     "QuestList[0]: LevelObjs[0].Mainvalues: is [0, 0, 0, 0, 0]; the rule applies on no day"},
    {"FixDayFlagNotZeroOrOne",
     [](json& f) {
       // There are still five elements, which shows that the values are checked as well as the
       // count.
       Objective0(f, 0)["Mainvalues"] = {2, 0, 0, 0, 0};
     },
     "QuestList[0]: LevelObjs[0].Mainvalues: is [2, 0, 0, 0, 0]; it needs five day flags"},
    {"AfterSchoolHomeThenStays", [](json& f) { Objective0(f, 1)["relatedString"] = {"gkmekkme"}; },
     "QuestList[1]: LevelObjs[0].relatedString[0]: \"gkmekkme\": student 0 goes home in period 7"},
    {"AfterSchoolUnknownLetter", [](json& f) { Objective0(f, 1)["relatedString"] = {"kkkkkkkv"}; },
     "QuestList[1]: LevelObjs[0].relatedString[0]: \"kkkkkkkv\" must be eight after-school codes"},
    {"AfterSchoolLastPeriod",
     [](json& f) {
       Objective0(f, 1)["Subvalues"] = {6, 6};
     },
     "QuestList[1]: LevelObjs[0].Subvalues: is [6, 6]; the after-school block is periods [6, 7]"},
    {"ExceptEveryCode",
     [](json& f) {
       // The list must name the complete regular menu. If a code is added to the menu, it has to
       // be added here too, or one class would remain and this message would no longer appear.
       Objective0(f, 2)["relatedString"] = {"k1", "k2", "k3", "m1", "m2", "m3", "e1", "e2",
                                            "e3", "p1", "p2", "p3", "re", "rm", "rr", "ni",
                                            "lb", "ca", "cs", "nu", "na", "lj", "lm"};
     },
     "QuestList[2]: LevelObjs[0].relatedString: takes every code off the menu"},
    {"ExceptCodeTwice",
     [](json& f) {
       Objective0(f, 2)["relatedString"] = {"re", "re"};
     },
     "QuestList[2]: LevelObjs[0].relatedString[1]: \"re\" is taken off twice"},
    {"ExceptRegularCodeAsAfterSchool", [](json& f) { Objective0(f, 3)["relatedString"] = {"k1"}; },
     "QuestList[3]: LevelObjs[0].relatedString: must be one after-school code"},
    {"ExceptUnknownKind", [](json& f) { Objective0(f, 3)["Subvalues"] = {2}; },
     "QuestList[3]: LevelObjs[0].Subvalues: is [2]; it must be [1]"},

    // Student quests.
    {"StudentOfAnotherGroup", [](json& f) { f["QuestList"][36]["Questgiver"] = 1; },
     "QuestList[36]: Questgiver: 1 must be 2 for quest 36"},
    {"StudentQuestSpecial", [](json& f) { f["QuestList"][36]["QuestDateType"] = "Special"; },
     "QuestList[36]: QuestDateType: Special: a student quest is General"},
    {"StudentTwoLevels", [](json& f) { f["QuestList"][44]["LevelObjs"].erase(2); },
     "QuestList[44]: LevelObjs: holds 2 objectives; a student quest has 3 levels"},
    {"LevelNotPosition", [](json& f) { Objective0(f, 44, 1)["Questlevel"] = 2; },
     "QuestList[44]: LevelObjs[1].Questlevel: 2 is not the objective's position"},
    {"WatchesAnotherStudent", [](json& f) { Objective0(f, 35)["TargetIndex"] = {0}; },
     "QuestList[35]: LevelObjs[0].TargetIndex[0]: 0 is not an entry of student 1"},
    {"WatchesAClassLevel", [](json& f) { Objective0(f, 35)["TargetIndex"] = {para::ClassLevel(1, 0)}; },
     "QuestList[35]: LevelObjs[0].TargetIndex[0]: 70 is not an entry of student 1"},
    {"NoGain", [](json& f) { Objective0(f, 35)["Subvalues"] = {0}; },
     "QuestList[35]: LevelObjs[0].Subvalues[0]: 0 is no gain to ask for"},
    {"BaselineAuthored", [](json& f) { Objective0(f, 35)["Mainvalues"] = {40}; },
     "QuestList[35]: LevelObjs[0].Mainvalues: is [40]; it must be all 0"},
    {"TwoParaWithoutCap", [](json& f) { Objective0(f, 23, 1)["Mainvalues"] = {0}; },
     "QuestList[23]: LevelObjs[1].Mainvalues: is [0]; it needs 2 elements"},
    {"TwoParaOneLine", [](json& f) { Objective0(f, 23, 1)["QuestShortDesc"] = Text("국어 올리기"); },
     "QuestList[23]: LevelObjs[1].QuestShortDesc: holds 1 lines; this objective shows 2"},
    {"TwoParaSameEntryTwice",
     [](json& f) {
       // Entry 0 is allowed for student 0, so the repetition is what has to be refused.
       Objective0(f, 23, 1)["TargetIndex"] = {0, 0};
     },
     "QuestList[23]: LevelObjs[1].TargetIndex: is [0, 0]; it names an entry twice"},
    {"MultiParaOfThree",
     [](json& f) {
       // Three lies between the two permitted counts, so a mere range check of 2 to 4 would let it
       // through.
       Objective0(f, 24, 2)["TargetIndex"] = {0, 3, 6};
     },
     "QuestList[24]: LevelObjs[2].TargetIndex: is [0, 3, 6]; this type watches 2 or 4 entries"},
    {"MultiParaGainsShort",
     [](json& f) {
       // 15 is the correct gain for level 2, which leaves the number of gains as the fault.
       Objective0(f, 24, 2)["Subvalues"] = {15, 15};
     },
     "QuestList[24]: LevelObjs[2].Subvalues: is [15, 15]; it needs 4 elements"},
    {"ClassOrderOfNothing", [](json& f) { Objective0(f, 22, 0)["Mainvalues"] = {0}; },
     "QuestList[22]: LevelObjs[0].Mainvalues[0]: 0 classes cannot be asked for"},
    {"ClassOrderOfAfterSchoolCode", [](json& f) { Objective0(f, 22, 1)["relatedString"] = {"k"}; },
     "QuestList[22]: LevelObjs[1].relatedString[0]: \"k\" is not a code of periods 1-6"},
    {"OrderMarkOutsideGeneralOrder", [](json& f) { f["QuestList"][22]["QuestDateType"] = "General"; },
     "QuestList[22]: LevelObjs[0].relatedString[0]: \"k#\": only a GeneralOrder quest fills \"#\""},
    {"OrderMarkOfAnotherSubject", [](json& f) { Objective0(f, 22, 2)["relatedString"] = {"m#"}; },
     "QuestList[22]: LevelObjs[2].relatedString[0]: \"m#\" must be \"k#\""},
    {"OrderWithoutLevelWord",
     [](json& f) { Objective0(f, 22, 2)["QuestShortDesc"] = Text("국어 수업 듣기"); },
     "QuestList[22]: LevelObjs[2].QuestShortDesc[0]: \"국어 수업 듣기\" must name the class level"},
    {"OrderReadsNoClassLevel",
     [](json& f) { Objective0(f, 22, 0)["TargetIndex"] = {para::ClassLevel(1, 0)}; },
     "QuestList[22]: LevelObjs[0].TargetIndex: is [70]; a GeneralOrder quest reads a class level of student "
     "0"},
    {"PotenNamesNoPotential",
     [](json& f) {
       Objective0(f, 21, 1)["RewardParaIndex"] = {para::Trust(0), 0};
     },
     "QuestList[21]: LevelObjs[1].RewardParaIndex[1]: must be a potential of student 0"},
    {"PotenRewardTextSilent", [](json& f) { Objective0(f, 21, 2)["RewardText"] = "신뢰 +3"; },
     "QuestList[21]: LevelObjs[2].RewardText: \"신뢰 +3\" must name the potential"},
    {"PotenWatchedButUnnamed", [](json& f) { Objective0(f, 21, 2)["QuestShortDesc"] = Text("재능 키우기"); },
     "QuestList[21]: LevelObjs[2].QuestShortDesc[0]: \"재능 키우기\" must name the watched potential"},
    {"LevelEasierThanTheOneBefore", [](json& f) { Objective0(f, 40, 2)["Subvalues"] = {8}; },
     "QuestList[40]: LevelObjs[2].Subvalues: asks less than level 1"},
    {"TwoParaCapLooserThanBefore",
     [](json& f) {
       // The gain still rises from 10 to 15, but the cap loosens from 60 to 80. Being easier in
       // one part is enough for the level to be refused, and the message names Subvalues although
       // the cap changed.
       Objective0(f, 23, 2)["Mainvalues"] = {0, 80};
     },
     "QuestList[23]: LevelObjs[2].Subvalues: asks less than level 1"},
    {"LevelNoHarder", [](json& f) { Objective0(f, 40, 2)["Subvalues"] = {10}; },
     "QuestList[40]: LevelObjs[2].Subvalues: asks no more than level 1"},
    {"RewardNoBetter", [](json& f) { Objective0(f, 40, 1)["RewardDeltaValues"] = {1}; },
     "QuestList[40]: LevelObjs[1].RewardDeltaValues: rewards no more than level 0"},
    {"RewardListsUneven",
     [](json& f) {
       Objective0(f, 40, 1)["RewardDeltaValues"] = {2, 3};
     },
     "QuestList[40]: LevelObjs[1].RewardDeltaValues: holds 2 changes for 1 entries"},
    {"PenaltyEntryOutsideTable", [](json& f) { Objective0(f, 40, 1)["PenaltyParaIndex"] = {150}; },
     "QuestList[40]: LevelObjs[1].PenaltyParaIndex[0]: 150 is not an entry of the parameter table"},
    {"ItemOutsideCatalogue", [](json& f) { Objective0(f, 40, 1)["RewardItemindex"] = {10}; },
     "QuestList[40]: LevelObjs[1].RewardItemindex[0]: 10 is not an item of the catalogue"},

    // The grade quest.
    {"GradeQuestMissingASlot", [](json& f) { f["QuestList"][80]["LevelObjs"].erase(4); },
     "QuestList[80]: LevelObjs: holds 4 objectives; one per slot (5)"},
    {"GradeTargetOutOfRange", [](json& f) { Objective0(f, 80, 2)["Mainvalues"] = {9}; },
     "QuestList[80]: LevelObjs[2].Mainvalues: is [9]; it needs the initial target grade 1-8"},
    {"GradeQuestMeasured", [](json& f) { Objective0(f, 80, 3)["qType"] = "OnePara"; },
     "QuestList[80]: LevelObjs[3].qType: OnePara: every grade target is ClassGrade"},
    {"ClassRewardOfFourDraws",
     [](json& f) {
       // The four items are those of the valid list. Leaving out the closing -1 is enough to break
       // the rule, so the place must be written even when it holds no item number.
       Objective0(f, 80, 0)["RewardItemindex"] = {136, 133, 134, 135};
     },
     "QuestList[80]: LevelObjs[0].RewardItemindex: is [136, 133, 134, 135]; the class reward draws five"},
    {"ClassRewardOfASubjectItem",
     [](json& f) {
       Objective0(f, 80, 0)["RewardItemindex"] = {136, 133, 134, 135, 139};
     },
     "QuestList[80]: LevelObjs[0].RewardItemindex: is [136, 133, 134, 135, 139]"},
    {"StudentRewardOfAnotherStudent",
     [](json& f) {
       // Objective 2 is student 1's slot, whose subject values are 16, 19, 22 and 25. The entries
       // given here are those of student 0.
       Objective0(f, 80, 2)["RewardParaIndex"] = {0, 3, 6, 9};
     },
     "QuestList[80]: LevelObjs[2].RewardParaIndex: is [0, 3, 6, 9]; it must be the four subject values [16, "
     "19, 22, 25]"},
    {"StudentRewardUneven",
     [](json& f) {
       Objective0(f, 80, 2)["RewardDeltaValues"] = {25, 25, 20, 25};
     },
     "QuestList[80]: LevelObjs[2].RewardDeltaValues: is [25, 25, 20, 25]; the reward adds one gain"},
    {"StudentTargetNotNamed", [](json& f) { Objective0(f, 80, 4)["QuestShortDesc"] = Text("태리 학생"); },
     "QuestList[80]: LevelObjs[4].QuestShortDesc[0]: \"태리 학생\" must be the student's name \"태리\""},

    // The special weeks.
    {"SpecialWeekDrawable", [](json& f) { f["QuestList"][84]["QuestDateType"] = "General"; },
     "QuestList[84]: QuestDateType: General: the special weeks' quests are Special"},
    {"SportsDayNotAnEvent", [](json& f) { Objective0(f, 84)["qType"] = "Free"; },
     "QuestList[84]: LevelObjs[0].qType: Free must be Event"},
    {"ExamPreparationAsEvent", [](json& f) { Objective0(f, 81)["qType"] = "Event"; },
     "QuestList[81]: LevelObjs[0].qType: Event is no education policy"},
    {"NoClassesAsEvent", [](json& f) { Objective0(f, 86)["qType"] = "Event"; },
     "QuestList[86]: LevelObjs[0].qType: Event must be Free"},
    {"FreeWeekLineChanged",
     [](json& f) { Objective0(f, 82)["QuestShortDesc"] = Text("이번 주는 교육지침이 없습니다"); },
     "QuestList[82]: LevelObjs[0].QuestShortDesc[0]: \"이번 주는 교육지침이 없습니다\" must be"},
    {"QuizWithoutSubjectMark",
     [](json& f) { Objective0(f, 85)["QuestShortDesc"] = Text("이번 주는 퀴즈대회"); },
     "QuestList[85]: LevelObjs[0].QuestShortDesc[0]: \"이번 주는 퀴즈대회\" must hold \"Q\""},
    {"TalkEventOnTwoDays",
     [](json& f) {
       // Two flagged days are fine for an ordinary fixed class, as quest 0 shows, so this needs
       // the talk event's own rule.
       Objective0(f, 83)["Mainvalues"] = {1, 0, 1, 0, 0};
     },
     "QuestList[83]: LevelObjs[0].Mainvalues: is [1, 0, 1, 0, 0]; the talk event takes exactly one day"},
    {"TalkEventSendsHome", [](json& f) { Objective0(f, 83)["relatedString"] = {"gggggggg"}; },
     "QuestList[83]: LevelObjs[0].relatedString[0]: \"gggggggg\" must be \"vvvvvvvv\""},
    {"TalkEventInRegularPeriods",
     [](json& f) {
       // Eight characters read as two-character codes would fill periods 0 to 3 exactly, so the
       // numbers agree with the string and the block itself has to be checked.
       Objective0(f, 83)["Subvalues"] = {0, 3};
     },
     "QuestList[83]: LevelObjs[0].Subvalues: is [0, 3]; the talk event fixes the after-school block"},
    {"EventMarksInAPolicy", [](json& f) { Objective0(f, 1)["relatedString"] = {"vvvvvvvv"}; },
     "QuestList[1]: LevelObjs[0].relatedString[0]: \"vvvvvvvv\" must be eight after-school codes"},
};

// Runs the parameterised test once per entry of the table, so a new entry needs no further
// registration.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenQuestList, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                           // Names each test after its case instead of its index, so a single case
                           // can be picked with a filter and keeps its name when entries are added
                           // before it.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
