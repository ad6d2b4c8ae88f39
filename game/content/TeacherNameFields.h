// Which texts of a content file may name the teacher. A capital "P" standing alone in an authored text is
// the teacher's name (game/core/TeacherNameText.h), but only the screens that show some fields put the
// name in; in any other text the letter would reach the player as it is written ("P 선생님, 잠깐만요").
// So every loader names the fields of its file whose screens replace it, and one check refuses the
// placeholder in every other text of that file. The check runs while the file is parsed
// (ParseNotingRepeatedKeys), so no loader can leave it out.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

namespace game::content {

class Report;

// The names of the fields whose texts the screens complete with the teacher's name. A field is named by
// its own key wherever it stands in the file ("Talkstring" covers every line of every conversation), and
// a list of texts by the key of the list ("FarewellLines").
using TeacherNameFields = std::span<const std::string_view>;

// For a file none of whose texts is shown with the teacher's name.
inline constexpr TeacherNameFields kNoTeacherName{};

// Reports every text of `root` outside `named` that holds the placeholder, under its record of the list
// `listField` (or under the file for the top object's own fields) and its field path
// ("chatStroy[2].Talkstring"). The file's "_note" is not shown to anyone and is left alone.
void RefuseTeacherNameOutside(const nlohmann::json& root, std::string_view listField, TeacherNameFields named,
                              Report& report);

}  // namespace game::content
