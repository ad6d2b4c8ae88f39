// Reads authored conversations (game/quests/ChatScript.h) strictly. `ParseChatList` reads one JSON list of
// conversations and is shared by every file of that shape (the staff meeting's briefing chats, the
// tutorial's talk). The briefing chats (data/quests/chats.json, described in docs/data-format.md) add
// their own checks: the fixed positions the staff meeting reads and one chat per fixed-quest id. Nothing
// here throws; the caller owns the result.
#pragma once

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/StrictJson.h"
#include "game/quests/ChatScript.h"
#include "game/quests/WeekTable.h"

namespace game {

// Where the briefing chats are kept, below the installation's root.
inline constexpr std::string_view kTeacherChatFile = "data/quests/chats.json";

// The texts of a conversation that the chat screens (the staff meeting's and the tutorial's) show with the
// teacher's name: every line.
inline constexpr std::array<std::string_view, 1> kChatTeacherNameFields{"Talkstring"};

// Reads `list` (the value of the field `listField`) as conversations: each an object with chattitle,
// ChatType ("Quest", "Free", "festival"), EventDayQustID (whole numbers) and chatStroy (a non-empty list
// of lines, each with someone ("leader", "friend", "none"), a non-empty Talkstring and an optional
// AniIndex). Unknown fields, wrong types, empty conversations and empty lines are reported as
// "file: chatlist[3].chatStroy[2]: Talkstring: …". Conversations and lines that cannot be read are left
// out of the result, so a caller that finds the report non-empty must not use it.
ChatItemListScript ParseChatList(const nlohmann::json& list, content::Report& report,
                                 std::string_view listField);

// The briefing chats, or every problem found. When there is any problem the list is left empty.
struct TeacherChatLoadResult {
  ChatItemListScript chats;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// That every free week of the week table has a free chat, and that a free chat lists only free weeks, is
// checked once every file has loaded (ContentReferences.h).
TeacherChatLoadResult ParseTeacherChats(std::string_view jsonText, std::string_view fileName);
TeacherChatLoadResult LoadTeacherChats(const std::filesystem::path& file);

}  // namespace game
