// Reads the four students' talk-event conditions (data/quests/talk_events.json, described in
// docs/data-format.md) into game::EventCondition records, strictly: one record per student in student
// order, the name shown in the talk-event policy line, the student's own two potentials and trust as the
// watched entries, and per stage a band of last-exam grades that the staff meeting can actually meet.
// Only the authored fields are read; the run-time fields keep their defaults. Nothing here throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/quests/EventCondition.h"

namespace game {

// Where the conditions are kept, below the installation's root.
inline constexpr std::string_view kTalkEventFile = "data/quests/talk_events.json";

// The four records, or every problem found ("file: eventconditions[2]: paraindex[1]: …"). When there is
// any problem the list is left empty.
struct TalkEventLoadResult {
  std::vector<EventCondition> conditions;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

TalkEventLoadResult ParseTalkEvents(std::string_view jsonText, std::string_view fileName);
TalkEventLoadResult LoadTalkEvents(const std::filesystem::path& file);

}  // namespace game
