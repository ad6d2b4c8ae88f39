// A long list that only builds the lines it shows: `count` lines of a fixed size in a scroll view,
// of which only those in view (and one beyond each edge) exist, as clones of a hidden template. As the
// view scrolls, lines that leave it are reused for those that come in, and the screen's binder fills
// each with the data of its index. Owned by the scroll view's viewport or content node; it finds the
// scroll view on its node or its parent, and the content is the scroll view's (or its own node).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class ScrollView;

class RecyclingList : public ComponentOf<RecyclingList>, public ILayoutController {
 public:
  using Binder = std::function<void(Node& item, int index)>;

  Axis axis = Axis::Vertical;
  // The hidden model line, as a path of child names below the list's node ("Content/Line" on the
  // viewport, "Line" on the content). An active template is hidden at the first layout.
  std::string templatePath;
  // Extent of one line along the axis, the gap between lines, and the margins of the content. Lines
  // stretch across the content between its side margins.
  float itemSize = 100;
  float spacing = 0;
  Padding padding;

  // Called for each line that comes to show an index, and again for every shown line on Refresh and
  // SetCount. It must not change the list itself.
  void SetBinder(Binder binder) { pool_.binder = std::move(binder); }
  // The number of lines; the content's extent follows it, and the shown lines are bound again.
  void SetCount(int count);
  int Count() const { return pool_.count; }
  // Binds every shown line again (the data behind them changed).
  void Refresh();
  // Scrolls so that the line starts at the top (left) edge of the view, as far as the bounds allow.
  void ScrollToIndex(int index);

  // The line showing `index`, or null when it is not built.
  Node* ItemAt(int index) const;
  // The indexes shown, in increasing order, and how many lines exist (shown or waiting for reuse).
  std::vector<int> ShownIndexes() const;
  int CreatedCount() const { return static_cast<int>(pool_.slots.size()); }
  // The content's extent along the axis that `count` lines need.
  float ContentExtent() const;

  void ApplyLayout() override;

 private:
  struct Slot {
    Node* node = nullptr;
    int index = -1;  // -1: hidden, waiting for reuse
  };
  // The screen's binder and the book-keeping of the lines belong to this list only: a clone starts
  // empty and takes the lines cloned with its content as idle lines to reuse.
  struct Pool {
    Pool() = default;
    Pool(const Pool&) {}
    std::vector<Slot> slots;
    Binder binder;
    int count = 0;
    bool rebindAll = false;
    bool laying = false;
    bool layoutAgain = false;
    bool reportedMissingTemplate = false;
  };

  ScrollView* Scroll() const;
  Node* ContentNode() const;
  void Layout();
  // Forgets lines that something else destroyed, and takes over lines that came with a clone.
  void Adopt(const Node& content);
  void Place(Node& item, int index, const RectF& content) const;

  Pool pool_;
};

}  // namespace engine
