// Reads the class room's talk file (data/classhours/talks.json, described in docs/data-format.md) into
// game::StudentTalkContent, strictly: one talk list per student in student order, each holding every kind
// of talk the talk manager can ask for, every talk with a line and exactly two answers whose texts are not
// empty, pictures inside the talk set and strengths the talk box knows; and the start panel's notice.
// Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/classhours/StudentTalk.h"

namespace game {

// Where the talks are kept, below the installation's root.
inline constexpr std::string_view kStudentTalkFile = "data/classhours/talks.json";

// The talks, or every problem found ("file: TalkAsset[2].talklist[7]: teacherReactions[1]: …"). When there is
// any problem the content is left empty.
struct StudentTalkLoadResult {
  StudentTalkContent talks;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

StudentTalkLoadResult ParseStudentTalks(std::string_view jsonText, std::string_view fileName);
StudentTalkLoadResult LoadStudentTalks(const std::filesystem::path& file);

}  // namespace game
