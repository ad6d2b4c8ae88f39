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

std::vector<int> QuestIdsWithChat() {
  std::vector<int> ids;
  for (int id = questid::kFirstTeacherQuest; id < questid::kTeacherQuestCount; ++id) ids.push_back(id);
  ids.push_back(questid::kGradeQuest);
  ids.push_back(questid::kExamPreparation);
  return ids;
}

std::optional<ChatType> ChatTypeFromName(std::string_view name) {
  if (name == "Quest") return ChatType::Quest;
  if (name == "Free") return ChatType::Free;
  if (name == "festival") return ChatType::festival;
  return std::nullopt;
}

std::optional<WhoSay> WhoSayFromName(std::string_view name) {
  if (name == "leader") return WhoSay::leader;
  if (name == "friend") return WhoSay::Friend;
  if (name == "none") return WhoSay::none;
  return std::nullopt;
}

// True when the text holds something other than spaces and line breaks.
bool HasVisibleText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// Reports the problems of one record and remembers whether there was any, so a record with a problem can
// be kept out of the checks that tie records together (one slip, one line in the report).
class RecordReport {
 public:
  RecordReport(Report& report, std::string record) : report_(report), record_(std::move(record)) {}
  void Add(std::string_view field, std::string_view message) {
    report_.Add(record_, field, message);
    ok_ = false;
  }
  // A sub-record of this one ("chatlist[3].chatStroy[2]"); its problems count as this record's.
  void AddAt(std::string_view subRecord, std::string_view field, std::string_view message) {
    report_.Add(record_ + std::string(subRecord), field, message);
    ok_ = false;
  }
  const std::string& Record() const { return record_; }
  bool Ok() const { return ok_; }

 private:
  Report& report_;
  std::string record_;
  bool ok_ = true;
};

std::optional<ChatItmes> ReadLine(const json& line, size_t position, RecordReport& report) {
  const std::string at = ".chatStroy[" + std::to_string(position) + "]";
  if (!line.is_object()) {
    report.AddAt(at, "", "must be an object with someone and Talkstring");
    return std::nullopt;
  }
  bool ok = true;
  const auto fail = [&](std::string_view field, std::string_view message) {
    report.AddAt(at, field, message);
    ok = false;
  };
  for (const auto& [key, value] : line.items()) {
    if (key != "someone" && key != "Talkstring" && key != "AniIndex") fail(key, "unknown field");
  }
  ChatItmes item;
  const auto someone = line.find("someone");
  if (someone == line.end()) {
    fail("someone", "missing");
  } else if (const std::optional<WhoSay> who =
                 someone->is_string() ? WhoSayFromName(someone->get<std::string>()) : std::nullopt) {
    item.someone = *who;
  } else {
    fail("someone", someone->dump() + " is not one of leader, friend, none");
  }
  const auto text = line.find("Talkstring");
  if (text == line.end()) {
    fail("Talkstring", "missing");
  } else if (!text->is_string()) {
    fail("Talkstring", "must be a text");
  } else if (!HasVisibleText(text->get<std::string>())) {
    fail("Talkstring", "is empty");
  } else {
    item.Talkstring = text->get<std::string>();
  }
  if (const auto ani = line.find("AniIndex"); ani != line.end()) {
    if (const std::optional<int> index = AsInt(*ani)) {
      item.AniIndex = *index;
    } else {
      fail("AniIndex", "must be a whole number");
    }
  }
  if (!ok) return std::nullopt;
  return item;
}

// One conversation as far as it could be read. The fields the briefing checks lean on are kept apart, so
// a slip in one line does not also make the conversation's quest or week look missing.
struct ReadChat {
  ChatItemList chat;
  std::optional<ChatType> type;
  std::optional<std::vector<int>> ids;
  // False when the conversation has any problem: it is then not used.
  bool ok = false;
};

ReadChat ReadConversation(const json& entry, RecordReport& report) {
  ReadChat read;
  if (!entry.is_object()) {
    report.Add("", "must be an object with chattitle, ChatType, EventDayQustID and chatStroy");
    return read;
  }
  for (const auto& [key, value] : entry.items()) {
    if (key != "chattitle" && key != "ChatType" && key != "EventDayQustID" && key != "chatStroy")
      report.Add(key, "unknown field");
  }
  ChatItemList& chat = read.chat;
  const auto title = entry.find("chattitle");
  if (title == entry.end()) {
    report.Add("chattitle", "missing");
  } else if (!title->is_string() || !HasVisibleText(title->get<std::string>())) {
    report.Add("chattitle", "must be a text that is not empty");
  } else {
    chat.chattitle = title->get<std::string>();
  }
  const auto type = entry.find("ChatType");
  if (type == entry.end()) {
    report.Add("ChatType", "missing");
  } else if (const std::optional<ChatType> known =
                 type->is_string() ? ChatTypeFromName(type->get<std::string>()) : std::nullopt) {
    chat.ChatType = *known;
    read.type = known;
  } else {
    report.Add("ChatType", type->dump() + " is not one of Quest, Free, festival");
  }
  const auto ids = entry.find("EventDayQustID");
  if (ids == entry.end()) {
    report.Add("EventDayQustID", "missing");
  } else if (!ids->is_array()) {
    report.Add("EventDayQustID", "must be a list of whole numbers");
  } else {
    bool allRead = true;
    for (size_t i = 0; i < ids->size(); ++i) {
      if (const std::optional<int> id = AsInt((*ids)[i])) {
        chat.EventDayQustID.push_back(*id);
      } else {
        report.Add("EventDayQustID[" + std::to_string(i) + "]", "must be a whole number");
        allRead = false;
      }
    }
    if (allRead) read.ids = chat.EventDayQustID;
  }
  const auto story = entry.find("chatStroy");
  if (story == entry.end()) {
    report.Add("chatStroy", "missing");
  } else if (!story->is_array()) {
    report.Add("chatStroy", "must be a list of lines");
  } else if (story->empty()) {
    report.Add("chatStroy", "has no lines");
  } else {
    for (size_t i = 0; i < story->size(); ++i) {
      if (std::optional<ChatItmes> line = ReadLine((*story)[i], i, report))
        chat.chatStroy.push_back(std::move(*line));
    }
  }
  read.ok = report.Ok();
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
    RecordReport record(report, content::RecordName(listField, position));
    chats.push_back(ReadConversation(list[position], record));
  }
  return chats;
}

void CheckNote(const json& root, Report& report) {
  const auto note = root.find("_note");
  if (note == root.end()) return;
  bool isText = note->is_string();
  if (note->is_array())
    isText = std::all_of(note->begin(), note->end(), [](const json& line) { return line.is_string(); });
  if (!isText) report.Add("", "_note", "must be a text or a list of texts");
}

void CheckFixedPositions(const std::vector<ReadChat>& chats, Report& report) {
  std::set<int> fixed;
  for (const FixedPosition& slot : kFixedPositions) {
    fixed.insert(slot.position);
    const size_t at = static_cast<size_t>(slot.position);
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
      if (ids.empty()) continue;
    }
    const int id = ids[0];
    if (!LooksUpChatById(id)) {
      report.Add(record, "EventDayQustID",
                 "quest " + std::to_string(id) +
                     ": the staff meeting looks up chats by id only for quests 0…19, 80 and 81");
    } else if (const auto [first, inserted] = firstChatOf.emplace(id, at); !inserted) {
      report.Add(record, "EventDayQustID",
                 "quest " + std::to_string(id) + " already has its chat at " +
                     content::RecordName(kListField, first->second) + ", and the first one wins");
    }
  }
  for (int id : QuestIdsWithChat()) {
    if (!firstChatOf.count(id)) report.Add("", kListField, "no Quest chat for quest " + std::to_string(id));
  }
}

// The free chats against the week table. Without a complete table (its own problems are reported by its
// loader) only the week range can be checked.
void CheckFreeChats(const std::vector<ReadChat>& chats, const PeriodList& weekTable, Report& report) {
  const bool tableKnown = weekTable.periodlist.size() == static_cast<size_t>(weeks::kSchoolWeeks);
  std::set<int> covered;
  for (size_t at = 0; at < chats.size(); ++at) {
    if (chats[at].type != ChatType::Free || !chats[at].ids) continue;
    const std::string record = content::RecordName(kListField, at);
    const std::vector<int>& weekList = *chats[at].ids;
    if (weekList.empty()) report.Add(record, "EventDayQustID", "a Free chat lists at least one week");
    for (size_t i = 0; i < weekList.size(); ++i) {
      const int week = weekList[i];
      const std::string field = "EventDayQustID[" + std::to_string(i) + "]";
      if (week < 0 || week >= weeks::kSchoolWeeks) {
        report.Add(record, field, std::to_string(week) + " is not a school week 0…95");
      } else if (tableKnown && weekTable.periodlist[static_cast<size_t>(week)] != periodType::Free) {
        report.Add(record, field,
                   "week " + std::to_string(week) + " is " +
                       Quoted(weeks::PeriodTypeName(weekTable.periodlist[static_cast<size_t>(week)])) +
                       " in the week table, and only \"Free\" weeks look up a Free chat");
      } else {
        covered.insert(week);
      }
    }
  }
  if (!tableKnown) return;
  for (int week = 0; week < weeks::kSchoolWeeks; ++week) {
    if (weekTable.periodlist[static_cast<size_t>(week)] == periodType::Free && !covered.count(week))
      report.Add("", kListField, "no Free chat lists week " + std::to_string(week) + ", a free week");
  }
}

}  // namespace

ChatItemListScript ParseChatList(const json& list, content::Report& report, std::string_view listField) {
  ChatItemListScript script;
  for (ReadChat& read : ReadChatList(list, report, listField)) {
    if (read.ok) script.chatlist.push_back(std::move(read.chat));
  }
  return script;
}

TeacherChatLoadResult ParseTeacherChats(std::string_view jsonText, std::string_view fileName,
                                        const PeriodList& weekTable) {
  TeacherChatLoadResult result;
  Report report(fileName);
  const std::optional<json> parsed = content::ParseNotingRepeatedKeys(jsonText, kListField, report);
  if (parsed && !parsed->is_object()) report.Add("", "", "must be an object with _note and chatlist");
  if (parsed && parsed->is_object()) {
    const json& root = *parsed;
    for (const auto& [key, value] : root.items()) {
      if (key != "_note" && key != kListField) report.Add("", key, "unknown field");
    }
    CheckNote(root, report);
    const auto list = root.find(kListField);
    if (list == root.end()) {
      report.Add("", kListField, "missing");
    } else {
      std::vector<ReadChat> chats = ReadChatList(*list, report, kListField);
      if (list->is_array() && chats.size() < kLeastTeacherChats) {
        report.Add("", kListField,
                   "holds " + std::to_string(chats.size()) + " conversations, at least " +
                       std::to_string(kLeastTeacherChats) +
                       " are needed (positions 8 and 31…37 are read directly)");
      }
      CheckFixedPositions(chats, report);
      CheckQuestChats(chats, report);
      CheckFreeChats(chats, weekTable, report);
      for (ReadChat& read : chats) result.chats.chatlist.push_back(std::move(read.chat));
    }
  }
  result.errors = report.TakeErrors();
  if (!result.Ok()) result.chats.chatlist.clear();
  return result;
}

TeacherChatLoadResult LoadTeacherChats(const std::filesystem::path& file, const PeriodList& weekTable) {
  return content::LoadFile<TeacherChatLoadResult>(
      file, [&weekTable](std::string_view text, std::string_view fileName) {
        return ParseTeacherChats(text, fileName, weekTable);
      });
}

}  // namespace game
