// The game-data store: all state of a running game (GameData) with its save settings, the save
// operations of every record it owns, the loading at wake-up and the calendar. Created once by the
// title screen and kept alive on a survivor node tagged "Data" (see screens/DataStoreObject.h); every
// screen reaches it there. Rules over storage only: no screen, widget or engine object.
#pragma once

#include <string>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/core/GameData.h"

namespace game {

class DataManager : public GameData {
 public:
  // `password` is the configured save password. The store builds its three settings from it.
  DataManager(engine::SaveStore& saves, engine::Preferences& prefs, const ParameterList& definitions,
              std::string password);

  // The one live store of the app (set by the object that carries it); tests may install their own.
  static DataManager* instance;

  engine::SaveStore& Saves() { return saves_; }
  engine::Preferences& Prefs() { return prefs_; }

  // ---- save settings and records ----
  engine::SaveSettings settingpre;    // "SaveData", encrypted: the game records
  engine::SaveSettings litesettings;  // "SaveData", plain: the timetable and the weekly report
  engine::SaveSettings prefsSetting;  // encrypted entries kept in the preference store
  // settingpre with another file name ("Temp_File", "Savedata").
  engine::SaveSettings SettingsForFile(const std::string& file) const;

  // Each writes one record and returns whether it reached the disk (a failure is already reported by
  // the save store; callers that carry on regardless may ignore the result).
  bool SaveStudentList();
  bool SaveDayInfo();
  bool SaveTimeTable();
  bool SaveCurrentQuestList();
  bool SaveSelectedQuest();
  bool SaveQCount();
  bool SaveHiddenQuestCount();
  // The seven records above in that order; true when all of them were written.
  bool SaveDataAllInOne();
  // Loads the seven records of SaveDataAllInOne in the wake-up order. Returns false (and logs why) when
  // any of them is missing or damaged, or has another length than the store's fixed indexes need (150
  // table entries, 6 calendar elements, 20 timetable characters, 5 quest slots, 80 quest counters, 72
  // hidden-quest counters); the store then keeps what it held, untouched, and the title screen treats
  // the game as failing its consistency check. Values come back exactly as they were saved.
  bool LoadAll();
  // How the store takes the saved game into play at wake-up: LoadAll, then every loaded value clamped
  // into the range the rules assume (StoredRanges.h), so a damaged or edited save cannot make a rule
  // overflow.
  bool LoadGame();
  // Deletes every preference key (and so every encrypted preference entry) and every save file.
  void WipeAllData();

  // ---- calendar ----
  void AddOneday();
  void QueaterValueChanged();
  void RefreshClothUptoSeason();
  void MakeNextWeekDelayQuest();

 private:
  engine::SaveStore& saves_;
  engine::Preferences& prefs_;
};

}  // namespace game
