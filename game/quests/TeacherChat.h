// The rules of the staff meeting's briefing chat: finding a conversation (by quest id, by position, by
// school week), preparing its lines (the player's name and the quiz subject put in), the speed toggle
// and which lines start a new speaker's run. The screen plays the prepared lines; nothing here waits.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/quests/ChatScript.h"

namespace game {

namespace chatspeed {
// Seconds per line: the normal speed (also the default) and the fast one.
constexpr float kNormal = 0.8f;
constexpr float kFast = 0.1f;
}  // namespace chatspeed

// The first conversation of type Quest whose EventDayQustID[0] is `questId`; none when there is none.
const ChatItemList* FindQuestChat(const ChatItemListScript& chats, int questId);
// Conversation `n` of the list; none for a position the list does not have.
const ChatItemList* FindChatAt(const ChatItemListScript& chats, int n);
// The last conversation of type Free whose EventDayQustID holds the week index; none when none does.
const ChatItemList* FindWeekChat(const ChatItemListScript& chats, int nowdays);

// A copy of the conversation's lines with every "P" that stands for the teacher's name replaced by
// `playername` (ReplaceTeacherName) and, with a subject, the first "Subject" of each line replaced by it.
std::vector<ChatItmes> PrepareChatLines(const ChatItemList& chat, std::string_view playername,
                                        std::optional<std::string_view> subject = std::nullopt);

// The speed button: 0.8 when `speed` is below 0.5, else 0.1.
float ChatSpeedToggle(float speed);

// Whether line i shows a full bubble (name and picture): the first line and every line whose speaker
// differs from the line before; a follow-up of the same speaker does not.
bool StartsSpeakerRun(std::span<const ChatItmes> lines, size_t i);

}  // namespace game
