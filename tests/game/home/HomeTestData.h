// What the home screen's rule tests share: the shipped parameter definitions, a game-data store on disk
// whose table is built from them, and the calendar of a weekend.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/content/ParameterLoader.h"
#include "game/core/Calendar.h"
#include "game/core/ParameterTable.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game::home::hometest {

inline const ParameterList& ShippedDefinitions() {
  static const ParameterLoadResult loaded =
      LoadParameterList(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kParameterFile);
  return loaded.definitions;
}

inline GameData ShippedTable() {
  GameData data;
  data.StudentsParaAsset = &ShippedDefinitions();
  data.StudentParaList = BuildStudentParaList(ShippedDefinitions());
  data.CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  return data;
}

// A date as the calendar keeps it, with the nowday the timetable's quest status check writes (the
// school-year day number).
struct Date {
  int year = 1;
  int quarter = 0;
  int month = 0;
  int week = 0;
  int day = calendar::kWeekend;
};

inline void SetDate(GameData& data, const Date& date) {
  data.Dayinfo = {date.year, date.quarter, date.month, date.week, date.day, 250};
  data.nowday = calendar::SchoolYearDayNumber(data.Dayinfo);
}

// A store on disk whose table is built from the shipped definitions.
class HomeStore {
 public:
  explicit HomeStore(std::string_view prefix) : disk_(prefix, ShippedDefinitions()) { Fill(); }
  DataManager& Store() { return disk_.Store(); }
  engine::Preferences& Prefs() { return disk_.Prefs(); }
  // The next start of the app: the store reads back what the last one saved.
  void Reopen() {
    const std::vector<int> dayinfo = Store().Dayinfo;
    const int nowday = Store().nowday;
    disk_.Reopen();
    Fill();
    if (auto table = Store().Saves().Load<std::vector<ParaItems>>("StudentList", Store().settingpre))
      Store().StudentParaList = *table;
    if (auto slots = Store().Saves().Load<std::vector<QuestSaveData>>("CurrentQuestList", Store().settingpre))
      Store().CurrentQuestList = *slots;
    Store().Dayinfo = dayinfo;
    Store().nowday = nowday;
  }

 private:
  void Fill() {
    Store().StudentParaList = BuildStudentParaList(ShippedDefinitions());
    Store().CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  }
  chalkbloom::testing::StoreOnDisk disk_;
};

}  // namespace game::home::hometest
