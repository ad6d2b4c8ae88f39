/*
 * Checks one parsed dump against the rules of the game's state and gathers each breach as a
 * readable line. CheckInvariants looks at the save records first and then, once a parameter table
 * exists, at the table, the calendar, the plan and the quest slots. The checks append to one
 * shared list, so a single dump can yield several problems. A table, calendar or quest list of the
 * wrong size is reported once and not read further, because its positions could no longer be
 * relied on.
 */
#include "tools/soak/Invariants.h"

#include <array>
#include <set>

#include "engine/core/Utf8.h"

namespace chalkbloom::soak {
namespace {

// Indexes of the parameter table the invariants read (the index map of the game-data store).
constexpr int kStudents = 4;
// Student s owns the 16 entries from 16 * s: for student 2 the stress is at 32 + 15 = 47 and the
// trust at 46. The four blocks end at 63, before the class levels.
constexpr int kStudentBlock = 16;
constexpr int kStressInBlock = 15;
constexpr int kTrustInBlock = 14;
constexpr int kFirstClassLevel = 66;
constexpr int kLastClassLevel = 81;
constexpr int kResearchPoints = 130;
constexpr int kFirstItem = 133;
constexpr int kLastCappedItem = 138;
constexpr int kLastItem = 142;
constexpr int kItemCapacity = 143;
constexpr int kEndingFlag = 144;
// Must stay above every index named here: once the size matches, entries are read without a bounds
// check.
constexpr int kTableSize = 150;
// Clamping kinds as the dump's "paraTypes" gives them.
constexpr int kStressKind = 0;
constexpr int kHundredKind = 1;

constexpr int kQuestSlots = 5;
constexpr int kLastQuestType = 8;
constexpr int kLastQuestStatus = 3;
constexpr size_t kPlanLength = 20;

// Both ends are allowed values.
struct Range {
  int lo;
  int hi;
};
// Year, quarter counter, month, week and day of the calendar record; element 5 is authored.
constexpr std::array<Range, 5> kDayinfoRanges{{{1, 3}, {0, 10}, {0, 7}, {0, 3}, {0, 5}}};

void CheckTable(const nlohmann::json& dump, std::vector<std::string>& problems) {
  const nlohmann::json& para = dump.at("para");
  if (para.size() != kTableSize) {
    problems.push_back("the parameter table has " + std::to_string(para.size()) + " entries, not 150");
    return;
  }
  auto value = [&](int i) { return para[static_cast<size_t>(i)].get<int>(); };
  // An entry is named once, even when both its kind and its meaning bound it.
  std::set<int> named;
  // The range test comes before the insert, so only a breach uses up an entry's one report. If
  // entry 15 is -3 and has the stress kind, the kind loop reports it and the later check of
  // student 0 stays silent.
  auto within = [&](int i, int lo, int hi, const std::string& what) {
    if ((value(i) < lo || value(i) > hi) && named.insert(i).second) {
      problems.push_back(what + " (para " + std::to_string(i) + ") is " + std::to_string(value(i)) +
                         ", outside " + std::to_string(lo) + "–" + std::to_string(hi));
    }
  };
  // 1073741824, which still fits an int, stands in for "no upper bound".
  constexpr int kNoLimit = 1 << 30;
  // Without "paraTypes" the list is empty and only the checks by meaning run; a shorter list
  // covers just the leading entries.
  const nlohmann::json& kinds = dump.value("paraTypes", nlohmann::json::array());
  for (int i = 0; i < kTableSize && static_cast<size_t>(i) < kinds.size(); ++i) {
    if (kinds[static_cast<size_t>(i)] == kStressKind) within(i, 0, kNoLimit, "a stress value");
    if (kinds[static_cast<size_t>(i)] == kHundredKind) within(i, 0, 100, "a 0–100 value");
  }
  for (int s = 0; s < kStudents; ++s) {
    within(kStudentBlock * s + kStressInBlock, 0, kNoLimit, "stress of student " + std::to_string(s));
    within(kStudentBlock * s + kTrustInBlock, 0, 100, "trust of student " + std::to_string(s));
  }
  for (int i = kFirstClassLevel; i <= kLastClassLevel; ++i) within(i, 1, 3, "a class level");
  within(kResearchPoints, 0, kNoLimit, "research points");
  for (int i = kFirstItem; i <= kLastItem; ++i) {
    // The cap comes from the same table: with 20 in entry 143, item 138 may be at most 20 while
    // item 139 may be 21.
    within(i, 0, i <= kLastCappedItem ? value(kItemCapacity) : kNoLimit, "an item count");
  }
  within(kEndingFlag, 0, 1, "the ending flag");
}

void CheckCalendar(const nlohmann::json& dayinfo, std::vector<std::string>& problems) {
  // The authored sixth element counts towards the size, but its value is not checked.
  if (dayinfo.size() != kDayinfoRanges.size() + 1) {
    problems.push_back("the calendar record has " + std::to_string(dayinfo.size()) + " elements, not 6");
    return;
  }
  for (size_t i = 0; i < kDayinfoRanges.size(); ++i) {
    const int v = dayinfo[i].get<int>();
    if (v < kDayinfoRanges[i].lo || v > kDayinfoRanges[i].hi) {
      problems.push_back("calendar element " + std::to_string(i) + " is " + std::to_string(v) + ", outside " +
                         std::to_string(kDayinfoRanges[i].lo) + "–" + std::to_string(kDayinfoRanges[i].hi));
    }
  }
}

void CheckQuests(const nlohmann::json& quests, std::vector<std::string>& problems) {
  if (quests.size() != kQuestSlots) {
    problems.push_back("there are " + std::to_string(quests.size()) + " quest slots, not 5");
    return;
  }
  for (size_t slot = 0; slot < quests.size(); ++slot) {
    const nlohmann::json& q = quests[slot];
    const std::string where = "quest slot " + std::to_string(slot);
    // The three defaults lie outside the allowed values, so a missing field is reported like a bad
    // one.
    const int index = q.value("QuestIndex", -2);
    const int type = q.value("Qtype", -1);
    const int status = q.value("Queststatus", -1);
    if (index < -1) problems.push_back(where + " has the quest index " + std::to_string(index));
    if (type < 0 || type > kLastQuestType)
      problems.push_back(where + " has the quest type " + std::to_string(type));
    if (status < 0 || status > kLastQuestStatus) {
      problems.push_back(where + " has the status " + std::to_string(status));
    }
    // Index -1 marks an empty slot. With status 2 it passes the range checks above and is caught
    // only here.
    if (index == -1 && status != 0)
      problems.push_back(where + " is empty but has the status " + std::to_string(status));
  }
}

// A sealed record that did not open shows as {"encrypted": true}; a game record must always open.
void CheckRecords(const nlohmann::json& records, std::vector<std::string>& problems) {
  for (const auto& [file, tags] : records.items()) {
    for (const auto& [tag, value] : tags.items()) {
      // The type test must come first, since value() throws on anything but an object.
      if (value.is_object() && value.value("encrypted", false)) {
        problems.push_back("the record " + file + "/" + tag + " does not open");
      }
    }
  }
}

}  // namespace

std::vector<std::string> CheckInvariants(const nlohmann::json& dump) {
  std::vector<std::string> problems;
  // Runs before the early return below, so an unreadable record is reported even while no game is
  // loaded.
  if (dump.contains("records")) CheckRecords(dump.at("records"), problems);
  // Until the title screen has built or loaded a game, the store's fields hold nothing to check.
  if (!dump.contains("para") || dump.at("para").empty()) return problems;
  CheckTable(dump, problems);
  if (dump.contains("dayinfo")) CheckCalendar(dump.at("dayinfo"), problems);
  if (dump.contains("timetable")) {
    const std::string plan = dump.at("timetable").get<std::string>();
    // Counts code points, not bytes: a character that takes three bytes in UTF-8 is still one of
    // the 20.
    if (engine::CodePointCount(plan) != kPlanLength)
      problems.push_back("the plan \"" + plan + "\" is not 20 characters");
  }
  if (dump.contains("quests")) CheckQuests(dump.at("quests"), problems);
  return problems;
}

}  // namespace chalkbloom::soak
