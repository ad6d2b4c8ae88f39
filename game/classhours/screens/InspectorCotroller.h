// The value inspectors of the class room: one small card per student over her desk front, with the running
// period's value line (name, gauge, the period's running gain with its trend arrow, the value) and the
// stress line (gauge, running change with its arrow, the stress). The class room's controller opens them
// at a period start, fills them after each try and closes them between periods; the in-class action pop
// adds to the running sums. Its widgets are declared in data/classhours/layouts/inspectors.json; it lives
// on the node that layout is built under.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/classhours/ClassDay.h"

namespace game {

// The widgets of one student's inspector (node "inspectorItems:s"), gathered when the inspectors wake.
struct InspectorItem {
  engine::Text* SubjectText = nullptr;          // the value's name
  engine::Text* SubjectSumValueText = nullptr;  // running gain of the period
  engine::Text* StressValues = nullptr;         // running stress change (its absolute value)
  engine::Image* SubjectFillImages = nullptr;   // gauges (fill amount 0–1)
  engine::Image* StressFillImages = nullptr;
  engine::Image* SubjectStatusImage = nullptr;  // trend arrows
  engine::Image* StressStatusImage = nullptr;
  engine::Node* FirstInspectLine = nullptr;  // the value line, hidden when the student has no value
  engine::Text* TotalValueText = nullptr;
  engine::Text* TotalStressText = nullptr;
  engine::Tween* tween = nullptr;  // opens and closes the card
};

// The arrow picture of a running sum d: d < −10 → 4; −10 ≤ d < 0 → 3; 0 → 0; 1–3 → 1; 4 or more → 2.
int ReturnArrowShapeIndex(int d);

class InspectorCotroller : public engine::BehaviourOf<InspectorCotroller> {
 public:
  // The five arrow pictures by ReturnArrowShapeIndex.
  static const std::array<const char*, 5> StatusType;

  std::array<InspectorItem, kStudentCount> inspectorItems;
  // Gauge maximum of subject values; the class room sets it to Dayinfo[5] when it opens.
  int RefRegValue = 250;
  int RefStress = 100;
  StudentInts SumSubjectGetPoints{};
  StudentInts SumStressGetValues{};
  // The store's colour list: red, green, yellow, blue.
  std::vector<engine::Color> paracolor;

  // Running sums 0, sum and total texts empty, arrows picture 0, value lines visible.
  void ResetValue();
  // Plays the trip sound and closes every open inspector.
  void DisappearInspectors();
  // Each inspector shows `paraName` and its student's value with the subject gauge, then all open.
  void AppearRegularInspectorLine(std::string_view paraName, const StudentInts& paraValues);
  // A student with a negative value has her value line hidden; the others show their own name, value and
  // a blue gauge of value / RefValues[s].
  void AppearActivityInspectorLine(const std::vector<std::string>& paraName, const StudentInts& paraValues,
                                   const StudentInts& RefValues);
  // Only the stress lines.
  void AppearRestInspectorLine();
  // Absent students (`BoolActive` false) have their value line hidden; present ones as the regular line.
  void AppearExtraInspectorLine(const std::vector<std::string>& paraName, const StudentInts& paraValues,
                                const std::array<bool, kStudentCount>& BoolActive);
  // After a try: running sum + the gain, gauge, arrow, total.
  void FillSubjectValueLine(const StudentInts& subjectGetValue, const StudentInts& subjectValues);
  void FillActivityValueLine(const StudentInts& ActGetValue, const StudentInts& ActivityValue,
                             const StudentInts& RefValues);
  void FillExtraValueLine(const StudentInts& subGetValue, const StudentInts& subjectValue,
                          const std::array<bool, kStudentCount>& BoolActive);
  // The stress gauge and total at a period start.
  void SettingStressValues(const StudentInts& stressvalue);
  // After a try: running stress sum + the change (shown as its absolute value), gauge, arrow tinted blue
  // for a negative sum and red otherwise, total.
  void FillStresstValueLine(const StudentInts& subStressValue, const StudentInts& stressvalue);

  void Awake() override;

 private:
  // Colour i of `paracolor` (0 red, 1 green, 2 yellow, 3 blue), or the house's bar colour when the list
  // is shorter: a room opened before the store handed its list over still shows readable gauges.
  engine::Color ParaColor(int i) const;
  // The value line of student s: the gauge of `value` against RefRegValue in the subject colours.
  void ShowSubjectGauge(int s, int value);
  // The value line of student s: a blue gauge of `value` against `reference`.
  void ShowActivityGauge(int s, int value, int reference);
  // Adds `gain` to the student's running sum and shows the sum, its arrow and the total `value`.
  void AddSubjectGain(int s, int gain, int value);
  void ShowStressGauge(int s, int stress);
  // The trip sound, then every inspector tween that is not there yet opens (closes).
  void OpenInspectors();

  static constexpr const char* kTripClip = "trip";

  template <class T>
  using Each = engine::LinkArray<T, kStudentCount>;
  Each<engine::Node> valueLines_{links, "inspectorItems:{i}/FirstInspectLine"};
  Each<engine::Text> subjectTexts_{links, "inspectorItems:{i}/FirstInspectLine/SubjectText"};
  Each<engine::Image> subjectGauges_{links,
                                     "inspectorItems:{i}/FirstInspectLine/SubjectGauge/SubjectFillImages"};
  Each<engine::Image> subjectArrows_{links, "inspectorItems:{i}/FirstInspectLine/SubjectStatusImage"};
  Each<engine::Text> subjectSums_{links, "inspectorItems:{i}/FirstInspectLine/SubjectSumValueText"};
  Each<engine::Text> totalValues_{links, "inspectorItems:{i}/FirstInspectLine/TotalValueText"};
  Each<engine::Image> stressGauges_{links, "inspectorItems:{i}/StressGauge/StressFillImages"};
  Each<engine::Image> stressArrows_{links, "inspectorItems:{i}/StressStatusImage"};
  Each<engine::Text> stressSums_{links, "inspectorItems:{i}/StressValues"};
  Each<engine::Text> totalStresses_{links, "inspectorItems:{i}/TotalStressText"};
  Each<engine::Tween> tweens_{links, "inspectorItems:{i}"};
  engine::Link<engine::AudioSource> tripsound_{links, "tripsound"};
};

}  // namespace game
