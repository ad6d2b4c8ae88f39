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

// The names the file writes for ChatType and WhoSay, at the positions of their values.
constexpr std::array<std::string_view, 3> kChatTypeNames{"Quest", "Free", "festival"};
constexpr std::array<std::string_view, 3> kWhoSayNames{"leader", "friend", "none"};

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
  // Add as a FieldProblem, for the shared readers.
  content::FieldProblem Problems() {
    return [this](std::string_view field, std::string_view message) { Add(field, message); };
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
                 content::ReadEnum<WhoSay>(*someone, "someone", kWhoSayNames, fail)) {
    item.someone = *who;
  }
  const auto text = line.find("Talkstring");
  if (text == line.end()) {
    fail("Talkstring", "missing");
  } else if (!text->is_string()) {
    fail("Talkstring", "must be a text");
  } else if (!content::HasVisibleText(text->get<std::string>())) {
    fail("Talkstring", "is empty");
  } else {
    item.Talkstring = text->get<std::string>();
  }
  if (const auto ani = line.find("AniIndex"); ani != line.end()) {
    if (const std::optional<int> index = AsInt(*ani)) {
      item.AniIndex = *index;
    } else {
      fail("AniIndex", content::kNotWholeNumber);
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
  } else if (!title->is_string() || !content::HasVisibleText(title->get<std::string>())) {
    report.Add("chattitle", "must be a text that is not empty");
  } else {
    chat.chattitle = title->get<std::string>();
  }
  const auto type = entry.find("ChatType");
  if (type == entry.end()) {
    report.Add("ChatType", "missing");
  } else {
    read.type = content::ReadEnum<ChatType>(*type, "ChatType", kChatTypeNames, report.Problems());
    if (read.type) chat.ChatType = *read.type;
  }
  const auto ids = entry.find("EventDayQustID");
  if (ids == entry.end()) {
    report.Add("EventDayQustID", "missing");
  } else if (content::ReadInts(*ids, "EventDayQustID", chat.EventDayQustID, report.Problems())) {
    read.ids = chat.EventDayQustID;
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

void ReadTeacherChats(const json& list, const PeriodList& weekTable, Report& report,
                      TeacherChatLoadResult& result) {
  std::vector<ReadChat> chats = ReadChatList(list, report, kListField);
  if (chats.size() < kLeastTeacherChats) {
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
  return content::ParseListFile<TeacherChatLoadResult>(
      jsonText, fileName, kListField, kChatTeacherNameFields,
      [&weekTable](const json& list, Report& report, TeacherChatLoadResult& result) {
        ReadTeacherChats(list, weekTable, report, result);
      });
}

TeacherChatLoadResult LoadTeacherChats(const std::filesystem::path& file, const PeriodList& weekTable) {
  return content::LoadFile<TeacherChatLoadResult>(
      file, [&weekTable](std::string_view text, std::string_view fileName) {
        return ParseTeacherChats(text, fileName, weekTable);
      });
}

}  // namespace game
