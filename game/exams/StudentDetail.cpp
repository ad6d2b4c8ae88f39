/*
 * Turns one student's parameters into the lines, gauges, colours and messages of the detail panel.
 * ReadStudentDetail does the assembling: it reads the values from the game data, passes them
 * through the small threshold functions and finally builds the status messages from the finished
 * potential gauges. The Load functions fetch the stored inputs it takes as arguments, and replace
 * a missing record with a value that the reading code treats as nothing to show.
 */
#include "game/exams/StudentDetail.h"

#include <optional>

#include "engine/core/Format.h"
#include "game/core/StoredKeys.h"
#include "game/exams/GradeGraph.h"

namespace game::detail {

int ArrowIndex(int change) {
  if (change == 0) return kArrowNoChange;
  // The test is signed, so a fall of 30 gets the same arrow as a rise of 19; a rise of 20 is the
  // first to get the large one.
  return change < kLargeRise ? kArrowSomeChange : kArrowLargeRise;
}

BarColor SubjectBarColor(int value, int reference) {
  // Integer products: value < 0.3 × reference exactly, with no float rounding at the boundary.
  if (value * 10 < 3 * reference) return BarColor::Red;
  // With a reference of 50, a value of 14 is red (140 < 150), 15 to 34 are yellow, and 35 is green
  // because 350 is not below 350.
  if (value * 10 < 7 * reference) return BarColor::Yellow;
  return BarColor::Green;
}

BarColor TrustColor(int trust) {
  if (trust < 30) return BarColor::Red;
  return trust < 70 ? BarColor::Yellow : BarColor::Green;
}

// The scale runs opposite to trust, since low stress is good: 29 is green, 30 yellow and 70 red.
BarColor StressColor(int stress) {
  if (stress < 30) return BarColor::Green;
  return stress < 70 ? BarColor::Yellow : BarColor::Red;
}

GaugeLine PotentialLine(int which, int value, std::string_view name) {
  GaugeLine line;
  line.value = value;
  line.color = BarColor::Blue;
  // The real name stays hidden until discovery. A value of 99 shows the numbered label on a gauge
  // of 100, 100 to 499 the name on a gauge of 500, and 500 the name on a gauge of 1000.
  if (value < kPotentialDiscovered) {
    line.label = engine::Format("잠재력{0}", which + 1);
    line.maximum = 100;
  } else {
    line.label = std::string(name);
    line.maximum = value < 500 ? 500 : 1000;
  }
  return line;
}

namespace {

// The subjects whose weekly change passes `test`, each name followed by a space, after `prefix`; a
// hidden line when none does.
template <class Test>
StatusLine SubjectList(int student, std::span<const int> weeklyDelta, std::string_view prefix, Test test) {
  std::string names;
  for (int j = 0; j < kSubjectCount; ++j) {
    // The slot is read without a bounds check, so callers must first make sure that the span holds
    // all sixteen changes.
    if (test(weeklyDelta[static_cast<size_t>(4 * student + j)])) {
      names += kSubjectNames[static_cast<size_t>(j)];
      names += ' ';
    }
  }
  if (names.empty()) return {};
  return {true, std::string(prefix) + names};
}

std::string ParameterName(const GameData& data, int index) {
  if (data.StudentsParaAsset == nullptr) return {};
  const auto& list = data.StudentsParaAsset->Parameterlist;
  // The cast turns a negative index into a huge one, so this single comparison rejects both ends
  // of the range.
  return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].paraname : std::string{};
}

}  // namespace

std::array<StatusLine, 4> StatusMessages(int student, std::span<const int> weeklyDelta, int stressStatus,
                                         const std::array<GaugeLine, 2>& potentials,
                                         const std::array<std::string, 2>& potentialNames) {
  std::array<StatusLine, 4> lines;
  // This check makes the indexing in SubjectList valid. The single −1 from LoadWeeklyDelta fails
  // it, which leaves both interest lines hidden.
  if (weeklyDelta.size() == static_cast<size_t>(kStudentCount * kSubjectCount)) {
    lines[0] = SubjectList(student, weeklyDelta, kFallPrefix, [](int d) { return d < kInterestFallBelow; });
    lines[1] = SubjectList(student, weeklyDelta, kRisePrefix, [](int d) { return d > kInterestRiseAbove; });
  }
  lines[2].shown = stressStatus == 0;
  std::string discovered;
  for (size_t p = 0; p < potentials.size(); ++p) {
    const int value = potentials[p].value;
    if (value > kPotentialDiscovered && value <= kJustDiscoveredLast) discovered += potentialNames[p];
  }
  if (!discovered.empty()) lines[3] = {true, std::string(kDiscoveryPrefix) + discovered};
  return lines;
}

StudentDetail ReadStudentDetail(const GameData& data, int student, std::span<const int> gradeRecord,
                                std::span<const int> weeklyDelta, int stressStatus) {
  StudentDetail detail;
  detail.student = student;
  const int reference = data.Dayinfo[day::kReference];
  for (int j = 0; j < kSubjectCount; ++j) {
    SubjectLine& line = detail.subjects[static_cast<size_t>(j)];
    line.value = data.Para(para::SubjectValue(student, j));
    line.reference = reference;
    line.acquisition = data.Para(para::Acquisition(student, j));
    line.interest = data.Para(para::Interest(student, j));
    line.change = line.value - data.Para(para::LastWeekValue(student, j));
    line.arrow = ArrowIndex(line.change);
    line.color = SubjectBarColor(line.value, reference);
  }
  // The names are looked up apart from the gauge lines because PotentialLine drops the name below
  // the discovery value, while the discovery message needs the name itself.
  const std::array<std::string, 2> potentialNames{ParameterName(data, para::Potential1(student)),
                                                  ParameterName(data, para::Potential2(student))};
  detail.potentials = {PotentialLine(0, data.Para(para::Potential1(student)), potentialNames[0]),
                       PotentialLine(1, data.Para(para::Potential2(student)), potentialNames[1])};
  const int trust = data.Para(para::Trust(student));
  const int stress = data.Para(para::Stress(student));
  detail.trust = {ParameterName(data, para::Trust(student)), trust, 100, TrustColor(trust)};
  detail.stress = {ParameterName(data, para::Stress(student)), stress, 100, StressColor(stress)};
  detail.gradeRecord.assign(gradeRecord.begin(), gradeRecord.end());
  // The emptiness test must come first, as it guards the read of slot 0. The zeros that
  // LoadGradeRecord returns for a missing record therefore give no graph.
  detail.drawGraph = !gradeRecord.empty() && gradeRecord[0] != 0;
  // Must follow the filling of detail.potentials, whose values decide the discovery line.
  detail.messages = StatusMessages(student, weeklyDelta, stressStatus, detail.potentials, potentialNames);
  return detail;
}

std::vector<int> LoadWeeklyDelta(DataManager& store) {
  if (keys::WeeklyDelta.Exists(store)) {
    std::optional<std::vector<int>> delta = keys::WeeklyDelta.Load(store);
    if (delta.has_value() && delta->size() == static_cast<size_t>(kStudentCount * kSubjectCount))
      return *delta;
  }
  // One element can never pass for a full set of changes, so the length alone tells StatusMessages
  // that there are none.
  return {-1};
}

std::vector<int> LoadGradeRecord(DataManager& store, int student) {
  std::optional<std::vector<int>> record = keys::GradeReport.At(student).Load(store);
  if (record.has_value()) return *record;
  return std::vector<int>(static_cast<size_t>(kGradeReportLength), 0);
}

int LoadStressStatus(DataManager& store, int student) { return keys::Stress.At(student).Get(store.Prefs()); }

}  // namespace game::detail
