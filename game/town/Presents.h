// The birthday-present panel of the home screen (PresentSelectManager's rules): the offer before a
// student's birthday and the choice of a present, kept in the preference "Birthday" as the present's
// position, which the class room's birthday event reads. The research point it costs is spent by the home
// screen's own handler on the same press.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"
#include "game/town/TownContent.h"

namespace game::town {

inline constexpr std::array<std::string_view, 4> namelist{"다온", "예슬", "찬란", "태리"};
inline constexpr std::string_view kBirthdayText =
    "다음주 수요일은 {0}의 생일입니다.\n생일 선물을 준비할까요?(연구포인트1)";
inline constexpr std::string_view kPresentResultText = "선물 {0}을 준비하였습니다!";

// InitilizePresentPanel: forgets any present prepared before and gives `birthdaytext` for the student;
// nothing (and no change) for a position that is no student.
std::optional<std::string> InitilizePresentPanel(engine::Preferences& prefs, int student);

// PresentSelect: "Birthday" = the present's position, replacing an earlier choice; gives `resulttext`.
// Nothing (and no change) for a position that is no present.
std::optional<std::string> PresentSelect(engine::Preferences& prefs, const TownContent& town, int present);

}  // namespace game::town
