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

// The grade quest's class reward draws this many item count entries (-1 for none).
inline constexpr int kClassRewardDraws = 5;

// One number or code of a loaded quest list that names something of another file. The quest list knows
// where its rules read such a reference; whether it is there is checked against the loaded files once all
// of them have loaded (ContentReferences.h).
struct QuestReference {
  enum class Kind {
    parameterEntry,    // `number`, an entry of the parameter table
    item,              // `number`, a position of the item catalogue
    classReward,       // `numbers`, count entries of general or high items, -1 for none
    periodCode,        // `code`, a class of periods 1-6 (regular, activity or rest) in the class catalogue
    afterSchoolBlock,  // `code`, eight one-letter after-school codes of the class catalogue
    afterSchoolCode,   // `code`, one such code
  };
  Kind kind;
  std::string record;  // "QuestList[40]"
  std::string field;   // "LevelObjs[1].RewardItemindex[0]"
  int number = 0;
  std::vector<int> numbers;
  std::string code;
};

// Every reference of a list the loader accepted, in the order of the quests and their fields.
std::vector<QuestReference> QuestReferences(const QuestDataList& list);

}  // namespace game
