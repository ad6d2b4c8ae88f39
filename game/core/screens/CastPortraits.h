// The one portrait of each colleague who shows up on more than one screen, below assets/art. A person
// keeps one face wherever the player meets them, so every screen takes the picture from here instead of
// naming a file of its own (docs/cast.md describes each of them).
#pragma once

namespace game::cast {

// 동료교사 윤하경: the tutorial's chat box, the staff-room chat and the snack offer. Her standing figure in
// the tutorial and the hub's snack icon are drawn from the same head.
inline constexpr const char* kColleaguePortrait = "staff/colleague.svg";

// 학생주임 강철호: the hub's icon for his guidance talk and the talk itself.
inline constexpr const char* kStudentAffairsPortrait = "hub/teacher_guidance.svg";

}  // namespace game::cast
