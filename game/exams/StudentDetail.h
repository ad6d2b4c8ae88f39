// The values of the student detail panel in the teacher room's student list: each subject's line (value
// against the quarter's reference, acquisition, interest, the change since the week began, its arrow and
// bar colour), the two potentials, trust and stress, the grade record for the graph and the four status
// messages. Thresholds that are fractions of the reference are compared in integers (value × 10 <
// 3 × reference), never through a float product that may round across the boundary. Pure rules over
// values handed in; the panel (screens/SubpanelManager.h) shows what they return.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataManager.h"
#include "game/core/GameData.h"

namespace game::detail {

enum class BarColor { Red, Yellow, Green, Blue };

// The arrow pictures of a subject line.
inline constexpr int kArrowNoChange = 0;
inline constexpr int kArrowSomeChange = 1;
inline constexpr int kArrowLargeRise = 2;
// A change of this or more earns the large arrow.
inline constexpr int kLargeRise = 20;

// Weekly interest changes: one of these below kInterestFallBelow names the subject as falling, above
// kInterestRiseAbove as rising; exactly 10 or 20 names nothing.
inline constexpr int kInterestFallBelow = 10;
inline constexpr int kInterestRiseAbove = 20;
// A potential is discovered at 100; 101–119 is "just discovered".
inline constexpr int kPotentialDiscovered = 100;
inline constexpr int kJustDiscoveredLast = 119;

inline constexpr std::array<std::string_view, kSubjectCount> kSubjectNames{"국어", "수학", "영어", "탐구"};
inline constexpr std::string_view kFallPrefix = "흥미도 하락과목 : ";
inline constexpr std::string_view kRisePrefix = "흥미도 상승과목 : ";
inline constexpr std::string_view kDiscoveryPrefix = "잠재력 발견 : ";

struct SubjectLine {
  int value = 0;
  int reference = 0;
  int acquisition = 0;
  int interest = 0;
  int change = 0;
  int arrow = kArrowNoChange;
  BarColor color = BarColor::Green;
};

// A gauge line: its label, value, the gauge's maximum and colour.
struct GaugeLine {
  std::string label;
  int value = 0;
  int maximum = 100;
  BarColor color = BarColor::Green;
};

// One status message line: whether it shows and its text. An empty text on a shown line means the
// line keeps its authored text (the chronic-stress line).
struct StatusLine {
  bool shown = false;
  std::string text;
};

struct StudentDetail {
  int student = 0;
  std::array<SubjectLine, kSubjectCount> subjects{};
  std::array<GaugeLine, 2> potentials;
  GaugeLine trust;
  GaugeLine stress;
  std::vector<int> gradeRecord;
  // The graph is drawn only when the first exam's first grade is written.
  bool drawGraph = false;
  std::array<StatusLine, 4> messages;
};

// 0 when the change is 0, 1 when it is below 20 (a fall included), 2 otherwise.
int ArrowIndex(int change);
// Red below 3/10 of the reference, yellow below 7/10, green otherwise.
BarColor SubjectBarColor(int value, int reference);
BarColor TrustColor(int trust);
BarColor StressColor(int stress);
// Potential `which` (0 or 1): below 100 "잠재력1"/"잠재력2" on a gauge of 100; from 100 its parameter
// name `name` on a gauge of 500, or of 1000 from 500.
GaugeLine PotentialLine(int which, int value, std::string_view name);

// The four status lines. `weeklyDelta` holds 16 changes (slot 4s + j) or a single −1 when there are
// none yet; anything but 16 counts as none. `stressStatus` is the student's "Stress{0}" (0 = chronic).
std::array<StatusLine, 4> StatusMessages(int student, std::span<const int> weeklyDelta, int stressStatus,
                                         const std::array<GaugeLine, 2>& potentials,
                                         const std::array<std::string, 2>& potentialNames);

// Everything the panel shows for student `student` of `data` (reference Dayinfo[5]; names from the
// data's parameter definitions, empty without them).
StudentDetail ReadStudentDetail(const GameData& data, int student, std::span<const int> gradeRecord,
                                std::span<const int> weeklyDelta, int stressStatus);

// What the owning list panel hands the detail panel: "WeeklyDelta" from the plain save settings, or
// {−1} when it is missing or damaged.
std::vector<int> LoadWeeklyDelta(DataManager& store);
// "GradeReport{s}", or 44 zeros when it is missing.
std::vector<int> LoadGradeRecord(DataManager& store, int student);
// "Stress{s}" from the preferences; a missing key reads as chronic (0), as in the class room.
int LoadStressStatus(DataManager& store, int student);

}  // namespace game::detail
