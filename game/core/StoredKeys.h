// Every preference key and save tag the game keeps, declared once: its name, the kind of its value,
// what a missing key reads as, the range its value is clamped into on read, where it is kept (a plain
// preference, an encrypted preference entry, a record of a save file) and the domain that owns it. Code
// reads and writes through these declarations (`keys::PlusOneDay.Get(prefs)`, `.Set(prefs, 1)`), so a
// name is spelt in this file only; the table Declarations() lists them for the dump, the script runner
// and the tests, whose preference stores fail on any key not declared here.
// Keys with an index ("Stress{0}") are declared once as a pattern with the number of indexes; `At(s)`
// gives the key of one index.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/StoredRanges.h"

namespace game {
// The highest run number "PlayCount" holds, whatever the file says.
inline constexpr int kLastRunNumber = 999'999;
// The values of "Stress{0}": chronic stress, normal.
inline constexpr int kChronicStress = 0;
inline constexpr int kNormalStress = 1;
}  // namespace game

namespace game::keys {

// The save file of the game records.
inline constexpr std::string_view kSaveDataFile = "SaveData";

// Where a key's value lives.
enum class Kept {
  Plain,   // a preference of the preference store
  Entry,   // an encrypted record kept as one preference entry under its name (prefsSetting)
  Record,  // a record of a save file
};

// The settings a record is written through (DataManager's three settings objects).
enum class Through {
  Encrypted,  // settingpre, in the record's file
  Lite,       // litesettings: "SaveData", not encrypted
  Entry,      // prefsSetting: one encrypted preference entry
};

enum class ValueKind { Int, Float, String, IntList, StringList, Layout, LayoutList };

std::string_view KeptName(Kept kept);
std::string_view ValueKindName(ValueKind kind);

// What the registry says of one key or tag: the dump lists this, the tests and the script runner look
// names up in it.
struct Declaration {
  std::string_view name;  // a pattern with "{0}" when indexCount > 0
  int indexCount = 0;     // the index runs over 0 … indexCount - 1
  ValueKind kind = ValueKind::Int;
  Kept kept = Kept::Plain;
  std::string_view domain;
  std::string_view file;  // the save file of a record; empty for a preference
  // A plain preference's value when the key is missing, and its range (numbers only), as JSON-ready
  // numbers; a string's fallback is `fallbackText`.
  double fallback = 0;
  std::string_view fallbackText;
  std::optional<double> low;
  std::optional<double> high;
};

// The name of one key: `pattern` itself, or with "{0}" filled by `index` when the key is indexed.
std::string KeyName(std::string_view pattern, int index);

// One plain preference of kind T (int, float or std::string).
template <class T>
class PrefKey {
 public:
  using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  constexpr PrefKey(std::string_view domain, std::string_view name, Fallback fallback)
      : domain_(domain), name_(name), fallback_(fallback) {}
  constexpr PrefKey(std::string_view domain, std::string_view name, Fallback fallback, Fallback low,
                    Fallback high) requires std::is_arithmetic_v<T>
      : domain_(domain), name_(name), fallback_(fallback), ranged_(true), low_(low), high_(high) {}

  // The same declaration as a pattern of `count` keys, "Name{0}" with {0} = 0 … count - 1.
  constexpr PrefKey Indexed(int count) const {
    PrefKey key = *this;
    key.indexCount_ = count;
    return key;
  }
  // The key of index `index` of a pattern.
  constexpr PrefKey At(int index) const {
    PrefKey key = *this;
    key.index_ = index;
    return key;
  }

  std::string Name() const { return KeyName(name_, index_); }
  // The declared name (the pattern of an indexed key), for rules that hand a key's name to their screen.
  constexpr std::string_view DeclaredName() const { return name_; }
  // What a missing key reads as.
  T Default() const { return T(fallback_); }

  // The stored value clamped into the range (logged when clamped), or nothing when the key is missing.
  std::optional<T> Find(const engine::Preferences& prefs) const {
    const std::string name = Name();
    if (!prefs.HasKey(name)) return std::nullopt;
    return Clamped(Read(prefs, name), name);
  }
  // The stored value clamped into the range, or the declared fallback when the key is missing.
  T Get(const engine::Preferences& prefs) const { return Find(prefs).value_or(Default()); }
  void Set(engine::Preferences& prefs, const T& value) const {
    const std::string name = Name();
    if constexpr (std::is_same_v<T, int>) {
      prefs.SetInt(name, value);
    } else if constexpr (std::is_same_v<T, float>) {
      prefs.SetFloat(name, value);
    } else {
      prefs.SetString(name, value);
    }
  }
  bool Has(const engine::Preferences& prefs) const { return prefs.HasKey(Name()); }
  void Delete(engine::Preferences& prefs) const { prefs.DeleteKey(Name()); }

  constexpr Declaration Describe() const {
    Declaration d;
    d.name = name_;
    d.indexCount = indexCount_;
    d.domain = domain_;
    if constexpr (std::is_same_v<T, std::string>) {
      d.kind = ValueKind::String;
      d.fallbackText = fallback_;
    } else {
      d.kind = std::is_same_v<T, int> ? ValueKind::Int : ValueKind::Float;
      d.fallback = fallback_;
      if (ranged_) {
        d.low = low_;
        d.high = high_;
      }
    }
    return d;
  }

 private:
  T Read(const engine::Preferences& prefs, const std::string& name) const {
    if constexpr (std::is_same_v<T, int>) {
      return prefs.GetInt(name, fallback_);
    } else if constexpr (std::is_same_v<T, float>) {
      return prefs.GetFloat(name, fallback_);
    } else {
      return prefs.GetString(name, fallback_);
    }
  }
  T Clamped(T value, const std::string& name) const {
    if constexpr (std::is_same_v<T, int>) {
      if (ranged_) return ClampStoredValue(value, low_, high_, "the preference \"" + name + "\"");
    } else if constexpr (std::is_same_v<T, float>) {
      if (ranged_) return ClampStoredValue(value, low_, high_, "the preference \"" + name + "\"");
    }
    return value;
  }

  std::string_view domain_;
  std::string_view name_;
  Fallback fallback_;
  bool ranged_ = false;
  Fallback low_{};
  Fallback high_{};
  int indexCount_ = 0;
  int index_ = -1;
};

// A record of the save store, of value type T, through the settings `through` (in `file` for the
// encrypted file records). Loading and saving go through the game-data store's settings objects.
template <class T>
class RecordKey {
 public:
  constexpr RecordKey(std::string_view domain, std::string_view tag, ValueKind kind, Through through,
                      std::string_view file = kSaveDataFile)
      : domain_(domain), tag_(tag), kind_(kind), through_(through), file_(file) {}

  constexpr RecordKey Indexed(int count) const {
    RecordKey key = *this;
    key.indexCount_ = count;
    return key;
  }
  constexpr RecordKey At(int index) const {
    RecordKey key = *this;
    key.index_ = index;
    return key;
  }

  std::string Tag() const { return KeyName(tag_, index_); }
  // The declared tag (the pattern of an indexed record), for messages that name the record.
  constexpr std::string_view DeclaredName() const { return tag_; }
  std::string_view File() const { return file_; }

  std::optional<T> Load(DataManager& store) const { return store.Saves().Load<T>(Tag(), Settings(store)); }
  bool Save(DataManager& store, const T& value) const {
    return store.Saves().Save(Tag(), value, Settings(store));
  }
  bool Exists(DataManager& store) const { return store.Saves().KeyExists(Tag(), Settings(store)); }
  bool Delete(DataManager& store) const { return store.Saves().DeleteKey(Tag(), Settings(store)); }

  engine::SaveSettings Settings(const DataManager& store) const {
    switch (through_) {
      case Through::Lite:
        return store.litesettings;
      case Through::Entry:
        return store.prefsSetting;
      case Through::Encrypted:
        break;
    }
    return store.SettingsForFile(std::string(file_));
  }

  constexpr Declaration Describe() const {
    const bool entry = through_ == Through::Entry;
    Declaration d;
    d.name = tag_;
    d.indexCount = indexCount_;
    d.kind = kind_;
    d.kept = entry ? Kept::Entry : Kept::Record;
    d.domain = domain_;
    if (!entry) d.file = file_;
    return d;
  }

 private:
  std::string_view domain_;
  std::string_view tag_;
  ValueKind kind_;
  Through through_;
  std::string_view file_;
  int indexCount_ = 0;
  int index_ = -1;
};

// ---- core: the run, the calendar, new games and restarts ----
inline constexpr PrefKey<std::string> Player{"planning", "Player", ""};
inline constexpr PrefKey<std::string> StartDay{"planning", "StartDay", ""};
inline constexpr PrefKey<int> PlayCount{"core", "PlayCount", 1, 1, kLastRunNumber};
inline constexpr PrefKey<int> PlusOneDay{"core", "PlusOneDay", 0, 0, 1};
inline constexpr PrefKey<int> FinalExam{"exams", "FinalExam", 0};
inline constexpr RecordKey<int> ConsistencyToken{"core", "random", ValueKind::Int, Through::Entry};
inline constexpr RecordKey<int> ResetTime{"core", "ResetTime", ValueKind::Int, Through::Entry};
// Present only while a restart writes the next run's records: the school year it places the students in.
inline constexpr PrefKey<int> Restarting{"core", "Restarting", 1, 1, 3};

// The seven records the store saves together (SaveDataAllInOne) and loads at wake-up.
inline constexpr RecordKey<std::vector<ParaItems>> StudentList{"core", "StudentList", ValueKind::LayoutList,
                                                               Through::Encrypted};
inline constexpr RecordKey<std::vector<int>> Dayinfo{"core", "Dayinfo", ValueKind::IntList,
                                                     Through::Encrypted};
inline constexpr RecordKey<std::string> CurrentTable{"planning", "CurrentTable", ValueKind::String,
                                                     Through::Lite};
inline constexpr RecordKey<std::vector<QuestSaveData>> CurrentQuestList{
    "quests", "CurrentQuestList", ValueKind::LayoutList, Through::Encrypted};
inline constexpr RecordKey<QuestData> SelectedQuest{"quests", "SelectedQuest", ValueKind::Layout,
                                                    Through::Encrypted};
inline constexpr RecordKey<std::vector<int>> QCount{"quests", "QCount", ValueKind::IntList,
                                                    Through::Encrypted};
inline constexpr RecordKey<std::vector<HiddenCount>> HQCount{"quests", "HQCount", ValueKind::LayoutList,
                                                             Through::Encrypted};

// ---- planning: the school-day hub ----
inline constexpr PrefKey<int> DDay{"planning", "DDay", -1};
inline constexpr PrefKey<int> StudyGuide{"planning", "StudyGuide", 0};
inline constexpr PrefKey<int> Award{"planning", "Award", 0};
inline constexpr PrefKey<int> DreamCheck{"planning", "DreamCheck", 0};
inline constexpr PrefKey<int> TeacherMinis{"planning", "TeacherMinis", 0};

// ---- classhours ----
inline constexpr PrefKey<int> ClassOrder{"classhours", "ClassOrder", 0};
inline constexpr PrefKey<int> Stress = PrefKey<int>{"classhours", "Stress{0}", 0}.Indexed(kStudentCount);
inline constexpr PrefKey<int> TalkEventKey{"classhours", "TalkEventKey", 0};
inline constexpr PrefKey<int> SettingSP{"classhours", "SettingSP", 0};
inline constexpr PrefKey<int> RainDay{"classhours", "RainDay", -1};
inline constexpr PrefKey<int> TalkDay{"classhours", "LD", 0};
inline constexpr PrefKey<int> TalkFlag = PrefKey<int>{"classhours", "LD{0}", 0}.Indexed(kStudentCount);

// ---- quests ----
inline constexpr PrefKey<int> QLevel{"quests", "QLevel", 0};
inline constexpr PrefKey<float> ChatSpeed{"quests", "ChatSpeed", 0.8f};

// ---- exams ----
inline constexpr RecordKey<std::vector<int>> GradeReport =
    RecordKey<std::vector<int>>{"exams", "GradeReport{0}", ValueKind::IntList, Through::Encrypted}.Indexed(5);
inline constexpr RecordKey<std::vector<int>> LastValues{"exams", "LastValues", ValueKind::IntList,
                                                        Through::Encrypted};

// ---- endings ----
inline constexpr PrefKey<int> AllEndings{"endings", "AllEndings", 0};
inline constexpr PrefKey<int> CoverIndex{"endings", "CoverIndex", 0};
inline constexpr PrefKey<int> HiddenOpen{"endings", "HiddenOpen", 0};
inline constexpr RecordKey<std::vector<int>> EDList{"endings", "EDList", ValueKind::IntList,
                                                    Through::Encrypted};
inline constexpr RecordKey<std::vector<std::string>> GRInfo{"endings", "GRInfo", ValueKind::StringList,
                                                            Through::Encrypted};

// ---- settings: music and sound ----
inline constexpr PrefKey<int> BGM{"core", "BGM", 0};
inline constexpr PrefKey<int> BGMOnOff{"core", "BGMOnOff", 1};
inline constexpr PrefKey<float> BGMVolume{"core", "BGMVolume", 0.6f, 0.0f, 1.0f};
inline constexpr PrefKey<int> AllSoundOff{"core", "AllSoundOff", 1};

// ---- items ----
inline constexpr PrefKey<std::string> Series{"items", "Series", ""};
inline constexpr PrefKey<int> Outfit{"items", "antmsdht", 0};
inline constexpr PrefKey<int> NowSkin{"items", "nowSkin", -1};
inline constexpr PrefKey<int> RemainWeek{"items", "RemainWeek", 0};
inline constexpr RecordKey<int> Showday{"items", "Showday", ValueKind::Int, Through::Entry};

// ---- home: the weekly report ----
inline constexpr RecordKey<std::vector<std::string>> WeeklyStrings{"home", "WeeklyStrings",
                                                                   ValueKind::StringList, Through::Lite};
inline constexpr RecordKey<std::vector<int>> WeeklyDelta{"home", "WeeklyDelta", ValueKind::IntList,
                                                         Through::Lite};

// ---- town ----
inline constexpr PrefKey<int> BusCount{"town", "BusCount", 9};
inline constexpr PrefKey<int> PeroidCheck{"town", "PeroidCheck", -1};
inline constexpr PrefKey<std::string> AvailableBook{"town", "AvailableBook", ""};
inline constexpr PrefKey<int> Birthday{"town", "Birthday", 0};
// The file "Savedata" is spelt with a small d: a file of its own, apart from the game records of "SaveData".
inline constexpr RecordKey<std::vector<int>> BookList{"town", "booklist", ValueKind::IntList,
                                                      Through::Encrypted, "Savedata"};

// ---- events: visits ----
// The title of the family visit of each visit period; the restarts delete them.
inline constexpr PrefKey<std::string> Visit = PrefKey<std::string>{"events", "visit{0}", ""}.Indexed(4);

// Which of student s's five event memories have been seen, "Y" or "N" each.
inline constexpr RecordKey<std::string> Remember =
    RecordKey<std::string>{"events", "Remember{0}", ValueKind::String, Through::Entry}.Indexed(kStudentCount);

// ---- endings: the working values of the ending sequence ----
// Their file; it is deleted whole when the ending is finished and when a run restarts.
inline constexpr std::string_view kEndingTempFile = "Temp_File";
inline constexpr RecordKey<std::vector<int>> TempValue{"endings", "TempValue", ValueKind::IntList,
                                                       Through::Encrypted, kEndingTempFile};
inline constexpr RecordKey<std::vector<std::string>> TempInfo{"endings", "TempInfo", ValueKind::StringList,
                                                              Through::Encrypted, kEndingTempFile};

// Every declaration above, in this file's order.
std::span<const Declaration> Declarations();

// The declaration `name` is a key of: its own name, or a pattern whose "{0}" an index within its range
// fills. Nothing for an undeclared name.
const Declaration* FindDeclaration(std::string_view name);

// Whether `key` may be read or written in the preference store: a declared plain preference or an
// encrypted entry.
bool IsPreferenceKey(std::string_view key);

}  // namespace game::keys
