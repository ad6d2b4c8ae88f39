/*
 * Draws a student's grades as one coloured line of points and segments per subject.
 * ExamGraphManager splits the record by subject and hands each list to that subject's LineManager,
 * which lays it out and creates, updates or hides child nodes to match. Each UISpriteLine keeps
 * its computed geometry from the set-up call, since its node's rectangle carries no angle, and
 * draws itself as a single rotated image. The subject buttons toggle only the LineManager nodes,
 * so refilling the graph and hiding a subject do not disturb each other.
 */
#include "game/exams/screens/ExamGraphManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

// A node centred on the point (x, y) of the graph's own coordinates (y up) inside a plot node.
engine::RectTransform AtGraphPoint(graph::Point p, engine::Vec2 size, engine::Vec2 pivot) {
  engine::RectTransform rect;
  rect.pivot = pivot;
  // Graph coordinates grow upwards and node positions downwards, hence the sign: the point (10,
  // 30) is placed at (10, −30).
  rect.position = {p.x, -p.y};
  rect.size = size;
  return rect;
}

// Every active child of `group` counts.
int ActiveChildren(const engine::Node* group) {
  if (group == nullptr) return 0;
  // Looks at each child's own flag and not at its parents', so the counts stay the same while the
  // whole subject is hidden by its button.
  return static_cast<int>(std::count_if(group->Children().begin(), group->Children().end(),
                                        [](const auto& child) { return child->ActiveSelf(); }));
}

// Child `i` of `group`, made (named `prefix:i`) by `make` when it is not there yet.
template <class Make>
engine::Node& ChildAt(engine::Node& group, const char* prefix, size_t i, Make make) {
  // Children are matched by position and not by name, so a group must hold nothing but these
  // parts, and callers must ask for them in rising order from 0.
  if (i < group.Children().size()) return *group.Children()[i];
  return make(group, engine::Format("{0}:{1}", prefix, static_cast<int>(i)));
}

}  // namespace

// ---- UISpriteLine ----

void UISpriteLine::SpriteLineSettingUp(engine::Color color, int Previousindex, int PreGrade, int NextGrade) {
  lineColor = color;
  line_ = graph::LineBetween(Previousindex, PreGrade, NextGrade);
  GetNode().rect =
      AtGraphPoint(line_.position, {line_.length, graph::kLineThickness}, {line_.pivot.x, line_.pivot.y});
}

void UISpriteLine::Draw(engine::IRenderer& renderer, const engine::RectF& worldRect, engine::Vec2) {
  // Besides skipping an empty line, this keeps the division by the length below from dividing by
  // zero.
  if (line_.length <= 0) return;
  // The node's rectangle is the unturned line: its width the length (scaled with the panel), its left
  // middle the pivot the bar turns about by the line's angle.
  const float thickness = graph::kLineThickness * worldRect.w / line_.length;
  engine::ImageDraw bar;
  bar.sprite = kLineSprite;
  bar.color = lineColor;
  // The bar is centred on the middle of the rectangle's height, so its left middle stays on the
  // pivot even if the thickness and the rectangle's height differ.
  bar.rect = {worldRect.x, worldRect.y + (worldRect.h - thickness) / 2, worldRect.w, thickness};
  bar.rotationDegrees = line_.angleDegrees;
  bar.pivot = {line_.pivot.x, line_.pivot.y};
  renderer.DrawImage(bar);
}

// ---- LinePointManager ----

void LinePointManager::LinePointSettings(engine::Color pointColor, int index, int grade) {
  if (auto* image = GetNode().GetComponent<engine::Image>()) image->color = pointColor;
  GetNode().rect = AtGraphPoint(graph::PointPosition(index, grade), {kSize, kSize}, {0.5f, 0.5f});
}

// ---- LineManager ----

void LineManager::SettingGradeLineArray(std::span<const int> GradeValues, engine::Color lineColor) {
  engine::Node* lines = GetNode().Find(kLines);
  engine::Node* points = GetNode().Find(kPoints);
  if (lines == nullptr || points == nullptr) return;
  // The layout sets how many parts are needed: three grades give three points and two lines. The
  // read of GradeValues[i + 1] below relies on there being one line fewer than grades.
  const graph::SubjectGraph layout = graph::LayOutSubject(GradeValues);
  for (size_t i = 0; i < layout.points.size(); ++i) {
    engine::Node& point =
        ChildAt(*points, "LinePoint", i, [](engine::Node& group, std::string name) -> engine::Node& {
          engine::Node& node = engine::MakeImage(group, std::move(name), {}, LinePointManager::kSprite);
          node.GetComponent<engine::Image>()->raycastTarget = false;
          node.AddComponent<LinePointManager>();
          return node;
        });
    // A reused point may have been hidden by an earlier, shorter record, so it is switched on
    // again each time.
    point.SetActive(true);
    point.GetComponent<LinePointManager>()->LinePointSettings(lineColor, static_cast<int>(i), GradeValues[i]);
  }
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    engine::Node& line =
        ChildAt(*lines, "UISpriteLine", i, [](engine::Node& group, std::string name) -> engine::Node& {
          engine::Node& node = group.AddChild(std::move(name));
          node.AddComponent<UISpriteLine>();
          return node;
        });
    line.SetActive(true);
    line.GetComponent<UISpriteLine>()->SpriteLineSettingUp(lineColor, static_cast<int>(i), GradeValues[i],
                                                           GradeValues[i + 1]);
  }
  // A record with fewer exams than the last one shown leaves the extra parts hidden for reuse.
  for (size_t i = layout.points.size(); i < points->Children().size(); ++i)
    points->Children()[i]->SetActive(false);
  for (size_t i = layout.lines.size(); i < lines->Children().size(); ++i)
    lines->Children()[i]->SetActive(false);
}

int LineManager::PointCount() const { return ActiveChildren(GetNode().Find(kPoints)); }
int LineManager::LineCount() const { return ActiveChildren(GetNode().Find(kLines)); }

// ---- ExamGraphManager ----

void ExamGraphManager::Awake() {
  // The tints must be copied before the first press, because LineOffOnClick overwrites a button's
  // colour with grey and restores it from this copy.
  for (size_t j = 0; j < lineColors.size(); ++j) lineColors[j] = buttons_[j].color;
}

void ExamGraphManager::GenerateGradeGraph(std::span<const int> Gradevalues) {
  const auto lists = graph::SubjectGradeLists(Gradevalues);
  for (size_t j = 0; j < lines_.size(); ++j) {
    // Only the parts inside the subject's node are switched on or off here, never the node itself,
    // which is why a hidden subject stays hidden.
    lines_[j].GetComponent<LineManager>()->SettingGradeLineArray(lists[j], lineColors[j]);
  }
}

void ExamGraphManager::LineOffOnClick(int index) {
  if (index < 0 || index >= kSubjectCount) return;
  const auto j = static_cast<size_t>(index);
  // The node's active flag is the only record of whether a subject shows; LineShown reads the same
  // flag, so there is no second state to keep in step.
  const bool show = !lines_[j].ActiveSelf();
  lines_[j].SetActive(show);
  buttons_[j].color = show ? lineColors[j] : kHiddenGrey;
}

bool ExamGraphManager::LineShown(int index) const {
  return index >= 0 && index < kSubjectCount && lines_[static_cast<size_t>(index)].ActiveSelf();
}

}  // namespace game
