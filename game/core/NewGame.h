// The title screen's rules over the game-data store: what state the game is in when the title opens,
// the new game (`InitializeListSetting`), the three restarts after a finished run and the give-up of a
// run in progress. Plain functions over the store, its preference store and its save store, so each is
// tested without a screen; the title screen (screens/BaseSceneManager) calls them from its buttons and
// does the rest itself (disabling the buttons, the touch sound, the screen load).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"

namespace game {

// What the title screen offers, decided when it opens.
enum class TitleState {
  NoGame,        // no teacher name yet: first start
  Inconsistent,  // the save does not belong to this preference store: first start and the data-wipe panel
  // A saved game is on disk but the preference store kept no sound copy of its settings (both copies
  // damaged or deleted): the data-wipe panel, and no new game until the player chooses one, so opening
  // the title never writes over the saved game.
  SettingsLost,
  RunFinished,  // the run's ending has been reached: the three restarts
  InProgress,   // continue, and the give-up offer
};

// Whether the store holds a whole game that belongs to this preference store: a full parameter table
// (the store starts empty and takes the saved records only when all of them load, so a save folder
// that is lost or damaged leaves it empty), and the encrypted entry "random" exists and equals the
// consistency token, parameter 145.
bool ConsistencyCheckPasses(DataManager& store);

// Whether a saved game's table is on disk while the preference store holds no trace of a game created
// on this device ("PlayCount"): its settings were lost, not never written.
bool SaveOutlivedItsSettings(DataManager& store);

// Decides the title's state and changes the store as the title does on opening: a new game where none
// exists or the save is inconsistent (which also forgets the album's progress), the repair of the
// reference value of quarter 0, the item capacity from its definition and the entry "Showday". A save
// whose settings were lost is left as it is on disk (SettingsLost).
TitleState OpenTitle(DataManager& store, engine::Random& random);

// The new game that replaces a save this device cannot continue: InitializeListSetting, and the album's
// progress is forgotten with the old game. The title builds it on opening for an inconsistent save, and
// when the player chooses a new game over a save whose settings were lost.
void ReplaceUnusableGame(DataManager& store, engine::Random& random);

// Builds a new game's data and writes every record of it: the parameter table from the definitions,
// the calendar, the quest slots and counters, the timetable, the grade reports, the ending collection,
// the run's preference keys with "PlayCount" 1, and a new consistency token drawn from `random`.
void InitializeListSetting(DataManager& store, engine::Random& random);

// The number of the current run, "PlayCount", within 1 … kLastRunNumber whatever the file holds.
int RunNumber(const engine::Preferences& prefs);

// Restart with the next run's students in year 1, 2 or 3: the students, quests, grade reports,
// timetable and the run's preference keys start again; the teacher's growth, the items, the token and
// the collections stay. "PlayCount" rises by one.
void ReStartSetting(DataManager& store);
void SecondYearReStart(DataManager& store);
void ThirdYearRestart(DataManager& store);

// Gives up the run in progress: counts it in the encrypted entry "ResetTime", then restarts in year 1.
void ForgiveRestart(DataManager& store);

// The text of the give-up offer, or nothing when no offer is made: only for a run in progress with no
// ending pending ("FinalExam" absent), and only while fewer than three give-ups were used.
std::optional<std::string> ForgiveOfferText(DataManager& store, TitleState state);

// The screen that continuing opens: "1TimeTable" with no "FinalExam" key, "3Ending" while the ending
// sequence is pending ("FinalExam" above 0), otherwise nothing.
std::optional<std::string> ContinueTarget(const engine::Preferences& prefs);

}  // namespace game
