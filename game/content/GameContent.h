// Everything authored that the game's screens read, loaded once at start from the installation's data/
// folder by LoadGameContent (each file through its own strict loader, then one pass over the references
// between files, ContentReferences.h) and provided to the engine by the session, so a screen reaches it
// with `GetEngine().Service<game::GameContent>()`. The store keeps a pointer to the parameter
// definitions, so the content outlives every screen and the store.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/classhours/StudentTalk.h"
#include "game/content/TuneListLoader.h"
#include "game/core/ParameterDefinitions.h"
#include "game/events/MiniEvents.h"
#include "game/exams/ExamContent.h"
#include "game/home/WeeklyReport.h"
#include "game/items/ItemCatalogue.h"
#include "game/planning/ClassCode.h"
#include "game/planning/TutorialContent.h"
#include "game/quests/ChatScript.h"
#include "game/quests/EventCondition.h"
#include "game/quests/QuestList.h"
#include "game/quests/WeekTable.h"
#include "game/town/LibraryBook.h"
#include "game/town/TownContent.h"

namespace game {

struct GameContent {
  ParameterList parameters;
  BGMTuneList tunes;
  ClassCodeList classes;
  PeriodList weeks;
  QuestDataList quests;
  // The staff meeting's briefing chats.
  ChatItemListScript teacherChats;
  // The four students' talk-event conditions, in student order.
  std::vector<EventCondition> eventconditions;
  TutorialContent tutorial;
  // The class room's student talks and the start panel's notice.
  StudentTalkContent studentTalks;
  // The mini events that may take a class day.
  MiniEventList miniEvents;
  // The head of student affairs' life-guidance talks and praise.
  LifeGuidanceList lifeGuidance;
  // The weekly report's phrase pieces on the home screen.
  home::WeeklyMentionPieces weeklyMentions;
  // The exams: boundary numbers, subject names, difficulty words, titles and farewell lines.
  exam::ExamContent exams;
  // The ten items, their effects on each student and the weekend seller's offers.
  items::ItemCatalogue items;
  // The book shop's library, and the town's places, clerks and birthday presents.
  town::LibraryList library;
  town::TownContent town;
};

struct GameContentLoadResult {
  GameContent content;
  // Every problem of every file and of the references between them; the game must not start while there
  // is any.
  std::vector<std::string> errors;
  // The reference checks skipped because a file they need failed (ContentReferences.h), one line each.
  std::vector<std::string> notChecked;

  bool Ok() const { return errors.empty(); }
};

GameContentLoadResult LoadGameContent(const std::filesystem::path& installRoot);

}  // namespace game
