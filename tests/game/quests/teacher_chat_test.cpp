// The briefing chat's rules: finding a conversation, putting the teacher's name and the subject into
// the lines, the speed toggle and which lines start a new speaker's bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quests/TeacherChat.h"

namespace game {
namespace {

// The default single leader line lets the lookup tests name just a title, a type and keys. The
// arguments come by value and are moved into the chat, so a caller's temporaries are not copied
// again.
ChatItemList Chat(std::string title, ChatType type, std::vector<int> keys,
                  std::vector<ChatItmes> lines = {{WhoSay::leader, "안녕", 0}}) {
  return ChatItemList{std::move(title), type, std::move(keys), std::move(lines)};
}

ChatItemListScript Chats() {
  ChatItemListScript script;
  // Key 9 stands in four chats of three types (positions 0, 3, 4 and 5), so a lookup that ignored
  // the type would return the wrong title. The order matters too: the tests below count on these
  // six positions.
  script.chatlist = {Chat("free-a", ChatType::Free, {3, 9}),      Chat("quest-5", ChatType::Quest, {5}),
                     Chat("quest-5-again", ChatType::Quest, {5}), Chat("fest", ChatType::festival, {9}),
                     Chat("free-b", ChatType::Free, {9, 12}),     Chat("quest-9", ChatType::Quest, {9})};
  return script;
}

// Turns a missing chat into "none", so a lookup that finds nothing can be compared as text instead
// of dereferencing null.
std::string TitleOf(const ChatItemList* chat) { return chat != nullptr ? chat->chattitle : "none"; }

TEST(FindChatTest, ByQuestIdTakesTheFirstQuestChat) {
  const ChatItemListScript chats = Chats();
  EXPECT_EQ(TitleOf(FindQuestChat(chats, 5)), "quest-5");
  EXPECT_EQ(TitleOf(FindQuestChat(chats, 9)), "quest-9");
  // 3 is listed by "free-a", but that is a free chat, so the quest lookup must pass it by.
  EXPECT_EQ(TitleOf(FindQuestChat(chats, 3)), "none");
}

TEST(FindChatTest, ByWeekTakesTheLastFreeChatListingIt) {
  const ChatItemListScript chats = Chats();
  // "free-a" lists week 9 as well, but "free-b" comes later and wins. The festival and quest chats
  // with key 9 must not count.
  EXPECT_EQ(TitleOf(FindWeekChat(chats, 9)), "free-b");
  EXPECT_EQ(TitleOf(FindWeekChat(chats, 3)), "free-a");
  EXPECT_EQ(TitleOf(FindWeekChat(chats, 5)), "none");
}

TEST(FindChatTest, ByPositionHasNothingOutsideTheList) {
  const ChatItemListScript chats = Chats();
  EXPECT_EQ(TitleOf(FindChatAt(chats, 0)), "free-a");
  EXPECT_EQ(TitleOf(FindChatAt(chats, 5)), "quest-9");
  EXPECT_EQ(TitleOf(FindChatAt(chats, 6)), "none");
  // 37 is the position a picnic week asks for (see MeetingForPeriod), so a list too short for it
  // has to give no chat.
  EXPECT_EQ(TitleOf(FindChatAt(chats, 37)), "none");
  EXPECT_EQ(TitleOf(FindChatAt(chats, -1)), "none");
}

TEST(PrepareChatLinesTest, PutsInTheNameEverywhereAndTheSubjectOnceALine) {
  const ChatItemList chat = Chat("c", ChatType::Quest, {1},
                                 {{WhoSay::leader, "P 선생님, 안녕하세요", 1},
                                  {WhoSay::Friend, "P 선생님과 P반 PPT", 2},
                                  {WhoSay::none, "이번 Subject 퀴즈는 Subject", 3},
                                  {WhoSay::leader, "이름 없음", 4}});
  const std::vector<ChatItmes> lines = PrepareChatLines(chat, "김하늘", "수학");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Talkstring, "김하늘 선생님, 안녕하세요");
  // A second "P" is the teacher as well (left as it stood, the letter would show); "PPT" is a word.
  EXPECT_EQ(lines[1].Talkstring, "김하늘 선생님과 김하늘반 PPT");
  EXPECT_EQ(lines[2].Talkstring, "이번 수학 퀴즈는 Subject");
  EXPECT_EQ(lines[3].Talkstring, "이름 없음");
  EXPECT_EQ(lines[1].someone, WhoSay::Friend);
  EXPECT_EQ(lines[2].AniIndex, 3);
  // Without a subject the word stays as authored.
  EXPECT_EQ(PrepareChatLines(chat, "김하늘")[2].Talkstring, "이번 Subject 퀴즈는 Subject");
}

TEST(ChatSpeedToggleTest, SwitchesBetweenNormalAndFast) {
  // The switch point is 0.5 and belongs to the normal side: 0.5 goes to 0.1, while 0.49 already
  // counts as fast and goes back to 0.8.
  EXPECT_FLOAT_EQ(ChatSpeedToggle(0.8f), 0.1f);
  EXPECT_FLOAT_EQ(ChatSpeedToggle(0.1f), 0.8f);
  EXPECT_FLOAT_EQ(ChatSpeedToggle(0.49f), 0.8f);
  EXPECT_FLOAT_EQ(ChatSpeedToggle(0.5f), 0.1f);
}

TEST(StartsSpeakerRunTest, ThreeLeaderLinesThenAFriend) {
  const std::vector<ChatItmes> lines{{WhoSay::leader, "a", 0},
                                     {WhoSay::leader, "b", 0},
                                     {WhoSay::leader, "c", 0},
                                     {WhoSay::Friend, "d", 0},
                                     {WhoSay::none, "e", 0}};
  // A line starts a run when it is the first or its speaker differs from the line before: leader
  // to Friend at 3, Friend to none at 4.
  const std::vector<bool> full{true, false, false, true, true};
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(StartsSpeakerRun(lines, i), full[i]) << "line " << i;
}

}  // namespace
}  // namespace game
