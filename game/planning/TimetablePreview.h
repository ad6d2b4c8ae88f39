// The timetable editor's live preview: what a class (or a student's after-school position) would work
// on, as up to five value bars and a text line. Plain C++: the preview keeps its own copy of the class
// catalogue whose working copies it fills once per visit from the parameter table, and the screen's
// DescriptionController draws the descriptions it returns. Owned by the timetable screen, one per visit.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/GameData.h"
#include "game/planning/ClassCode.h"

namespace game {

// One value bar of the preview.
struct PreviewBar {
  // The student's tag and the value's name, "[다온] 국어".
  std::string label;
  // value / reference, kept within 0–1.
  float fill = 0.0f;
  engine::Color color;
  // The student whose small picture goes with the bar (activity classes only), or -1.
  int picture = -1;
  // The value and the reference the fill was taken from, shown beside the bar ("37/250").
  int value = 0;
  int reference = 0;

  friend bool operator==(const PreviewBar&, const PreviewBar&) = default;
};

enum class PreviewKind { defaultText, regular, activity, rest, student };

// One preview: up to five bars (regular: the students at the class's level; activity: two; rest: four;
// a student position: five) and the text line.
struct ClassDescription {
  PreviewKind kind = PreviewKind::defaultText;
  std::vector<PreviewBar> bars;
  std::string text;
};

// The student tags that start every bar label, in student order.
inline constexpr std::array<std::string_view, 4> kStudentLabelTags{"[다온]", "[예슬]", "[찬란]", "[태리]"};

class TimetablePreview {
 public:
  static constexpr int kDefaultRefRegValue = 250;
  static constexpr int kDefaultOtherRef = 100;
  // The references of a potential bar: below 100 it is still undiscovered; then 500, then 1000.
  static constexpr int kPotentialFirstRef = 100;
  static constexpr int kPotentialSecondRef = 500;
  static constexpr int kPotentialThirdRef = 1000;

  // Copies the catalogue and fills its working copies from the parameter table (regular: per student
  // the subject value, class level and name; activity: the two potentials' values, names and
  // references; rest: the four stresses and names; student entries: the five values and names), keeps
  // the tags and activity counts, and takes RefRegValue = Dayinfo[5]. Runs once: later calls do
  // nothing until NeedValueUpdate is set again.
  void SettingUpValues(const ClassCodeList& catalogue, const GameData& data);

  // The preview of a class code: regular, activity and rest classes have bars; anything else (and any
  // code before the values are set up) the default text.
  ClassDescription FindoutDescTypes(std::string_view code);
  // The preview of after-school position 12–19 (a period-8 position counts as the same student's
  // period 7): the student's four subject values and the stress.
  ClassDescription ExtraPositionDescription(int position) const;
  ClassDescription DefaultDescription() const;

  // The working copy of the catalogue, holding the values the previews read.
  const ClassCodeList& Catalogue() const { return catalogue_; }

  int RefRegValue = kDefaultRefRegValue;
  int otherref = kDefaultOtherRef;
  // The level of the last regular class previewed.
  int classlevel = 1;
  std::array<int, 2> ActParaOrder{0, 1};
  std::string defaultdesc = "수업을 고르면 학생들이 무엇을 얻게 될지 여기에서 미리 볼 수 있어요.";
  bool NeedValueUpdate = true;

 private:
  ClassDescription RegularDescription(const ClassCodeItem& item, std::string_view code);
  ClassDescription ActivityDescription(const ClassCodeItem& item, int position) const;
  ClassDescription RestDescription(const ClassCodeItem& item) const;

  ClassCodeList catalogue_;
  ParaColorList colors_;
  // Per catalogue position: the tags of the entry's RelatedParaIndex entries (activity pictures and
  // undiscovered-potential labels) and the activity class's count.
  std::vector<std::vector<std::string>> tags_;
  std::vector<int> activityCounts_;
};

}  // namespace game
