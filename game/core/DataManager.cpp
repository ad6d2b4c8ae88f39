#include "game/core/DataManager.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/core/StoredRanges.h"

namespace game {
namespace {

constexpr const char* kSaveFile = "SaveData";
constexpr size_t kDayinfoLength = 6;
constexpr size_t kTimeTableLength = 20;

// The length the store's fixed indexes rely on: elements of a list, characters of the timetable.
template <class T>
size_t RecordLength(const std::vector<T>& list) {
  return list.size();
}
size_t RecordLength(const std::string& text) { return engine::CodePointCount(text); }

// Loads one record of the wake-up set into `field`. A missing or damaged record is logged and leaves
// `field` alone.
template <class T>
bool LoadRecord(engine::SaveStore& saves, const engine::SaveSettings& settings, const char* tag, T& field) {
  std::optional<T> loaded = saves.Load<T>(tag, settings);
  if (!loaded) {
    engine::LogError(std::string("the save record \"") + tag + "\" is missing or damaged");
    return false;
  }
  field = std::move(*loaded);
  return true;
}

// As above for a record of fixed length: one of another length counts as damaged, because every
// later fixed-index read would run past it.
template <class T>
bool LoadRecord(engine::SaveStore& saves, const engine::SaveSettings& settings, const char* tag, T& field,
                size_t expectedLength) {
  T loaded = field;
  if (!LoadRecord(saves, settings, tag, loaded)) return false;
  if (RecordLength(loaded) != expectedLength) {
    engine::LogError(std::string("the save record \"") + tag + "\" has length " +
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
  settingpre = {engine::SaveSettings::Location::File, kSaveFile, true, password};
  litesettings = {engine::SaveSettings::Location::File, kSaveFile, false, password};
  prefsSetting = {engine::SaveSettings::Location::Preferences, kSaveFile, true, std::move(password)};
}

engine::SaveSettings DataManager::SettingsForFile(const std::string& file) const {
  engine::SaveSettings settings = settingpre;
  settings.file = file;
  return settings;
}

bool DataManager::SaveStudentList() { return saves_.Save("StudentList", StudentParaList, settingpre); }
bool DataManager::SaveDayInfo() { return saves_.Save("Dayinfo", Dayinfo, settingpre); }
bool DataManager::SaveTimeTable() { return saves_.Save("CurrentTable", CurrentTimeTable, litesettings); }
bool DataManager::SaveCurrentQuestList() {
  return saves_.Save("CurrentQuestList", CurrentQuestList, settingpre);
}
bool DataManager::SaveSelectedQuest() { return saves_.Save("SelectedQuest", selectedQuest, settingpre); }
bool DataManager::SaveQCount() { return saves_.Save("QCount", qcount, settingpre); }
bool DataManager::SaveHiddenQuestCount() { return saves_.Save("HQCount", hiddencount, settingpre); }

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
  bool ok = LoadRecord(saves_, settingpre, "StudentList", loaded.StudentParaList, kParameterCount);
  ok = LoadRecord(saves_, settingpre, "Dayinfo", loaded.Dayinfo, kDayinfoLength) && ok;
  ok = LoadRecord(saves_, litesettings, "CurrentTable", loaded.CurrentTimeTable, kTimeTableLength) && ok;
  ok = LoadRecord(saves_, settingpre, "CurrentQuestList", loaded.CurrentQuestList, kQuestSlotCount) && ok;
  ok = LoadRecord(saves_, settingpre, "SelectedQuest", loaded.selectedQuest) && ok;
  ok = LoadRecord(saves_, settingpre, "QCount", loaded.qcount, kQuestCounterCount) && ok;
  ok = LoadRecord(saves_, settingpre, "HQCount", loaded.hiddencount, kHiddenQuestCount) && ok;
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
