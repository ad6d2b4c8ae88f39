/*
 * Carries an exam from stored parameters to saved grades and quest verdicts. LoadGradeReports
 * fills five report rows, SubjectValueCalculate puts scores into them, and GradeSubject turns one
 * subject's scores into grades using boundaries from DetermineExamLevelOfDifficulty. These steps
 * share the rows the caller holds, so scores must exist before grading, and new grades reach the
 * store only through SaveGradeValues. QuestValueUpdate then judges the finished grades, and
 * LeaveExamDay moves the stored progress on.
 */
#include "game/exams/ExamRules.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/StoredKeys.h"
#include "game/core/StoredRanges.h"
#include "game/core/TeacherNameText.h"
#include "game/exams/ExamForecast.h"

namespace game::exam {
namespace {

constexpr int kEasiest = 0;
constexpr int kHardest = kDifficultyCount - 1;
constexpr int kMiddleDifficulty = 1;
// Boundaries 0–3 lie above the mean, 4–7 below it.
constexpr int kFirstBelowMean = 4;
// Fractions of the reference that colour a farewell gauge, in tenths.
constexpr int kHighTenths = 7;
constexpr int kLowTenths = 3;

bool IsSubject(int subject) { return subject >= 0 && subject < kSubjectCount; }
// Guards the record index 4 * quarter + subject: quarter 10 with subject 3 is slot 43, the last of
// the 44.
bool IsQuarter(int quarter) { return quarter >= 0 && quarter < kQuarterCount; }

}  // namespace

GradeBoundaries DetermineExamLevelOfDifficulty(const ExamConstants& constants, int difficulty) {
  if (difficulty < kEasiest || difficulty > kHardest) {
    engine::LogWarning(
        engine::Format("exam: difficulty {0} is outside 0-2; the middle one is used", difficulty));
    difficulty = kMiddleDifficulty;
  }
  const auto d = static_cast<size_t>(difficulty);
  const float mean = static_cast<float>(constants.meanValueList[d]);
  const float sigma = static_cast<float>(constants.sigmalist[d]);
  GradeBoundaries boundaries{};
  // With the default constants and difficulty 0, boundary 0 is 71 + 1.75 * 15 + 0 = 97.25, cut to
  // 97, and boundary 7 is 71 - 26.25 - 15 = 29.75, cut to 29. The factor is added before the cut,
  // so changing the order can shift a boundary by one.
  for (size_t k = 0; k < boundaries.size(); ++k) {
    const float t = constants.ZRefValues[k] * sigma;
    const float side = k < kFirstBelowMean ? mean + t : mean - t;
    // The float-to-int conversion truncates towards zero, as the boundaries are defined.
    boundaries[k] = static_cast<int>(side + static_cast<float>(constants.ModifiyFactor[k]));
  }
  return boundaries;
}

int DrawDifficulty(engine::Random& random) { return random.Range("examDifficulty", kEasiest, kHardest); }

int DeterminStudentGrade(int score, const GradeBoundaries& boundaries) {
  // Needs boundaries that descend, because the first one reached decides. The defaults for
  // difficulty 0 begin 97, 92, 83, so a score of 85 stops at the third and gets grade 3.
  for (size_t k = 0; k < boundaries.size(); ++k) {
    if (score >= boundaries[k]) return static_cast<int>(k) + 1;
  }
  return kWorstGrade;
}

int ConvertedScore(int value, int reference) {
  if (reference <= 0) {
    engine::LogWarning(
        engine::Format("exam: reference value {0} cannot measure a score; 0 is used", reference));
    return 0;
  }
  // In 64 bits: a hundred times a large subject value does not fit an int. A score is a share of the
  // reference, 0-100; a value below zero scores 0, so the class row's sum of four stays in range.
  const long long score = static_cast<long long>(value) * kFullScore / reference;
  return static_cast<int>(std::clamp<long long>(score, 0, kFullScore));
}

std::string ExamMessage(std::string_view subjectName, std::string_view difficultyWord) {
  return engine::Format("{1} {0}", difficultyWord, subjectName);
}

std::string AverageText(int tenths) { return engine::Format("평균 {0}.{1}등급", tenths / 10, tenths % 10); }

std::string FinalExamQuestion(int playCount) {
  return engine::Format("제 {0} 회 수학능력시험을 시작하시겠습니까?", playCount);
}

std::string FarewellLine(const ExamContent& content, int student, std::string_view playerName) {
  // An index outside the student range yields an empty line instead of reading past the array.
  if (student < 0 || student >= kStudentCount) return {};
  return ReplaceTeacherName(content.FarewellLines[static_cast<size_t>(student)], playerName);
}

engine::Color FarewellGaugeColor(const ParaColorList& colors, int value, int reference) {
  // Both sides are scaled by ten so the comparison stays in integers. The limits themselves are
  // yellow: against a reference of 100, 71 is green, 70 and 30 are yellow, 29 is red.
  if (10 * value > kHighTenths * reference) return colors.green;
  if (10 * value < kLowTenths * reference) return colors.red;
  return colors.yellow;
}

GradeReportList LoadGradeReports(DataManager& store, int quarter) {
  GradeReportList reports;
  for (int n = 0; n < kGradeReportCount; ++n) {
    GradeReport& report = reports[static_cast<size_t>(n)];
    const keys::RecordKey<std::vector<int>> tag = keys::GradeReport.At(n);
    std::optional<std::vector<int>> record = tag.Load(store);
    // The exact length matters because later code indexes the record by quarter and subject
    // without checking again. A rejected record leaves the row's default of 44 zeros in place.
    if (record && record->size() == static_cast<size_t>(kGradeReportLength)) {
      // A grade is 1-9, or 0 where none was given yet; the averages add them up.
      ClampStoredList(*record, 0, kWorstGrade, tag.Tag());
      report.totalGrade = std::move(*record);
    } else {
      engine::LogWarning(
          engine::Format("exam: record {0} is missing or not 44 grades long; read as no grades", tag.Tag()));
    }
    // With an invalid quarter the whole record is still loaded, but NowGrade stays at zeros.
    if (!IsQuarter(quarter)) continue;
    for (int i = 0; i < kSubjectCount; ++i) {
      report.NowGrade[static_cast<size_t>(i)] = report.totalGrade[static_cast<size_t>(i + 4 * quarter)];
    }
  }
  return reports;
}

bool SaveGradeValues(DataManager& store, const GradeReportList& reports) {
  bool all = true;
  for (int n = 0; n < kGradeReportCount; ++n) {
    // Save stands left of && so that it runs for each record even after an earlier one failed;
    // swapped, the first failure would skip the remaining writes.
    all = keys::GradeReport.At(n).Save(store, reports[static_cast<size_t>(n)].totalGrade) && all;
  }
  return all;
}

void SubjectValueCalculate(GradeReportList& reports, const GameData& data, const RelatedParaIndexes& related,
                           int reference) {
  for (size_t i = 0; i < static_cast<size_t>(kSubjectCount); ++i) {
    int sum = 0;
    for (size_t s = 0; s < static_cast<size_t>(kStudentCount); ++s) {
      const int index = related[i][s];
      // A missing entry counts as 0 and still takes part in the class average, pulling it down.
      const int value = data.HasEntry(index, "SubjectValueCalculate") ? data.Para(index) : 0;
      const int score = ConvertedScore(value, reference);
      reports[s].ConvertedSubjectValue[i] = score;
      sum += score;
    }
    // The divisor is always the full student count, and the fraction is dropped: scores 70, 80, 65
    // and 90 sum to 305 and give the class 76.
    reports[kClassReport].ConvertedSubjectValue[i] = sum / kStudentCount;
  }
}

void GradeSubject(GradeReportList& reports, int subject, int quarter, const GradeBoundaries& boundaries) {
  if (!IsSubject(subject) || !IsQuarter(quarter)) {
    engine::LogWarning(engine::Format("exam: no subject {0} in quarter {1} to grade", subject, quarter));
    return;
  }
  const auto i = static_cast<size_t>(subject);
  for (GradeReport& report : reports) {
    // The grade goes to two places: NowGrade for the current exam's display and average,
    // totalGrade for the record that SaveGradeValues writes. They must stay equal for this
    // quarter, since LoadGradeReports rebuilds NowGrade from totalGrade.
    const int grade = DeterminStudentGrade(report.ConvertedSubjectValue[i], boundaries);
    report.NowGrade[i] = grade;
    report.totalGrade[i + 4 * static_cast<size_t>(quarter)] = grade;
  }
}

SubjectInts GradeShort(const GradeReportList& reports, int subject) {
  // An invalid subject returns these worst grades unchanged. The array type is sized by subject
  // but indexed by student here, which relies on there being four of each.
  SubjectInts grades{kWorstGrade, kWorstGrade, kWorstGrade, kWorstGrade};
  if (!IsSubject(subject)) return grades;
  for (size_t s = 0; s < static_cast<size_t>(kStudentCount); ++s)
    grades[s] = reports[s].NowGrade[static_cast<size_t>(subject)];
  return grades;
}

ExamStep MainExamStep(int classindex) {
  // Negative values also land here, so a caller that uses classindex as a subject must have it in
  // range; GradeSubject refuses one that is not.
  if (classindex < kResultsOrder) return ExamStep::subject;
  if (classindex == kResultsOrder) return ExamStep::results;
  return ExamStep::leave;
}

std::array<int, kGradeReportCount> QuestValueUpdate(GameData& data, const GradeReportList& reports,
                                                    int quarter) {
  std::array<int, kGradeReportCount> tenths{};
  // A subject not yet graded adds 0 to the sum and makes the average look better than it is, so
  // call this once all four subjects are graded.
  for (size_t n = 0; n < tenths.size(); ++n) tenths[n] = forecast::AverageGradeTenths(reports[n].NowGrade);
  // The final exam has no grade quest of its own: whatever the slots hold then belongs to another week.
  if (quarter == kFinalQuarter) return tenths;
  for (size_t n = 0; n < tenths.size(); ++n) {
    // Report n (a student) feeds slot n + 1; the class report feeds slot 0.
    const size_t slotIndex = n == kClassReport ? 0 : n + 1;
    // The quest list may hold fewer slots than there are reports; the surplus averages are still
    // returned.
    if (slotIndex >= data.CurrentQuestList.size()) continue;
    QuestSaveData& slot = data.CurrentQuestList[slotIndex];
    if (slot.Qtype != QuestType::ClassGrade) continue;
    // Resized only when empty, so further values already in the slot survive.
    if (slot.NowValues.empty()) slot.NowValues.resize(1);
    slot.NowValues[0] = tenths[n];
    const int target = slot.MainValues.empty() ? 0 : slot.MainValues[0];
    // A lower grade is better, so the target is an upper limit. Target 3 becomes 30: an average of
    // 30 completes the quest, 32 fails it. Without a target the limit is 0, and any positive
    // average fails.
    slot.Queststatus = target * 10 < tenths[n] ? QuestStatus::Fail : QuestStatus::Complete;
  }
  return tenths;
}

bool LeaveExamDay(DataManager& store, int quarter) {
  engine::Preferences& prefs = store.Prefs();
  keys::DDay.Set(prefs, -1);
  // The final exam returns before the calendar and ClassOrder are touched.
  if (quarter == kFinalQuarter) {
    keys::FinalExam.Set(prefs, 1);
    return true;
  }
  for (int d = 0; d < kDaysOfTheExamWeek; ++d) store.AddOneday();
  // Back at 0, MainExamStep begins the next exam with its first subject; a leftover 5 would make
  // it leave at once.
  keys::ClassOrder.Set(prefs, 0);
  return false;
}

}  // namespace game::exam
