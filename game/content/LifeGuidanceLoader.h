// Reads the head of student affairs' life guidance (data/events/life_guidance.json, described in
// docs/data-format.md) into a game::LifeGuidanceList, strictly: the eight guidance talks at positions 0-7,
// one trust talk and one interest talk for each student, each with the situation and three answers whose
// effect the panel's result line announces truthfully, and the praise at position 8. Nothing here throws;
// the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/events/MiniEvents.h"

namespace game {

// Where the life guidance is kept, below the installation's root.
inline constexpr std::string_view kLifeGuidanceFile = "data/events/life_guidance.json";

namespace guidance {
// How far one answer may move a value: a gain of at most kMaxGain on each interest or on trust, a change of
// stress within ±kMaxStressChange.
inline constexpr int kMaxGain = 20;
inline constexpr int kMaxStressChange = 30;
}  // namespace guidance

// The list, or every problem found ("file: teacherminiasset[3].teacherReactions[2]: StressReduceValue: …").
// When there is any problem the list is left empty.
struct LifeGuidanceLoadResult {
  LifeGuidanceList list;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

LifeGuidanceLoadResult ParseLifeGuidance(std::string_view jsonText, std::string_view fileName);
LifeGuidanceLoadResult LoadLifeGuidance(const std::filesystem::path& file);

}  // namespace game
