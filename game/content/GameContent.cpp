/*
 * Runs each content loader in turn, moves what loaded into one GameContent and collects the
 * problems of what did not. A failed file does not stop the ones after it, so a single start
 * reports them all. The names of failed files are kept aside, and once all loaders have run the
 * reference pass gets the filled content together with a test on those names. Its errors join the
 * loaders' errors, while the checks it skipped are returned separately.
 */
#include "game/content/GameContent.h"

#include <set>
#include <string_view>
#include <utility>

#include "game/content/ChatScriptLoader.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ContentReferences.h"
#include "game/content/ExamContentLoader.h"
#include "game/content/ItemCatalogueLoader.h"
#include "game/content/LibraryLoader.h"
#include "game/content/LifeGuidanceLoader.h"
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

// Moves one loader's result into the content, or its problems into the report; returns whether it loaded.
template <class Result, class Target, class Member>
bool Take(Result result, Target& target, Member member, std::vector<std::string>& errors) {
  // `member` points to the field of Result that holds the payload, which lets one template serve
  // results that name it differently, such as `content` or `catalogue`. On failure the target is
  // not touched and stays at its default value, so only the returned bool tells a failed file from
  // an empty one.
  if (result.Ok()) {
    target = std::move(result.*member);
    return true;
  }
  errors.insert(errors.end(), result.errors.begin(), result.errors.end());
  return false;
}

}  // namespace

// The loaders do not read each other's results here, so their order only sets the order of the
// error report. What must hold is that the reference pass comes after the last of them.
GameContentLoadResult LoadGameContent(const std::filesystem::path& installRoot) {
  GameContentLoadResult result;
  GameContent& content = result.content;
  std::vector<std::string>& errors = result.errors;
  // The files that failed, by their name below the root, so the reference pass knows what not to look in.
  std::set<std::string_view> failed;
  // The inner Take call is an argument, so the loading is done before this runs and only its
  // outcome arrives here. The set keeps views, not copies: a name passed in must outlive the
  // reference pass, as a constant such as kExamContentFile does. If the exams fail,
  // "data/exams/exams.json" goes in, and the test given to CheckContentReferences then answers
  // false for any equal text.
  const auto take = [&](std::string_view file, bool loaded) {
    if (!loaded) failed.insert(file);
  };
  take(kParameterFile, Take(LoadParameterList(installRoot / kParameterFile), content.parameters,
                            &ParameterLoadResult::definitions, errors));
  take(kTuneListFile,
       Take(LoadTuneList(installRoot / kTuneListFile), content.tunes, &TuneListLoadResult::list, errors));
  take(kClassCatalogueFile, Take(LoadClassCatalogue(installRoot / kClassCatalogueFile), content.classes,
                                 &ClassCatalogueLoadResult::catalogue, errors));
  take(kWeekTableFile,
       Take(LoadWeekTable(installRoot / kWeekTableFile), content.weeks, &WeekTableLoadResult::table, errors));
  take(kTeacherChatFile, Take(LoadTeacherChats(installRoot / kTeacherChatFile), content.teacherChats,
                              &TeacherChatLoadResult::chats, errors));
  take(kTalkEventFile, Take(LoadTalkEvents(installRoot / kTalkEventFile), content.eventconditions,
                            &TalkEventLoadResult::conditions, errors));
  take(kQuestListFile,
       Take(LoadQuestList(installRoot / kQuestListFile), content.quests, &QuestListLoadResult::list, errors));
  take(kTutorialFile, Take(LoadTutorialContent(installRoot / kTutorialFile, installRoot / "assets" / "art"),
                           content.tutorial, &TutorialLoadResult::content, errors));
  take(kStudentTalkFile, Take(LoadStudentTalks(installRoot / kStudentTalkFile), content.studentTalks,
                              &StudentTalkLoadResult::talks, errors));
  take(kMiniEventFile, Take(LoadMiniEvents(installRoot / kMiniEventFile, installRoot), content.miniEvents,
                            &MiniEventLoadResult::list, errors));
  take(kLifeGuidanceFile, Take(LoadLifeGuidance(installRoot / kLifeGuidanceFile), content.lifeGuidance,
                               &LifeGuidanceLoadResult::list, errors));
  take(kWeeklyReportFile, Take(LoadWeeklyReportPieces(installRoot / kWeeklyReportFile),
                               content.weeklyMentions, &WeeklyReportLoadResult::pieces, errors));
  take(kExamContentFile, Take(LoadExamContent(installRoot / kExamContentFile), content.exams,
                              &ExamContentLoadResult::content, errors));
  take(kLibraryFile, Take(LoadLibrary(installRoot / kLibraryFile, installRoot), content.library,
                          &LibraryLoadResult::library, errors));
  // The town is two files read together; nothing else refers to it.
  take(kTownPlacesFile,
       Take(LoadTownContent(installRoot), content.town, &TownContentLoadResult::town, errors));
  // The second path is the art root that ReadItem joins with each iconImage to see whether the
  // picture exists, so it has to be the folder the icon paths are written relative to.
  take(kItemCatalogueFile,
       Take(LoadItemCatalogue(installRoot / kItemCatalogueFile, installRoot / "assets" / "art"),
            content.items, &ItemCatalogueLoadResult::catalogue, errors));
  // Each further content file joins here with one take line, and its references to other files with a
  // rule of ContentReferences.cpp.

  ReferenceCheck references = CheckContentReferences(
      content, [&failed](std::string_view file) { return !failed.contains(file); }, installRoot);
  // Appended after the loaders' own problems, so a broken reference blocks the start just as a
  // broken file does.
  errors.insert(errors.end(), references.errors.begin(), references.errors.end());
  // Kept out of `errors`, and so without effect on Ok(): a skipped check is a consequence of a
  // failed file, which has already put its own problems there.
  result.notChecked = std::move(references.notChecked);
  return result;
}

}  // namespace game
