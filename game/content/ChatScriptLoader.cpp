#include "game/content/ChatScriptLoader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "game/quests/QuestList.h"

namespace game {
namespace {

using content::AsInt;
using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "chatlist";

// The briefing list must reach at least this far: positions 8 and 31…37 are read directly.
constexpr size_t kLeastTeacherChats = chatpos::kPicnic + 1;

struct FixedPosition {
  int position;
  std::string_view what;
};
// CheckFixedPositions uses this table both ways: each position in it must hold a festival chat,
// and a festival chat at a position outside it is reported. A new position therefore belongs here,
// and the messages that spell out 8 and 31…37 have to change along with it.
constexpr std::array<FixedPosition, 8> kFixedPositions{{
    {chatpos::kTalkEventWithStudent, "the talk-event week with a ready student"},
    {chatpos::kTalkEventNobody, "the talk-event week without one"},
    {chatpos::kSportsDay, "the sports day"},
    {chatpos::kQuizFestival, "the quiz festival"},
    {chatpos::kNoClasses, "the week without classes"},
    {chatpos::kDiscussion, "the discussion class"},
    {chatpos::kHealthCheck, "the health check"},
    {chatpos::kPicnic, "the picnic"},
}};

// The quest ids whose chat the staff meeting looks up by id: the drawn policies, the exam and the exam
// preparation. Every other kind of week finds its chat by position or by week.
bool LooksUpChatById(int questId) {
  return (questId >= questid::kFirstTeacherQuest && questId < questid::kTeacherQuestCount) ||
         questId == questid::kGradeQuest || questId == questid::kExamPreparation;
}

// The same ids that LooksUpChatById accepts, written out so that CheckQuestChats can ask for each
// one. The two must change together: an id only here would be demanded as missing and refused when
// supplied, an id only there could go without a chat unnoticed.
std::vector<int> QuestIdsWithChat() {
  std::vector<int> ids;
  for (int id = questid::kFirstTeacherQuest; id < questid::kTeacherQuestCount; ++id) ids.push_back(id);
  ids.push_back(questid::kGradeQuest);
  ids.push_back(questid::kExamPreparation);
  return ids;
}

// The names the file writes for ChatType and WhoSay, at the positions of their values.
constexpr std::array<std::string_view, 3> kChatTypeNames{"Quest", "Free", "festival"};
constexpr std::array<std::string_view, 3> kWhoSayNames{"leader", "friend", "none"};

std::optional<ChatItmes> ReadLine(const json& entry, size_t position, content::RecordFields& chat) {
  content::RecordFields line = chat.Part(entry, ".chatStroy[" + std::to_string(position) + "]");
  if (!entry.is_object()) {
    line.Fail("", "must be an object with someone and Talkstring");
    return std::nullopt;
  }
  ChatItmes item;
  if (const json* someone = line.Find("someone")) {
    if (const std::optional<WhoSay> who =
            content::ReadEnum<WhoSay>(*someone, "someone", kWhoSayNames, line.Problems()))
      item.someone = *who;
  }
  if (const json* text = line.Find("Talkstring")) {
    if (!text->is_string())
      line.Fail("Talkstring", "must be a text");
    else if (!content::HasVisibleText(text->get_ref<const std::string&>()))
      line.Fail("Talkstring", "is empty");
    else
      item.Talkstring = text->get<std::string>();
  }
  if (const json* ani = line.FindOptional("AniIndex")) {
    if (const std::optional<int> index = AsInt(*ani))
      item.AniIndex = *index;
    else
      line.Fail("AniIndex", content::kNotWholeNumber);
  }
  // A line with an unknown field is left out like one that cannot be read: it may be a misspelt AniIndex.
  if (!line.Finish() || !line.Complete()) return std::nullopt;
  return item;
}

// One conversation as far as it could be read. The fields the briefing checks lean on are kept apart, so
// a slip in one line does not also make the conversation's quest or week look missing.
struct ReadChat {
  ChatItemList chat;
  std::optional<ChatType> type;
  std::optional<std::vector<int>> ids;
  // False when the conversation or one of its lines has any problem, an unknown field included: it is
  // then not used.
  bool ok = false;
};

ReadChat ReadConversation(const json& entry, const std::string& record, Report& report) {
  ReadChat read;
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with chattitle, ChatType, EventDayQustID and chatStroy");
    return read;
  }
  content::RecordFields fields(entry, record, report);
  ChatItemList& chat = read.chat;
  if (const json* title = fields.Find("chattitle")) {
    if (!title->is_string() || !content::HasVisibleText(title->get_ref<const std::string&>()))
      fields.Fail("chattitle", "must be a text that is not empty");
    else
      chat.chattitle = title->get<std::string>();
  }
  if (const json* type = fields.Find("ChatType")) {
    read.type = content::ReadEnum<ChatType>(*type, "ChatType", kChatTypeNames, fields.Problems());
    if (read.type) chat.ChatType = *read.type;
  }
  if (fields.ReadInts("EventDayQustID", chat.EventDayQustID, content::EmptyList::allowed))
    read.ids = chat.EventDayQustID;
  bool linesRead = true;
  if (const json* story = fields.Find("chatStroy")) {
    if (!story->is_array()) {
      fields.Fail("chatStroy", "must be a list of lines");
    } else if (story->empty()) {
      fields.Fail("chatStroy", "has no lines");
    } else {
      for (size_t i = 0; i < story->size(); ++i) {
        if (std::optional<ChatItmes> line = ReadLine((*story)[i], i, fields))
          chat.chatStroy.push_back(std::move(*line));
        else
          linesRead = false;
      }
    }
  }
  read.ok = fields.Finish() && fields.Complete() && linesRead;
  return read;
}

// Every conversation at its position, as far as it could be read.
std::vector<ReadChat> ReadChatList(const json& list, Report& report, std::string_view listField) {
  std::vector<ReadChat> chats;
  if (!list.is_array()) {
    report.Add("", listField, "must be a list of conversations");
    return chats;
  }
  for (size_t position = 0; position < list.size(); ++position) {
    chats.push_back(ReadConversation(list[position], content::RecordName(listField, position), report));
  }
  return chats;
}

void CheckFixedPositions(const std::vector<ReadChat>& chats, Report& report) {
  std::set<int> fixed;
  for (const FixedPosition& slot : kFixedPositions) {
    fixed.insert(slot.position);
    const size_t at = static_cast<size_t>(slot.position);
    // A position past the end is already covered by the length check in ReadTeacherChats, and an
    // unreadable type was reported on reading, so neither gets a second line here.
    if (at >= chats.size() || !chats[at].type) continue;
    if (*chats[at].type != ChatType::festival) {
      report.Add(content::RecordName(kListField, at), "ChatType",
                 "the staff meeting reads position " + std::to_string(slot.position) + " directly for " +
                     std::string(slot.what) + ", so it must be \"festival\"");
    }
  }
  for (size_t at = 0; at < chats.size(); ++at) {
    if (chats[at].type == ChatType::festival && !fixed.count(static_cast<int>(at))) {
      report.Add(content::RecordName(kListField, at), "ChatType",
                 "\"festival\" chats are found only by position, and only 8 and 31…37 are read, so this one "
                 "would never be shown");
    }
  }
  // The quiz chat is checked only when all its lines could be read, so a broken line is reported once.
  const size_t quiz = static_cast<size_t>(chatpos::kQuizFestival);
  if (quiz < chats.size() && chats[quiz].ok) {
    const std::vector<ChatItmes>& lines = chats[quiz].chat.chatStroy;
    const bool namesSubject = std::any_of(lines.begin(), lines.end(), [](const ChatItmes& line) {
      return line.Talkstring.find("Subject") != std::string::npos;
    });
    if (!namesSubject) {
      report.Add(content::RecordName(kListField, quiz), "chatStroy",
                 "no line holds \"Subject\", where the quiz festival's subject is put in");
    }
  }
}

void CheckQuestChats(const std::vector<ReadChat>& chats, Report& report) {
  std::map<int, size_t> firstChatOf;
  for (size_t at = 0; at < chats.size(); ++at) {
    if (chats[at].type != ChatType::Quest || !chats[at].ids) continue;
    const std::string record = content::RecordName(kListField, at);
    const std::vector<int>& ids = *chats[at].ids;
    if (ids.size() != 1) {
      report.Add(record, "EventDayQustID",
                 "a Quest chat names exactly one quest id, not " + std::to_string(ids.size()));
      // With no id there is nothing to go on with. With several, the first still counts: [3, 4] is
      // reported here and then noted for quest 3, so quest 3 is not called missing as well.
      if (ids.empty()) continue;
    }
    const int id = ids[0];
    if (!LooksUpChatById(id)) {
      report.Add(record, "EventDayQustID",
                 "quest " + std::to_string(id) +
                     ": the staff meeting looks up chats by id only for quests 0…19, 80 and 81");
    } else if (const auto [first, inserted] = firstChatOf.emplace(id, at); !inserted) {
      // emplace leaves the earlier entry in place, so `first` points at the chat that wins: with
      // quest 7 at positions 2 and 5, the line is about chatlist[5] and names chatlist[2].
      report.Add(record, "EventDayQustID",
                 "quest " + std::to_string(id) + " already has its chat at " +
                     content::RecordName(kListField, first->second) + ", and the first one wins");
    }
  }
  for (int id : QuestIdsWithChat()) {
    if (!firstChatOf.count(id)) report.Add("", kListField, "no Quest chat for quest " + std::to_string(id));
  }
}

// Which weeks a free chat may list is checked against the week table once every file has loaded.
void CheckFreeChats(const std::vector<ReadChat>& chats, Report& report) {
  for (size_t at = 0; at < chats.size(); ++at) {
    if (chats[at].type == ChatType::Free && chats[at].ids && chats[at].ids->empty())
      report.Add(content::RecordName(kListField, at), "EventDayQustID",
                 "a Free chat lists at least one week");
  }
}

void ReadTeacherChats(const json& list, Report& report, TeacherChatLoadResult& result) {
  std::vector<ReadChat> chats = ReadChatList(list, report, kListField);
  if (chats.size() < kLeastTeacherChats) {
    report.Add("", kListField,
               "holds " + std::to_string(chats.size()) + " conversations, at least " +
                   std::to_string(kLeastTeacherChats) +
                   " are needed (positions 8 and 31…37 are read directly)");
  }
  CheckFixedPositions(chats, report);
  CheckQuestChats(chats, report);
  CheckFreeChats(chats, report);
  for (ReadChat& read : chats) result.chats.chatlist.push_back(std::move(read.chat));
}

}  // namespace

// Leaves out a conversation with a problem, so the later ones move up: if position 1 of three is
// bad, the third ends at index 1. Indexes match the file only when nothing was reported.
ChatItemListScript ParseChatList(const json& list, content::Report& report, std::string_view listField) {
  ChatItemListScript script;
  for (ReadChat& read : ReadChatList(list, report, listField)) {
    if (read.ok) script.chatlist.push_back(std::move(read.chat));
  }
  return script;
}

TeacherChatLoadResult ParseTeacherChats(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<TeacherChatLoadResult>(jsonText, fileName, kListField, kChatTeacherNameFields,
                                                       ReadTeacherChats);
}

TeacherChatLoadResult LoadTeacherChats(const std::filesystem::path& file) {
  return content::LoadFile<TeacherChatLoadResult>(file, ParseTeacherChats);
}

}  // namespace game
