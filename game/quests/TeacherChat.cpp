/*
 * Finds a briefing conversation in the authored list and prepares its lines for display. The three
 * finders return pointers into the caller's list, which must stay alive and unchanged while they
 * are used. PrepareChatLines works on a copy, so the authored text keeps its placeholders for the
 * next meeting.
 */
#include "game/quests/TeacherChat.h"

#include <algorithm>
#include <string>

#include "game/core/TeacherNameText.h"

namespace game {
namespace {

void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

const ChatItemList* FindQuestChat(const ChatItemListScript& chats, int questId) {
  for (const ChatItemList& chat : chats.chatlist)
    if (chat.ChatType == ChatType::Quest && !chat.EventDayQustID.empty() &&
        chat.EventDayQustID.front() == questId)
      return &chat;
  return nullptr;
}

const ChatItemList* FindChatAt(const ChatItemListScript& chats, int n) {
  // The negative test comes first, since a cast to size_t would turn -1 into a huge position.
  if (n < 0 || static_cast<size_t>(n) >= chats.chatlist.size()) return nullptr;
  return &chats.chatlist[static_cast<size_t>(n)];
}

const ChatItemList* FindWeekChat(const ChatItemListScript& chats, int nowdays) {
  const ChatItemList* found = nullptr;
  for (const ChatItemList& chat : chats.chatlist)
    if (chat.ChatType == ChatType::Free &&
        std::ranges::find(chat.EventDayQustID, nowdays) != chat.EventDayQustID.end())
      found = &chat;
  return found;
}

std::vector<ChatItmes> PrepareChatLines(const ChatItemList& chat, std::string_view playername,
                                        std::optional<std::string_view> subject) {
  std::vector<ChatItmes> lines = chat.chatStroy;
  for (ChatItmes& line : lines) {
    line.Talkstring = ReplaceTeacherName(line.Talkstring, playername);
    // Without a subject the word "Subject" stays in the text as written.
    if (subject) ReplaceFirst(line.Talkstring, "Subject", *subject);
  }
  return lines;
}

// The threshold lies between the two speeds, so 0.8 becomes 0.1 and 0.1 becomes 0.8 without an
// exact float comparison.
float ChatSpeedToggle(float speed) { return speed < 0.5f ? chatspeed::kNormal : chatspeed::kFast; }

bool StartsSpeakerRun(std::span<const ChatItmes> lines, size_t i) {
  if (i == 0 || i >= lines.size()) return true;
  return lines[i].someone != lines[i - 1].someone;
}

}  // namespace game
