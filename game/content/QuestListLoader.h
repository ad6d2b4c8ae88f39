// Reads the authored quest list (data/quests/quests.json, described in docs/data-format.md) into a
// game::QuestDataList, strictly. Besides the common field rules (fields by their record names, enumerations
// by name, unknown or repeated keys refused) it checks what the quest rules lean on: exactly 90 quests in
// id order; the teacher policies 0-19 put valid rules on the timetable; each student's 15 quests have
// three objectives of rising level whose arrays fit their type and watch only the student's own entries,
// with the placeholders of GeneralPoten and GeneralOrder texts in place; the grade quest 80 and the
// special weeks 81-89 have the shapes the staff meeting, the hub and the timetable read. Nothing here
// throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/quests/QuestList.h"

namespace game {

// Where the list is kept, below the installation's root.
inline constexpr std::string_view kQuestListFile = "data/quests/quests.json";

// The list, or every problem found ("file: QuestList[23]: LevelObjs[1].Subvalues: what is wrong").
// When there is any problem the list is left empty, so a half-valid file is never played.
struct QuestListLoadResult {
  QuestDataList list;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

QuestListLoadResult ParseQuestList(std::string_view jsonText, std::string_view fileName);
QuestListLoadResult LoadQuestList(const std::filesystem::path& file);

}  // namespace game
