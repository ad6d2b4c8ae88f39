// The states the saved data of one scripted run went through, from the run's save log
// (`chalkbloom --headless --save-log FILE`), and the crash soak's judgement of a data folder left by a run
// of the same script that was killed: every record must hold a value it held in the run, the records
// together must match one moment of the run (a kill in the middle of a frame may leave some records of
// that frame written and the others not yet), and that moment must not lie before what was already on
// the disk shortly before the kill (a relaunch that loses saved progress, or starts a new game over it,
// is a silent reset).
#pragma once

#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace chalkbloom::soak {

// Saved data by record: "prefs/Player", "secure/random", "<file>/<tag>" for a save file's record. A
// record that is not there is not in the map.
using SavedState = std::map<std::string, nlohmann::json>;

// The save part of a dump or a save-log line, {"prefs": ..., "secure": ..., "records": ...}, by record.
SavedState Flatten(const nlohmann::json& saves);

class SaveHistory {
 public:
  // `initial` is what the data folder held before the run (empty for a fresh folder).
  explicit SaveHistory(SavedState initial);

  // Reads a save log after `initial`; nothing, with the line's number in `error`, for a malformed line.
  static std::optional<SaveHistory> Read(SavedState initial, std::istream& log, std::string& error);

  void Add(long frame, SavedState state);
  size_t Size() const { return states_.size(); }
  const SavedState& Last() const { return states_.back().state; }

  // The moments `state` matches, as indexes of the run's states: at moment m every record holds its value
  // of state m or, for a kill during the frame that made state m, of state m - 1.
  std::vector<size_t> MomentsOf(const SavedState& state) const;

  // What is wrong with `after`, the saved data a relaunch shows, when `floor` was on the disk before the
  // kill; empty when nothing is.
  std::vector<std::string> CheckAfterKill(const SavedState& floor, const SavedState& after) const;

  // "frame N" for a moment, as reports name it.
  std::string Describe(size_t moment) const;

 private:
  struct Moment {
    long frame;
    SavedState state;
  };
  // The record's value at a moment; null when the record is not there.
  const nlohmann::json* ValueAt(size_t moment, const std::string& record) const;
  bool Matches(size_t moment, const SavedState& state) const;
  // The records of `state` that do not fit the moment (a missing one marked so).
  std::vector<std::string> Misfits(size_t moment, const SavedState& state) const;
  // The moment `state` fits best, for a report.
  size_t BestMoment(const SavedState& state) const;
  // Records of `state` whose value the run never gave them (absence included).
  std::vector<std::string> UnknownRecords(const SavedState& state) const;

  std::vector<Moment> states_;
};

}  // namespace chalkbloom::soak
