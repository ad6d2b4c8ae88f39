// A student's grade graph: one line per subject through the grades of every complete exam, on a frame
// with a row per grade, and a button per subject that hides or shows its line. The geometry comes from
// game/exams/GradeGraph.h. The graph's parts:
// - UISpriteLine: one connecting line. The renderer draws upright rectangles only, so the line is laid
//   down as a row of round dots of the line's thickness along the rotated segment; its node keeps the
//   unrotated rectangle (pivot at the middle of its left end, width = the line's length).
// - LinePointManager: one point, a tinted disc at the point's place.
// - LineManager: one subject's points and lines, made on first use and reused while the number of
//   exams stays the same.
// - ExamGraphManager: the frame, the four line managers and the subject buttons `LineOffOnClick:j`.
// The graph is the layout data/exams/layouts/grade_graph.json, which the student detail panel mounts;
// the controller sits on the node the layout is built in.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/UiInterfaces.h"
#include "game/core/GameData.h"
#include "game/exams/GradeGraph.h"

namespace game {

class UISpriteLine : public engine::ComponentOf<UISpriteLine>, public engine::IDrawable {
 public:
  static constexpr const char* kLineSprite = "reports/line.svg";

  engine::Color lineColor;

  // The line from point `Previousindex` (grade `PreGrade`) to the next point (grade `NextGrade`).
  void SpriteLineSettingUp(engine::Color lineColor, int Previousindex, int PreGrade, int NextGrade);
  const graph::Line& Geometry() const { return line_; }

  void Draw(engine::IRenderer& renderer, const engine::RectF& worldRect, engine::Vec2 worldScale) override;

 private:
  graph::Line line_;
};

class LinePointManager : public engine::ComponentOf<LinePointManager> {
 public:
  static constexpr const char* kSprite = "reports/point.svg";
  static constexpr float kSize = 26;

  // Colours the point and places it at exam `index`, grade `grade`.
  void LinePointSettings(engine::Color pointColor, int index, int grade);
};

class LineManager : public engine::ComponentOf<LineManager> {
 public:
  // Children: "Lines" holding `UISpriteLine:i`, then "Points" holding `LinePoint:i` (points on top).
  static constexpr const char* kLines = "Lines";
  static constexpr const char* kPoints = "Points";

  // Draws one subject's grades: nothing for none, a single point for one, otherwise a point per grade
  // and a line between each two.
  void SettingGradeLineArray(std::span<const int> GradeValues, engine::Color lineColor);
  int PointCount() const;
  int LineCount() const;
};

class ExamGraphManager : public engine::ComponentOf<ExamGraphManager> {
 public:
  static constexpr const char* kRootName = "ExamGraphManager";
  static constexpr const char* kLayout = "exams/grade_graph";
  // The grey of a hidden subject's button.
  static constexpr engine::Color kHiddenGrey{128, 128, 128, 255};

  // The subjects' line colours (국어, 수학, 영어, 탐구): their buttons' tints, as the layout declares them.
  std::array<engine::Color, kSubjectCount> lineColors{};

  // Draws the four subjects of a 44-slot grade record. A subject hidden with its button stays hidden.
  void GenerateGradeGraph(std::span<const int> Gradevalues);
  // Hides subject `index`'s line and greys its button, or shows it and colours the button again.
  void LineOffOnClick(int index);
  bool LineShown(int index) const;

  void Awake() override;

 private:
  // The subject lines `LineManager:j` and their buttons `LineOffOnClick:j`.
  engine::LinkArray<engine::Node, kSubjectCount> lines_{links, "LineManager:{i}"};
  engine::LinkArray<engine::Image, kSubjectCount> buttons_{links, "LineOffOnClick:{i}"};
  engine::OnPressEach<ExamGraphManager> press_{links, "LineOffOnClick:{i}", kSubjectCount,
                                               &ExamGraphManager::LineOffOnClick};
};

}  // namespace game
