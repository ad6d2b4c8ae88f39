/*
 * Describes quest slots as display lines without changing them. QuestSimpleLine deals with empty
 * slots, grade quests and teacher quests itself and passes the rest to StudentQuestLine, which
 * picks a kind and has QuestLineValues make the value texts. Statuses, values and the day number
 * are taken as they stand, so CheckQuestStatus has to run first for the lines to be current.
 */
#include "game/quests/QuestLines.h"

#include <string>

#include "engine/core/Format.h"

namespace game {
namespace {

std::string Line(const QuestSaveData& quest, size_t i) {
  return i < quest.QuestShortDesc.size() ? quest.QuestShortDesc[i] : std::string();
}

std::string_view StudentName(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= questline::studentsnamelist.size()) return {};
  return questline::studentsnamelist[static_cast<size_t>(slot)];
}

// For MultyPara the number of current values decides: two give the pair kind, four or more the
// four-value kind, and one or three fall back to the single kind, which shows just the first.
int StudentLineKind(const QuestSaveData& quest) {
  const size_t values = quest.NowValues.size();
  if (quest.Qtype == QuestType::TwoPara || (quest.Qtype == QuestType::MultyPara && values == 2))
    return questline::kKindTwo;
  if (quest.Qtype == QuestType::MultyPara && values >= 4) return questline::kKindFour;
  return questline::kKindOne;
}

}  // namespace

QuestLineView StudentQuestLine(const QuestSaveData& quest, int slot, int nowday) {
  QuestLineView view;
  if (quest.Queststatus == QuestStatus::none) return view;
  view.shown = true;
  view.boxSprite = questline::kSpriteQuest;
  const bool complete = quest.Queststatus == QuestStatus::Complete;
  const int remain = quest.QuestDeadLine - nowday;
  // With a deadline of 40, day 37 gives D-3 and day 40 leaves 0, so the outcome shows on the
  // deadline day itself. Whatever is not Complete by then reads as failed, even a status still at
  // Inprogress.
  if (remain <= 0) {
    view.boxText = complete ? "성공" : "실패";
    view.boxColor = complete ? questline::kColorSuccess : questline::kColorAccent;
  } else {
    view.boxText = engine::Format("D-{0}", remain);
    // A quest met early takes the success colour but keeps counting down, since a later check can
    // still take Complete back.
    view.boxColor = complete ? questline::kColorSuccess : questline::kColorInProgress;
  }
  view.objText[0] = engine::Format("{0} : {1}", StudentName(slot), Line(quest, 0));
  view.kind = StudentLineKind(quest);
  const std::array<std::optional<std::string>, 2> values = QuestLineValues(quest, view.kind);
  if (values[0]) view.valueText[0] = *values[0];
  // The second objective and its value belong to a quest written on two lines.
  if (view.kind == questline::kKindTwo && quest.QuestShortDesc.size() >= 2) {
    view.objText[1] = engine::Format(", {0}", Line(quest, 1));
    if (values[1]) view.valueText[1] = *values[1];
  }
  return view;
}

QuestLineView QuestSimpleLine(const QuestSaveData& quest, int slot, int nowday) {
  QuestLineView view;
  if (quest.Queststatus == QuestStatus::none) return view;
  // This test must come before the giver test: SaveExamQuest gives the class's grade slot
  // QuestGiver 0, which would otherwise make it a policy line.
  if (quest.Qtype == QuestType::ClassGrade) {
    view.shown = true;
    view.boxSprite = questline::kSpriteQuest;
    view.boxColor = questline::kColorInProgress;
    view.boxText = "목표";
    view.objText[0] = Line(quest, 0);
    return view;
  }
  // The kind stays kKindNone here, so QuestLineValues has no value text for a policy line.
  if (quest.QuestGiver == 0) {
    view.shown = true;
    view.boxSprite = questline::kSpritePolicy;
    view.boxColor = questline::kColorAccent;
    view.objText[0] = Line(quest, 0);
    return view;
  }
  return StudentQuestLine(quest, slot, nowday);
}

std::array<QuestLineView, kQuestSlotCount> DescribeQuestLines(const GameData& data) {
  std::array<QuestLineView, kQuestSlotCount> lines;
  for (size_t i = 0; i < lines.size() && i < data.CurrentQuestList.size(); ++i)
    lines[i] = QuestSimpleLine(data.CurrentQuestList[i], static_cast<int>(i), data.nowday);
  return lines;
}

std::array<std::optional<std::string>, 2> QuestLineValues(const QuestSaveData& quest, int kind) {
  std::array<std::optional<std::string>, 2> texts;
  const std::vector<int>& v = quest.NowValues;
  switch (kind) {
    case questline::kKindOne:
      if (!v.empty()) texts[0] = engine::Format("({0})", v[0]);
      break;
    case questline::kKindTwo:
      if (!v.empty()) texts[0] = engine::Format("({0})", v[0]);
      // The second value stands after the second objective line; a quest written on one line has none.
      if (v.size() >= 2 && quest.QuestShortDesc.size() >= 2) texts[1] = engine::Format("({0})", v[1]);
      break;
    case questline::kKindFour:
      if (v.size() >= 4) texts[0] = engine::Format("({0}/{1}/{2}/{3})", v[0], v[1], v[2], v[3]);
      break;
    default:
      break;
  }
  return texts;
}

}  // namespace game
