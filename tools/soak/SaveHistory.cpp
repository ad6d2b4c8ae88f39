/*
 * Keeps the successive saved states of a run as a list of moments and judges whether the data
 * found after a kill can come from them. Flatten turns saves into one map of records, and Read and
 * Add append such maps in log order; a moment's index serves as its time, so that order matters.
 * CheckAfterKill looks for moments that explain the data, then compares them with those explaining
 * the data seen on the disk before the kill. The other lookups supply the details of its messages.
 */
#include "tools/soak/SaveHistory.h"

#include <set>

namespace chalkbloom::soak {
namespace {

constexpr size_t kShownRecords = 4;

// The limit is in bytes: 120 stay whole, while 121 become the first 117 and three dots.
std::string Shortened(const nlohmann::json& value) {
  std::string text = value.dump();
  return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

// Six records give four names and "and 2 more".
std::string Listed(const std::vector<std::string>& records) {
  std::string text;
  for (size_t i = 0; i < records.size() && i < kShownRecords; ++i) text += (i ? ", " : "") + records[i];
  if (records.size() > kShownRecords)
    text += " and " + std::to_string(records.size() - kShownRecords) + " more";
  return text;
}

}  // namespace

// A value under "prefs" with the key "Player" becomes "prefs/Player", and a tag becomes
// "file/tag". Absent parts add nothing and other keys are ignored, so a whole dump can be passed
// as well as a log entry's saves.
SavedState Flatten(const nlohmann::json& saves) {
  SavedState state;
  for (const char* part : {"prefs", "secure"}) {
    if (!saves.contains(part)) continue;
    for (const auto& [key, value] : saves[part].items()) state[std::string(part) + "/" + key] = value;
  }
  if (saves.contains("records")) {
    for (const auto& [file, records] : saves["records"].items()) {
      for (const auto& [tag, value] : records.items()) state[file + "/" + tag] = value;
    }
  }
  return state;
}

// Moment 0 exists from the start, so BestMoment can read it without checking for an empty history.
SaveHistory::SaveHistory(SavedState initial) { states_.push_back({0, std::move(initial)}); }

// One bad line rejects the whole log, and that includes a blank line or a last line cut short. On
// success `error` is left as it was.
std::optional<SaveHistory> SaveHistory::Read(SavedState initial, std::istream& log, std::string& error) {
  SaveHistory history(std::move(initial));
  std::string line;
  for (int number = 1; std::getline(log, line); ++number) {
    const nlohmann::json entry = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    // The order matters: "frame" may be read only after contains() has found it, because the entry
    // is const and cannot gain a missing key.
    if (entry.is_discarded() || !entry.contains("frame") || !entry["frame"].is_number_integer() ||
        !entry.contains("saves")) {
      error = "save log line " + std::to_string(number) + " is not {\"frame\": N, \"saves\": {...}}";
      return std::nullopt;
    }
    history.Add(entry["frame"].get<long>(), Flatten(entry["saves"]));
  }
  return history;
}

void SaveHistory::Add(long frame, SavedState state) { states_.push_back({frame, std::move(state)}); }

// Null means the moment lacks the record. The index is not checked, and the pointer refers into
// the history's own storage.
const nlohmann::json* SaveHistory::ValueAt(size_t moment, const std::string& record) const {
  const SavedState& state = states_[moment].state;
  const auto it = state.find(record);
  return it == state.end() ? nullptr : &it->second;
}

// Each record may hold its value from this moment or from the one before, which allows for a save
// only partly on the disk. If A and B go from 1 to 2 at moment 4, then A = 2 with B = 1 fits
// moment 4, but A = 0 does not. Being absent counts as a value too.
std::vector<std::string> SaveHistory::Misfits(size_t moment, const SavedState& state) const {
  auto holds = [&](size_t m, const std::string& record, const nlohmann::json* value) {
    const nlohmann::json* had = ValueAt(m, record);
    return had == nullptr ? value == nullptr : value != nullptr && *had == *value;
  };
  // Names come from the data and both moments, so a vanished record is judged as well as an extra
  // one.
  std::set<std::string> records;
  for (const auto& [record, value] : state) records.insert(record);
  for (const auto& [record, value] : states_[moment].state) records.insert(record);
  if (moment > 0) {
    for (const auto& [record, value] : states_[moment - 1].state) records.insert(record);
  }
  std::vector<std::string> misfits;
  for (const std::string& record : records) {
    const auto it = state.find(record);
    const nlohmann::json* value = it == state.end() ? nullptr : &it->second;
    // The test for moment > 0 keeps the unsigned index from wrapping around.
    if (!holds(moment, record, value) && !(moment > 0 && holds(moment - 1, record, value))) {
      misfits.push_back(value == nullptr ? record + " (missing)" : record);
    }
  }
  return misfits;
}

bool SaveHistory::Matches(size_t moment, const SavedState& state) const {
  return Misfits(moment, state).empty();
}

size_t SaveHistory::BestMoment(const SavedState& state) const {
  size_t best = 0;
  size_t fewest = Misfits(0, state).size();
  for (size_t m = 1; m < states_.size(); ++m) {
    // Later moments win ties: the newest explanation of the data is the one a player would expect.
    if (const size_t misfits = Misfits(m, state).size(); misfits <= fewest) {
      best = m;
      fewest = misfits;
    }
  }
  return best;
}

// The result is in ascending order; CheckAfterKill relies on this to take front() as the earliest
// moment and back() as the latest.
std::vector<size_t> SaveHistory::MomentsOf(const SavedState& state) const {
  std::vector<size_t> moments;
  for (size_t m = 0; m < states_.size(); ++m) {
    if (Matches(m, state)) moments.push_back(m);
  }
  return moments;
}

// Judges each record alone against the whole history. A missing record is unknown only if every
// moment had it.
std::vector<std::string> SaveHistory::UnknownRecords(const SavedState& state) const {
  std::set<std::string> records;
  for (const Moment& moment : states_) {
    for (const auto& [record, value] : moment.state) records.insert(record);
  }
  for (const auto& [record, value] : state) records.insert(record);
  std::vector<std::string> unknown;
  for (const std::string& record : records) {
    const auto it = state.find(record);
    const nlohmann::json* value = it == state.end() ? nullptr : &it->second;
    bool seen = false;
    for (size_t m = 0; m < states_.size() && !seen; ++m) {
      const nlohmann::json* had = ValueAt(m, record);
      seen = had == nullptr ? value == nullptr : value != nullptr && *had == *value;
    }
    if (!seen)
      unknown.push_back(value == nullptr ? record + " (missing)" : record + " = " + Shortened(*value));
  }
  return unknown;
}

std::string SaveHistory::Describe(size_t moment) const {
  return moment == 0 ? "the data before the run" : "frame " + std::to_string(states_[moment].frame);
}

// An empty result means the data is explained and not older than `floor`, the state read before
// the kill.
std::vector<std::string> SaveHistory::CheckAfterKill(const SavedState& floor, const SavedState& after) const {
  const std::vector<size_t> moments = MomentsOf(after);
  if (moments.empty()) {
    const std::vector<std::string> unknown = UnknownRecords(after);
    // If nothing is unknown, the records come from moments too far apart, such as A from moment 1
    // and B from moment 5.
    if (!unknown.empty()) {
      return {"records the run never wrote (torn, or reset to values of their own): " + Listed(unknown)};
    }
    const size_t best = BestMoment(after);
    return {"every record holds a value of the run, but never all together: beside " + Describe(best) +
            " these do not fit: " + Listed(Misfits(best, after))};
  }
  const std::vector<size_t> floorMoments = MomentsOf(floor);
  if (floorMoments.empty()) {
    // What was read from the disk while the game ran is itself no state of the run: a file caught half
    // written.
    return {"the data on the disk before the kill was no state of the run: " + Listed(UnknownRecords(floor))};
  }
  // A state can match several moments, so only a clear step back counts. With `floor` at 4 and 5,
  // data matching 3 and 4 passes, while data matching 2 and 3 is reported.
  if (moments.back() < floorMoments.front()) {
    std::vector<std::string> lost;
    for (const auto& [record, value] : floor) {
      const auto it = after.find(record);
      if (it == after.end()) {
        lost.push_back(record + " (missing)");
      } else if (it->second != value) {
        lost.push_back(record);
      }
    }
    // The loop above sees only records that `floor` has; this one adds those found only after the
    // kill.
    for (const auto& [record, value] : after) {
      if (!floor.count(record)) lost.push_back(record + " (new)");
    }
    return {"silent reset: the disk held " + Describe(floorMoments.front()) +
            " before the kill, the relaunch "
            "shows " +
            Describe(moments.back()) + " at the latest; changed records: " + Listed(lost)};
  }
  return {};
}

}  // namespace chalkbloom::soak
