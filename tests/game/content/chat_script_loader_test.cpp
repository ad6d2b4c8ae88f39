// Authored conversations: the shared list reader refuses every malformed conversation or line with its
// place named, the briefing chats' own checks refuse a list the staff meeting could not play, and the
// shipped briefing chats load against the shipped week table and keep the writing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/content/ChatScriptLoader.h"
#include "game/content/StrictJson.h"
#include "game/content/WeekTableLoader.h"
#include "game/quests/ChatScript.h"
#include "game/quests/WeekTable.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// parent_path works on the text of the path alone, so the macro must not end in a slash; with one,
// this would give the tests folder itself rather than the folder above it.
std::filesystem::path RepoRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

// Brace pairs that each start with a string make a JSON object, not a list of lists. There is no
// AniIndex here; the reader takes a line without one as index 0.
json Line(const char* who, const char* text) { return {{"someone", who}, {"Talkstring", text}}; }

// The ids arrive as a vector so that they become a JSON array at any length: {} gives [] and {4}
// gives [4]. The lines are passed as ready JSON, which lets a caller add fields to a line first.
json Conversation(const char* type, std::vector<int> ids, json lines) {
  return {{"chattitle", "제목"}, {"ChatType", type}, {"EventDayQustID", ids}, {"chatStroy", lines}};
}

// ---- The shared list reader ----

TEST(ChatList, ReadsSpeakersTextsAndAnimationIndexes) {
  // Only this second line of the festival chat carries an animation index, so the test sees both
  // the stored value 3 and the 0 of a line that names none.
  json second = Line("none", "...");
  second["AniIndex"] = 3;
  const json list =
      json::array({Conversation("Quest", {4}, json::array({Line("leader", "안녕하세요, P 선생님")})),
                   Conversation("festival", {}, json::array({Line("friend", "후후~"), second}))});
  // The report's name starts every problem text, and the third argument of ParseChatList is the
  // field name used in the places, as in "talk.json: chatlist[1]".
  content::Report report("talk.json");
  const ChatItemListScript script = ParseChatList(list, report, "chatlist");
  ASSERT_TRUE(report.Empty()) << JoinLines(report.TakeErrors());
  // Fatal on purpose: the indexing below would run past the end of a shorter list.
  ASSERT_EQ(script.chatlist.size(), 2u);
  EXPECT_EQ(script.chatlist[0].ChatType, ChatType::Quest);
  EXPECT_EQ(script.chatlist[0].EventDayQustID, std::vector<int>{4});
  EXPECT_EQ(script.chatlist[0].chatStroy[0].Talkstring, "안녕하세요, P 선생님");
  EXPECT_EQ(script.chatlist[0].chatStroy[0].someone, WhoSay::leader);
  const ChatItemList& festival = script.chatlist[1];
  EXPECT_EQ(festival.ChatType, ChatType::festival);
  ASSERT_EQ(festival.chatStroy.size(), 2u);
  // The file's word is "friend", which C++ reserves, so the enumerator is spelled with a capital.
  EXPECT_EQ(festival.chatStroy[0].someone, WhoSay::Friend);
  EXPECT_EQ(festival.chatStroy[0].AniIndex, 0);
  EXPECT_EQ(festival.chatStroy[1].someone, WhoSay::none);
  EXPECT_EQ(festival.chatStroy[1].AniIndex, 3);
}

// One change to the list of ValidList and a piece of the problem it must cause. The piece is
// searched for as a substring, so it may stop early, as "1 is not one of" does.
struct BrokenListCase {
  const char* name;
  std::function<void(json&)> breakIt;
  std::string expected;
};

// GoogleTest finds this overload through the namespace of the case type, so it has to stay beside
// it. Without it a failure would show the struct's raw bytes instead of the case's name.
void PrintTo(const BrokenListCase& c, std::ostream* out) { *out << c.name; }

// Two conversations of two lines each, so a case can break position 0 or 1 at either level and the
// expected place shows that the reader counts both indexes rather than naming the first one.
json ValidList() {
  return json::array(
      {Conversation("Quest", {0}, json::array({Line("leader", "하나"), Line("friend", "둘")})),
       Conversation("Free", {3, 4}, json::array({Line("leader", "셋"), Line("friend", "넷")}))});
}

class BrokenChatList : public ::testing::TestWithParam<BrokenListCase> {};

// Each case breaks a fresh copy in a single conversation. With entry 1 broken, for example, at
// most entry 0 may be left in the script, which is a size of 1 against the 2 of the valid list.
TEST_P(BrokenChatList, IsRefusedWithThePlaceNamed) {
  json list = ValidList();
  GetParam().breakIt(list);
  content::Report report("talk.json");
  const ChatItemListScript script = ParseChatList(list, report, "chatlist");
  const std::string all = JoinLines(report.TakeErrors());
  EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
  // The broken conversation is left out; the sound one is still read.
  EXPECT_LT(script.chatlist.size(), ValidList().size());
}

// EmptyText uses one space, so a text of blanks counts as empty. UnknownField adds "chatStory"
// next to the accepted key "chatStroy": a near miss in spelling must be reported, not passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenChatList,
    ::testing::Values(
        BrokenListCase{"EmptyText", [](json& l) { l[1]["chatStroy"][1]["Talkstring"] = " "; },
                       "talk.json: chatlist[1].chatStroy[1]: Talkstring: is empty"},
        BrokenListCase{"TextNotText", [](json& l) { l[0]["chatStroy"][0]["Talkstring"] = 5; },
                       "talk.json: chatlist[0].chatStroy[0]: Talkstring: must be a text"},
        BrokenListCase{"MissingText", [](json& l) { l[0]["chatStroy"][1].erase("Talkstring"); },
                       "talk.json: chatlist[0].chatStroy[1]: Talkstring: missing"},
        BrokenListCase{
            "UnknownSpeaker", [](json& l) { l[0]["chatStroy"][0]["someone"] = "teacher"; },
            "talk.json: chatlist[0].chatStroy[0]: someone: \"teacher\" is not one of leader, friend, none"},
        BrokenListCase{"SpeakerAsNumber", [](json& l) { l[0]["chatStroy"][0]["someone"] = 1; },
                       "talk.json: chatlist[0].chatStroy[0]: someone: 1 is not one of"},
        BrokenListCase{
            "FractionalAnimation", [](json& l) { l[1]["chatStroy"][0]["AniIndex"] = 1.5; },
            "talk.json: chatlist[1].chatStroy[0]: AniIndex: must be a whole number that fits 32 bits"},
        BrokenListCase{"UnknownLineField", [](json& l) { l[1]["chatStroy"][0]["speaker"] = "leader"; },
                       "talk.json: chatlist[1].chatStroy[0]: speaker: unknown field"},
        BrokenListCase{"LineNotAnObject", [](json& l) { l[1]["chatStroy"][0] = "안녕"; },
                       "talk.json: chatlist[1].chatStroy[0]: must be an object"},
        BrokenListCase{"NoLines", [](json& l) { l[0]["chatStroy"] = json::array(); },
                       "talk.json: chatlist[0]: chatStroy: has no lines"},
        BrokenListCase{"LinesNotAList", [](json& l) { l[0]["chatStroy"] = "하나"; },
                       "talk.json: chatlist[0]: chatStroy: must be a list of lines"},
        BrokenListCase{"UnknownType", [](json& l) { l[1]["ChatType"] = "Event"; },
                       "talk.json: chatlist[1]: ChatType: \"Event\" is not one of Quest, Free, festival"},
        BrokenListCase{"MissingType", [](json& l) { l[1].erase("ChatType"); },
                       "talk.json: chatlist[1]: ChatType: missing"},
        BrokenListCase{"IdAsText", [](json& l) { l[1]["EventDayQustID"][1] = "4"; },
                       "talk.json: chatlist[1]: EventDayQustID[1]: must be a whole number that fits 32 bits"},
        BrokenListCase{"IdsNotAList", [](json& l) { l[0]["EventDayQustID"] = 0; },
                       "talk.json: chatlist[0]: EventDayQustID: must be a list of whole numbers"},
        BrokenListCase{"EmptyTitle", [](json& l) { l[0]["chattitle"] = ""; },
                       "talk.json: chatlist[0]: chattitle: must be a text that is not empty"},
        BrokenListCase{"UnknownField", [](json& l) { l[0]["chatStory"] = json::array(); },
                       "talk.json: chatlist[0]: chatStory: unknown field"},
        BrokenListCase{"ConversationNotAnObject", [](json& l) { l[1] = json::array(); },
                       "talk.json: chatlist[1]: must be an object with chattitle"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole report is compared here, not a piece of it: a wrong container must give exactly one
// problem, under the field name the caller passed, and no conversation at all.
TEST(ChatList, ListThatIsNotAListIsNamedByItsField) {
  content::Report report("tutorial.json");
  const ChatItemListScript script = ParseChatList(json::object(), report, "chapters");
  EXPECT_TRUE(script.chatlist.empty());
  EXPECT_EQ(JoinLines(report.TakeErrors()), "tutorial.json: chapters: must be a list of conversations\n");
}

// ---- The briefing chats' own checks ----

// Free weeks 0, 5 and 40; every other week ordinary.
PeriodList FixtureWeeks() {
  // Every school week gets an entry before the free ones are set, since the loop below writes by
  // index and does not grow the table.
  PeriodList table;
  table.periodlist.assign(weeks::kSchoolWeeks, periodType::general);
  for (int week : {0, 5, 40}) table.periodlist[static_cast<size_t>(week)] = periodType::Free;
  return table;
}

// What the reference pass finds in `chats` against the fixture's week table.
std::vector<std::string> FreeWeekProblems(const ChatItemListScript& chats) {
  // Works on a copy, because ShippedContent is one shared object for the whole test program. The
  // files other than the chats and weeks stay as shipped, so a problem between those would show up
  // in this result too.
  GameContent content = ShippedContent();
  content.teacherChats = chats;
  content.weeks = FixtureWeeks();
  return ReferenceProblems(content);
}

// A list the staff meeting can play: quest chats 0…7 and 8…19, 80, 81 around festival 8; free chats at
// 23…30; festivals at 31…37, the quiz one naming its subject.
json ValidBriefing() {
  const json lines =
      json::array({Line("leader", "이번 주 교육지침입니다."), Line("friend", "P 선생님, 힘내요~")});
  json list = json::array();
  // The ids 0…19, 80 and 81 are 22 in all, one for each position below 23 except 8. After the
  // festival at 8 the id index trails the position by one: position 21 takes index 20, quest 80,
  // and position 22 takes quest 81.
  std::vector<int> questIds;
  for (int id = 0; id < 20; ++id) questIds.push_back(id);
  questIds.push_back(80);
  questIds.push_back(81);
  size_t nextQuest = 0;
  for (int position = 0; position < 38; ++position) {
    // Tested first because position 8 also lies below 23 and would otherwise use up a quest id,
    // leaving the ids one short.
    if (position == 8 || position >= 31) {
      list.push_back(Conversation("festival", {}, lines));
    } else if (position < 23) {
      list.push_back(Conversation("Quest", {questIds[nextQuest++]}, lines));
    } else {
      // Weeks 0 and 5 have one chat each, at 23 and 24, while 25…30 all list week 40. Changing
      // position 24 therefore leaves week 5 without a chat, and changing one of the later six
      // leaves no gap.
      list.push_back(Conversation("Free", {position == 23 ? 0 : position == 24 ? 5 : 40}, lines));
    }
  }
  // The loader wants the word "Subject" in some line of the chat at 33. The shared lines lack it,
  // so it is written into this chat alone.
  list[33]["chatStroy"][0]["Talkstring"] = "이번 주는 Subject 퀴즈대회가 열립니다.";
  return {{"_note", "fixture"}, {"chatlist", list}};
}

// Unlike the list cases above, breakIt gets the whole file object, so it can also touch the fields
// beside "chatlist".
struct BrokenBriefingCase {
  const char* name;
  std::function<void(json&)> breakIt;
  std::string expected;
};

void PrintTo(const BrokenBriefingCase& c, std::ostream* out) { *out << c.name; }

class BrokenBriefing : public ::testing::TestWithParam<BrokenBriefingCase> {};

// Guards the table below: if the fixture had a problem of its own, a case could no longer show
// that its change caused the refusal. It covers both stages, the loader and the check against the
// week table.
TEST(BrokenBriefingFixture, IsValidBeforeItIsBroken) {
  const TeacherChatLoadResult result = ParseTeacherChats(ValidBriefing().dump(), "chats.json");
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(JoinLines(FreeWeekProblems(result.chats)), "");
  EXPECT_EQ(result.chats.chatlist.size(), 38u);
}

// A case may fail at either stage. The loader is given no week table, so a fault such as an
// ordinary week under a Free chat passes it and has to be found by the reference pass.
TEST_P(BrokenBriefing, IsRefusedWithTheProblemNamed) {
  json file = ValidBriefing();
  GetParam().breakIt(file);
  const TeacherChatLoadResult result = ParseTeacherChats(file.dump(), "chats.json");
  // Chats the loader accepts are checked, as at start, against the week table.
  const std::vector<std::string> problems = result.Ok() ? FreeWeekProblems(result.chats) : result.errors;
  // A refused file must hand over no chats, not even the sound ones, so a caller cannot go on with
  // part of the list.
  if (!result.Ok()) {
    EXPECT_TRUE(result.chats.chatlist.empty());
  }
  ASSERT_FALSE(problems.empty());
  const std::string all = JoinLines(problems);
  EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

// Returns a reference into the file, so assigning through it changes the fixture. The position
// must exist: on a JSON array, indexing past the end adds null entries instead of failing.
json& At(json& file, int position) { return file["chatlist"][position]; }

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBriefing,
    ::testing::Values(
        BrokenBriefingCase{"TooFew", [](json& f) { f["chatlist"].erase(37); },
                           "chats.json: chatlist: holds 37 conversations, at least 38 are needed"},
        BrokenBriefingCase{
            "TalkEventChatNotFestival",
            [](json& f) {
              // Type and ids change together. Week 0 is free in the fixture, so as a Free chat
              // this entry is well formed and only its position is wrong.
              At(f, 8)["ChatType"] = "Free";
              At(f, 8)["EventDayQustID"] = {0};
            },
            "chats.json: chatlist[8]: ChatType: the staff meeting reads position 8 directly for "
            "the talk-event week with a ready student, so it must be \"festival\""},
        BrokenBriefingCase{
            "PicnicChatNotFestival",
            [](json& f) {
              At(f, 37)["ChatType"] = "Quest";
              // Quest 89 is not among the ids used elsewhere in the fixture, so this chat does not
              // collide with another quest's.
              At(f, 37)["EventDayQustID"] = {89};
            },
            "chats.json: chatlist[37]: ChatType: the staff meeting reads position 37 directly for "
            "the picnic"},
        BrokenBriefingCase{
            "FestivalElsewhere", [](json& f) { At(f, 25)["ChatType"] = "festival"; },
            "chats.json: chatlist[25]: ChatType: \"festival\" chats are found only by position"},
        BrokenBriefingCase{"QuizChatWithoutSubject",
                           [](json& f) { At(f, 33)["chatStroy"][0]["Talkstring"] = "퀴즈대회가 열립니다."; },
                           "chats.json: chatlist[33]: chatStroy: no line holds \"Subject\""},
        BrokenBriefingCase{"QuestChatMissing",
                           [](json& f) {
                             // Position 21 holds the only chat for quest 80. Turning it into a
                             // Free chat removes that quest while the list keeps its 38 entries,
                             // so the length check stays out of the way.
                             At(f, 21)["ChatType"] = "Free";
                             At(f, 21)["EventDayQustID"] = {0};
                           },
                           "chats.json: chatlist: no Quest chat for quest 80"},
        BrokenBriefingCase{"QuestChatTwice", [](json& f) { At(f, 22)["EventDayQustID"] = {80}; },
                           "chats.json: chatlist[22]: EventDayQustID: quest 80 already has its chat at "
                           "chatlist[21], and the first one wins"},
        BrokenBriefingCase{"QuestChatForUnaskedQuest", [](json& f) { At(f, 22)["EventDayQustID"] = {85}; },
                           "chats.json: chatlist[22]: EventDayQustID: quest 85: the staff meeting looks up "
                           "chats by id only for quests 0…19, 80 and 81"},
        BrokenBriefingCase{
            "QuestChatTwoIds",
            [](json& f) {
              At(f, 22)["EventDayQustID"] = {81, 82};
            },
            "chats.json: chatlist[22]: EventDayQustID: a Quest chat names exactly one quest id, "
            "not 2"},
        BrokenBriefingCase{
            "QuestChatNoId", [](json& f) { At(f, 3)["EventDayQustID"] = json::array(); },
            "chats.json: chatlist[3]: EventDayQustID: a Quest chat names exactly one quest id, "
            "not 0"},
        BrokenBriefingCase{"FreeChatOnOrdinaryWeek",
                           [](json& f) {
                             // Week 5 stays in the list so that it still has its chat; the
                             // ordinary week 6 comes second, which makes the expected place
                             // EventDayQustID[1].
                             At(f, 24)["EventDayQustID"] = {5, 6};
                           },
                           "chats.json: chatlist[24]: EventDayQustID[1]: week 6 is \"general\" in the week "
                           "table, and only \"Free\" weeks look up a Free chat"},
        BrokenBriefingCase{"FreeChatOutsideTheRun",
                           [](json& f) {
                             // 96 is the first number past the last school week, 95, and so tests
                             // the edge of the range.
                             At(f, 26)["EventDayQustID"] = {40, 96};
                           },
                           "chats.json: chatlist[26]: EventDayQustID[1]: 96 is not a school week 0…95"},
        BrokenBriefingCase{"FreeWeekWithoutChat", [](json& f) { At(f, 24)["EventDayQustID"] = {0}; },
                           "chats.json: chatlist: no Free chat lists week 5, a free week"},
        BrokenBriefingCase{"FreeChatWithoutWeeks",
                           [](json& f) { At(f, 27)["EventDayQustID"] = json::array(); },
                           "chats.json: chatlist[27]: EventDayQustID: a Free chat lists at least one week"},
        BrokenBriefingCase{"ListMissing", [](json& f) { f.erase("chatlist"); },
                           "chats.json: chatlist: missing"},
        BrokenBriefingCase{"UnknownTopField", [](json& f) { f["chats"] = json::array(); },
                           "chats.json: chats: unknown field"},
        BrokenBriefingCase{"BadNote",
                           [](json& f) {
                             f["_note"] = {1, 2};
                           },
                           "chats.json: _note: must be a text or a list of texts"}),
    [](const auto& info) { return std::string(info.param.name); });

// One slip in a line is one line of the report: the conversation still counts for its quest.
TEST(BrokenBriefingText, BrokenLineIsReportedOnce) {
  // Position 21 is the chat of quest 80. If the bad line made the loader forget the whole
  // conversation, a second problem about the missing quest would follow; comparing the full report
  // rules that out.
  json file = ValidBriefing();
  At(file, 21)["chatStroy"][1]["Talkstring"] = "";
  const TeacherChatLoadResult result = ParseTeacherChats(file.dump(), "chats.json");
  EXPECT_EQ(JoinLines(result.errors), "chats.json: chatlist[21].chatStroy[1]: Talkstring: is empty\n");
}

TEST(BrokenBriefingText, RepeatedKeyAndMissingFileAreNamed) {
  // A json object cannot hold one key twice, so the repeat is spliced into the dumped text. The
  // dump has no spaces, which is why the search key has none either.
  std::string text = ValidBriefing().dump();
  const std::string key = R"("ChatType":"Quest")";
  const size_t at = text.find(key);
  // Inserting at npos would throw, so a key that is not found must end the test here. The first
  // match lies in conversation 0, the place the expected problem names.
  ASSERT_NE(at, std::string::npos);
  text.insert(at, R"("ChatType":"Free",)");
  const TeacherChatLoadResult repeated = ParseTeacherChats(text, "chats.json");
  EXPECT_NE(JoinLines(repeated.errors).find("chats.json: chatlist[0]: ChatType: appears twice in one object"),
            std::string::npos)
      << JoinLines(repeated.errors);
  const TeacherChatLoadResult missing = LoadTeacherChats("no/such/chats.json");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "no/such/chats.json: cannot be read");
}

// ---- The shipped chats ----

class ShippedBriefing : public ::testing::Test {
 protected:
  // Runs before each test of the fixture. A fatal failure here makes GoogleTest skip the test
  // body, so the rules below are not checked against an empty list that would satisfy them.
  void SetUp() override {
    const TeacherChatLoadResult result = LoadTeacherChats(RepoRoot() / kTeacherChatFile);
    ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
    chats_ = result.chats;
  }

  ChatItemListScript chats_;
};

TEST_F(ShippedBriefing, KeepsTheWritingRules) {
  for (size_t at = 0; at < chats_.chatlist.size(); ++at) {
    const ChatItemList& chat = chats_.chatlist[at];
    SCOPED_TRACE("chatlist[" + std::to_string(at) + "] " + chat.chattitle);
    EXPECT_GE(chat.chatStroy.size(), 4u);
    EXPECT_LE(chat.chatStroy.size(), 8u);
    for (const ChatItmes& line : chat.chatStroy) {
      // Only the first "P" of a line becomes the teacher's name, so a second one would show as a letter.
      EXPECT_LE(std::count(line.Talkstring.begin(), line.Talkstring.end(), 'P'), 1) << line.Talkstring;
      // The meeting has one bubble for the leader and one for the colleague; nobody else speaks.
      EXPECT_NE(line.someone, WhoSay::none) << line.Talkstring;
      // Checks one direction only: a chat other than the quiz one must not hold the word. That the
      // quiz chat does hold it is the loader's check, already passed in SetUp.
      const bool namesSubject = line.Talkstring.find("Subject") != std::string::npos;
      EXPECT_EQ(namesSubject && static_cast<int>(at) != chatpos::kQuizFestival, false) << line.Talkstring;
    }
  }
}

// Each played free week's chat fits its season: one chat never spans two school years, and the free
// weeks of the run are met by more than one conversation.
TEST_F(ShippedBriefing, FreeChatsStayInOneSchoolYear) {
  std::set<std::string> titles;
  for (const ChatItemList& chat : chats_.chatlist) {
    if (chat.ChatType != ChatType::Free) continue;
    titles.insert(chat.chattitle);
    // Whole-number division gives the school year: weeks 0 to kWeeksPerYear − 1 fall in year 0,
    // the next run in year 1. A set of one entry means all weeks of the chat share a year; a chat
    // without weeks would give 0 and fail as well.
    std::set<int> years;
    for (int week : chat.EventDayQustID) years.insert(week / weeks::kWeeksPerYear);
    EXPECT_EQ(years.size(), 1u) << chat.chattitle;
  }
  // Counts different titles, so several Free chats under the same title add only one.
  EXPECT_GE(titles.size(), 6u);
}

}  // namespace
}  // namespace game
