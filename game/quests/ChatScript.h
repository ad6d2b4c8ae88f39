// Authored conversations: the staff meeting's briefing chats (data/quests/chats.json) and the tutorial's
// talk (data/planning/tutorial.json) share this shape. A conversation (`ChatItemList`) is a list of lines
// (`ChatItmes`), each said by someone; a conversation is found by quest id, by school week or by its
// position in the list, as its `ChatType` says. Loaded by game/content/ChatScriptLoader.h.
#pragma once

#include <string>
#include <vector>

namespace game {

// Who says a line. `Friend` is authored as "friend" (the word itself is taken in C++). In the tutorial a
// `leader` line is not shown: it cues the next step of the timetable lesson.
enum class WhoSay { leader = 0, Friend = 1, none = 2 };

// How a conversation is found: `Quest` by the quest id in EventDayQustID[0], `Free` by the school-week
// indexes listed in EventDayQustID, `festival` only by its position in the list.
enum class ChatType { Quest = 0, Free = 1, festival = 2 };

struct ChatItmes {
  WhoSay someone = WhoSay::leader;
  // A capital "P" stands for the teacher's name; the word "Subject" for a quiz subject's name.
  std::string Talkstring;
  int AniIndex = 0;
};

struct ChatItemList {
  std::string chattitle;
  game::ChatType ChatType = game::ChatType::Quest;
  std::vector<int> EventDayQustID;
  std::vector<ChatItmes> chatStroy;
};

struct ChatItemListScript {
  std::vector<ChatItemList> chatlist;
};

// Positions of the briefing-chat list that the staff meeting reads directly.
namespace chatpos {
constexpr int kTalkEventWithStudent = 8;
constexpr int kTalkEventNobody = 31;
constexpr int kSportsDay = 32;
constexpr int kQuizFestival = 33;
constexpr int kNoClasses = 34;
constexpr int kDiscussion = 35;
constexpr int kHealthCheck = 36;
constexpr int kPicnic = 37;
}  // namespace chatpos

}  // namespace game
