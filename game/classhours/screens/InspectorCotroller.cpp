/*
 * Builds one inspector card per student and keeps its gauges, arrows and numbers in step with the
 * values it is handed. An Appear method writes names, totals and gauges for a period and opens the
 * cards; the Fill methods then add each try's change to the running sums and redraw. These sums
 * are the only values accumulated here, as totals come from the caller each time. They carry on
 * from one period to the next unless ResetValue clears them.
 */
#include "game/classhours/screens/InspectorCotroller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ui/Widgets.h"
#include "game/classhours/screens/ClassRoomLayout.h"
#include "game/core/ParaItems.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

// A share of the gauge below this is low, above kHighShare high.
constexpr float kLowShare = 0.3f;
// Both limits are compared strictly, so a share of exactly 0.3 or 0.7 belongs to the middle band.
constexpr float kHighShare = 0.7f;

// The arrows are drawn white so the line can tint them; the value line's arrow is grey until the
// running sum moves, then green or red by its sign. The stress arrow takes the pure blue or red of its
// sum's sign.
constexpr Color kFlatArrow{150, 150, 150};
constexpr Color kStressFalling{0, 0, 255, 255};
constexpr Color kStressRising{255, 0, 0, 255};

constexpr const char* kCard = "classroom/inspector/card.svg";
constexpr const char* kGaugeFrame = "classroom/inspector/gauge_frame.svg";
constexpr const char* kGaugeFill = "classroom/inspector/gauge_fill.svg";
constexpr const char* kStressIcon = "classroom/marker/chick.svg";

// The inspector's small type: names and sums at 18 px, the totals a little larger.
constexpr int kSmallText = 18;
constexpr int kTotalText = 21;

// The filled part of a gauge, held to 0–1: 100 of 250 gives 0.4, 300 of 250 gives 1, a negative
// value 0. A reference of 0 or less would make the division meaningless, so a positive value then
// counts as full and anything else as empty.
float Share(int value, int reference) {
  if (reference <= 0) return value > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(reference), 0.0f, 1.0f);
}

// Nothing of a card takes presses: the students' buttons around it stay reachable.
engine::Image& Picture(Node& parent, std::string name, const RectTransform& rect, std::string sprite,
                       Color tint = Color::kWhite) {
  engine::Image& image = *engine::MakeImage(parent, std::move(name), rect, std::move(sprite), tint)
                              .GetComponent<engine::Image>();
  image.raycastTarget = false;
  return image;
}

// A gauge: the frame picture with the fill picture inside it, filled from the left.
engine::Image& Gauge(Node& line, std::string frameName, std::string fillName, float y) {
  // The fill sits 2 px inside the frame on each side: 86 − 4 = 82 wide and 18 − 4 = 14 high.
  // Change both rectangles together or the border becomes uneven.
  engine::Image& frame = Picture(line, std::move(frameName), RectTransform::At(84, y, 86, 18), kGaugeFrame);
  engine::Image& fill =
      Picture(frame.GetNode(), std::move(fillName), RectTransform::At(2, 2, 82, 14), kGaugeFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  return fill;
}

engine::Text& SmallLabel(Node& parent, std::string name, const RectTransform& rect, int size, Color color,
                         engine::HorizontalAlignment align = engine::HorizontalAlignment::Center) {
  return house::Label(parent, std::move(name), rect, "", size, color, {.align = align, .lineSpacing = 1});
}

// Picture and tint are chosen separately: the picture follows from the sum, while the caller
// passes the tint, because a rise is good news for a value and bad news for stress.
void SetArrow(engine::Image* arrow, int sum, Color tint) {
  if (arrow == nullptr) return;
  arrow->sprite = InspectorCotroller::StatusType[static_cast<size_t>(ReturnArrowShapeIndex(sum))];
  arrow->color = tint;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void ShowLine(const InspectorItem& item, bool shown) {
  if (item.FirstInspectLine != nullptr) item.FirstInspectLine->SetActive(shown);
}

// Creates the widgets of student s and returns bare pointers to them. The nodes under parent own
// the widgets, so the item is usable only as long as those nodes live.
InspectorItem BuildItem(Node& parent, int s) {
  InspectorItem item;
  // The card grows out of the middle of the desk's front edge.
  const RectTransform place = classroom::InspectorRect(s);
  Node& card = parent.AddChild("inspectorItems:" + std::to_string(s));
  card.rect = place;
  card.rect.pivot = {0.5f, 1};
  // With the pivot at the middle of the bottom edge, the position has to name that point. Hence
  // half the width and the full height are added, which keeps the card on the rectangle
  // InspectorRect gave.
  card.rect.position = {place.position.x + place.size.x / 2, place.position.y + place.size.y};
  card.AddComponent<engine::Image>(kCard, Color::kWhite).raycastTarget = false;

  // Whatever belongs to the value is a child of this line, and the stress widgets are children of
  // the card itself. Switching the line off therefore leaves the stress row in view.
  Node& line = card.AddChild("FirstInspectLine");
  line.rect = RectTransform::At(0, 0, place.size.x, 58);
  item.FirstInspectLine = &line;
  item.SubjectText = &SmallLabel(line, "SubjectText", RectTransform::At(8, 10, 74, 38), kSmallText, house::kInk);
  item.SubjectFillImages = &Gauge(line, "SubjectGauge", "SubjectFillImages", 20);
  item.SubjectStatusImage = &Picture(line, "SubjectStatusImage", RectTransform::At(174, 18, 22, 22),
                                     InspectorCotroller::StatusType[0], kFlatArrow);
  item.SubjectSumValueText =
      &SmallLabel(line, "SubjectSumValueText", RectTransform::At(195, 10, 30, 38), kSmallText, house::kInk);
  item.TotalValueText = &SmallLabel(line, "TotalValueText", RectTransform::At(222, 10, 44, 38), kTotalText,
                                    house::kChalkGreen, engine::HorizontalAlignment::Right);
  // The rule under the value line goes with it, so a card without a value shows the stress line alone.
  Picture(line, "Divider", RectTransform::At(14, 55, 248, 2), "", house::kSand);

  Picture(card, "StressIcon", RectTransform::At(29, 61, 34, 34), kStressIcon);
  item.StressFillImages = &Gauge(card, "StressGauge", "StressFillImages", 70);
  item.StressStatusImage = &Picture(card, "StressStatusImage", RectTransform::At(174, 68, 22, 22),
                                    InspectorCotroller::StatusType[0], kFlatArrow);
  item.StressValues = &SmallLabel(card, "StressValues", RectTransform::At(195, 60, 30, 38), kSmallText, house::kInk);
  item.TotalStressText = &SmallLabel(card, "TotalStressText", RectTransform::At(222, 60, 44, 38), kTotalText,
                                     house::kInk, engine::HorizontalAlignment::Right);

  engine::Tween& tween = card.AddComponent<engine::Tween>();
  tween.duration = 0.25f;
  tween.animatePosition = true;
  tween.closedOffset = {0, 18};
  // The card starts hidden; from here on it is shown and hidden through its tween, by
  // OpenInspectors and DisappearInspectors.
  card.SetActive(false);
  item.tween = &tween;
  return item;
}

}  // namespace

// The order is tied to ReturnArrowShapeIndex: 0 flat, 1 and 2 up, 3 and 4 down. Reordering the
// pictures without changing that function would show wrong trends.
const std::array<const char*, 5> InspectorCotroller::StatusType{
    "classroom/inspector/arrow_flat.svg", "classroom/inspector/arrow_up.svg",
    "classroom/inspector/arrow_up_big.svg", "classroom/inspector/arrow_down.svg",
    "classroom/inspector/arrow_down_big.svg"};

// The tests run from the lowest sum upwards, and each relies on the ones before it. The steps are
// uneven: a gain gets the big arrow from 4 on, a loss only from −11, so −10 still gives 3.
int ReturnArrowShapeIndex(int d) {
  if (d < -10) return 4;
  if (d < 0) return 3;
  if (d == 0) return 0;
  return d <= 3 ? 1 : 2;
}

// The list is checked per index, so a list of two colours supplies red and green while yellow and
// blue come from the fallback. The fallback itself is not range checked: i must be 0 to 3.
Color InspectorCotroller::ParaColor(int i) const {
  if (static_cast<size_t>(i) < paracolor.size()) return paracolor[static_cast<size_t>(i)];
  const ParaColorList house;
  const std::array<Color, 4> fallback{house.red, house.green, house.yellow, house.blue};
  return fallback[static_cast<size_t>(i)];
}

// With the reference at 250, a value of 74 gives 0.296 and red, 75 to 175 give yellow, and 176
// gives 0.704 and green.
void InspectorCotroller::ShowSubjectGauge(int s, int value) {
  engine::Image* gauge = inspectorItems[static_cast<size_t>(s)].SubjectFillImages;
  if (gauge == nullptr) return;
  const float share = Share(value, RefRegValue);
  gauge->SetFillAmount(share);
  // A value past the reference fills the gauge and counts as high.
  if (share > kHighShare) {
    gauge->color = ParaColor(1);
  } else {
    gauge->color = share < kLowShare ? ParaColor(0) : ParaColor(2);
  }
}

// The reference comes from the caller for each student instead of RefRegValue, and the colour
// stays blue however full the gauge is.
void InspectorCotroller::ShowActivityGauge(int s, int value, int reference) {
  engine::Image* gauge = inspectorItems[static_cast<size_t>(s)].SubjectFillImages;
  if (gauge == nullptr) return;
  gauge->SetFillAmount(Share(value, reference));
  gauge->color = ParaColor(3);
}

// The colours run opposite to the subject gauge, since high stress is bad: with RefStress 100, a
// stress of 80 is red and 20 is green. The text shows the number unclamped, so 120 reads "120"
// beside a full gauge.
void InspectorCotroller::ShowStressGauge(int s, int stress) {
  const InspectorItem& item = inspectorItems[static_cast<size_t>(s)];
  SetText(item.TotalStressText, std::to_string(stress));
  if (item.StressFillImages == nullptr) return;
  const float share = Share(stress, RefStress);
  item.StressFillImages->SetFillAmount(share);
  if (share > kHighShare) {
    item.StressFillImages->color = ParaColor(0);
  } else {
    item.StressFillImages->color = share < kLowShare ? ParaColor(1) : ParaColor(2);
  }
}

// Gains of 3 and then 2 make the sum 5, which shows "5" with the big green up arrow. The total is
// the caller's finished value; gain is not added to it here.
void InspectorCotroller::AddSubjectGain(int s, int gain, int value) {
  const InspectorItem& item = inspectorItems[static_cast<size_t>(s)];
  int& sum = SumSubjectGetPoints[static_cast<size_t>(s)];
  sum += gain;
  SetText(item.SubjectSumValueText, std::to_string(sum));
  const Color tint = sum == 0 ? kFlatArrow : (sum > 0 ? ParaColor(1) : ParaColor(0));
  SetArrow(item.SubjectStatusImage, sum, tint);
  SetText(item.TotalValueText, std::to_string(value));
}

void InspectorCotroller::OpenInspectors() {
  if (tripsound_ != nullptr) tripsound_->PlayOneShot(kTripClip);
  for (const InspectorItem& item : inspectorItems) {
    // Cards that are already open are passed over, so their tween does not start again; the sound
    // above plays regardless.
    if (item.tween != nullptr && !item.tween->IsOpen()) item.tween->Open();
  }
}

void InspectorCotroller::DisappearInspectors() {
  if (tripsound_ != nullptr) tripsound_->PlayOneShot(kTripClip);
  for (const InspectorItem& item : inspectorItems) {
    if (item.tween != nullptr && item.tween->IsOpen()) item.tween->Close();
  }
}

// Gauges and value names are not touched: they keep their last look until an Appear, Fill or
// SettingStressValues call redraws them. The cards are neither opened nor closed.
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
    ShowLine(item, true);
  }
}

// Sets up the value line only. The running sums and the stress line stay as they are; ResetValue
// and SettingStressValues deal with those.
void InspectorCotroller::AppearRegularInspectorLine(std::string_view paraName, const StudentInts& paraValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const InspectorItem& item = inspectorItems[static_cast<size_t>(s)];
    ShowLine(item, true);
    SetText(item.SubjectText, std::string(paraName));
    SetText(item.TotalValueText, std::to_string(paraValues[static_cast<size_t>(s)]));
    ShowSubjectGauge(s, paraValues[static_cast<size_t>(s)]);
  }
  OpenInspectors();
}

void InspectorCotroller::AppearActivityInspectorLine(const std::vector<std::string>& paraName,
                                                     const StudentInts& paraValues, const StudentInts& RefValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    const InspectorItem& item = inspectorItems[i];
    // A negative value is the mark for "no value", so 0 is an ordinary value and is shown with an
    // empty gauge.
    const bool hasValue = paraValues[i] >= 0;
    ShowLine(item, hasValue);
    if (!hasValue) continue;
    // The name list may be shorter than the number of students; those past its end get an empty
    // name instead of a read out of range.
    SetText(item.SubjectText, i < paraName.size() ? paraName[i] : std::string());
    SetText(item.TotalValueText, std::to_string(paraValues[i]));
    ShowActivityGauge(s, paraValues[i], RefValues[i]);
  }
  OpenInspectors();
}

void InspectorCotroller::AppearRestInspectorLine() {
  for (const InspectorItem& item : inspectorItems) ShowLine(item, false);
  OpenInspectors();
}

// Presence comes from BoolActive and not from the sign of the value. Absent students are skipped
// before their value is used, yet their cards still open with the stress line.
void InspectorCotroller::AppearExtraInspectorLine(const std::vector<std::string>& paraName,
                                                  const StudentInts& paraValues,
                                                  const std::array<bool, kStudentCount>& BoolActive) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    const InspectorItem& item = inspectorItems[i];
    ShowLine(item, BoolActive[i]);
    if (!BoolActive[i]) continue;
    SetText(item.SubjectText, i < paraName.size() ? paraName[i] : std::string());
    SetText(item.TotalValueText, std::to_string(paraValues[i]));
    ShowSubjectGauge(s, paraValues[i]);
  }
  OpenInspectors();
}

// The first list holds the changes of this try, the second the values to show after it. Swapping
// them would still compile, as both have the same type.
void InspectorCotroller::FillSubjectValueLine(const StudentInts& subjectGetValue, const StudentInts& subjectValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    AddSubjectGain(s, subjectGetValue[i], subjectValues[i]);
    ShowSubjectGauge(s, subjectValues[i]);
  }
}

void InspectorCotroller::FillActivityValueLine(const StudentInts& ActGetValue, const StudentInts& ActivityValue,
                                               const StudentInts& RefValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    // The same test as in AppearActivityInspectorLine: a student whose line is hidden gains
    // nothing, and her sum stays where it was.
    if (ActivityValue[i] < 0) continue;
    AddSubjectGain(s, ActGetValue[i], ActivityValue[i]);
    ShowActivityGauge(s, ActivityValue[i], RefValues[i]);
  }
}

void InspectorCotroller::FillExtraValueLine(const StudentInts& subGetValue, const StudentInts& subjectValue,
                                            const std::array<bool, kStudentCount>& BoolActive) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    if (!BoolActive[i]) continue;
    AddSubjectGain(s, subGetValue[i], subjectValue[i]);
    ShowSubjectGauge(s, subjectValue[i]);
  }
}

// Draws gauge and total without touching the running sums or arrows, so showing a starting level
// does not count as a change.
void InspectorCotroller::SettingStressValues(const StudentInts& stressvalue) {
  for (int s = 0; s < kStudentCount; ++s) ShowStressGauge(s, stressvalue[static_cast<size_t>(s)]);
}

void InspectorCotroller::FillStresstValueLine(const StudentInts& subStressValue, const StudentInts& stressvalue) {
  for (int s = 0; s < kStudentCount; ++s) {
    const auto i = static_cast<size_t>(s);
    const InspectorItem& item = inspectorItems[i];
    int& sum = SumStressGetValues[i];
    // Changes of −3 and −2 make the sum −5: the text reads "5", and the small down arrow in blue
    // carries the sign. Gauge and total come from stressvalue, not from the sum.
    sum += subStressValue[i];
    SetText(item.StressValues, std::to_string(std::abs(sum)));
    SetArrow(item.StressStatusImage, sum, sum < 0 ? kStressFalling : kStressRising);
    ShowStressGauge(s, stressvalue[i]);
  }
}

// Adds the node, its component and the cards in student order, so inspectorItems[s] belongs to
// student s, as the other methods assume. paracolor is left empty, and ParaColor covers that until
// a list is set.
InspectorCotroller& InspectorCotroller::Build(Node& parent) {
  Node& node = parent.AddChild("InspectorCotroller");
  node.rect = RectTransform::Fill();
  InspectorCotroller& inspectors = node.AddComponent<InspectorCotroller>();
  for (int s = 0; s < kStudentCount; ++s) inspectors.inspectorItems[static_cast<size_t>(s)] = BuildItem(node, s);
  inspectors.tripsound_ = &node.AddChild("tripsound").AddComponent<engine::AudioSource>(kTripClip);
  return inspectors;
}

}  // namespace game
