/*
 * Drives the students' inspector cards. Awake gathers each card's widgets into inspectorItems,
 * which the other methods write through. The Appear methods set up the value lines and then open
 * the cards; the Fill methods add each try's gains to running sums and redraw sums, arrows, totals
 * and gauges. Those sums carry over from call to call until ResetValue clears them, so it belongs
 * before the first fill of a new period.
 */
#include "game/classhours/screens/InspectorCotroller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/core/ParaItems.h"

namespace game {
namespace {

using engine::Color;

// A share of the gauge below this is low, above kHighShare high.
constexpr float kLowShare = 0.3f;
// Both comparisons with these limits are strict, so a share of exactly 0.3 or 0.7 gets the middle
// colour.
constexpr float kHighShare = 0.7f;

// The arrows are drawn white so the line can tint them; the value line's arrow is grey until the
// running sum moves, then green or red by its sign. The stress arrow takes the pure blue or red of its
// sum's sign.
constexpr Color kFlatArrow{150, 150, 150};
constexpr Color kStressFalling{0, 0, 255, 255};
constexpr Color kStressRising{255, 0, 0, 255};

float Share(int value, int reference) {
  // Guards the division: without a positive reference, a positive value shows a full gauge and
  // others an empty one. Otherwise the share is clamped, so 300 of 250 gives 1 and a negative
  // value gives 0.
  if (reference <= 0) return value > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(reference), 0.0f, 1.0f);
}

void SetArrow(engine::Image* arrow, int sum, Color tint) {
  arrow->sprite = InspectorCotroller::StatusType[static_cast<size_t>(ReturnArrowShapeIndex(sum))];
  arrow->color = tint;
}

void SetText(engine::Text* text, const std::string& value) { text->SetText(value); }

void ShowLine(const InspectorItem& item, bool shown) { item.FirstInspectLine->SetActive(shown); }

}  // namespace

// The order must match the numbers ReturnArrowShapeIndex returns; moving a picture here without
// changing that function shows the wrong arrow.
const std::array<const char*, 5> InspectorCotroller::StatusType{
    "classroom/inspector/arrow_flat.svg", "classroom/inspector/arrow_up.svg",
    "classroom/inspector/arrow_up_big.svg", "classroom/inspector/arrow_down.svg",
    "classroom/inspector/arrow_down_big.svg"};

// Each test relies on the ones above having failed, so their order matters. The steps are uneven:
// a sum of 4 already gives the big up arrow, while -4 still gives the small down arrow.
int ReturnArrowShapeIndex(int d) {
  if (d < -10) return 4;
  if (d < 0) return 3;
  if (d == 0) return 0;
  return d <= 3 ? 1 : 2;
}

Color InspectorCotroller::ParaColor(int i) const {
  // Only the list lookup is checked against a size. The fallback holds four colours, so i must
  // stay within 0 to 3, as the constants passed in this file do.
  if (static_cast<size_t>(i) < paracolor.size()) return paracolor[static_cast<size_t>(i)];
  const ParaColorList house;
  const std::array<Color, 4> fallback{house.red, house.green, house.yellow, house.blue};
  return fallback[static_cast<size_t>(i)];
}

void InspectorCotroller::ShowSubjectGauge(int s, int value) {
  engine::Image* gauge = inspectorItems[static_cast<size_t>(s)].SubjectFillImages;
  // With the reference at 250, a value of 74 gives 0.296 and red, 75 to 175 give yellow, and 176
  // gives 0.704 and green.
  const float share = Share(value, RefRegValue);
  gauge->SetFillAmount(share);
  // A value past the reference fills the gauge and counts as high.
  if (share > kHighShare) {
    gauge->color = ParaColor(1);
  } else {
    gauge->color = share < kLowShare ? ParaColor(0) : ParaColor(2);
  }
}

void InspectorCotroller::ShowActivityGauge(int s, int value, int reference) {
  engine::Image* gauge = inspectorItems[static_cast<size_t>(s)].SubjectFillImages;
  gauge->SetFillAmount(Share(value, reference));
  gauge->color = ParaColor(3);
}

void InspectorCotroller::ShowStressGauge(int s, int stress) {
  const InspectorItem& item = inspectorItems[static_cast<size_t>(s)];
  SetText(item.TotalStressText, std::to_string(stress));
  const float share = Share(stress, RefStress);
  item.StressFillImages->SetFillAmount(share);
  // The colours run opposite to the subject gauge, as high stress is bad: with RefStress at 100,
  // up to 29 is green, 30 to 70 yellow and 71 or more red.
  if (share > kHighShare) {
    item.StressFillImages->color = ParaColor(0);
  } else {
    item.StressFillImages->color = share < kLowShare ? ParaColor(1) : ParaColor(2);
  }
}

void InspectorCotroller::AddSubjectGain(int s, int gain, int value) {
  const InspectorItem& item = inspectorItems[static_cast<size_t>(s)];
  // A reference, so the addition below lands in the stored sum. Gains of 3 and then -5 show 3 with
  // a green small up arrow, then -2 with a red small down arrow.
  int& sum = SumSubjectGetPoints[static_cast<size_t>(s)];
  sum += gain;
  SetText(item.SubjectSumValueText, std::to_string(sum));
  const Color tint = sum == 0 ? kFlatArrow : (sum > 0 ? ParaColor(1) : ParaColor(0));
  SetArrow(item.SubjectStatusImage, sum, tint);
  // The total is shown as passed in and not worked out from the sum, so the caller supplies the
  // value it wants displayed.
  SetText(item.TotalValueText, std::to_string(value));
}

void InspectorCotroller::OpenInspectors() {
  // The sound plays once per call, even when every card is already open.
  tripsound_->PlayOneShot(kTripClip);
  for (const InspectorItem& item : inspectorItems) {
    if (!item.tween->IsOpen()) item.tween->Open();
  }
}

void InspectorCotroller::DisappearInspectors() {
  tripsound_->PlayOneShot(kTripClip);
  for (const InspectorItem& item : inspectorItems) {
    if (item.tween->IsOpen()) item.tween->Close();
  }
}

void InspectorCotroller::ResetValue() {
  SumSubjectGetPoints = {};
  SumStressGetValues = {};
  for (const InspectorItem& item : inspectorItems) {
    SetText(item.SubjectSumValueText, "");
    SetText(item.StressValues, "");
    SetText(item.TotalValueText, "");
    SetText(item.TotalStressText, "");
    SetArrow(item.SubjectStatusImage, 0, kFlatArrow);
    SetArrow(item.StressStatusImage, 0, kFlatArrow);
    // Brings back value lines that an activity, rest or extra period may have hidden.
    ShowLine(item, true);
  }
}

void InspectorCotroller::AppearRegularInspectorLine(std::string_view paraName,
                                                    const StudentInts& paraValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const InspectorItem& item = inspectorItems[static_cast<size_t>(s)];
    ShowLine(item, true);
    SetText(item.SubjectText, std::string(paraName));
    SetText(item.TotalValueText, std::to_string(paraValues[static_cast<size_t>(s)]));
    ShowSubjectGauge(s, paraValues[static_cast<size_t>(s)]);
  }
  // Opening comes last, so the cards already hold the new name, value and gauge when they start to
  // move.
  OpenInspectors();
}

void InspectorCotroller::AppearActivityInspectorLine(const std::vector<std::string>& paraName,
                                                     const StudentInts& paraValues,
                                                     const StudentInts& RefValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    const InspectorItem& item = inspectorItems[i];
    // Zero counts as a value and keeps the line visible; only a negative number hides it.
    const bool hasValue = paraValues[i] >= 0;
    ShowLine(item, hasValue);
    if (!hasValue) continue;
    // A name list shorter than the student count leaves the name blank instead of reading past its
    // end.
    SetText(item.SubjectText, i < paraName.size() ? paraName[i] : std::string());
    SetText(item.TotalValueText, std::to_string(paraValues[i]));
    ShowActivityGauge(s, paraValues[i], RefValues[i]);
  }
  OpenInspectors();
}

void InspectorCotroller::AppearRestInspectorLine() {
  // The stress widgets sit beside FirstInspectLine in the node tree, not below it, so hiding that
  // line leaves them visible.
  for (const InspectorItem& item : inspectorItems) ShowLine(item, false);
  OpenInspectors();
}

void InspectorCotroller::AppearExtraInspectorLine(const std::vector<std::string>& paraName,
                                                  const StudentInts& paraValues,
                                                  const std::array<bool, kStudentCount>& BoolActive) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    const InspectorItem& item = inspectorItems[i];
    // Presence is decided by the flag alone here; unlike in the activity line, a negative value
    // does not hide anything.
    ShowLine(item, BoolActive[i]);
    if (!BoolActive[i]) continue;
    SetText(item.SubjectText, i < paraName.size() ? paraName[i] : std::string());
    SetText(item.TotalValueText, std::to_string(paraValues[i]));
    ShowSubjectGauge(s, paraValues[i]);
  }
  OpenInspectors();
}

void InspectorCotroller::FillSubjectValueLine(const StudentInts& subjectGetValue,
                                              const StudentInts& subjectValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    // Sum and arrow follow the gain, while total and gauge follow the value; both arrays are
    // indexed by student.
    AddSubjectGain(s, subjectGetValue[i], subjectValues[i]);
    ShowSubjectGauge(s, subjectValues[i]);
  }
}

void InspectorCotroller::FillActivityValueLine(const StudentInts& ActGetValue,
                                               const StudentInts& ActivityValue,
                                               const StudentInts& RefValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    // The same test that hides the line in AppearActivityInspectorLine, so a student without a
    // value keeps her sum unchanged.
    if (ActivityValue[i] < 0) continue;
    AddSubjectGain(s, ActGetValue[i], ActivityValue[i]);
    ShowActivityGauge(s, ActivityValue[i], RefValues[i]);
  }
}

void InspectorCotroller::FillExtraValueLine(const StudentInts& subGetValue, const StudentInts& subjectValue,
                                            const std::array<bool, kStudentCount>& BoolActive) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    // Pass the same flags as to AppearExtraInspectorLine; otherwise a hidden line collects gains
    // or a visible one stays still.
    if (!BoolActive[i]) continue;
    AddSubjectGain(s, subGetValue[i], subjectValue[i]);
    ShowSubjectGauge(s, subjectValue[i]);
  }
}

void InspectorCotroller::SettingStressValues(const StudentInts& stressvalue) {
  // Sets gauge and total only; the running stress sums and their arrows are untouched.
  for (int s = 0; s < kStudentCount; ++s) ShowStressGauge(s, stressvalue[static_cast<size_t>(s)]);
}

void InspectorCotroller::FillStresstValueLine(const StudentInts& subStressValue,
                                              const StudentInts& stressvalue) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    const InspectorItem& item = inspectorItems[i];
    int& sum = SumStressGetValues[i];
    sum += subStressValue[i];
    // The text drops the sign, so the arrow alone tells the direction. Changes of -4 and then +6
    // show 4 with a blue down arrow, then 2 with a red up arrow.
    SetText(item.StressValues, std::to_string(std::abs(sum)));
    SetArrow(item.StressStatusImage, sum, sum < 0 ? kStressFalling : kStressRising);
    ShowStressGauge(s, stressvalue[i]);
  }
}

// Until this has run, the pointers in inspectorItems are null, so it must come before any method
// that shows or fills a line.
void InspectorCotroller::Awake() {
  for (size_t s = 0; s < inspectorItems.size(); ++s) {
    // The values are matched to InspectorItem's fields by position. Keep both orders the same: two
    // swapped entries of one type, such as two texts, would still compile and write to the wrong
    // widget.
    inspectorItems[s] =
        InspectorItem{&subjectTexts_[s], &subjectSums_[s],   &stressSums_[s],   &subjectGauges_[s],
                      &stressGauges_[s], &subjectArrows_[s], &stressArrows_[s], &valueLines_[s],
                      &totalValues_[s],  &totalStresses_[s], &tweens_[s]};
  }
}

}  // namespace game
