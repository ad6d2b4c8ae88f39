// What the compact quest lines show for the five slots (the timetable and class-room screens mount them):
// for each line whether it is shown, its box (sprite, colour, text), the two objective texts, the two
// value texts and its kind (how many values it refreshes). A pure description of the slots and the day
// number; the widget CurrentQuestSimpleShowing (screens/) writes it into its texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/GameData.h"

namespace game {

namespace questline {
// The box colours: 0 in progress, 1 success, 2 fail or the teacher's policy.
constexpr int kColorInProgress = 0;
constexpr int kColorSuccess = 1;
constexpr int kColorAccent = 2;
// The box sprites: 0 the quest box, 1 the policy box.
constexpr int kSpriteQuest = 0;
constexpr int kSpritePolicy = 1;
// The line kinds (`questtypelist`): 0 not built as a student line, 1 one value, 2 two values, 3 four.
constexpr int kKindNone = 0;
constexpr int kKindOne = 1;
constexpr int kKindTwo = 2;
constexpr int kKindFour = 3;
// The name shown before a student line's objective, by slot.
constexpr std::array<std::string_view, 5> studentsnamelist{"none", "다온", "예슬", "찬란", "태리"};
}  // namespace questline

struct QuestLineView {
  bool shown = false;
  int boxSprite = questline::kSpriteQuest;
  int boxColor = questline::kColorInProgress;
  std::string boxText;
  std::array<std::string, 2> objText;
  std::array<std::string, 2> valueText;
  int kind = questline::kKindNone;
};

// Line `slot` as a student line: hidden for an empty slot; box "성공"/"실패" from the deadline day on,
// "D-{0}" before it; objective "{0} : {1}" with the slot's name; values by type.
QuestLineView StudentQuestLine(const QuestSaveData& quest, int slot, int nowday);

// Line `slot` as QuestSimpleLineInitialize builds it: hidden for an empty slot, the target line of a
// grade quest, the policy line of a teacher quest, else the student line.
QuestLineView QuestSimpleLine(const QuestSaveData& quest, int slot, int nowday);

// All five lines from the slots and data.nowday (a missing slot is a hidden line).
std::array<QuestLineView, kQuestSlotCount> DescribeQuestLines(const GameData& data);

// The value texts a line of `kind` refreshes to (UpdateQuestSimpleLineValue): kind 1 text 0 "({0})";
// kind 2 texts 0 and 1 "({0})" (text 1 only for a quest written on two lines); kind 3 text 0
// "({0}/{1}/{2}/{3})"; kind 0 nothing. A value the slot does not have leaves that text alone.
std::array<std::optional<std::string>, 2> QuestLineValues(const QuestSaveData& quest, int kind);

}  // namespace game
