/*
 * Loads the content files one after another into a single GameContent and gathers their problems
 * in one list. A failed file does not stop the ones after it, so one start can report the mistakes
 * of several files. Most loaders need only paths, but the teacher chats are given content.weeks
 * and the exams content.classes, so those two parts must be loaded before the lines that use them.
 */
#include "game/content/GameContent.h"

#include <utility>

#include "game/content/ChatScriptLoader.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ExamContentLoader.h"
#include "game/content/ItemCatalogueLoader.h"
#include "game/content/LifeGuidanceLoader.h"
#include "game/content/LibraryLoader.h"
#include "game/content/MiniEventLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/content/QuestListLoader.h"
#include "game/content/StudentTalkLoader.h"
#include "game/content/TalkEventLoader.h"
#include "game/content/TownContentLoader.h"
#include "game/content/TutorialContentLoader.h"
#include "game/content/WeekTableLoader.h"
#include "game/content/WeeklyReportLoader.h"

namespace game {
namespace {

// Moves one loader's result into the content, or its problems into the report.
template <class Result, class Target, class Member>
void Take(Result result, Target& target, Member member, std::vector<std::string>& errors) {
  // The target is written only on success. After a failure it keeps its default, and that is what
  // a later loader given this part receives.
  if (result.Ok()) {
    // `member` is a pointer to a data member, which lets one template serve result types that name
    // their payload differently, such as catalogue, table or chats.
    target = std::move(result.*member);
  } else {
    // Appending keeps the problems grouped by file, in the order of the Take calls.
    errors.insert(errors.end(), result.errors.begin(), result.errors.end());
  }
}

}  // namespace

GameContentLoadResult LoadGameContent(const std::filesystem::path& installRoot) {
  GameContentLoadResult result;
  GameContent& content = result.content;
  std::vector<std::string>& errors = result.errors;
  Take(LoadParameterList(installRoot / kParameterFile), content.parameters, &ParameterLoadResult::definitions,
       errors);
  Take(LoadTuneList(installRoot / kTuneListFile), content.tunes, &TuneListLoadResult::list, errors);
  Take(LoadClassCatalogue(installRoot / kClassCatalogueFile), content.classes,
       &ClassCatalogueLoadResult::catalogue, errors);
  Take(LoadWeekTable(installRoot / kWeekTableFile), content.weeks, &WeekTableLoadResult::table, errors);
  Take(LoadTeacherChats(installRoot / kTeacherChatFile, content.weeks), content.teacherChats,
       &TeacherChatLoadResult::chats, errors);
  Take(LoadTalkEvents(installRoot / kTalkEventFile), content.eventconditions,
       &TalkEventLoadResult::conditions, errors);
  Take(LoadQuestList(installRoot / kQuestListFile), content.quests, &QuestListLoadResult::list, errors);
  Take(LoadTutorialContent(installRoot / kTutorialFile, installRoot / "assets" / "art"), content.tutorial,
       &TutorialLoadResult::content, errors);
  Take(LoadStudentTalks(installRoot / kStudentTalkFile), content.studentTalks, &StudentTalkLoadResult::talks,
       errors);
  Take(LoadMiniEvents(installRoot / kMiniEventFile, installRoot), content.miniEvents, &MiniEventLoadResult::list,
       errors);
  Take(LoadLifeGuidance(installRoot / kLifeGuidanceFile), content.lifeGuidance, &LifeGuidanceLoadResult::list,
       errors);
  Take(LoadWeeklyReportPieces(installRoot / kWeeklyReportFile), content.weeklyMentions,
       &WeeklyReportLoadResult::pieces, errors);
  // If the class catalogue failed, content.classes is still empty here and the exam loader skips
  // its subject check, while the other exam checks still run.
  Take(LoadExamContent(installRoot / kExamContentFile, content.classes), content.exams,
       &ExamContentLoadResult::content, errors);
  Take(LoadLibrary(installRoot / kLibraryFile, installRoot), content.library, &LibraryLoadResult::library, errors);
  Take(LoadTownContent(installRoot), content.town, &TownContentLoadResult::town, errors);
  Take(LoadItemCatalogue(installRoot / kItemCatalogueFile, installRoot / "assets" / "art"), content.items,
       &ItemCatalogueLoadResult::catalogue, errors);
  // Each further content file joins here with one Take line.
  return result;
}

}  // namespace game
