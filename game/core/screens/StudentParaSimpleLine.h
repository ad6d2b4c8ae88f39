// A preview line for one student's value: the student's small picture, "[다온]국어", a bar and the value;
// or, as the explanation line, only a text across the whole line. Parts by name below the component's
// node: `LineGameobj` (what is shown and hidden; the component's own node when absent), `MiniIcon`,
// `Filler` (with its track `FillerBack` where the line has one), `SubjectName`, `FillValue`. Owned by the
// line's node; the timetable preview builds its lines with MakeStudentParaSimpleLine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace game {

class StudentParaSimpleLine : public engine::ComponentOf<StudentParaSimpleLine> {
 public:
  static constexpr std::string_view kLineGameobj = "LineGameobj";
  static constexpr std::string_view kMiniIcon = "MiniIcon";
  static constexpr std::string_view kFiller = "Filler";
  static constexpr std::string_view kFillerBack = "FillerBack";
  static constexpr std::string_view kSubjectName = "SubjectName";
  static constexpr std::string_view kFillValue = "FillValue";

  // Shows the line with the picture `minimi` (a sprite path), the tagged name, the value and the bar
  // against the reference; the bar keeps its colour.
  void LineActiveSimpleLineSetting(std::string_view minimi, std::string_view subjectname, int subValue,
                                   int Refvalue, int studentindex);
  // The same with the bar in `fillercolor`.
  void LineActiveSimpleLineSetting(std::string_view minimi, std::string_view subjectname, int subValue,
                                   int Refvalue, engine::Color fillercolor, int studentindex);
  // Shows the line with only `Description`, spread over the whole line.
  void ExplainSimpleLineSetting(std::string_view Description);
  void InActiveSimleParaLine();

 private:
  engine::Node& Line() const;
  // Shows the picture, the bar and the value (a value line) or hides them (the explanation line), and
  // gives the name text its own place back or the whole line.
  void SetValueParts(bool shown);

  // Where the name text sat before the line became an explanation; empty while it is a value line.
  std::optional<engine::RectTransform> nameRect_;
};

// A default-looking line (about 680 × 56), hidden until it is set.
engine::Node& MakeStudentParaSimpleLine(engine::Node& parent, std::string name,
                                        const engine::RectTransform& rect);

}  // namespace game
