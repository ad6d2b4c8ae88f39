#include "game/core/DataManager.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/core/StoredKeys.h"
#include "game/core/StoredRanges.h"

namespace game {
namespace {

// The length the store's fixed indexes rely on: elements of a list, characters of the timetable.
template <class T>
size_t RecordLength(const std::vector<T>& list) {
  return list.size();
}
size_t RecordLength(const std::string& text) { return engine::CodePointCount(text); }

// Loads one record of the wake-up set into `field`. A missing or damaged record is logged and leaves
// `field` alone.
template <class T>
bool LoadRecord(DataManager& store, const keys::RecordKey<T>& record, T& field) {
  std::optional<T> loaded = record.Load(store);
  if (!loaded) {
    engine::LogError("the save record \"" + record.Tag() + "\" is missing or damaged");
    return false;
  }
  field = std::move(*loaded);
  return true;
}

// As above for a record of fixed length: one of another length counts as damaged, because every
// later fixed-index read would run past it.
template <class T>
bool LoadRecord(DataManager& store, const keys::RecordKey<T>& record, T& field, size_t expectedLength) {
  T loaded = field;
  if (!LoadRecord(store, record, loaded)) return false;
  if (RecordLength(loaded) != expectedLength) {
    engine::LogError("the save record \"" + record.Tag() + "\" has length " +
                     std::to_string(RecordLength(loaded)) + " instead of " + std::to_string(expectedLength));
    return false;
  }
  field = std::move(loaded);
  return true;
}

}  // namespace

DataManager* DataManager::instance = nullptr;

DataManager::DataManager(engine::SaveStore& saves, engine::Preferences& prefs,
                         const ParameterList& definitions, std::string password)
    : saves_(saves), prefs_(prefs) {
  StudentsParaAsset = &definitions;
  const std::string file(keys::kSaveDataFile);
  settingpre = {engine::SaveSettings::Location::File, file, true, password};
  litesettings = {engine::SaveSettings::Location::File, file, false, password};
  prefsSetting = {engine::SaveSettings::Location::Preferences, file, true, std::move(password)};
}

engine::SaveSettings DataManager::SettingsForFile(const std::string& file) const {
  engine::SaveSettings settings = settingpre;
  settings.file = file;
  return settings;
}

bool DataManager::SaveStudentList() { return keys::StudentList.Save(*this, StudentParaList); }
bool DataManager::SaveDayInfo() { return keys::Dayinfo.Save(*this, Dayinfo); }
bool DataManager::SaveTimeTable() { return keys::CurrentTable.Save(*this, CurrentTimeTable); }
bool DataManager::SaveCurrentQuestList() { return keys::CurrentQuestList.Save(*this, CurrentQuestList); }
bool DataManager::SaveSelectedQuest() { return keys::SelectedQuest.Save(*this, selectedQuest); }
bool DataManager::SaveQCount() { return keys::QCount.Save(*this, qcount); }
bool DataManager::SaveHiddenQuestCount() { return keys::HQCount.Save(*this, hiddencount); }

bool DataManager::SaveDataAllInOne() {
  // Every record is attempted even after a failure, so one bad write does not also lose the others.
  bool ok = SaveStudentList();
  ok = SaveDayInfo() && ok;
  ok = SaveTimeTable() && ok;
  ok = SaveCurrentQuestList() && ok;
  ok = SaveSelectedQuest() && ok;
  ok = SaveQCount() && ok;
  ok = SaveHiddenQuestCount() && ok;
  return ok;
}

bool DataManager::LoadAll() {
  // The records are read into a copy and taken over only when all of them are sound: a game whose
  // save cannot be read must fail the title screen's consistency check, not run on half old values.
  // Every record is still read, so the log names all that is wrong at once.
  GameData loaded = *this;
  bool ok = LoadRecord(*this, keys::StudentList, loaded.StudentParaList, kParameterCount);
  ok = LoadRecord(*this, keys::Dayinfo, loaded.Dayinfo, kDayinfoLength) && ok;
  ok = LoadRecord(*this, keys::CurrentTable, loaded.CurrentTimeTable, kTimeTableLength) && ok;
  ok = LoadRecord(*this, keys::CurrentQuestList, loaded.CurrentQuestList, kQuestSlotCount) && ok;
  ok = LoadRecord(*this, keys::SelectedQuest, loaded.selectedQuest) && ok;
  ok = LoadRecord(*this, keys::QCount, loaded.qcount, kQuestCounterCount) && ok;
  ok = LoadRecord(*this, keys::HQCount, loaded.hiddencount, kHiddenQuestCount) && ok;
  if (!ok) {
    engine::LogError("the saved game could not be loaded; the store keeps its previous state");
    return false;
  }
  static_cast<GameData&>(*this) = std::move(loaded);
  return true;
}

bool DataManager::LoadGame() {
  if (!LoadAll()) return false;
  ClampIntoStoredRanges(*this);
  return true;
}

void DataManager::WipeAllData() {
  prefs_.DeleteAll();
  if (!saves_.DeleteDirectory()) engine::LogError("the save folder could not be emptied");
}

}  // namespace game
