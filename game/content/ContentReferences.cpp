/*
 * Checks that numbers and codes written in one content file exist in, and agree with, another.
 * CheckContentReferences walks the table kRules, where each row names a file, the file it refers
 * to and the function that compares them, and runs that function only when both have loaded. The
 * checks read the shared GameContent without changing it and write into a Report labelled with the
 * referring file. Findings are gathered in rule order, and comparisons that could not run are
 * listed separately.
 */
#include "game/content/ContentReferences.h"

#include <algorithm>
#include <set>

#include "game/content/ChatScriptLoader.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ExamContentLoader.h"
#include "game/content/GameContent.h"
#include "game/content/ItemCatalogueLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/content/QuestListLoader.h"
#include "game/content/StrictJson.h"
#include "game/content/WeekTableLoader.h"
#include "game/core/GameData.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;

std::string ListText(const std::vector<int>& values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
  return text + "]";
}

// "133-138" for a run of numbers, "1, 4 and 9" otherwise.
std::string NumbersText(const std::vector<int>& numbers) {
  // Needs the numbers sorted and distinct, because a run is recognised by its span: 133 to 138
  // spans 5, one less than its 6 numbers, while 1, 4, 9 spans 8 with only 3 numbers.
  if (numbers.empty()) return "none";
  const bool run = numbers.back() - numbers.front() == static_cast<int>(numbers.size()) - 1;
  // A single number also counts as a run, so the size test keeps 7 from being printed as "7-7".
  if (run && numbers.size() > 1)
    return std::to_string(numbers.front()) + "-" + std::to_string(numbers.back());
  std::string text;
  // Nothing goes before the first number, " and " before the last and a comma before those
  // between.
  for (size_t i = 0; i < numbers.size(); ++i)
    text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
  return text;
}

// "k, m, e, p or g".
std::string CodesText(const std::vector<std::string>& codes) {
  std::string text;
  for (size_t i = 0; i < codes.size(); ++i)
    text += (i == 0 ? "" : i + 1 == codes.size() ? " or " : ", ") + codes[i];
  return text;
}

// The codes of the loaded catalogue that a timetable places in periods 1-6, and those of after school:
// the one-letter extra codes (the two-letter ones are the extra periods and their event icons).
struct CatalogueCodes {
  // A set because it is only searched, while the after-school codes stay in a vector so that
  // messages list them in catalogue order.
  std::set<std::string, std::less<>> periods;
  std::vector<std::string> afterSchool;
};

// The kind alone does not decide: y1 and v1 are Extra as well, and only the length of the code
// keeps them out of afterSchool. Empty and student entries belong to neither group.
CatalogueCodes CodesOf(const ClassCodeList& catalogue) {
  CatalogueCodes codes;
  for (const ClassCodeItem& item : catalogue.ClassList) {
    const ClassType type = item.classtype;
    if (type == ClassType::regular || type == ClassType::Activity || type == ClassType::Rest)
      codes.periods.insert(item.ClassCode);
    else if (type == ClassType::Extra && item.ClassCode.size() == 1)
      codes.afterSchool.push_back(item.ClassCode);
  }
  return codes;
}

// ---- the quest list ----

void CheckQuestParameters(const GameContent& content, Report& report) {
  // Valid entries run from 0 to count - 1. The other kinds of reference pass through this loop
  // untouched, as each check picks out its own.
  const int count = static_cast<int>(content.parameters.Parameterlist.size());
  for (const QuestReference& ref : QuestReferences(content.quests)) {
    if (ref.kind == QuestReference::Kind::parameterEntry && (ref.number < 0 || ref.number >= count))
      report.Add(ref.record, ref.field,
                 std::to_string(ref.number) + " is not an entry of the parameter table (0-" +
                     std::to_string(count - 1) + ")");
  }
}

// Two numberings meet here. An item reference is a position in the catalogue, while a class reward
// holds itemCountIndex values, so each is tested against its own range.
void CheckQuestItems(const GameContent& content, Report& report) {
  const std::vector<items::ItemDetail>& catalogue = content.items.list.ItemList;
  const int count = static_cast<int>(catalogue.size());
  // The class reward draws among the items the weekend seller may sell too: the capped ones.
  std::vector<int> cappedEntries;
  for (int position = 0; position < count; ++position) {
    // Whether an item is capped is asked by its position, but the value kept is its
    // itemCountIndex, the number a class reward is written in.
    if (items::IsCappedItem(position))
      cappedEntries.push_back(catalogue[static_cast<size_t>(position)].itemCountIndex);
  }
  // Both the binary search and the range text in the message depend on this order.
  std::sort(cappedEntries.begin(), cappedEntries.end());
  for (const QuestReference& ref : QuestReferences(content.quests)) {
    if (ref.kind == QuestReference::Kind::item && (ref.number < 0 || ref.number >= count)) {
      report.Add(ref.record, ref.field,
                 std::to_string(ref.number) + " is not an item of the catalogue (0-" +
                     std::to_string(count - 1) + ")");
    } else if (ref.kind == QuestReference::Kind::classReward) {
      // -1 marks an empty slot and is accepted; any other number must be the entry of a capped
      // item.
      const bool drawable = std::all_of(ref.numbers.begin(), ref.numbers.end(), [&](int entry) {
        return entry == -1 || std::binary_search(cappedEntries.begin(), cappedEntries.end(), entry);
      });
      if (!drawable)
        report.Add(ref.record, ref.field,
                   "is " + ListText(ref.numbers) + "; the class reward draws five item entries (" +
                       NumbersText(cappedEntries) + ", -1 for none)");
    }
  }
}

// The allowed codes come from the loaded catalogue and not from a fixed list, so the check and its
// messages follow the catalogue's content.
void CheckQuestClassCodes(const GameContent& content, Report& report) {
  const CatalogueCodes codes = CodesOf(content.classes);
  const std::string afterSchool = CodesText(codes.afterSchool);
  // The block is read letter by letter while the catalogue's codes are strings, so each letter is
  // wrapped in a one-character string to compare.
  const auto isAfterSchool = [&](char c) {
    return std::find(codes.afterSchool.begin(), codes.afterSchool.end(), std::string(1, c)) !=
           codes.afterSchool.end();
  };
  for (const QuestReference& ref : QuestReferences(content.quests)) {
    switch (ref.kind) {
      case QuestReference::Kind::periodCode:
        if (!codes.periods.contains(ref.code))
          report.Add(
              ref.record, ref.field,
              Quoted(ref.code) +
                  " is not a code of periods 1-6 (a regular, activity or rest class of the class catalogue)");
        break;
      case QuestReference::Kind::afterSchoolBlock:
        if (!std::all_of(ref.code.begin(), ref.code.end(), isAfterSchool))
          report.Add(ref.record, ref.field,
                     Quoted(ref.code) + " must be eight after-school codes " + afterSchool +
                         " (period 7, then period 8)");
        break;
      case QuestReference::Kind::afterSchoolCode:
        // The length test comes first, so an empty code is reported without its first letter being
        // read.
        if (ref.code.size() != 1 || !isAfterSchool(ref.code[0]))
          report.Add(ref.record, ref.field, "must be one after-school code " + afterSchool);
        break;
      // Parameter, item and reward references are handled by the other two quest checks.
      default:
        break;
    }
  }
}

// ---- the exams ----

// Each exam subject i names a catalogue entry whose RelatedParaIndex[s] is student s's value of subject i.
void CheckExamSubjects(const GameContent& content, Report& report) {
  // The place i in subjectindex doubles as the subject number. An entry passes if its slots are
  // SubjectValue(0, i) to SubjectValue(3, i) in that order, which is what the catalogue loader
  // demands of a regular class of subject i.
  const std::vector<ClassCodeItem>& catalogue = content.classes.ClassList;
  const auto& subjects = content.exams.constants.subjectindex;
  for (size_t i = 0; i < subjects.size(); ++i) {
    const int entry = subjects[i];
    const std::string field = "subjectindex[" + std::to_string(i) + "]";
    if (entry < 0 || static_cast<size_t>(entry) >= catalogue.size()) {
      report.Add("", field, std::to_string(entry) + " is not an entry of the class catalogue");
      // There is no entry to compare, so only the range problem is reported for this subject.
      continue;
    }
    const std::vector<int>& related = catalogue[static_cast<size_t>(entry)].RelatedParaIndex;
    // A list of the wrong length leaves matches false, and the loop condition tests it first, so
    // the list is never indexed past its end.
    bool matches = related.size() == static_cast<size_t>(kStudentCount);
    for (int s = 0; matches && s < kStudentCount; ++s)
      matches = related[static_cast<size_t>(s)] == para::SubjectValue(s, static_cast<int>(i));
    if (!matches)
      report.Add("", field,
                 "catalogue entry " + std::to_string(entry) +
                     " does not hold the four students' values of exam subject " + std::to_string(i));
  }
}

// ---- the briefing chats ----

// A free week finds its chat by week number, so every free week of the table needs one, and a free chat
// may list only free weeks.
void CheckFreeChats(const GameContent& content, Report& report) {
  // Checks both directions. If weeks 3 and 7 are free and the only Free chat lists 3 and 9, where
  // 9 is not free, then 9 is reported at its own field and 7 afterwards as a week without a chat.
  const std::vector<periodType>& table = content.weeks.periodlist;
  const int weekCount = static_cast<int>(table.size());
  const std::vector<ChatItemList>& chats = content.teacherChats.chatlist;
  std::set<int> covered;
  for (size_t at = 0; at < chats.size(); ++at) {
    // Chats of other types are skipped, but the index still counts them, so the record name
    // matches the place in the file.
    if (chats[at].ChatType != ChatType::Free) continue;
    const std::string record = content::RecordName("chatlist", at);
    const std::vector<int>& weekList = chats[at].EventDayQustID;
    for (size_t i = 0; i < weekList.size(); ++i) {
      const int week = weekList[i];
      const std::string field = "EventDayQustID[" + std::to_string(i) + "]";
      // The range is tested before the week is used as an index into the table.
      if (week < 0 || week >= weekCount) {
        report.Add(record, field,
                   std::to_string(week) + " is not a school week 0…" + std::to_string(weekCount - 1));
      } else if (table[static_cast<size_t>(week)] != periodType::Free) {
        report.Add(record, field,
                   "week " + std::to_string(week) + " is " +
                       Quoted(weeks::PeriodTypeName(table[static_cast<size_t>(week)])) +
                       " in the week table, and only \"Free\" weeks look up a Free chat");
      } else {
        // Only weeks that passed both tests count as covered. Two chats may list the same week;
        // the set keeps it once and nothing is reported.
        covered.insert(week);
      }
    }
  }
  // Runs after all chats have been read, since any later chat may still cover a week.
  for (int week = 0; week < weekCount; ++week) {
    if (table[static_cast<size_t>(week)] == periodType::Free && !covered.contains(week))
      report.Add("", "chatlist", "no Free chat lists week " + std::to_string(week) + ", a free week");
  }
}

// One check of the references of `file` into `needs`.
struct ReferenceRule {
  // The first file is the one whose references are tested and whose name the errors carry; the
  // second only supplies what they are tested against.
  std::string_view file;
  std::string_view needs;
  void (*check)(const GameContent&, Report&);
};

// The quest list has one row per file it depends on, so a failed item catalogue stops only the
// item check and the other two still run. A new check needs a function of this signature and a row
// here.
constexpr ReferenceRule kRules[] = {
    {kQuestListFile, kParameterFile, CheckQuestParameters},
    {kQuestListFile, kItemCatalogueFile, CheckQuestItems},
    {kQuestListFile, kClassCatalogueFile, CheckQuestClassCodes},
    {kExamContentFile, kClassCatalogueFile, CheckExamSubjects},
    {kTeacherChatFile, kWeekTableFile, CheckFreeChats},
};

}  // namespace

ReferenceCheck CheckContentReferences(const GameContent& content, const FileLoaded& loaded,
                                      const std::filesystem::path& installRoot) {
  ReferenceCheck result;
  for (const ReferenceRule& rule : kRules) {
    const std::string file = (installRoot / rule.file).string();
    // A file that failed has nothing loaded to check; its own problems say why.
    if (!loaded(rule.file)) continue;
    // The content of a failed file cannot be compared against, and doing so would blame correct
    // references. The pair is recorded as not checked instead.
    if (!loaded(rule.needs)) {
      const std::string line = file + ": not checked: " + (installRoot / rule.needs).string() + " failed";
      // Keeps the line single if two rules ever name the same pair of files.
      if (std::find(result.notChecked.begin(), result.notChecked.end(), line) == result.notChecked.end())
        result.notChecked.push_back(line);
      continue;
    }
    // Each rule gets a fresh report, because the label is the referring file and changes from row
    // to row.
    Report report(file);
    rule.check(content, report);
    for (std::string& error : report.TakeErrors()) result.errors.push_back(std::move(error));
  }
  return result;
}

}  // namespace game
