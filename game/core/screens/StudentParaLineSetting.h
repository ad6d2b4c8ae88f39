// The value line of a student's or the teacher's parameter: a name, a bar, the value and an extra text
// (acquisition and interest, a level's effect). Screens place it through MakeStudentParaLineSetting or
// in their own layout; the component finds its parts by name below its node (`Subjectname`,
// `Fillimage`, `SubjectValue`, `extraText`), so a cloned line drives its own parts. Owned by the line's
// node. The free helpers at the end are the parts every value line of this folder is built from.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextLayout.h"
#include "game/core/screens/HouseStyle.h"

namespace game {

class StudentParaLineSetting : public engine::ComponentOf<StudentParaLineSetting> {
 public:
  static constexpr std::string_view kSubjectname = "Subjectname";
  static constexpr std::string_view kFillimage = "Fillimage";
  static constexpr std::string_view kSubjectValue = "SubjectValue";
  static constexpr std::string_view kExtraText = "extraText";

  // The experience the shown regular teacher level needs: min(level, 10) once a teacher line is set.
  int maxexp = 1;

  // A student's subject: name, bar against the reference, value and "(습{0}/흥{1})".
  void SettingStudentRegularParaLine(std::string_view subjectname, int subjectvalue, int subjectRef,
                                     int getvalue, int likevalue);
  // Any other student value: bar colour, name, bar against the reference and value.
  void SettingStudentGeneralParaLine(std::string_view subjectname, int subjectvalue, int subjectRef,
                                     engine::Color fillcolor);
  // The teacher's regular subject level: "{0} Lv.{1}", the success rate, experience or "Max".
  void SettingRegularTeacherParaLine(std::string_view subjectname, int levelValue, int expvalue);
  // The teacher's activity level: "{0} Lv.{1}", the largest effect, experience or "Max".
  void SettingAcitivityTeacherParaLine(std::string_view subjectname, int levelValue, int expvalue);
  // A line whose value text and fill the caller has already worked out.
  void SettingFreeMentParaLine(std::string_view subjectname, std::string_view subjectvalue, float fillamount,
                               std::string_view extrainfo, engine::Color fillcolor);
  // "{0} {1}" (name, value) in the name text, with the given fill and colour.
  void ShortStudentInfoLine(std::string_view subjectName, int subjectValue, float fillamount,
                            engine::Color fillcolor);

 private:
  void SetTexts(std::string_view name, std::string_view value) const;
  void SetBar(float fill) const;
  void SetBar(float fill, engine::Color color) const;
  void SetExtra(std::string_view extra) const;
};

// A default-looking line (about 680 × 56): name on the left, the bar, the value, the extra text.
engine::Node& MakeStudentParaLineSetting(engine::Node& parent, std::string name,
                                         const engine::RectTransform& rect);

// ---- the parts of the value lines ----

inline constexpr int kLineTextSize = 26;
inline constexpr int kLineSmallTextSize = 20;
inline constexpr engine::Color kLineTextColor = house::kInk;

// The component T on the first node named `name` below `root`, or null when the line has no such part
// (a screen's own layout may leave parts out; the line then simply does not show them).
template <class T>
T* FindPart(const engine::Node& root, std::string_view name) {
  engine::Node* node = root.FindDescendant(name);
  return node != nullptr ? node->GetComponent<T>() : nullptr;
}
// Sets the text of the part `name` below `root`, if there is one.
void SetPartText(const engine::Node& root, std::string_view name, std::string_view text);
// Shows or hides the node `name` below `root`, if there is one.
void SetPartActive(const engine::Node& root, std::string_view name, bool active);

// A rectangle stretched between fractions of the parent's width and height.
engine::RectTransform LineSpan(float fromX, float toX, float fromY = 0, float toY = 1);
// A one-line text, vertically centred.
engine::Node& MakeLineLabel(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                            int size, engine::HorizontalAlignment align);
// A bar: a grey track named `fillName` + "Back" holding the coloured horizontal fill named `fillName`
// (returned). Value lines are read, not pressed, so neither image stops a press or a drag.
engine::Node& MakeValueBar(engine::Node& parent, const std::string& fillName,
                           const engine::RectTransform& rect, engine::Color color);

}  // namespace game
