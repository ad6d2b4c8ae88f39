// The grade targets of an exam week: the reward tables by target grade, the class's random item draws,
// the five grade-quest slots made from quest 80, and the texts of the target rows of the staff meeting's
// request panel. Rules over GameData only; nothing here saves: the screen calls SaveCurrentQuestList().
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/core/GameData.h"

namespace game {

namespace gradetarget {
constexpr int kBest = 1;
constexpr int kWorst = 8;
// The target a request row starts at.
constexpr int kDefault = 5;
// Added to every subject value of a student who meets target t (element t − 1).
constexpr std::array<int, 8> deltavalue{50, 40, 35, 30, 25, 20, 15, 10};
// The class reward shown for target t (element t − 1).
constexpr std::array<std::string_view, 8> teacherrewardlist{"고급아이템5",
                                                            "고급아이템4 일반아이템1",
                                                            "고급아이템3 일반아이템2",
                                                            "고급아이템2 일반아이템3",
                                                            "고급아이템1 일반아이템4",
                                                            "일반아이템5",
                                                            "일반아이템4",
                                                            "일반아이템3"};
}  // namespace gradetarget

// A target clamped into 1…8 (a row never goes past either end; a damaged record is read the same way).
int ClampTargetGrade(int target);

// The class's item draw o (0…4) for target t: an entry 136…138 (a high item) when t + o < 6; else an
// entry 133…135 (a general item) when t + o ≤ 10; else -1 (none, and nothing is drawn).
int RandomRewardIndex(int t, int o, engine::Random& random);

// Fills slots 0…4 with the grade quest (type ClassGrade): slot s from objective s of `quest80`, target t =
// Mainvalues[0] of that objective (clamped to 1…8). A quest with fewer than five objectives leaves the
// missing slots alone (logged). The caller saves "CurrentQuestList".
void SaveExamQuest(GameData& data, const QuestData& quest80, engine::Random& random);

// A row's texts: "{0}등급 이하" with the target, and its reward: teacherrewardlist for the class row
// (`questgiver` 0), "전과목+{0}" with deltavalue for a student's row. Both clamp the target.
std::string TargetGradeText(int target);
std::string TargetRewardText(int questgiver, int target);

// The title of the request and result panels: "담 임 : {0}" with the player's name.
std::string GradeQuestTitle(std::string_view playerName);

}  // namespace game
