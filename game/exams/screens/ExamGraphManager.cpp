#include "game/exams/screens/ExamGraphManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

constexpr std::array<const char*, kSubjectCount> kSubjectLabels{"국어", "수학", "영어", "탐구"};
// Where the graph's origin sits from the frame's centre (canvas pixels, y down): the grades span
// 125.6 above it to 184.64 below, so it sits 29.52 above the centre to leave equal room; the exams
// run 235.3 left to 337.3 right of it, so it sits 30 left of the centre, leaving the grade labels room.
constexpr engine::Vec2 kOriginOffset{-30, -29.52f};
constexpr float kGridLeft = -258;
constexpr float kGridRight = 356;

// A node centred on the point (x, y) of the graph's own coordinates (y up) inside a plot node.
engine::RectTransform AtGraphPoint(graph::Point p, engine::Vec2 size, engine::Vec2 pivot) {
  engine::RectTransform rect;
  rect.pivot = pivot;
  rect.position = {p.x, -p.y};
  rect.size = size;
  return rect;
}

// Every active child of `group` counts.
int ActiveChildren(const engine::Node* group) {
  if (group == nullptr) return 0;
  return static_cast<int>(std::count_if(group->Children().begin(), group->Children().end(),
                                        [](const auto& child) { return child->ActiveSelf(); }));
}

// Child `i` of `group`, made (named `prefix:i`) by `make` when it is not there yet.
template <class Make>
engine::Node& ChildAt(engine::Node& group, const char* prefix, size_t i, Make make) {
  if (i < group.Children().size()) return *group.Children()[i];
  return make(group, engine::Format("{0}:{1}", prefix, static_cast<int>(i)));
}

}  // namespace

// ---- UISpriteLine ----

void UISpriteLine::SpriteLineSettingUp(engine::Color color, int Previousindex, int PreGrade, int NextGrade) {
  lineColor = color;
  line_ = graph::LineBetween(Previousindex, PreGrade, NextGrade);
  GetNode().rect = AtGraphPoint(line_.position, {line_.length, graph::kLineThickness},
                                {line_.pivot.x, line_.pivot.y});
}

void UISpriteLine::Draw(engine::IRenderer& renderer, const engine::RectF& worldRect, engine::Vec2) {
  if (line_.length <= 0) return;
  // The node's rectangle is the unturned line: its width the length (scaled with the panel), its left
  // middle the pivot the bar turns about by the line's angle.
  const float thickness = graph::kLineThickness * worldRect.w / line_.length;
  engine::ImageDraw bar;
  bar.sprite = kLineSprite;
  bar.color = lineColor;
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
  const graph::SubjectGraph layout = graph::LayOutSubject(GradeValues);
  for (size_t i = 0; i < layout.points.size(); ++i) {
    engine::Node& point = ChildAt(*points, "LinePoint", i, [](engine::Node& group, std::string name) -> engine::Node& {
      engine::Node& node = engine::MakeImage(group, std::move(name), {}, LinePointManager::kSprite);
      node.GetComponent<engine::Image>()->raycastTarget = false;
      node.AddComponent<LinePointManager>();
      return node;
    });
    point.SetActive(true);
    point.GetComponent<LinePointManager>()->LinePointSettings(lineColor, static_cast<int>(i),
                                                              GradeValues[i]);
  }
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    engine::Node& line = ChildAt(*lines, "UISpriteLine", i, [](engine::Node& group, std::string name) -> engine::Node& {
      engine::Node& node = group.AddChild(std::move(name));
      node.AddComponent<UISpriteLine>();
      return node;
    });
    line.SetActive(true);
    line.GetComponent<UISpriteLine>()->SpriteLineSettingUp(lineColor, static_cast<int>(i), GradeValues[i],
                                                           GradeValues[i + 1]);
  }
  // A record with fewer exams than the last one shown leaves the extra parts hidden for reuse.
  for (size_t i = layout.points.size(); i < points->Children().size(); ++i) points->Children()[i]->SetActive(false);
  for (size_t i = layout.lines.size(); i < lines->Children().size(); ++i) lines->Children()[i]->SetActive(false);
}

int LineManager::PointCount() const { return ActiveChildren(GetNode().Find(kPoints)); }
int LineManager::LineCount() const { return ActiveChildren(GetNode().Find(kLines)); }

// ---- ExamGraphManager ----

engine::Node* ExamGraphManager::Find(const std::string& name) const { return GetNode().FindDescendant(name); }

void ExamGraphManager::GenerateGradeGraph(std::span<const int> Gradevalues) {
  const auto lists = graph::SubjectGradeLists(Gradevalues);
  for (int j = 0; j < kSubjectCount; ++j) {
    engine::Node* node = Find(engine::Format("{0}:{1}", kLineManager, j));
    if (node == nullptr) continue;
    node->GetComponent<LineManager>()->SettingGradeLineArray(lists[static_cast<size_t>(j)],
                                                             lineColors[static_cast<size_t>(j)]);
  }
}

void ExamGraphManager::LineOffOnClick(int index) {
  if (index < 0 || index >= kSubjectCount) return;
  engine::Node* line = Find(engine::Format("{0}:{1}", kLineManager, index));
  engine::Node* button = Find(engine::Format("{0}:{1}", kLineButton, index));
  if (line == nullptr) return;
  const bool show = !line->ActiveSelf();
  line->SetActive(show);
  if (button != nullptr) {
    if (auto* image = button->GetComponent<engine::Image>()) {
      image->color = show ? lineColors[static_cast<size_t>(index)] : kHiddenGrey;
    }
  }
}

bool ExamGraphManager::LineShown(int index) const {
  const engine::Node* line = Find(engine::Format("{0}:{1}", kLineManager, index));
  return line != nullptr && line->ActiveSelf();
}

ExamGraphManager& ExamGraphManager::Build(engine::Node& parent, const engine::RectTransform& rect) {
  engine::Node& root = parent.AddChild(kRootName);
  root.rect = rect;
  auto& manager = root.AddComponent<ExamGraphManager>();

  engine::Node& area = house::Card(root, kGraphArea, engine::RectTransform::At(0, 0, kWidth, kGraphHeight),
                                   "reports/graph_frame.svg");
  area.GetComponent<engine::Image>()->raycastTarget = false;
  engine::Node& plot = area.AddChild("Plot");
  plot.rect.position = kOriginOffset;
  plot.rect.size = {0, 0};

  // A faint row and a label per grade, a number per exam along the foot.
  for (int grade = 1; grade <= 9; ++grade) {
    const graph::Point left = graph::PointPosition(0, grade);
    engine::Node& row = engine::MakePanel(plot, engine::Format("GradeRow:{0}", grade),
                                          AtGraphPoint({kGridLeft + (kGridRight - kGridLeft) / 2, left.y},
                                                       {kGridRight - kGridLeft, 2}, {0.5f, 0.5f}),
                                          house::kSand);
    row.GetComponent<engine::Image>()->raycastTarget = false;
    house::Label(plot, engine::Format("GradeLabel:{0}", grade),
                 AtGraphPoint({kGridLeft - 2, left.y}, {52, 30}, {1, 0.5f}), engine::Format("{0}등급", grade), 17,
                 house::kQuiet, {engine::HorizontalAlignment::Right});
  }
  for (int exam = 0; exam < graph::kExamSlots; ++exam) {
    const graph::Point foot = graph::PointPosition(exam, 9);
    house::Label(plot, engine::Format("ExamLabel:{0}", exam), AtGraphPoint({foot.x, foot.y - 30}, {50, 24}, {0.5f, 0.5f}),
                 std::to_string(exam + 1), 18, house::kQuiet);
  }
  for (int j = 0; j < kSubjectCount; ++j) {
    engine::Node& subject = plot.AddChild(engine::Format("{0}:{1}", kLineManager, j));
    subject.rect.size = {0, 0};
    subject.AddChild(LineManager::kLines).rect.size = {0, 0};
    subject.AddChild(LineManager::kPoints).rect.size = {0, 0};
    subject.AddComponent<LineManager>();
  }

  const float buttonWidth = 150;
  const float gap = (kWidth - kSubjectCount * buttonWidth) / (kSubjectCount + 1);
  for (int j = 0; j < kSubjectCount; ++j) {
    house::StyledButton(root, engine::Format("{0}:{1}", kLineButton, j),
                        engine::RectTransform::At(gap + (buttonWidth + gap) * static_cast<float>(j),
                                                  kGraphHeight + 8, buttonWidth, kButtonRowHeight - 8),
                        kSubjectLabels[static_cast<size_t>(j)],
                        house::ButtonLook(manager.lineColors[static_cast<size_t>(j)], house::ButtonShape::Small, 24),
                        [&manager, j] { manager.LineOffOnClick(j); });
  }
  return manager;
}

}  // namespace game
