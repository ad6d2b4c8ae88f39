/*
 * Turns script lines into changes of the live game-data store and reads that store back into a
 * JSON dump. A `set` line picks one field: its arguments are checked first, then the store is
 * changed, and for every field but nowday the matching save record is written at once. A `call`
 * line is looked up by name in a fixed table of operations, and its integer arguments are counted
 * and parsed before the operation runs. Both report trouble the same way, by filling `error` and
 * returning false. The bridge keeps no state of its own; what one command leaves for the next is
 * in the store.
 */
#include "app/GameStoreBridge.h"

#include <charconv>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptParser.h"
#include "engine/core/Utf8.h"
#include "engine/storage/SaveLayout.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/quests/QuestProgress.h"

namespace chalkbloom {
namespace {

using game::DataManager;

// The upper bounds ParseQuestSlot tests against. They rely on MultyPara and Fail having the
// highest numbers in their enums: a value numbered above them is refused until these lines name
// it.
constexpr int kLastQuestType = static_cast<int>(game::QuestType::MultyPara);
constexpr int kLastQuestStatus = static_cast<int>(game::QuestStatus::Fail);

// The whole text has to be one decimal number that fits an int. "12" and "-3" pass; "12x" fails
// because parsing stops before the end, and "+5", " 5" and a number too large for int fail in
// from_chars.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [last, problem] = std::from_chars(text.data(), end, out);
  return problem == std::errc() && last == end && !text.empty();
}

// Reads the arguments from `first` on as ints; false (with `error` naming the argument) otherwise.
bool ParseInts(const ScriptLine& line, size_t first, std::vector<int>& out, std::string& error) {
  // Values are appended as they are read, so after a failure `out` may hold the arguments before
  // the bad one. A caller must use it only when the result is true.
  for (size_t i = first; i < line.args.size(); ++i) {
    int value = 0;
    if (!ParseInt(line.args[i], value)) {
      error = "not a whole number: " + line.args[i];
      return false;
    }
    out.push_back(value);
  }
  return true;
}

// Whether `index` is an entry of the live table; `error` says why not.
bool CheckParaIndex(const DataManager& store, int index, std::string& error) {
  const size_t size = store.StudentParaList.size();
  if (index >= 0 && static_cast<size_t>(index) < size) return true;
  // An empty table has a message of its own because size - 1 would wrap round to the largest
  // size_t in the range printed below.
  if (size == 0) {
    error = "para index " + std::to_string(index) +
            " is outside the parameter table, which is empty (no game yet)";
  } else {
    error = "para index " + std::to_string(index) + " is outside 0–" + std::to_string(size - 1);
  }
  return false;
}

// Passes the result of a save through, so a caller can return it directly. The `set` commands
// change the store before they save, so after a failed write the live store still holds the new
// value.
bool Saved(bool written, std::string_view tag, std::string& error) {
  if (!written) error = "the save record \"" + std::string(tag) + "\" could not be written";
  return written;
}

// The names a layout's visitor lists, to refuse fields the layout does not have.
struct FieldNames {
  std::set<std::string, std::less<>> names;
  // The value of the field is ignored; only its name is collected, so the same visitor works for
  // fields of every type.
  template <class Field>
  void operator()(std::string_view name, Field&) {
    names.emplace(name);
  }
};

// Reads one quest slot from one-line JSON: fields by name, missing ones as in an empty slot.
bool ParseQuestSlot(const std::string& text, game::QuestSaveData& slot, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which the next test turns into an
  // ordinary script error instead of a throw that would leave the run.
  const engine::SaveValue json = engine::SaveValue::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    error = "the quest must be one JSON object on the line, not " + text;
    return false;
  }
  FieldNames known;
  slot.Visit(known);
  // Names are checked before any value is converted, so a misspelt field is reported by its name.
  for (const auto& [name, value] : json.items()) {
    if (!known.names.contains(name)) {
      error = "a quest slot has no field \"" + name + "\"";
      return false;
    }
  }
  std::vector<std::string> problems;
  engine::FromSaveValue(json, slot, problems);
  // Only the first problem is reported, even when several fields have the wrong kind of value.
  if (!problems.empty()) {
    error = "the quest field \"" + problems.front() + "\" has the wrong kind of value";
    return false;
  }
  // A value of the right kind can still be a number outside the enum's range, so the bounds are
  // tested separately: -1 and kLastQuestType + 1 are both refused here.
  if (static_cast<int>(slot.Qtype) < 0 || static_cast<int>(slot.Qtype) > kLastQuestType) {
    error = "Qtype " + std::to_string(static_cast<int>(slot.Qtype)) + " is outside 0–" +
            std::to_string(kLastQuestType);
    return false;
  }
  if (static_cast<int>(slot.Queststatus) < 0 || static_cast<int>(slot.Queststatus) > kLastQuestStatus) {
    error = "Queststatus " + std::to_string(static_cast<int>(slot.Queststatus)) + " is outside 0–" +
            std::to_string(kLastQuestStatus);
    return false;
  }
  return true;
}

// One operation `call` can run: its name, the usage of its arguments, how many ints it takes, and the
// work (which may refuse with an error).
struct Operation {
  std::string_view name;
  // Starts with a space when there are arguments, because Call joins it straight to the name:
  // "CheckCountQuest" and " CLASSORDER" make the usage text.
  std::string_view arguments;
  size_t count;
  // May index its ints up to count - 1 without a test, since Call has already matched their number
  // to `count`.
  std::function<bool(DataManager&, const std::vector<int>&, std::string&)> run;
};

// An operation without arguments that cannot fail.
template <class F>
Operation Plain(std::string_view name, F work) {
  return {name, "", 0, [work](DataManager& store, const std::vector<int>&, std::string&) {
            work(store);
            return true;
          }};
}

// A save operation writing one record.
Operation SaveOperation(std::string_view name, std::string_view tag, bool (DataManager::*save)()) {
  // The lambda keeps the view and not a copy of the text, so the tag's characters must live as
  // long as the static table in Operations.
  return {name, "", 0, [tag, save](DataManager& store, const std::vector<int>&, std::string& error) {
            return Saved((store.*save)(), tag, error);
          }};
}

// Built on the first call and kept for the rest of the process. Call takes the first entry whose
// name matches, so names must be unique, and an entry's `count` must cover every index its work
// reads.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"afterParaValuecheckAndChange", " INDEX DELTA", 2,
       [](DataManager& store, const std::vector<int>& a, std::string& error) {
         if (!CheckParaIndex(store, a[0], error)) return false;
         store.afterParaValuecheckAndChange(a[0], a[1]);
         return true;
       }},
      {"IncreaseItemsOne", " INDEX", 1,
       [](DataManager& store, const std::vector<int>& a, std::string& error) {
         // Two entries must exist: the item's own and the one for the item capacity. A table too
         // short for either is refused before the store is touched.
         if (!CheckParaIndex(store, a[0], error) || !CheckParaIndex(store, game::para::kItemCapacity, error))
           return false;
         store.IncreaseItemsOne(a[0]);
         return true;
       }},
      Plain("PrevoiusRegularValue", [](DataManager& store) { store.PrevoiusRegularValue(); }),
      Plain("GetLevelValueCalculate", [](DataManager& store) { store.GetLevelValueCalculate(); }),
      Plain("justlevelcalculate", [](DataManager& store) { store.justlevelcalculate(); }),
      Plain("AddOneday", [](DataManager& store) { store.AddOneday(); }),
      Plain("QueaterValueChanged", [](DataManager& store) { store.QueaterValueChanged(); }),
      Plain("RefreshClothUptoSeason", [](DataManager& store) { store.RefreshClothUptoSeason(); }),
      Plain("MakeNextWeekDelayQuest", [](DataManager& store) { store.MakeNextWeekDelayQuest(); }),
      Plain("CheckQuestStatus", [](DataManager& store) { game::CheckQuestStatus(store); }),
      Plain("UpdateQuestParavalue", [](DataManager& store) { game::UpdateQuestParavalue(store); }),
      // N is the next period to play (the preference "ClassOrder"), given here so a script states it.
      {"CheckCountQuest", " CLASSORDER", 1,
       [](DataManager& store, const std::vector<int>& a, std::string&) {
         game::CheckCountQuest(store, a[0]);
         return true;
       }},
      {"SaveDataAllInOne", "", 0,
       [](DataManager& store, const std::vector<int>&, std::string& error) {
         // Not a SaveOperation, because one result covers several records and there is no single
         // tag to name in the error.
         if (store.SaveDataAllInOne()) return true;
         error = "SaveDataAllInOne: at least one of the seven records could not be written";
         return false;
       }},
      SaveOperation("SaveStudentList", game::keys::StudentList.DeclaredName(), &DataManager::SaveStudentList),
      SaveOperation("SaveDayInfo", game::keys::Dayinfo.DeclaredName(), &DataManager::SaveDayInfo),
      SaveOperation("SaveTimeTable", game::keys::CurrentTable.DeclaredName(), &DataManager::SaveTimeTable),
      SaveOperation("SaveCurrentQuestList", game::keys::CurrentQuestList.DeclaredName(),
                    &DataManager::SaveCurrentQuestList),
      SaveOperation("SaveSelectedQuest", game::keys::SelectedQuest.DeclaredName(),
                    &DataManager::SaveSelectedQuest),
      SaveOperation("SaveQCount", game::keys::QCount.DeclaredName(), &DataManager::SaveQCount),
      SaveOperation("SaveHiddenQuestCount", game::keys::HQCount.DeclaredName(),
                    &DataManager::SaveHiddenQuestCount),
  };
  return operations;
}

// Reads DataManager::instance anew in every command, so one bridge follows a store that is created
// or replaced between script lines.
class GameStoreBridge final : public IGameBridge {
 public:
  bool StoreAvailable() const override { return DataManager::instance != nullptr; }

  bool Set(const ScriptLine& line, std::string& error) override {
    if (!StoreAvailable()) return NoStore(error);
    DataManager& store = *DataManager::instance;
    const std::vector<std::string>& a = line.args;
    // args[0] is the command itself, args[1] the field, and the values start at args[2]. The size
    // is tested first so that a bare `set` does not read past the arguments.
    const std::string field = a.size() >= 2 ? a[1] : "";
    if (field == "para") return SetPara(store, line, error);
    if (field == "dayinfo") return SetDayinfo(store, line, error);
    if (field == "nowday") {
      std::vector<int> values;
      if (a.size() != 3) return Usage("set nowday N", error);
      if (!ParseInts(line, 2, values, error)) return false;
      // Changes only the live store; no save record is written here, unlike for the other fields.
      // The size test above guarantees that there is exactly one value.
      store.nowday = values[0];
      return true;
    }
    if (field == "timetable") {
      if (a.size() != 3) return Usage("set timetable STRING", error);
      // Counts characters, not bytes: a character that takes three bytes in UTF-8 counts as one,
      // where size() would count three.
      const size_t length = engine::CodePointCount(a[2]);
      if (length != static_cast<size_t>(game::kTimeTableLength)) {
        error = "a timetable has " + std::to_string(game::kTimeTableLength) + " characters, not " +
                std::to_string(length);
        return false;
      }
      store.CurrentTimeTable = a[2];
      return Saved(store.SaveTimeTable(), game::keys::CurrentTable.DeclaredName(), error);
    }
    if (field == "quest") return SetQuest(store, line, error);
    return Usage("set para|dayinfo|nowday|timetable|quest ...", error);
  }

  bool Call(const ScriptLine& line, std::string& error) override {
    if (!StoreAvailable()) return NoStore(error);
    if (line.args.size() < 2) return Usage("call NAME [ARGS]", error);
    for (const Operation& operation : Operations()) {
      if (line.args[1] != operation.name) continue;
      // The two extra arguments are `call` and the name. `call afterParaValuecheckAndChange 3 -5`
      // has four, matching its count of 2, and the operation receives {3, -5}.
      if (line.args.size() != operation.count + 2)
        return Usage("call " + std::string(operation.name) + std::string(operation.arguments), error);
      std::vector<int> arguments;
      if (!ParseInts(line, 2, arguments, error)) return false;
      return operation.run(*DataManager::instance, arguments, error);
    }
    error = "the game-data store has no operation \"" + line.args[1] + "\"";
    return false;
  }

  void Dump(nlohmann::json& out) const override {
    // Without a store the dump gets no game keys at all, rather than empty ones.
    if (!StoreAvailable()) return;
    const DataManager& store = *DataManager::instance;
    // Two parallel arrays: position i in both describes the same table entry, and i is also the
    // INDEX that `set para` takes.
    nlohmann::json values = nlohmann::json::array();
    nlohmann::json kinds = nlohmann::json::array();
    for (const game::ParaItems& entry : store.StudentParaList) {
      values.push_back(entry.ParaValue);
      kinds.push_back(static_cast<int>(entry.paratype));
    }
    out["nowday"] = store.nowday;
    out["para"] = std::move(values);
    out["paraTypes"] = std::move(kinds);
    out["dayinfo"] = store.Dayinfo;
    out["timetable"] = store.CurrentTimeTable;
    // Quest data goes through ToSaveValue, the counterpart of the FromSaveValue that `set quest`
    // reads with, and is then converted to the dump's own JSON type.
    out["quests"] = nlohmann::json(engine::ToSaveValue(store.CurrentQuestList));
    out["selectedQuest"] = nlohmann::json(engine::ToSaveValue(store.selectedQuest));
    out["qcount"] = store.qcount;
    out["hiddencount"] = nlohmann::json(engine::ToSaveValue(store.hiddencount));
  }

 private:
  // The runner asks StoreAvailable first; this only keeps a direct caller from a null store.
  static bool NoStore(std::string& error) {
    error = "the game-data store does not exist now";
    return false;
  }

  // Always returns false, so a caller can set the error and refuse the line in one return
  // statement.
  static bool Usage(const std::string& usage, std::string& error) {
    error = "usage: " + usage;
    return false;
  }

  static bool SetPara(DataManager& store, const ScriptLine& line, std::string& error) {
    std::vector<int> values;
    if (line.args.size() != 4) return Usage("set para INDEX VALUE", error);
    // The order matters: values[0] exists only once ParseInts has succeeded, and the table is
    // indexed only after CheckParaIndex has accepted it.
    if (!ParseInts(line, 2, values, error) || !CheckParaIndex(store, values[0], error)) return false;
    // The value is stored exactly as given, without going through afterParaValuecheckAndChange,
    // and the entry's paratype stays as it was.
    store.StudentParaList[static_cast<size_t>(values[0])].ParaValue = values[1];
    return Saved(store.SaveStudentList(), game::keys::StudentList.DeclaredName(), error);
  }

  static bool SetDayinfo(DataManager& store, const ScriptLine& line, std::string& error) {
    std::vector<int> values;
    // The exact count keeps the stored record at kDayinfoLength entries, since the parsed values
    // replace it whole.
    if (line.args.size() != game::kDayinfoLength + 2)
      return Usage("set dayinfo YEAR QUARTER MONTH WEEK DAY REFERENCE", error);
    if (!ParseInts(line, 2, values, error)) return false;
    // Only the record changes: the day number is the calendar's to recompute, and a script may want
    // to see exactly that.
    store.Dayinfo = std::move(values);
    return Saved(store.SaveDayInfo(), game::keys::Dayinfo.DeclaredName(), error);
  }

  static bool SetQuest(DataManager& store, const ScriptLine& line, std::string& error) {
    // A minimum rather than an exact count, because JSON containing spaces may be split into
    // several arguments; RestAfter supplies the text as one piece below.
    if (line.args.size() < 4) return Usage("set quest SLOT JSON", error);
    int slot = 0;
    if (!ParseInt(line.args[2], slot)) {
      error = "not a quest slot: " + line.args[2];
      return false;
    }
    const size_t slots = store.CurrentQuestList.size();
    if (slot < 0 || static_cast<size_t>(slot) >= slots) {
      error = slots == 0
                  ? "quest slot " + std::to_string(slot) +
                        " does not exist: the store has no quest slots (no game yet)"
                  : "quest slot " + std::to_string(slot) + " is outside 0–" + std::to_string(slots - 1);
      return false;
    }
    game::QuestSaveData quest;
    if (!ParseQuestSlot(line.RestAfter(3), quest, error)) return false;
    // The quest is built in a local and moved in only after every check, so a refused line leaves
    // the slot untouched. An accepted one replaces the slot whole; nothing of the former quest is
    // merged in.
    store.CurrentQuestList[static_cast<size_t>(slot)] = std::move(quest);
    return Saved(store.SaveCurrentQuestList(), game::keys::CurrentQuestList.DeclaredName(), error);
  }
};

}  // namespace

std::unique_ptr<IGameBridge> MakeGameStoreBridge() { return std::make_unique<GameStoreBridge>(); }

}  // namespace chalkbloom
