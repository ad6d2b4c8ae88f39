/*
 * Reads one file with two top lists, the conversation chapters and the student cards, into a
 * single TutorialLoadResult. ParseTutorialContent has the shared chat reader build the script,
 * checks chapter count and cues only if nothing was dropped on the way, and then reads the cards
 * independently. All steps write to the same Report, and content::Finish joins it with the result
 * at the end.
 */
#include "game/content/TutorialContentLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "game/content/ChatScriptLoader.h"
#include "game/content/StrictJson.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kChapterList = "chatlist";
constexpr std::string_view kCardList = "cards";

// The fields of a card, in the order of StudentCard.
struct CardField {
  std::string_view name;
  std::string StudentCard::*member;
};
// ReadCard loops over this table, so it sets both which keys are read and the order in which their
// problems are reported. A new text field of StudentCard needs a row here.
constexpr std::array<CardField, 5> kCardFields{{
    {"name", &StudentCard::name},
    {"entryGrade", &StudentCard::entryGrade},
    {"picture", &StudentCard::picture},
    {"introduction", &StudentCard::introduction},
    {"advice", &StudentCard::advice},
}};

// A picture is named below the art folder with plain path parts only, so the file cannot name anything
// outside it.
bool IsArtPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || !path.ends_with(".svg")) return false;
  size_t partStart = 0;
  // Runs one step past the end so that the last part is closed like those before a '/'. In
  // "students/a_1.svg" the slash at 8 closes "students", and i = 16, the length, closes "a_1.svg".
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') {
      const char c = path[i];
      const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
      if (!plain) return false;
      continue;
    }
    const std::string_view part = path.substr(partStart, i - partStart);
    // An empty part comes from a doubled slash, as in "a//b.svg". Refusing a leading dot stops
    // "..", which would climb out of the folder, and also a bare ".svg".
    if (part.empty() || part.front() == '.') return false;
    partStart = i + 1;
  }
  return true;
}

// The chapters' count and where the lesson's cues stand: each of the lesson's steps is cued by one
// `leader` line of the lesson's chapters, and a `leader` line anywhere else would be typed as talk.
void CheckChapters(const ChatItemListScript& script, Report& report) {
  const int count = static_cast<int>(script.chatlist.size());
  if (count != tutorial::kChapterCount) {
    report.Add(
        "", kChapterList,
        "holds " + std::to_string(count) + " chapters, not " + std::to_string(tutorial::kChapterCount));
  }
  int cues = 0;
  // Goes by the chapters present, not the expected count, so a surplus chapter is searched for
  // misplaced cues too.
  for (int chapter = 0; chapter < count; ++chapter) {
    const bool lesson = chapter >= tutorial::kFirstLessonChapter && chapter <= tutorial::kLastLessonChapter;
    const std::vector<ChatItmes>& lines = script.chatlist[static_cast<size_t>(chapter)].chatStroy;
    for (size_t line = 0; line < lines.size(); ++line) {
      if (lines[line].someone != WhoSay::leader) continue;
      if (lesson) {
        // Only cues in chapters 2 to 7 are counted. A cue moved from chapter 7 to chapter 8
        // therefore gives two messages: one at its line, and one that the lesson holds 20 instead
        // of 21.
        ++cues;
      } else {
        report.Add(content::RecordName(kChapterList, static_cast<size_t>(chapter)) + ".chatStroy[" +
                       std::to_string(line) + "]",
                   "someone",
                   "\"leader\" cues a lesson step, and only chapters " +
                       std::to_string(tutorial::kFirstLessonChapter) + "-" +
                       std::to_string(tutorial::kLastLessonChapter) + " hold the lesson");
      }
    }
  }
  if (cues != tutorial::kLessonStepCount) {
    report.Add("", kChapterList,
               "the lesson's chapters hold " + std::to_string(cues) +
                   " \"leader\" lines, not one for each of the " +
                   std::to_string(tutorial::kLessonStepCount) + " lesson steps");
  }
}

// Compares the JSON with the script by size, chapter by chapter. CheckChapters works by position,
// so if chapter 3 were missing from the script, chapter 4 would be judged as chapter 3 and the
// messages would point at the wrong places.
bool ReadWhole(const json& chapters, const ChatItemListScript& script) {
  if (script.chatlist.size() != chapters.size()) return false;
  for (size_t i = 0; i < chapters.size(); ++i) {
    const auto lines = chapters[i].find("chatStroy");
    // The end() test also covers a chapter that is not an object, for which find() has nothing to
    // return.
    if (lines == chapters[i].end() || !lines->is_array() ||
        lines->size() != script.chatlist[i].chatStroy.size())
      return false;
  }
  return true;
}

// Reads all fields before deciding, so one pass reports each faulty field of the card. The card is
// handed out only if fields.Complete() holds at the end.
std::optional<StudentCard> ReadCard(const json& entry, size_t position, const std::filesystem::path& artRoot,
                                    Report& report) {
  const std::string record = content::RecordName(kCardList, position);
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with name, entryGrade, picture, introduction and advice");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  StudentCard card;
  for (const CardField& field : kCardFields) {
    if (const json* value = fields.Find(field.name)) {
      if (!value->is_string() || !content::HasVisibleText(value->get<std::string>()))
        fields.Fail(field.name, "must be a text that is not empty");
      else
        card.*field.member = value->get<std::string>();
    }
  }
  // An empty picture means the field was not read above. Skipping it avoids a second message and a
  // disk test on artRoot itself.
  if (!card.picture.empty()) {
    std::error_code error;
    // The spelling is checked before the disk, so a path that leaves the art folder is never
    // looked up.
    if (!IsArtPath(card.picture)) {
      fields.Fail("picture",
                  Quoted(card.picture) + " must be an .svg below assets/art named with a-z, 0-9, _ and /");
    } else if (!std::filesystem::is_regular_file(artRoot / card.picture, error)) {
      fields.Fail("picture", Quoted(card.picture) + " does not exist below assets/art");
    }
  }
  if (!fields.Complete()) return std::nullopt;
  return card;
}

void ReadCards(content::RecordFields& top, const std::filesystem::path& artRoot, Report& report,
               TutorialContent& out) {
  const json* list = content::FindTopList(top, kCardList);
  if (!list) return;
  if (list->size() != static_cast<size_t>(tutorial::kStudentCount)) {
    // A wrong count does not stop the reading: the cards that are there are still checked, and
    // their problems join this one.
    report.Add("", kCardList,
               "holds " + std::to_string(list->size()) + " cards, not one for each of the " +
                   std::to_string(tutorial::kStudentCount) + " students");
  }
  for (size_t position = 0; position < list->size(); ++position) {
    // A refused card is left out and later cards move up, so a card's position is its student's
    // number only when nothing was reported.
    if (std::optional<StudentCard> card = ReadCard((*list)[position], position, artRoot, report))
      out.cards.push_back(std::move(*card));
  }
}

}  // namespace

TutorialLoadResult ParseTutorialContent(std::string_view jsonText, std::string_view fileName,
                                        const std::filesystem::path& artRoot) {
  TutorialLoadResult result;
  Report report(fileName);
  // Only the chapter list is named as the list of records, so a placeholder refused in a card is
  // reported by its path from the top, such as "cards[0].advice".
  const std::optional<json> root =
      content::ParseNotingRepeatedKeys(jsonText, kChapterList, kChatTeacherNameFields, report);
  if (root && content::IsTopObject(*root, {kChapterList, kCardList}, report)) {
    content::RecordFields top(*root, "", report);
    if (const json* chapters = content::ReadTopList(top, kChapterList)) {
      result.content.script = ParseChatList(*chapters, report, kChapterList);
      // A chapter or line that could not be read is missing from the script (and already reported); the
      // count and the cues are checked only on a script read whole, so one slip gives one line.
      if (ReadWhole(*chapters, result.content.script)) CheckChapters(result.content.script, report);
    }
    // The cards are read even when the talk cannot be, so both are reported at once.
    ReadCards(top, artRoot, report, result.content);
  }
  return content::Finish(std::move(result), report);
}

TutorialLoadResult LoadTutorialContent(const std::filesystem::path& file,
                                       const std::filesystem::path& artRoot) {
  // LoadFile calls its parser with the text and the name alone; the lambda adds artRoot.
  return content::LoadFile<TutorialLoadResult>(file,
                                               [&artRoot](std::string_view text, std::string_view name) {
                                                 return ParseTutorialContent(text, name, artRoot);
                                               });
}

}  // namespace game
