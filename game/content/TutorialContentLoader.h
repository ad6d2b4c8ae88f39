// Reads the tutorial's authored content (data/planning/tutorial.json) into a game::TutorialContent,
// strictly. The colleague's talk is read by the shared conversation reader (ChatScriptLoader.h); this
// loader adds what the tutorial's guide leans on: exactly 12 chapters (the guide runs an action when
// chapters 1, 2, 8 and 11 begin), exactly one `leader` line for each of the 21 steps of the timetable
// lesson, all of them in the lesson's chapters and none outside, and four student cards, in student order,
// whose texts are filled in and whose pictures exist. Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/planning/TutorialContent.h"

namespace game {

// Where the tutorial is kept, below the installation's root.
inline constexpr std::string_view kTutorialFile = "data/planning/tutorial.json";

namespace tutorial {
// The chapters of the talk and the ones whose beginning runs an action of the guide.
constexpr int kChapterCount = 12;
constexpr int kNameInputChapter = 1;
constexpr int kStudentCardsChapter = 2;
constexpr int kLessonEndChapter = 8;
constexpr int kLastChapter = 11;
// The lesson's chapters: from the one that begins with the student cards up to the one before its end.
constexpr int kFirstLessonChapter = kStudentCardsChapter;
constexpr int kLastLessonChapter = kLessonEndChapter - 1;
// One `leader` line cues each step of the timetable lesson.
constexpr int kLessonStepCount = 21;
constexpr int kStudentCount = 4;
}  // namespace tutorial

// The content, or every problem found ("file: cards[2]: picture: …"). When there is any problem the
// content is left empty, so a half-valid file is never played.
struct TutorialLoadResult {
  TutorialContent content;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// `artRoot` is the folder the card pictures are named relative to (the installation's assets/art).
TutorialLoadResult ParseTutorialContent(std::string_view jsonText, std::string_view fileName,
                                        const std::filesystem::path& artRoot);
TutorialLoadResult LoadTutorialContent(const std::filesystem::path& file,
                                       const std::filesystem::path& artRoot);

}  // namespace game
