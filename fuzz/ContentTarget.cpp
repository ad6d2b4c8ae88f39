// Feeds the input to the strict loader of one authored data file kind, as if it were that file of the
// installation. A loader must report anything wrong in the text and never crash, read out of bounds or
// let an exception escape. The files a loader checks against (the week table, the class catalogue, the
// other town file, the art folder) are the game's real ones.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "fuzz/ContentKind.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/ChatScriptLoader.h"
#include "game/content/ClassCatalogueLoader.h"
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
#include "game/content/TuneListLoader.h"
#include "game/content/TutorialContentLoader.h"
#include "game/content/WeekTableLoader.h"
#include "game/content/WeeklyReportLoader.h"

namespace {

using Parse = std::function<void(std::string_view text)>;

struct ContentKindEntry {
  std::string_view name;
  Parse parse;
};

const std::string& RealTownFile(std::string_view file) {
  static const std::string places = fuzz::SourceFile(game::kTownPlacesFile);
  static const std::string presents = fuzz::SourceFile(game::kTownPresentsFile);
  return file == game::kTownPlacesFile ? places : presents;
}

const std::filesystem::path& ArtRoot() {
  static const std::filesystem::path root = fuzz::SourceRoot() / "assets" / "art";
  return root;
}

// Every data file kind of the installation, named after its file.
const ContentKindEntry kKinds[] = {
    {"parameters", [](std::string_view t) { (void)game::ParseParameterList(t, "parameters"); }},
    {"bgm", [](std::string_view t) { (void)game::ParseTuneList(t, "bgm"); }},
    {"classes", [](std::string_view t) { (void)game::ParseClassCatalogue(t, "classes"); }},
    {"weeks", [](std::string_view t) { (void)game::ParseWeekTable(t, "weeks"); }},
    {"chats", [](std::string_view t) { (void)game::ParseTeacherChats(t, "chats"); }},
    {"talk_events", [](std::string_view t) { (void)game::ParseTalkEvents(t, "talk_events"); }},
    {"quests", [](std::string_view t) { (void)game::ParseQuestList(t, "quests"); }},
    {"tutorial", [](std::string_view t) { (void)game::ParseTutorialContent(t, "tutorial", ArtRoot()); }},
    {"talks", [](std::string_view t) { (void)game::ParseStudentTalks(t, "talks"); }},
    {"minievents",
     [](std::string_view t) { (void)game::ParseMiniEvents(t, "minievents", fuzz::SourceRoot()); }},
    {"life_guidance", [](std::string_view t) { (void)game::ParseLifeGuidance(t, "life_guidance"); }},
    {"weekly_report", [](std::string_view t) { (void)game::ParseWeeklyReportPieces(t, "weekly_report"); }},
    {"exams", [](std::string_view t) { (void)game::ParseExamContent(t, "exams"); }},
    {"library", [](std::string_view t) { (void)game::ParseLibrary(t, "library", fuzz::SourceRoot()); }},
    {"places",
     [](std::string_view t) {
       (void)game::ParseTownContent(t, "places", RealTownFile(game::kTownPresentsFile), "presents",
                                    fuzz::SourceRoot());
     }},
    {"presents",
     [](std::string_view t) {
       (void)game::ParseTownContent(RealTownFile(game::kTownPlacesFile), "places", t, "presents",
                                    fuzz::SourceRoot());
     }},
    {"items", [](std::string_view t) { (void)game::ParseItemCatalogue(t, "items", ArtRoot()); }},
};

const Parse& ParseOfThisTarget() {
  static const Parse& parse = []() -> const Parse& {
    for (const ContentKindEntry& kind : kKinds) {
      if (kind.name == fuzz::kContentKind) return kind.parse;
    }
    std::fprintf(stderr, "no content kind named %.*s\n", static_cast<int>(fuzz::kContentKind.size()),
                 fuzz::kContentKind.data());
    std::abort();
  }();
  return parse;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseOfThisTarget()(fuzz::InputText(data, size));
  return 0;
}
