// Arranges the active children of its node in a column or a row: padding, spacing, alignment of the
// children, optional stretching across, and optionally fits its own rectangle to what it holds (the
// content of a scroll view grows with its lines). Owned by its node; the UiSystem runs it before each
// hit-test and drawing pass, and anything may run it at once through ApplyLayout.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

// Where the children sit when they do not fill the group: along x (left, centre, right) and y (top,
// middle, bottom).
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class LayoutGroup : public ComponentOf<LayoutGroup>, public ILayoutController {
 public:
  LayoutGroup() = default;
  explicit LayoutGroup(Axis direction) : axis(direction) {}

  // Vertical: a column from the top; horizontal: a row from the left.
  Axis axis = Axis::Vertical;
  Padding padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  // The group sets the children's width / height: along its axis to their layout size, across it to
  // its own inner extent (stretching them). A size it does not control stays the child's own.
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  // The group's own rectangle follows its content along x / y: padding plus the children (their sum
  // along the axis with the spacing, the largest of them across it).
  bool fitWidth = false;
  bool fitHeight = false;

  void ApplyLayout() override;

  // The extent the content needs along `which`, padding included.
  float ContentSize(Axis which) const;
};

}  // namespace engine
