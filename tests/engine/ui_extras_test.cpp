// Layout groups, scroll views, recycling lists, panel tweens and animators on the headless frame loop.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Drives UI components without a window and compares the outcome with exact pixels, frame numbers
// and logs of callbacks. A shared base fixture owns the platform, the engine and the runner;
// derived fixtures add the nodes and the component under test beneath the scene root. Layout,
// scroll and list tests call the component directly and read the rectangles back, while timed
// tests step the runner, so that a duration turns into a frame number. The fixture with a UiSystem
// pushes input events into the platform instead, and they take effect in the next frame. Several
// tests also read the runner's count of skipped frames, to prove that an idle component lets time
// jump.
constexpr double kFrame = HeadlessRunner::kFrameSeconds;

class UiExtrasTest : public ::testing::Test {
 protected:
  UiExtrasTest() : engine(platform), runner(engine, platform) {}

  Node& Root() { return engine.SceneRoot(); }
  // A node with a fixed rectangle at (x, y) of its parent.
  static Node& Box(Node& parent, std::string name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(std::move(name));
    node.rect = RectTransform::At(x, y, w, h);
    return node;
  }
  // Runs frames until `done` or `limit` seconds; returns the seconds that passed.
  double RunUntil(const std::function<bool()>& done, double limit = 10) {
    const double start = engine.Clock().UnscaledTime();
    while (!done() && engine.Clock().UnscaledTime() - start < limit) runner.Frame();
    return engine.Clock().UnscaledTime() - start;
  }

  // The order of these three members matters: the engine is built on the platform and the runner
  // on both, and they are destroyed in reverse. Moving one up would hand a constructor an object
  // that does not exist yet.
  HeadlessPlatform platform;
  Engine engine;
  HeadlessRunner runner;
};

// ---- layout group ----

TEST_F(UiExtrasTest, ColumnHonoursPaddingSpacingInactiveChildrenAndMinimumHeights) {
  Node& column = Box(Root(), "Column", 50, 60, 400, 10);
  auto& group = column.AddComponent<LayoutGroup>(Axis::Vertical);
  // The order is left, top, right, bottom: the expected rectangles start 10 right of and 20 below
  // the column's corner, and the column ends 40 below its last child.
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  group.fitHeight = true;

  Node& first = Box(column, "First", 0, 0, 80, 50);
  // An inactive child takes neither height nor spacing. The next child therefore starts at 80 + 50
  // + 5 = 135, as if this one were not there.
  Box(column, "Hidden", 0, 0, 80, 70).SetActive(false);
  Node& speaker = Box(column, "Speaker", 0, 0, 80, 50);
  speaker.AddComponent<LayoutElement>().minHeight = 120;  // room for the portrait
  Node& followUp = Box(column, "FollowUp", 0, 0, 80, 50);
  followUp.AddComponent<LayoutElement>().minHeight = 0;  // same speaker: only as tall as its text
  Node& fixed = Box(column, "Fixed", 0, 0, 80, 50);
  // A preferred height replaces the height of the node's own rectangle, here 30 instead of 50,
  // whereas a minimum can only raise it.
  fixed.AddComponent<LayoutElement>().preferredHeight = 30;
  Node& loose = Box(column, "Loose", 7, 8, 9, 10);
  // An ignored child keeps its own position and size, (50 + 7, 60 + 8) in world space, and adds
  // nothing to the fitted height of the column.
  loose.AddComponent<LayoutElement>().ignoreLayout = true;

  group.ApplyLayout();

  // Inner width 400 - 10 - 30; y starts at the top padding and steps by size + spacing.
  EXPECT_EQ(first.WorldRect(), (RectF{60, 80, 360, 50}));
  EXPECT_EQ(speaker.WorldRect(), (RectF{60, 135, 360, 120}));
  EXPECT_EQ(followUp.WorldRect(), (RectF{60, 260, 360, 50}));
  EXPECT_EQ(fixed.WorldRect(), (RectF{60, 315, 360, 30}));
  EXPECT_EQ(loose.WorldRect(), (RectF{57, 68, 9, 10}));
  // The fitted height is 325: both vertical paddings, the four children that take part and the
  // three gaps between them. The height of 10 given at creation plays no role.
  EXPECT_FLOAT_EQ(column.WorldRect().h, 20 + 50 + 5 + 120 + 5 + 50 + 5 + 30 + 40);
}

TEST_F(UiExtrasTest, NestedFittingGroupIsMeasuredAtItsNewSizeInTheSamePass) {
  Node& outer = Box(Root(), "Outer", 0, 0, 300, 1000);
  auto& outerGroup = outer.AddComponent<LayoutGroup>(Axis::Vertical);
  Node& inner = Box(outer, "Inner", 0, 0, 300, 10);
  auto& innerGroup = inner.AddComponent<LayoutGroup>(Axis::Vertical);
  innerGroup.fitHeight = true;
  for (int i = 0; i < 3; ++i) Box(inner, "Line", 0, 0, 300, 40);
  Node& after = Box(outer, "After", 0, 0, 300, 20);

  // The inner group starts 10 high and grows to 3 * 40 = 120 while it is fitted. The outer group
  // has to measure it after that growth; with the old height the node after it would land at y 10
  // instead of 120.
  outerGroup.ApplyLayout();  // the parent first, as the UiSystem does

  EXPECT_FLOAT_EQ(inner.WorldRect().h, 120);
  EXPECT_FLOAT_EQ(after.WorldRect().y, 120);
}

struct AlignmentRow {
  const char* name;
  ChildAlignment alignment;
  Vec2 firstChild;  // top-left of the first child in the group
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to print the row in
// failure messages. Without it the struct would be shown as raw bytes.
void PrintTo(const AlignmentRow& row, std::ostream* os) { *os << row.name; }

class LayoutAlignmentTest : public UiExtrasTest, public ::testing::WithParamInterface<AlignmentRow> {};

// The two children take 40 + 10 + 40 = 90 of the 200 px height and 100 of the 300 px width.
// Centring gives x (300 - 100) / 2 = 100 and y (200 - 90) / 2 = 55; the lower right corner gives
// 200 and 110. The pair is aligned as one block, so the second child is always 50 below the first.
TEST_P(LayoutAlignmentTest, PlacesChildrenThatDoNotFillTheGroup) {
  Node& group = Box(Root(), "Group", 0, 0, 300, 200);
  auto& layout = group.AddComponent<LayoutGroup>(Axis::Vertical);
  // Children keep their width of 100. If the group set their width, they would fill it and leave
  // no horizontal room to align in.
  layout.controlChildWidth = false;
  layout.childAlignment = GetParam().alignment;
  layout.spacing = 10;
  Node& a = Box(group, "A", 0, 0, 100, 40);
  Node& b = Box(group, "B", 0, 0, 100, 40);

  layout.ApplyLayout();

  EXPECT_EQ(a.WorldRect(), (RectF{GetParam().firstChild.x, GetParam().firstChild.y, 100, 40}));
  EXPECT_EQ(b.WorldRect(), (RectF{GetParam().firstChild.x, GetParam().firstChild.y + 50, 100, 40}));
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LayoutAlignmentTest,
    ::testing::Values(AlignmentRow{"UpperLeft", ChildAlignment::UpperLeft, {0, 0}},
                      AlignmentRow{"MiddleCenter", ChildAlignment::MiddleCenter, {100, 55}},
                      AlignmentRow{"LowerRight", ChildAlignment::LowerRight, {200, 110}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- scroll view ----

class ScrollViewTest : public UiExtrasTest {
 protected:
  // The view is 600 high and the content 1600, so the vertical offset runs from 0 to 1000. The
  // content is added after the scroll view, which therefore cannot pick it up while it is being
  // constructed. The initialisers follow the order of the member declarations, and the later ones
  // use `viewport`.
  ScrollViewTest()
      : viewport(Box(Root(), "Viewport", 0, 100, 400, 600)),
        scroll(viewport.AddComponent<ScrollView>()),
        content(Box(viewport, "Content", 0, 0, 400, 1600)) {}

  Node& viewport;
  ScrollView& scroll;
  Node& content;
};

TEST_F(ScrollViewTest, DragsAndTheWheelStayInsideTheContentBounds) {
  // Without inertia the offset changes by the drag alone, so each step has an exact result.
  scroll.inertia = false;
  struct Step {
    const char* what;
    Vec2 drag;
    float wheel;
    float offset;      // expected vertical offset after the step
    float normalized;  // expected vertical normalized position
  };
  // The steps build on each other: each starts at the offset the previous one left. The normalized
  // position is 1 at the top and 0 at the bottom, so an offset of 920 gives 1 - 920 / 1000 = 0.08.
  // One unit of the wheel moves 40 px: two units up go from 1000 to 920, three down from 0 to 120.
  const Step steps[] = {
      {"drag up shows lower content", {0, -500}, 0, 500, 0.5f},
      {"sideways drag on a vertical view", {-300, 0}, 0, 500, 0.5f},
      {"past the bottom clamps", {0, -2000}, 0, 1000, 0},
      {"wheel up scrolls towards the top", {}, 2, 920, 0.08f},
      {"past the top clamps", {0, 5000}, 0, 0, 1},
      {"wheel down", {}, -3, 120, 0.88f},
  };
  for (const Step& step : steps) {
    if (step.wheel != 0) {
      scroll.OnScrollWheel(step.wheel);
    } else {
      scroll.OnDrag(step.drag);
      scroll.OnDragEnd();
    }
    EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, step.offset) << step.what;
    EXPECT_FLOAT_EQ(scroll.ScrollOffset().x, 0) << step.what;
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), step.normalized, 1e-5) << step.what;
    // The content moves against the offset, starting from the viewport's top edge at y 100.
    EXPECT_FLOAT_EQ(content.WorldRect().y, 100 - step.offset) << step.what;
  }
}

TEST_F(ScrollViewTest, NormalizedPositionPlacesTheContentAndShrinkingContentIsClamped) {
  // The position counts from the bottom, so 0.25 means three quarters of the way down: (1 - 0.25)
  // * 1000 = 750.
  scroll.SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 750);
  scroll.ScrollToTop();
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 0);
  scroll.ScrollToBottom();
  EXPECT_FLOAT_EQ(content.WorldRect().y + content.WorldRect().h, 700);  // bottoms aligned

  // The view stood at offset 1000, but the range is now only 800 - 600 = 200. The layout pass
  // pulls the offset back to that limit; otherwise the view would show empty space below the
  // content.
  content.rect.size.y = 800;
  scroll.ApplyLayout();
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 200);

  // With no range to divide by, the normalized position is defined as 1, the value for the top.
  content.rect.size.y = 300;  // smaller than the view: rests at the top and cannot move
  scroll.ApplyLayout();
  scroll.OnDrag({0, -100});
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 0);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ScrollToBottomMeasuresLinesAddedJustBefore) {
  content.rect.size.y = 0;
  auto& lines = content.AddComponent<LayoutGroup>(Axis::Vertical);
  lines.fitHeight = true;
  for (int i = 0; i < 20; ++i) Box(content, "Line", 0, 0, 400, 50);

  // The call has to lay out the content before it reads its height. Twenty lines of 50 make 1000,
  // which leaves 1000 - 600 = 400 to scroll; the stale height of 0 would leave the view at the
  // top.
  scroll.ScrollToBottom();  // no layout pass ran since the lines were added

  EXPECT_FLOAT_EQ(content.WorldRect().h, 1000);
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 400);
}

TEST_F(ScrollViewTest, FlingGlidesBrieflyThenStopsAndLetsTheClockJump) {
  runner.Frame();
  scroll.OnDrag({0, -20});  // 20 px in a frame of 1/60 s: 1200 px/s
  scroll.OnDragEnd();
  ASSERT_TRUE(scroll.Moving());

  const double glide = RunUntil([&] { return !scroll.Moving(); });
  EXPECT_GT(scroll.ScrollOffset().y, 200);  // it went on well past the drag
  // 1000 is the end of the range, so staying below it shows that the glide slowed down by itself
  // and was not stopped by the clamp.
  EXPECT_LT(scroll.ScrollOffset().y, 1000);
  EXPECT_LT(glide, 3);

  const double offset = scroll.ScrollOffset().y;
  const long skipped = runner.FramesSkipped();
  // Five seconds are 300 frames. More than 250 of them have to be skipped, which shows that a view
  // at rest no longer asks for frames.
  runner.Advance(5);
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, offset);
  EXPECT_GT(runner.FramesSkipped() - skipped, 250);
}

TEST_F(ScrollViewTest, NoGlideWithoutInertiaOrAfterTheFingerRested) {
  runner.Frame();
  scroll.inertia = false;
  scroll.OnDrag({0, -20});
  scroll.OnDragEnd();
  EXPECT_FALSE(scroll.Moving());

  scroll.inertia = true;
  scroll.OnDrag({0, -20});
  // The speed of a fling comes from recent movement. Five frames without a drag use it up, so
  // lifting the finger starts no glide, although both drags of 20 px still count towards the
  // offset.
  runner.Frames(5);  // held still before lifting
  scroll.OnDragEnd();
  EXPECT_FALSE(scroll.Moving());
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 40);
}

// ---- recycling list ----

struct ListAxisRow {
  const char* name;
  Axis axis;
};
void PrintTo(const ListAxisRow& row, std::ostream* os) { *os << row.name; }

class RecyclingListTest : public UiExtrasTest, public ::testing::WithParamInterface<ListAxisRow> {
 protected:
  // A 400 × 500 view (or 500 × 400 sideways) over lines of 100 px; the template lives in the content.
  RecyclingListTest()
      : axis(GetParam().axis),
        viewport(Box(Root(), "Viewport", 20, 30, axis == Axis::Vertical ? 400 : 500,
                     axis == Axis::Vertical ? 500 : 400)),
        scroll(viewport.AddComponent<ScrollView>()),
        content(Box(viewport, "Content", 0, 0, axis == Axis::Vertical ? 400 : 0,
                    axis == Axis::Vertical ? 0 : 400)),
        list(viewport.AddComponent<RecyclingList>()) {
    // The scroll direction has to match the axis of the list, or the view would not move along its
    // lines.
    scroll.vertical = axis == Axis::Vertical;
    scroll.horizontal = axis == Axis::Horizontal;
    scroll.inertia = false;
    Box(content, "Line", 0, 0, 10, 10).SetActive(false);
    list.axis = axis;
    list.templatePath = "Content/Line";
    list.itemSize = 100;
    // The binder records the last index given to each node and the order of the calls. The first
    // shows which line a reused node stands for, the second which lines were bound again.
    list.SetBinder([this](Node& item, int index) {
      boundTo[&item] = index;
      binds.push_back(index);
    });
  }
  // Offsets beyond the end are allowed: the view clamps them, and tests use 1e9 to reach the last
  // line.
  void ScrollTo(float offset) { scroll.SetScrollOffset(MakeVec(axis, offset, 0)); }
  // Both ends are included, and the result is empty when `last` is below `first`.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
  }
  // Every shown line sits at its index and was last bound to it.
  void ExpectLinesMatchTheirIndexes() {
    const RectF c = content.WorldRect();
    for (int index : list.ShownIndexes()) {
      Node* item = list.ItemAt(index);
      ASSERT_NE(item, nullptr);
      const RectF r = item->WorldRect();
      const Vec2 origin{r.x - c.x, r.y - c.y};
      EXPECT_FLOAT_EQ(Along(origin, axis), 100.0f * index) << "line " << index;
      EXPECT_FLOAT_EQ(Along(Vec2{r.w, r.h}, axis), 100) << "line " << index;
      EXPECT_EQ(boundTo[item], index);
      EXPECT_TRUE(item->ActiveSelf());
    }
  }

  // The axis has to stay the first member: the initialisers of the viewport and the content read
  // it to choose their sizes.
  Axis axis;
  Node& viewport;
  ScrollView& scroll;
  Node& content;
  RecyclingList& list;
  std::map<Node*, int> boundTo;
  std::vector<int> binds;
};

TEST_P(RecyclingListTest, BuildsOnlyTheLinesInViewAndOneBeyondEachEdge) {
  list.SetCount(1000);

  EXPECT_FLOAT_EQ(Along(Vec2{content.WorldRect().w, content.WorldRect().h}, axis), 100000);
  EXPECT_EQ(list.ShownIndexes(), Range(0, 5));  // 0..4 in view, 5 ready below
  EXPECT_EQ(list.CreatedCount(), 6);
  EXPECT_EQ(binds, Range(0, 5));
  EXPECT_FALSE(content.Find("Line")->ActiveSelf());  // the template stays hidden
  ExpectLinesMatchTheirIndexes();

  binds.clear();
  ScrollTo(250);  // 2..7 in view
  EXPECT_EQ(list.ShownIndexes(), Range(1, 8));
  EXPECT_EQ(binds, Range(6, 8));  // lines that kept their index are not bound again
  EXPECT_EQ(list.CreatedCount(), 8);
  ExpectLinesMatchTheirIndexes();
}

TEST_P(RecyclingListTest, ReusesLinesAllTheWayDownAndBindsTheRightIndexes) {
  list.SetCount(1000);
  // A step of 337 px crosses at least three lines at a time and rarely stops on a line's edge. A
  // view of 500 px can touch six lines, so with one beyond each edge eight nodes are enough.
  for (float offset = 0; offset < 100000; offset += 337) {
    ScrollTo(offset);
    ASSERT_LE(list.CreatedCount(), 8) << "at " << offset;
  }
  ScrollTo(1e9f);
  EXPECT_EQ(list.ShownIndexes(), Range(994, 999));
  ExpectLinesMatchTheirIndexes();

  list.ScrollToIndex(500);
  EXPECT_FLOAT_EQ(Along(scroll.ScrollOffset(), axis), 50000);
  // At offset 50000 exactly five lines fit, 500 to 504, and one on each side makes seven.
  EXPECT_EQ(list.ShownIndexes(), Range(499, 505));
  ExpectLinesMatchTheirIndexes();
}

TEST_P(RecyclingListTest, CountChangesResizeTheContentAndRebindEveryShownLine) {
  list.SetCount(1000);
  ScrollTo(1e9f);
  binds.clear();

  // Three lines are 300 px, less than the view, so the offset has to fall to 0. Nodes no longer
  // needed are hidden and kept for later use, not destroyed.
  list.SetCount(3);  // the content shrinks under the view: back to the top
  EXPECT_FLOAT_EQ(Along(scroll.ScrollOffset(), axis), 0);
  EXPECT_EQ(list.ShownIndexes(), Range(0, 2));
  EXPECT_EQ(binds, Range(0, 2));
  int hidden = 0;
  for (const auto& child : content.Children()) hidden += child->ActiveSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 1 + list.CreatedCount() - 3);  // the template and the idle lines
  ExpectLinesMatchTheirIndexes();

  binds.clear();
  // No index changes here, so scrolling would bind nothing. A refresh binds the shown lines
  // anyway, which a caller needs when the data behind the same indexes has changed.
  list.Refresh();
  EXPECT_EQ(binds, Range(0, 2));
}

TEST_P(RecyclingListTest, AClonedListReusesTheLinesClonedWithItAndKeepsNoneOfTheOriginalsBinder) {
  list.SetCount(100);
  ScrollTo(250);
  binds.clear();

  Node& copy = viewport.CloneUnder(Root());
  auto& copyList = *copy.GetComponent<RecyclingList>();
  std::vector<int> copyBinds;
  // The binder has to be set before the count, because setting the count binds the shown lines at
  // once.
  copyList.SetBinder([&](Node&, int index) { copyBinds.push_back(index); });
  copyList.SetCount(3);

  EXPECT_EQ(copyList.ShownIndexes(), Range(0, 2));
  EXPECT_EQ(copyList.CreatedCount(), 8);  // the eight cloned lines, no new ones
  int shownLines = 0;
  for (const auto& child : copy.Find("Content")->Children()) shownLines += child->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shownLines, 3);
  EXPECT_EQ(copyBinds, Range(0, 2));
  EXPECT_TRUE(binds.empty());
  EXPECT_EQ(list.ShownIndexes(), Range(1, 8));  // the original is untouched
}

INSTANTIATE_TEST_SUITE_P(Axes, RecyclingListTest,
                         ::testing::Values(ListAxisRow{"Vertical", Axis::Vertical},
                                           ListAxisRow{"Horizontal", Axis::Horizontal}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- through the UiSystem ----

class UiSystemScrollTest : public ScrollViewTest {
 protected:
  // The UiSystem is built on the engine of the base fixture, which outlives it because derived
  // members are destroyed first.
  UiSystemScrollTest() : ui(engine) {}
  static InputEvent Pointer(InputType type, Vec2 at, float delta = 0) {
    InputEvent event;
    event.type = type;
    event.position = at;
    event.delta = delta;
    return event;
  }
  // Press, move and release each get a frame of their own, so the UiSystem handles them one after
  // another as it would with real input.
  void Drag(Vec2 from, Vec2 to) {
    platform.Push(Pointer(InputType::PointerDown, from));
    runner.Frame();
    platform.Push(Pointer(InputType::PointerMove, to));
    runner.Frame();
    platform.Push(Pointer(InputType::PointerUp, to));
    runner.Frame();
  }
  UiSystem ui;
};

TEST_F(UiSystemScrollTest, ADragOnTheBareViewportScrollsAndTheListFollows) {
  scroll.inertia = false;
  Box(content, "Line", 0, 0, 10, 10).SetActive(false);
  auto& list = viewport.AddComponent<RecyclingList>();
  list.templatePath = "Content/Line";
  list.itemSize = 100;
  list.SetCount(50);

  Drag({200, 650}, {200, 330});  // no line under the finger yet matters: the viewport takes the press
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 320);
  // Headless frames draw nothing, so no layout pass ran: the list heard of the scroll itself.
  EXPECT_EQ(list.ShownIndexes().front(), 2);
  EXPECT_EQ(list.ShownIndexes().back(), 10);

  platform.Push(Pointer(InputType::Scroll, {200, 400}, 2));
  runner.Frame();
  EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 240);
}

TEST_F(UiSystemScrollTest, ContentOutsideTheViewportIsNotPressed) {
  Node& below = Box(content, "Below", 0, 650, 400, 50);  // lies under the viewport's bottom edge
  below.AddComponent<Image>();
  // The node spans y 750 to 800 and contains this point, but the viewport ends at 700 and cuts it
  // off. Scrolling by 100 lifts the node to 650 to 700, where it can be hit.
  EXPECT_EQ(ui.HitTest({200, 775}), nullptr);
  scroll.SetScrollOffset({0, 100});
  EXPECT_EQ(ui.HitTest({200, 675}), &below);
}

// ---- tween ----

class TweenTest : public UiExtrasTest {
 protected:
  // The panel starts hidden and closed, and half a second is 30 frames. The callbacks log the
  // frame they ran in, so a test can check both their order and the exact moment.
  TweenTest() : panel(Box(Root(), "Panel", 100, 200, 300, 400)), tween(panel.AddComponent<Tween>()) {
    panel.SetActive(false);
    tween.duration = 0.5f;
    tween.OnOpened([this] { log.push_back("opened@" + Frame()); });
    tween.OnClosed([this] { log.push_back("closed@" + Frame()); });
    tween.OnFinished([this] { log.push_back("finished"); });
  }
  std::string Frame() { return std::to_string(engine.Clock().FrameCount()); }
  long FrameNow() { return engine.Clock().FrameCount(); }

  Node& panel;
  Tween& tween;
  std::vector<std::string> log;
};

TEST_F(TweenTest, OpenAndCloseCallBackOnceAtTheEndAndHideTheClosedPanel) {
  const long start = FrameNow();
  tween.Open();
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(tween.IsOpen());
  // Opening applies the closed look at once, before any frame has run, so the panel does not flash
  // at full size.
  EXPECT_FLOAT_EQ(panel.rect.scale.x, 0);
  runner.Frames(29);
  EXPECT_TRUE(log.empty());
  EXPECT_GT(panel.rect.scale.x, 0.5f);
  // Running nine frames past the end shows that the callbacks are not repeated.
  runner.Frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"opened@" + std::to_string(start + 30), "finished"}));
  EXPECT_EQ(panel.rect.scale, (Vec2{1, 1}));
  EXPECT_FALSE(tween.Animating());

  tween.Open();  // already open: nothing starts, nothing is called
  log.clear();
  const long closeStart = FrameNow();
  tween.Close();
  EXPECT_FALSE(tween.IsOpen());
  runner.Frames(29);
  EXPECT_TRUE(panel.ActiveSelf());  // hidden only at the end of the close
  runner.Frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"closed@" + std::to_string(closeStart + 30), "finished"}));
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(TweenTest, ToggleFollowsTheStateAskedForLast) {
  tween.Toggle();
  EXPECT_TRUE(tween.IsOpen());
  EXPECT_TRUE(panel.ActiveSelf());
  tween.Toggle();  // reversed before any time passed: there is nothing to undo
  EXPECT_FALSE(tween.IsOpen());
  // The panel is still fully closed, so the reversal finishes inside the call: the close is
  // reported at frame 0 and the abandoned opening is never reported.
  EXPECT_EQ(log, (std::vector<std::string>{"closed@0", "finished"}));
  EXPECT_FALSE(panel.ActiveSelf());
  runner.Advance(1);
  EXPECT_EQ(log.size(), 2u);

  tween.Toggle();
  runner.Advance(1);
  EXPECT_TRUE(tween.IsOpen());
  EXPECT_TRUE(panel.ActiveSelf());
  ASSERT_EQ(log.size(), 4u);
  // Skipped frames count too: the one second advanced before has moved the frame counter to 60.
  EXPECT_EQ(log[2], "opened@" + std::to_string(60 + 30));
}

TEST_F(TweenTest, ReversingHalfWayContinuesFromWhatIsShown) {
  tween.openEase = Ease::Linear;
  tween.closeEase = Ease::Linear;
  tween.animatePosition = true;
  tween.closedOffset = {0, 600};
  tween.Open();
  EXPECT_FLOAT_EQ(panel.rect.position.y, 800);
  runner.Frames(15);
  // Fifteen of 30 frames on a linear curve give 0.5, and the position lies halfway between 200 +
  // 600 = 800 when closed and 200 when open.
  EXPECT_NEAR(tween.Openness(), 0.5f, 1e-4);
  EXPECT_NEAR(panel.rect.position.y, 500, 0.1);

  const long reversed = FrameNow();
  tween.Close();
  runner.Frame();
  EXPECT_NEAR(tween.Openness(), 0.5f - 1.0f / 30, 1e-4);  // no jump: one frame's worth from 0.5
  runner.Frames(20);
  // The close takes 15 frames and not 30, because just half of the way is left to go back.
  EXPECT_EQ(log, (std::vector<std::string>{"closed@" + std::to_string(reversed + 15), "finished"}));
  EXPECT_FLOAT_EQ(panel.rect.position.y, 800);
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessToldOtherwise) {
  struct Row {
    const char* name;
    float timeScale;
    bool unscaled;
    long frames;  // frames of 1/60 s until opened
  };
  for (const Row& row : {Row{"normal", 1, false, 30}, Row{"double speed", 2, false, 15},
                         Row{"half speed", 0.5f, false, 60}, Row{"unscaled at double", 2, true, 30}}) {
    // Each row gets its own engine, so the frame counter starts at 0 and no time scale carries
    // over from the row before.
    HeadlessPlatform p;
    Engine e(p);
    HeadlessRunner r(e, p);
    e.Clock().timeScale = row.timeScale;
    Node& node = e.SceneRoot().AddChild("Panel");
    node.SetActive(false);
    auto& t = node.AddComponent<Tween>();
    t.duration = 0.5f;
    t.useUnscaledTime = row.unscaled;
    long openedAt = -1;
    t.OnOpened([&] { openedAt = e.Clock().FrameCount(); });
    t.Open();
    // The slowest row needs 60 frames, so 100 are enough for all four; -1 would mean that the
    // panel never opened.
    r.Frames(100);
    EXPECT_EQ(openedAt, row.frames) << row.name;
  }
}

TEST_F(TweenTest, MoveToGlidesTheRestPositionAndIdleTweensLetTheClockJump) {
  panel.SetActive(true);
  int arrived = 0;
  // A quarter of a second is 15 frames, so the move is still under way after 14. It also changes
  // the rest position, the place where the open panel belongs.
  tween.MoveTo({400, 50}, 0.25f, [&] { ++arrived; });
  runner.Frames(14);
  EXPECT_EQ(arrived, 0);
  runner.Frame();
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(panel.rect.position, (Vec2{400, 50}));
  EXPECT_EQ(tween.RestPosition(), (Vec2{400, 50}));

  const long skipped = runner.FramesSkipped();
  runner.Advance(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_GT(runner.FramesSkipped() - skipped, 500);
  EXPECT_TRUE(log.empty());  // a move is no open or close
}

TEST_F(TweenTest, FadesThroughTheAlphaTarget) {
  auto& image = panel.AddComponent<Image>();
  tween.openEase = Ease::Linear;
  // The target receives the openness as alpha, starting with the call to Open itself. The image is
  // captured by reference and has to live as long as the tween uses it, which holds here because
  // both sit on the same panel.
  tween.SetAlphaTarget([&image](float alpha) { image.SetAlpha(alpha); });
  tween.Open();
  EXPECT_NEAR(image.Alpha(), 0, 0.01);
  runner.Frames(15);
  EXPECT_NEAR(image.Alpha(), 0.5, 0.01);
  runner.Frames(15);
  EXPECT_NEAR(image.Alpha(), 1, 0.01);
}

// ---- animator ----

class AnimatorTest : public UiExtrasTest {
 protected:
  AnimatorTest() : animator(Root().AddChild("Student").AddComponent<Animator>()) {}
  Animator& animator;
};

struct ConditionRow {
  const char* name;
  AnimatorCondition condition;
  std::function<void(Animator&)> set;
  bool moves;
};
void PrintTo(const ConditionRow& row, std::ostream* os) { *os << row.name; }

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionRow> {};

TEST_P(AnimatorConditionTest, TransitionsInTheNextFrameWhenTheConditionHolds) {
  animator.AddState("Idle", {1, true, {}});
  animator.AddState("Walk", {1, true, {}});
  // These starting values, together with the parameters left unset, satisfy none of the conditions
  // in the table. The first frame proves it, so a later move can only come from the row's own
  // setter.
  animator.SetInteger("State", 1);
  animator.SetBool("Sit", true);
  animator.AddTransition("Idle", "Walk", {GetParam().condition});
  // The first state added becomes the current one without a call to Play.
  runner.Frame();
  ASSERT_EQ(animator.CurrentState(), "Idle");

  GetParam().set(animator);
  EXPECT_EQ(animator.CurrentState(), "Idle");  // evaluated with the frame
  runner.Frame();
  EXPECT_EQ(animator.CurrentState(), GetParam().moves ? "Walk" : "Idle");
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    ::testing::Values(ConditionRow{"IntEquals", AnimatorCondition::Equals("State", 2),
                                   [](Animator& a) { a.SetInteger("State", 2); }, true},
                      ConditionRow{"IntEqualsOther", AnimatorCondition::Equals("State", 2),
                                   [](Animator& a) { a.SetInteger("State", 3); }, false},
                      ConditionRow{"IntGreater", AnimatorCondition::Greater("State", 2),
                                   [](Animator& a) { a.SetInteger("State", 3); }, true},
                      ConditionRow{"IntGreaterAtThreshold", AnimatorCondition::Greater("State", 2),
                                   [](Animator& a) { a.SetInteger("State", 2); }, false},
                      ConditionRow{"IntLess", AnimatorCondition::Less("State", 1),
                                   [](Animator& a) { a.SetInteger("State", 0); }, true},
                      ConditionRow{"FloatGreater", AnimatorCondition::Greater("Mood", 0.5f),
                                   [](Animator& a) { a.SetFloat("Mood", 0.75f); }, true},
                      ConditionRow{"BoolFalse", AnimatorCondition::IsFalse("Sit"),
                                   [](Animator& a) { a.SetBool("Sit", false); }, true},
                      ConditionRow{"BoolTrue", AnimatorCondition::IsTrue("Stand"),
                                   [](Animator& a) { a.SetBool("Stand", true); }, true},
                      ConditionRow{"BoolUnchanged", AnimatorCondition::IsFalse("Sit"),
                                   [](Animator& a) { a.SetBool("Sit", true); }, false},
                      ConditionRow{"Trigger", AnimatorCondition::Triggered("Wave"),
                                   [](Animator& a) { a.SetTrigger("Wave"); }, true},
                      ConditionRow{"TriggerReset", AnimatorCondition::Triggered("Wave"),
                                   [](Animator& a) {
                                     // The trigger is withdrawn before a frame has evaluated it,
                                     // so the transition never sees it.
                                     a.SetTrigger("Wave");
                                     a.ResetTrigger("Wave");
                                   },
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatTakesIt) {
  animator.AddState("Idle", {1, true, {}});
  animator.AddState("Jump", {1, true, {}});
  animator.AddTransition("Idle", "Jump", {AnimatorCondition::Triggered("Jump")});
  animator.AddTransition("Jump", "Idle", {AnimatorCondition::Triggered("Jump")});
  animator.SetTrigger("Jump");
  runner.Frames(5);
  EXPECT_EQ(animator.CurrentState(), "Jump");
  // A trigger left set would swing the animator back and forth between the two states and could
  // also end in Jump, so this check is needed besides the one on the state.
  EXPECT_FALSE(animator.IsTriggerSet("Jump"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndNeverReenterTheirTarget) {
  animator.AddState("Idle", {1, true, {}});
  animator.AddState("Walk", {1, true, {}});
  animator.AddState("Faint", {1, true, {}});
  animator.AddTransition("Idle", "Walk", {AnimatorCondition::Equals("State", 1)});
  // The transition to Walk was added first and has the same condition, yet the one from any state
  // wins. The condition keeps holding afterwards, and without the rule against entering the target
  // again the state time would restart each frame.
  animator.AddAnyStateTransition("Faint", {AnimatorCondition::Equals("State", 1)});
  animator.SetInteger("State", 1);
  runner.Frame();
  EXPECT_EQ(animator.CurrentState(), "Faint");
  runner.Advance(0.5);
  EXPECT_EQ(animator.CurrentState(), "Faint");
  EXPECT_GT(animator.StateTime(), 0.45);  // it was not entered again each frame
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheEndOfTheClip) {
  animator.AddState("Idle", {1, true, {}});
  animator.AddState("Attack", {0.5f, false, {}});
  animator.AddState("Run", {1, true, {}});
  animator.AddState("Rest", {1, true, {}});
  // With no conditions and an exit time, the transition is taken as soon as the clip ends, here
  // after 0.5 s or 30 frames.
  animator.AddTransition("Attack", "Idle", {}, true);
  animator.AddTransition("Run", "Rest", {AnimatorCondition::IsTrue("Tired")}, true);

  animator.Play("Attack");
  runner.Frames(29);
  EXPECT_EQ(animator.CurrentState(), "Attack");
  runner.Frame();
  EXPECT_EQ(animator.CurrentState(), "Idle");

  animator.Play("Run");
  // The first loop ends at 1 s while the condition is still false, so Run goes on. The flag set at
  // 1.5 s has to wait for the next loop end at 2 s.
  runner.Advance(1.5);
  animator.SetBool("Tired", true);
  runner.Advance(0.5 - 2 * kFrame);
  EXPECT_EQ(animator.CurrentState(), "Run");  // the condition holds, the loop has not ended
  runner.Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, ClipEndCallbacksFollowTheTimeScaleAndTheSpeedParameter) {
  engine.Clock().timeScale = 2;
  animator.speedParameter = "Speed";
  animator.AddState("Write", {1, true, {}});
  animator.AddState("Bow", {1, false, {}});
  std::vector<std::string> ends;
  animator.OnClipEnd([&](const std::string& state) {
    ends.push_back(state + "@" + std::to_string(engine.Clock().FrameCount()));
  });

  // The parameter named for the speed has not been set yet, and the clip still runs at normal
  // speed: a missing value does not stop it.
  runner.Frames(90);  // 1.5 s real, 3 s of game time: three loops
  EXPECT_EQ(ends, (std::vector<std::string>{"Write@30", "Write@60", "Write@90"}));

  ends.clear();
  animator.SetFloat("Speed", 0.5f);  // back to one loop per real second
  runner.Frames(60);
  EXPECT_EQ(ends, (std::vector<std::string>{"Write@150"}));

  ends.clear();
  animator.Play("Bow");
  // The time scale of 2 and the speed of 0.5 cancel out, so the clip of one second takes 60 frames
  // from frame 150.
  runner.Frames(200);
  EXPECT_EQ(ends, (std::vector<std::string>{"Bow@210"}));  // once: it does not loop
}

TEST_F(AnimatorTest, AnIdleLoopLetsTheClockJumpAndStillKnowsItsPhase) {
  animator.AddState("Breathe", {1, true, {}});
  runner.Frame();
  const long skipped = runner.FramesSkipped();
  runner.Advance(10.25);
  EXPECT_GT(runner.FramesSkipped() - skipped, 550);
  // The phase is worked out from the whole time that passed, 10.25 s and the first frame, and not
  // from the few frames that really ran. Ten full loops drop out.
  EXPECT_NEAR(animator.NormalizedTime(), 0.25 + kFrame, 1e-3);

  int ends = 0;
  animator.OnClipEnd([&](const std::string&) { ++ends; });
  const long skippedBefore = runner.FramesSkipped();
  runner.Advance(3);
  EXPECT_EQ(runner.FramesSkipped(), skippedBefore);  // a listener watches every loop
  EXPECT_EQ(ends, 3);

  animator.ClearClipEndListeners();
  runner.Advance(3);
  EXPECT_GT(runner.FramesSkipped() - skippedBefore, 150);
}

TEST_F(AnimatorTest, SpriteFramesAreShownInTurnAndHoldStillWhileHidden) {
  animator.AddState("Chalk", {1, true, {"a", "b", "c", "d"}});
  std::vector<std::string> shown;
  animator.SetSpriteTarget([&](const std::string& sprite) { shown.push_back(sprite); });
  runner.Advance(1.1);
  // A sprite is reported when it changes, not once per frame. Four sprites share one second, so
  // each lasts 0.25 s and the fifth entry is the first sprite again at the start of the second
  // loop.
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "d", "a"}));

  animator.GetNode().SetActive(false);
  const double time = animator.StateTime();
  runner.Advance(5);
  EXPECT_DOUBLE_EQ(animator.StateTime(), time);
  animator.GetNode().SetActive(true);
  // The clip stopped at 1.1 s while the node was hidden. Another 0.25 s leads to 1.35 s, which is
  // 0.35 into the loop and so the second sprite; the pause itself added no entry.
  runner.Advance(0.25);
  EXPECT_EQ(shown.back(), "b");
  EXPECT_EQ(shown.size(), 6u);
}

}  // namespace
}  // namespace engine
