// The UI core on a real engine and the headless platform: where presses land in windows of any shape,
// which widget takes them, the two layers of button handlers, Korean text entry through the IME, the
// drawing order and finding widgets by name.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/platform/ApproxFontMetrics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Headless metrics that count their use, to see when a text is laid out again.
class CountingMetrics : public IFontMetrics {
 public:
  // Only width queries are counted. Laying out a text has to ask for widths, so a rise in `calls`
  // during a draw means a new layout.
  float Advance(char32_t codePoint, int size) const override {
    ++calls;
    return approx_.Advance(codePoint, size);
  }
  float LineHeight(int size) const override { return approx_.LineHeight(size); }
  // Mutable because the interface's Advance is const. It only grows, so tests compare its value
  // before and after a draw.
  mutable int calls = 0;

 private:
  ApproxFontMetrics approx_;
};

// Writes down every drawing call, in order.
class RecordingRenderer : public IRenderer {
 public:
  struct TextCall {
    // An owned copy, since the view passed to DrawText need not outlive the call.
    std::string text;
    float x;
    float baselineY;
    int size;
    Color color;
    Vec2 scale;
  };

  void BeginFrame(Color) override {}
  // Kept twice: in full for checks of rectangle, colour and fill, and as a short line in `log`,
  // where its order against texts and clips can be seen.
  void DrawImage(const ImageDraw& image) override {
    images.push_back(image);
    log.push_back("image:" + image.sprite);
  }
  void DrawText(std::string_view utf8, float x, float baselineY, int size, Color color, Vec2 scale) override {
    texts.push_back({std::string(utf8), x, baselineY, size, color, scale});
    log.push_back("text:" + std::string(utf8));
  }
  // The clip rectangle is dropped; the log shows only where clipping starts and ends among the
  // drawing calls.
  void PushClip(const RectF&) override { log.push_back("clip"); }
  void PopClip() override { log.push_back("unclip"); }
  void EndFrame() override {}
  // Whatever is drawn into this recorder is measured with the counting metrics.
  const IFontMetrics& Metrics() const override { return metrics; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }

  // Forgets the recorded calls but leaves `metrics.calls` running.
  void Clear() {
    images.clear();
    texts.clear();
    log.clear();
  }

  CountingMetrics metrics;
  std::vector<ImageDraw> images;
  std::vector<TextCall> texts;
  Lines log;
};

// The headless platform, which may claim to have a display so that the UI draws into the recorder.
class RecordingPlatform : public HeadlessPlatform {
 public:
  bool Headless() const override { return headless; }
  IRenderer& Renderer() override { return renderer; }
  // True by default, in which case a frame draws nothing. Tests that look at the drawing of whole
  // frames set it to false first.
  bool headless = true;
  RecordingRenderer renderer;
};

// A scroll view as the UiSystem sees it: it takes drags and the wheel.
class DragRecorder : public ComponentOf<DragRecorder>, public IDragHandler {
 public:
  void OnDrag(Vec2 delta) override { drags.push_back(delta); }
  void OnDragEnd() override { ++ends; }
  void OnScrollWheel(float delta) override { wheel.push_back(delta); }
  std::vector<Vec2> drags;
  int ends = 0;
  std::vector<float> wheel;
};

// Stacks its children 100 px apart, starting at `top`.
class StackLayout : public ComponentOf<StackLayout>, public ILayoutController {
 public:
  // Overwrites whatever rectangles the children were given, so a test can make them in any size.
  // With `top` at 500 the second child covers y 600 to 700.
  void ApplyLayout() override {
    float y = top;
    for (const auto& child : GetNode().Children()) {
      child->rect = RectTransform::At(0, y, 720, 100);
      y += 100;
    }
  }
  // Tests change this between frames and expect the next press to see the new positions.
  float top = 0;
};

// Has no code of its own: carrying IClipper is what makes its node limit the drawing of its
// children and the presses on them.
class Viewport : public ComponentOf<Viewport>, public IClipper {};

// Serves wheel events too; the caller then fills in `delta`.
InputEvent Pointer(InputType type, Vec2 windowPoint) {
  InputEvent event;
  event.type = type;
  event.position = windowPoint;
  return event;
}

// The text stays empty for keys such as Backspace and Submit, and for the TextEditing event that
// ends a composition.
InputEvent Typed(InputType type, std::string text = "") {
  InputEvent event;
  event.type = type;
  event.text = std::move(text);
  return event;
}

class UiTest : public testing::Test {
 protected:
  UiTest() : engine(platform), ui(engine), runner(engine, platform) {}

  Node& Screen() { return engine.SceneRoot(); }

  // The name serves as node name, as label and as the entry in `clicks`. The handler copies it, so
  // it stays usable after the caller's string is gone. MakeButton registers the handler as an
  // authored one, so RemoveAllListeners does not silence these buttons.
  Button& AddButton(Node& parent, const std::string& name, const RectTransform& rect) {
    Node& node = MakeButton(parent, name, rect, name, [this, name] { clicks.push_back(name); });
    return *node.GetComponent<Button>();
  }

  // Pointer down and up at one window point within one frame.
  void TapWindow(Vec2 windowPoint) {
    // Both events wait in the queue before the frame starts, so a click must not need a frame
    // between press and release.
    platform.Push(Pointer(InputType::PointerDown, windowPoint));
    platform.Push(Pointer(InputType::PointerUp, windowPoint));
    runner.Frame();
  }
  // On the default 720 × 1280 display window pixels are canvas pixels.
  void Tap(Vec2 canvasPoint) { TapWindow(canvasPoint); }

  // All the events are handled in order within a single frame. A test that wants a frame in
  // between calls this twice.
  void Send(std::vector<InputEvent> events) {
    for (auto& event : events) platform.Push(std::move(event));
    runner.Frame();
  }

  // Members are built in this order whatever the initializer list says: the engine needs the
  // platform, the UI needs the engine and the runner needs both. Moving one up would hand a
  // constructor an object that is not built yet.
  RecordingPlatform platform;
  Engine engine;
  UiSystem ui;
  HeadlessRunner runner;
  Lines clicks;
};

// ---- presses in windows of any shape ----

struct WindowCase {
  // GoogleTest uses this as part of the test's name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  int width;
  int height;
  // Where the canvas sits in the window, worked out by hand from the window's shape.
  float scale;
  float offsetX;
  float offsetY;
};

class LetterboxedPress : public UiTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(LetterboxedPress, ReachesTheButtonUnderTheFingerAndNothingInTheBars) {
  const WindowCase& window = GetParam();
  platform.SetDisplay({window.width, window.height});
  // The four buttons tile the whole 720 × 1280 canvas, so a wrong mapping shows up as another
  // button's name or as no click at all.
  AddButton(Screen(), "TopLeft", RectTransform::At(0, 0, 360, 640));
  AddButton(Screen(), "TopRight", RectTransform::At(360, 0, 360, 640));
  AddButton(Screen(), "BottomLeft", RectTransform::At(0, 640, 360, 640));
  AddButton(Screen(), "BottomRight", RectTransform::At(360, 640, 360, 640));
  // In the 1920 × 1080 window the canvas point (700, 30) becomes (700 * 0.84375 + 656.25, 30 *
  // 0.84375), which is about (1246.9, 25.3).
  const auto toWindow = [&](Vec2 canvas) {
    return Vec2{canvas.x * window.scale + window.offsetX, canvas.y * window.scale + window.offsetY};
  };

  // Points close to the canvas corners: a mapping that forgot the bars or the scale would miss them.
  const struct {
    Vec2 canvas;
    const char* expected;
  } presses[] = {{{20, 30}, "TopLeft"},
                 {{700, 30}, "TopRight"},
                 {{20, 1250}, "BottomLeft"},
                 {{700, 1250}, "BottomRight"}};
  for (const auto& press : presses) {
    clicks.clear();
    TapWindow(toWindow(press.canvas));
    EXPECT_EQ(clicks, Lines{press.expected}) << "canvas point " << press.canvas.x << "," << press.canvas.y;
  }

  // Runs only for windows with bars; where both offsets are 0 there is no such place to press.
  if (window.offsetX > 0 || window.offsetY > 0) {
    clicks.clear();
    // The middle of the first bar. On an axis without a bar the middle of the window is used, so
    // that the point misses the canvas on the barred axis alone.
    TapWindow({window.offsetX > 0 ? window.offsetX / 2 : static_cast<float>(window.width) / 2,
               window.offsetY > 0 ? window.offsetY / 2 : static_cast<float>(window.height) / 2});
    // The message is evaluated only on failure, when `clicks` is not empty, so front() has an
    // element to return.
    EXPECT_TRUE(clicks.empty()) << "a press in the bars reached " << clicks.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxedPress,
                         testing::Values(WindowCase{"Reference", 720, 1280, 1, 0, 0},
                                         WindowCase{"HalfSize", 360, 640, 0.5f, 0, 0},
                                         WindowCase{"WideDesktop", 1920, 1080, 0.84375f, 656.25f, 0},
                                         WindowCase{"TallPhone", 1080, 2340, 1.5f, 0, 0},
                                         WindowCase{"Square", 1000, 1000, 0.78125f, 218.75f, 0}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// ---- which widget takes a press ----

TEST_F(UiTest, TheTopmostWidgetTakesThePressAndAPanelStopsIt) {
  Node& overlay = MakePanel(Screen(), "Overlay", RectTransform::Fill(), Color::kClear);
  // The panel covers the whole screen. If it took presses itself, none would get past it to the
  // widgets below.
  overlay.GetComponent<Image>()->raycastTarget = false;
  AddButton(overlay, "OverlayButton", RectTransform::At(100, 100, 40, 40));
  engine.DontDestroyOnLoad(overlay);
  AddButton(Screen(), "Lower", RectTransform::At(100, 100, 200, 200));
  Button& upper = AddButton(Screen(), "Upper", RectTransform::At(150, 150, 200, 200));
  // The icon covers 160 to 210 on both axes, so the press at (170, 170) lands on it and not
  // directly on the button.
  MakeImage(upper.GetNode(), "Icon", RectTransform::At(10, 10, 50, 50), "icons/star.svg");

  const struct {
    Vec2 point;
    const char* expected;
  } presses[] = {
      {{120, 120}, "OverlayButton"},  // the survivors lie above the screen, though made first
      {{160, 120}, "Lower"},
      {{200, 250}, "Upper"},  // the later sibling lies on top
      {{170, 170}, "Upper"},  // an icon inside a button passes its press on to the button
  };
  // (120, 120) lies in both OverlayButton and Lower, and (200, 250) in both Lower and Upper, so
  // these two answers depend on the stacking. (160, 120) misses OverlayButton and Upper, which
  // leaves Lower.
  for (const auto& press : presses) {
    clicks.clear();
    Tap(press.point);
    EXPECT_EQ(clicks, Lines{press.expected}) << press.point.x << "," << press.point.y;
  }

  // Made last, so it lies over the buttons. It has no handler, yet the press ends at it and does
  // not fall through.
  Node& shield = MakePanel(Screen(), "Shield", RectTransform::At(0, 0, 720, 400), Color{0, 0, 0, 128});
  clicks.clear();
  Tap({200, 250});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(ui.HitTest({200, 250}), &shield);

  // A widget that is no raycast target is still there to see, but presses go through it to the
  // next one down.
  shield.GetComponent<Image>()->raycastTarget = false;
  Tap({200, 250});
  EXPECT_EQ(clicks, Lines{"Upper"});
}

// An exit confirmation made early must stay above a pop-up opened later and above the survivors.
TEST_F(UiTest, OverlaysLieAboveLaterWidgetsAndSurvivorsInTheirOrder) {
  Node& confirm = MakePanel(Screen(), "Confirm", RectTransform::At(100, 100, 300, 300), Color{0, 0, 0, 128});
  // The number sets the order among overlays, higher ones on top: this one at 10 lies over the
  // advertisement at 5, although that was made later.
  confirm.AddComponent<Overlay>(10);
  AddButton(confirm, "ConfirmButton", RectTransform::At(0, 0, 100, 100));
  Node& clipped = MakePanel(Screen(), "Clipped", RectTransform::At(0, 0, 50, 50), Color::kClear);
  clipped.AddComponent<Viewport>();
  // At (600, 600) the button is far outside its parent's 50 × 50 clip. It can be reached only
  // because its Overlay lifts it out.
  AddButton(clipped, "LiftedOutOfTheClip", RectTransform::At(600, 600, 50, 50))
      .GetNode()
      .AddComponent<Overlay>();
  Node& ad = MakePanel(Screen(), "Ad", RectTransform::Fill(), Color::kClear);
  ad.GetComponent<Image>()->raycastTarget = false;
  ad.AddComponent<Overlay>(5);
  AddButton(ad, "AdButton", RectTransform::At(300, 300, 200, 200));
  // Makes the node a survivor as well as an overlay. Its overlay number still decides, so it stays
  // below the confirmation.
  engine.DontDestroyOnLoad(ad);
  // Fills the screen and is made last, so wherever no overlay takes the press this button does.
  AddButton(Screen(), "LaterPopup", RectTransform::Fill());

  const struct {
    Vec2 point;
    const char* expected;  // null: the press is taken by the confirmation's panel
  } presses[] = {
      {{150, 150}, "ConfirmButton"},
      {{250, 250}, nullptr},               // the panel shields the pop-up made after it
      {{350, 350}, nullptr},               // and the lower overlay of the survivors
      {{450, 450}, "AdButton"},            // an overlay lies above the screen's later widgets
      {{620, 620}, "LiftedOutOfTheClip"},  // a clipping ancestor no longer clips a lifted subtree
      {{700, 1200}, "LaterPopup"},
  };
  // (350, 350) lies both in the confirmation, which covers 100 to 400, and in AdButton, which
  // covers 300 to 500, so it tests the order of the two overlays.
  for (const auto& press : presses) {
    clicks.clear();
    Tap(press.point);
    EXPECT_EQ(clicks, press.expected ? Lines{press.expected} : Lines{})
        << press.point.x << "," << press.point.y;
  }
  EXPECT_EQ(ui.HitTest({250, 250}), &confirm);

  // From here on a frame draws into the recorder. The order of the labels must mirror the order of
  // presses: what is drawn last takes a press first.
  platform.headless = false;
  platform.renderer.Clear();
  runner.Frame();
  // The labels wrap in their small buttons, so the drawn pieces are read as one run.
  std::string drawn;
  for (const RecordingRenderer::TextCall& text : platform.renderer.texts) drawn += text.text;
  // The overlay without a number is drawn before the one at 5, and the one at 10 comes last.
  EXPECT_EQ(drawn, "LaterPopupLiftedOutOfTheClipAdButtonConfirmButton");
}

struct BlockedCase {
  const char* name;
  // Takes the engine as well, because a node is destroyed through it and not through the node
  // itself.
  std::function<void(Engine&, Node& button)> apply;
  bool stillStopsPresses;  // whether the button still shields the one beneath it
};

class BlockedButton : public UiTest, public testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedButton, NeitherAPressNorClickActs) {
  const BlockedCase& c = GetParam();
  AddButton(Screen(), "Beneath", RectTransform::At(100, 100, 200, 200));
  // Only Top lies in the group, so hiding the parent leaves Beneath pressable.
  Node& group = Screen().AddChild("Group");
  group.rect = RectTransform::Fill();
  Button& top = AddButton(group, "Top", RectTransform::At(100, 100, 200, 200));
  runner.Frame();

  c.apply(engine, top.GetNode());
  // No frame has run since the change, so Click has to refuse at once, even for a destroyed button
  // whose node is freed only at the end of a frame.
  EXPECT_FALSE(top.Click());
  Tap({150, 150});
  // A hidden or destroyed button lets the press through to Beneath. One that is merely not
  // interactable still takes it and does nothing.
  EXPECT_EQ(clicks, c.stillStopsPresses ? Lines{} : Lines{"Beneath"});
}

INSTANTIATE_TEST_SUITE_P(
    States, BlockedButton,
    testing::Values(
        BlockedCase{"Hidden", [](Engine&, Node& n) { n.SetActive(false); }, false},
        BlockedCase{"ParentHidden", [](Engine&, Node& n) { n.Parent()->SetActive(false); }, false},
        BlockedCase{"Destroyed", [](Engine& e, Node& n) { e.Destroy(n); }, false},
        BlockedCase{"NotInteractable",
                    [](Engine&, Node& n) { n.GetComponent<Button>()->SetInteractable(false); }, true}),
    [](const testing::TestParamInfo<BlockedCase>& info) { return info.param.name; });

TEST_F(UiTest, AButtonTintsItsImageWhileHeldAndWhileDisabled) {
  Button& button = AddButton(Screen(), "Ok", RectTransform::At(0, 0, 100, 100));
  Image& image = *button.GetNode().GetComponent<Image>();
  // The tint for a state is kept apart from the image's own colour, so the authored colour must
  // come through all of the state changes below unaltered.
  const Color authored = image.color;
  runner.Frame();

  // The press and the release go into separate frames here, so that the held state can be seen in
  // between.
  Send({Pointer(InputType::PointerDown, {50, 50})});
  EXPECT_TRUE(button.IsHeld());
  EXPECT_EQ(image.StateTint(), Button::kHeldTint);
  Send({Pointer(InputType::PointerUp, {50, 50})});
  EXPECT_EQ(clicks, Lines{"Ok"});
  EXPECT_EQ(image.StateTint(), Color::kWhite);

  button.SetInteractable(false);
  EXPECT_EQ(image.StateTint(), Button::kDisabledTint);
  EXPECT_EQ(image.color, authored);
  // This press is not released. Making the button interactable again must still give the plain
  // tint, since the press did not take hold of it.
  Send({Pointer(InputType::PointerDown, {50, 50})});
  EXPECT_FALSE(button.IsHeld());
  button.SetInteractable(true);
  EXPECT_EQ(image.StateTint(), Color::kWhite);
}

TEST_F(UiTest, ReleasingAwayFromTheButtonIsNoClick) {
  AddButton(Screen(), "Ok", RectTransform::At(0, 0, 100, 100));
  // The release alone decides: no move is sent between the two events, and the point (300, 300)
  // lies outside the 100 × 100 button.
  Send({Pointer(InputType::PointerDown, {50, 50}), Pointer(InputType::PointerUp, {300, 300})});
  EXPECT_TRUE(clicks.empty());
}

// ---- the two layers of handlers ----

TEST_F(UiTest, AuthoredHandlersRunFirstAndOutliveRemoveAllListeners) {
  Lines log;
  // Click runs the handlers directly, so this button needs neither an image nor a size.
  Button& button = Screen().AddChild("Ok").AddComponent<Button>();
  // The two kinds are registered in turn, so the expected order can come only from the layers and
  // not from the order of registration.
  button.AddListener([&] { log.push_back("runtime1"); });
  button.AddAuthoredListener([&] { log.push_back("authored1"); });
  button.AddListener([&] { log.push_back("runtime2"); });
  button.AddAuthoredListener([&] { log.push_back("authored2"); });

  EXPECT_TRUE(button.Click());
  EXPECT_EQ(log, (Lines{"authored1", "authored2", "runtime1", "runtime2"}));

  log.clear();
  // Clears the runtime layer only.
  button.RemoveAllListeners();
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(log, (Lines{"authored1", "authored2"}));
}

TEST_F(UiTest, AClonedTemplateKeepsTheAuthoredHandlersOnly) {
  Lines log;
  Node& list = Screen().AddChild("List");
  // The handler passed to MakeButton goes into the authored layer, the one that clones carry
  // along. The listener added next is a runtime one and stays with this button.
  Node& line =
      MakeButton(list, "Line", RectTransform::At(0, 0, 100, 100), "", [&] { log.push_back("authored"); });
  line.GetComponent<Button>()->AddListener([&] { log.push_back("runtime"); });
  line.SetActive(false);

  // Instantiate shows its copy at once, while CloneUnder also copies the hidden state. The
  // template itself stays hidden in both cases.
  Node& first = Instantiate(line, list);
  Node& second = line.CloneUnder(list);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(line.ActiveSelf());
  // The label made by MakeButton is a child node named "Text"; finding it shows that a clone takes
  // its children along.
  ASSERT_NE(first.Find("Text"), nullptr);

  EXPECT_TRUE(first.GetComponent<Button>()->Click());
  EXPECT_EQ(log, Lines{"authored"});
  EXPECT_FALSE(second.GetComponent<Button>()->Click());  // a plain clone stays hidden like its template
  second.SetActive(true);
  log.clear();
  EXPECT_TRUE(second.GetComponent<Button>()->Click());
  EXPECT_EQ(log, Lines{"authored"});

  // Cloning took nothing from the template: once shown, it runs both of its handlers.
  line.SetActive(true);
  log.clear();
  EXPECT_TRUE(line.GetComponent<Button>()->Click());
  EXPECT_EQ(log, (Lines{"authored", "runtime"}));
}

struct MidLoopCase {
  const char* name;
  std::function<void(Engine&, Button&)> firstHandlerDoes;
  // Empty where the first tap left nothing that can be pressed.
  Lines secondTap;  // what a second tap on the same spot runs
};

class HandlerChangesItsButton : public UiTest, public testing::WithParamInterface<MidLoopCase> {};

TEST_P(HandlerChangesItsButton, EveryHandlerStillRunsOnce) {
  const MidLoopCase& c = GetParam();
  Lines log;
  Button& button = Screen().AddChild("Ok").AddComponent<Button>();
  button.GetNode().rect = RectTransform::At(0, 0, 100, 100);
  // Authored handlers run first, so the change happens while the two runtime handlers are still
  // waiting for their turn.
  button.AddAuthoredListener([&] {
    log.push_back("first");
    c.firstHandlerDoes(engine, button);
  });
  button.AddListener([&] { log.push_back("second"); });
  button.AddListener([&] { log.push_back("third"); });

  Tap({50, 50});
  // The click must finish with the handlers it started with, even if the first one removes the
  // others, hides the button or destroys it.
  EXPECT_EQ(log, (Lines{"first", "second", "third"}));
  log.clear();
  Tap({50, 50});
  EXPECT_EQ(log, c.secondTap);
}

// After RemoveAllListeners the authored handler is left and runs on the second tap. The other
// three changes take the button itself out of reach.
INSTANTIATE_TEST_SUITE_P(
    Changes, HandlerChangesItsButton,
    testing::Values(MidLoopCase{"Hides", [](Engine&, Button& b) { b.GetNode().SetActive(false); }, {}},
                    MidLoopCase{"Destroys", [](Engine& e, Button& b) { e.Destroy(b.GetNode()); }, {}},
                    MidLoopCase{"DisablesItself", [](Engine&, Button& b) { b.SetInteractable(false); }, {}},
                    MidLoopCase{"RemovesTheRuntimeHandlers",
                                [](Engine&, Button& b) { b.RemoveAllListeners(); },
                                {"first"}}),
    [](const testing::TestParamInfo<MidLoopCase>& info) { return info.param.name; });

// ---- drags, the wheel, layout and clipping ----

TEST_F(UiTest, APressThatMovesFarBecomesADragAndCancelsTheClick) {
  Node& list = MakePanel(Screen(), "List", RectTransform::At(0, 0, 720, 600), Color::kWhite);
  // The handler sits on the list while the press lands on the row, so a drag has to find its way
  // from the pressed widget up to an ancestor that takes drags.
  DragRecorder& drag = list.AddComponent<DragRecorder>();
  Button& row = AddButton(list, "Row", RectTransform::At(0, 0, 720, 200));

  // Five pixels are too few for a drag, so the row stays held.
  Send({Pointer(InputType::PointerDown, {100, 100}), Pointer(InputType::PointerMove, {100, 105})});
  EXPECT_TRUE(drag.drags.empty());
  EXPECT_TRUE(row.IsHeld());
  Send({Pointer(InputType::PointerMove, {100, 120}), Pointer(InputType::PointerMove, {100, 130})});
  // The first delta runs from the point of the press and not from the last move: 120 - 100 = 20,
  // not 120 - 105 = 15. That way the content does not lag behind the finger. Later deltas are the
  // steps between moves, here 10.
  EXPECT_EQ(drag.drags, (std::vector<Vec2>{{0, 20}, {0, 10}}));
  // The start of the drag takes the press away from the row. The release below therefore gives no
  // click, although it happens over the row.
  EXPECT_FALSE(row.IsHeld());
  Send({Pointer(InputType::PointerUp, {100, 130})});
  EXPECT_EQ(drag.ends, 1);
  EXPECT_TRUE(clicks.empty());

  // A small wobble stays a click.
  Send({Pointer(InputType::PointerDown, {100, 100}), Pointer(InputType::PointerMove, {108, 106}),
        Pointer(InputType::PointerUp, {108, 106})});
  // The move by (8, 6) is 10 px in a straight line and still a click. Together with the 20 px drag
  // above this brackets the threshold.
  EXPECT_EQ(clicks, Lines{"Row"});
  EXPECT_EQ(drag.drags.size(), 2u);

  // The list ends at y = 600, so the wheel event at 100 reaches it and the one at 900 does not.
  InputEvent wheelOver = Pointer(InputType::Scroll, {100, 100});
  wheelOver.delta = -3;
  InputEvent wheelElsewhere = Pointer(InputType::Scroll, {100, 900});
  wheelElsewhere.delta = 5;
  Send({wheelOver, wheelElsewhere});
  EXPECT_EQ(drag.wheel, std::vector<float>{-3});
}

TEST_F(UiTest, LayoutIsAppliedBeforeHitTestingAndClippingLimitsPresses) {
  Node& stack = Screen().AddChild("Stack");
  stack.rect = RectTransform::Fill();
  StackLayout& layout = stack.AddComponent<StackLayout>();
  layout.top = 500;
  // The 10 × 10 rectangles are placeholders that the layout replaces. Without it a press at y =
  // 650 would hit nothing.
  AddButton(stack, "Row0", RectTransform::At(0, 0, 10, 10));
  AddButton(stack, "Row1", RectTransform::At(0, 0, 10, 10));
  // No frame has run before this tap, so the layout has to be applied within the same frame, ahead
  // of the search for the pressed widget.
  Tap({50, 650});
  EXPECT_EQ(clicks, Lines{"Row1"});

  layout.top = 0;
  clicks.clear();
  Tap({50, 50});
  EXPECT_EQ(clicks, Lines{"Row0"});

  // Hidden so that its rows, now at the top of the screen, take none of the presses below.
  stack.SetActive(false);
  AddButton(Screen(), "Behind", RectTransform::At(0, 350, 720, 200));
  Node& viewport = Screen().AddChild("Viewport");
  viewport.rect = RectTransform::At(0, 0, 720, 300);
  viewport.AddComponent<Viewport>();
  // Covers y 250 to 450, but the viewport ends at 300. The press at 280 is inside both, while the
  // one at 400 belongs to Behind, which starts at 350.
  AddButton(viewport, "Tall", RectTransform::At(0, 250, 720, 200));
  clicks.clear();
  Tap({100, 280});
  Tap({100, 400});  // the part of "Tall" outside the viewport is not there for presses
  EXPECT_EQ(clicks, (Lines{"Tall", "Behind"}));
}

// ---- Korean text entry ----

class InputTest : public UiTest {
 protected:
  // The base class is built first, so the screen is there for the field to be made on.
  InputTest()
      : field(*MakeInput(Screen(), "Name", RectTransform::At(100, 100, 400, 80), "이름")
                   .GetComponent<InputField>()) {
    // All three callbacks write into one list, so their order relative to each other can be
    // checked too.
    field.onValueChanged.AddListener(
        [this](const std::string& text) { events.push_back("changed:" + text); });
    field.onEndEdit.AddListener([this](const std::string& text) { events.push_back("endEdit:" + text); });
    field.onSubmit.AddListener([this](const std::string& text) { events.push_back("submit:" + text); });
  }

  InputField& field;
  Lines events;
};

TEST_F(InputTest, ComposesHangulCommitsItAndBacksOverWholeSyllables) {
  Tap({200, 140});
  EXPECT_EQ(ui.Focused(), &field);
  EXPECT_TRUE(platform.TextInputEnabled());

  // Each TextEditing event replaces the composition as a whole: ㅎ, 하 and 한 are three states of one
  // syllable, not three characters.
  Send({Typed(InputType::TextEditing, "ㅎ"), Typed(InputType::TextEditing, "하"),
        Typed(InputType::TextEditing, "한")});
  // While a syllable is being composed it is kept apart from the text, and no change is reported.
  EXPECT_EQ(field.GetText(), "");
  EXPECT_EQ(field.Composition(), "한");
  EXPECT_TRUE(events.empty());

  // The sequence for two syllables: the commit arrives as TextInput, and then an empty TextEditing
  // clears the composition before the next one starts.
  Send({Typed(InputType::TextInput, "한"), Typed(InputType::TextEditing, ""),
        Typed(InputType::TextEditing, "ㄱ"), Typed(InputType::TextEditing, "글"),
        Typed(InputType::TextInput, "글"), Typed(InputType::TextEditing, "")});
  EXPECT_EQ(field.GetText(), "한글");
  EXPECT_EQ(field.Composition(), "");

  Send({Typed(InputType::Backspace)});
  // One backspace removes a whole code point, here the three bytes of 글.
  EXPECT_EQ(field.GetText(), "한");

  // While a syllable is being composed the IME takes the backspace itself.
  Send({Typed(InputType::TextEditing, "ㅁ"), Typed(InputType::Backspace)});
  EXPECT_EQ(field.GetText(), "한");
  EXPECT_EQ(field.Composition(), "ㅁ");

  // A press elsewhere ends the editing and keeps the syllable that was being composed.
  Tap({600, 1000});
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_FALSE(platform.TextInputEnabled());
  EXPECT_EQ(field.GetText(), "한ㅁ");
  // Without the focus neither typing nor backspace changes the field.
  Send({Typed(InputType::TextInput, "x"), Typed(InputType::Backspace)});
  EXPECT_EQ(field.GetText(), "한ㅁ");
  // Composing adds no entries of its own. The last syllable is reported as a change only when the
  // editing ends, and that comes before endEdit.
  EXPECT_EQ(events, (Lines{"changed:한", "changed:한글", "changed:한", "changed:한ㅁ", "endEdit:한ㅁ"}));
}

TEST_F(InputTest, EnterEndsTheEditingAndSubmits) {
  Tap({200, 140});
  // 서 is still being composed when Enter arrives.
  Send({Typed(InputType::TextInput, "김"), Typed(InputType::TextEditing, "서"), Typed(InputType::Submit)});
  EXPECT_EQ(field.GetText(), "김서");
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_FALSE(platform.TextInputEnabled());
  // The composition is committed first, so endEdit and submit both carry the full text.
  EXPECT_EQ(events, (Lines{"changed:김", "changed:김서", "endEdit:김서", "submit:김서"}));
}

TEST_F(InputTest, SetTextAndSubmitActsLikeTypingAndEnter) {
  field.characterLimit = 3;
  Tap({200, 140});
  // The limit holds here as it does for typing: of the six syllables the first three are kept.
  EXPECT_TRUE(field.SetTextAndSubmit("선생님입니다"));
  EXPECT_EQ(field.GetText(), "선생님");
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_EQ(events, (Lines{"changed:선생님", "endEdit:선생님", "submit:선생님"}));

  // A hidden field refuses the call with false, and neither its text nor its listeners notice.
  field.GetNode().SetActive(false);
  events.clear();
  EXPECT_FALSE(field.SetTextAndSubmit("교감"));
  EXPECT_EQ(field.GetText(), "선생님");
  EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, HidingTheFocusedFieldEndsTheEditing) {
  Tap({200, 140});
  Send({Typed(InputType::TextInput, "가")});
  // No frame runs between hiding the field and the checks, so the focus and the IME must be given
  // up at once.
  field.GetNode().SetActive(false);
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_FALSE(platform.TextInputEnabled());
  EXPECT_EQ(events, (Lines{"changed:가", "endEdit:가"}));
}

TEST_F(InputTest, ADestroyedFieldLosesTheFocus) {
  Tap({200, 140});
  // Destroyed while it still has the focus. `field` must not be used after the next frame, because
  // its node is freed by then.
  engine.Destroy(field.GetNode());
  runner.Frame();  // the node is freed at the end of this frame
  // These would reach freed memory if the UI still held on to the field.
  Send({Typed(InputType::TextInput, "가"), Typed(InputType::Backspace), Typed(InputType::Submit)});
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_FALSE(platform.TextInputEnabled());
}

struct TypingCase {
  const char* name;
  // In code points; 0 means no limit.
  int limit;
  // Each entry arrives as a TextInput commit of its own, all of them within one frame.
  std::vector<std::string> typed;
  std::string expected;
};

class TypingLimit : public InputTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(TypingLimit, CountsCodePointsAndKeepsOneLineOfValidText) {
  const TypingCase& c = GetParam();
  field.characterLimit = c.limit;
  Tap({200, 140});
  std::vector<InputEvent> typed;
  for (const std::string& text : c.typed) typed.push_back(Typed(InputType::TextInput, text));
  Send(typed);
  EXPECT_EQ(field.GetText(), c.expected);
}

// A commit that does not fit is cut, not refused as a whole: with a limit of 3, "가나" leaves room
// for one, so only 다 of "다라" is taken. "한글ab" is four code points in eight bytes. ED 95 is the
// beginning of a syllable and becomes one replacement character.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingLimit,
    testing::Values(TypingCase{"NoLimit", 0, {"가나다라마바사"}, "가나다라마바사"},
                    TypingCase{"CutsAtTheLimit", 3, {"가나", "다라"}, "가나다"},
                    TypingCase{"CountsCodePointsNotBytes", 4, {"한글", "ab", "c"}, "한글ab"},
                    TypingCase{"FullFieldTakesNothing", 2, {"가나", "다"}, "가나"},
                    TypingCase{"DropsLineBreaksAndTabs", 0, {"가\n나\t다"}, "가나다"},
                    TypingCase{"RepairsBrokenUtf8", 0, {"가\xED\x95"}, "가\xEF\xBF\xBD"}),
    [](const testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST_F(InputTest, TheSyllableBeingComposedCountsAgainstTheLimit) {
  field.characterLimit = 3;
  Tap({200, 140});
  // Two committed syllables and one being composed fill the limit of 3.
  Send({Typed(InputType::TextInput, "가나"), Typed(InputType::TextEditing, "다")});
  EXPECT_EQ(field.Composition(), "다");

  // A full field shows nothing of the next syllable, and the IME's commit of it changes nothing.
  Send({Typed(InputType::TextInput, "다"), Typed(InputType::TextEditing, "ㄹ")});
  EXPECT_EQ(field.GetText(), "가나다");
  EXPECT_EQ(field.Composition(), "");
  // A recorder of its own, drawn into directly, so the platform can stay headless.
  RecordingRenderer renderer;
  field.Draw(renderer, field.GetNode().WorldRect(), field.GetNode().WorldScale());
  ASSERT_EQ(renderer.texts.size(), 1u);
  EXPECT_EQ(renderer.texts[0].text, "가나다");
  EXPECT_EQ(renderer.images.size(), 1u);  // the caret, and no underline

  // The IME still edits its hidden syllable: its backspace is not the field's.
  Send({Typed(InputType::Backspace), Typed(InputType::TextInput, "라"), Typed(InputType::TextEditing, "")});
  // The first backspace went to the hidden ㄹ, and 라 found no room, so the text is unchanged. The
  // empty TextEditing ended the composition, which makes the next backspace the field's own.
  EXPECT_EQ(field.GetText(), "가나다");
  Send({Typed(InputType::Backspace)});
  EXPECT_EQ(field.GetText(), "가나");

  // A composition of several characters is cut to the room left; ending the editing commits that much.
  Send({Typed(InputType::TextEditing, "다라마")});
  // Two syllables are committed and the limit is 3, so there is room for one of the three.
  EXPECT_EQ(field.Composition(), "다");
  Tap({600, 1000});
  EXPECT_EQ(field.GetText(), "가나다");
  // The refused commit of 라 leaves no entry, because the text did not change.
  EXPECT_EQ(events,
            (Lines{"changed:가나", "changed:가나다", "changed:가나", "changed:가나다", "endEdit:가나다"}));
}

TEST_F(InputTest, ShowsTheCompositionAfterTheTextAndABlinkingCaret) {
  RecordingRenderer renderer;
  const RectF rect = field.GetNode().WorldRect();
  const float left = rect.x + InputField::kPadding;
  // Empty and without the focus, the field shows its placeholder in a colour of its own.
  field.Draw(renderer, rect, {1, 1});
  ASSERT_EQ(renderer.texts.size(), 1u);
  EXPECT_EQ(renderer.texts[0].text, "이름");
  EXPECT_EQ(renderer.texts[0].color, field.placeholderColor);
  EXPECT_TRUE(renderer.images.empty());  // no caret without the focus

  Tap({200, 140});
  // Leaves one committed syllable and one in composition, which are drawn as two runs.
  Send({Typed(InputType::TextInput, "한"), Typed(InputType::TextEditing, "글")});
  renderer.Clear();
  field.Draw(renderer, rect, {1, 1});
  ASSERT_EQ(renderer.texts.size(), 2u);
  EXPECT_EQ(renderer.texts[0].text, "한");
  EXPECT_EQ(renderer.texts[0].color, field.textColor);
  EXPECT_EQ(renderer.texts[1].text, "글");
  EXPECT_FLOAT_EQ(renderer.texts[1].x, left + 30);  // a Hangul syllable is as wide as the size
  // The composition is drawn fainter than the committed text, so the two can be told apart.
  EXPECT_LT(renderer.texts[1].color.a, field.textColor.a);
  // The underline is drawn first and the caret second; the checks below rely on this order.
  ASSERT_EQ(renderer.images.size(), 2u);
  EXPECT_FLOAT_EQ(renderer.images[0].rect.x, left + 30);  // the underline under the composition
  EXPECT_FLOAT_EQ(renderer.images[0].rect.w, 30);
  // ... and below the strokes a Hangul syllable puts under its baseline (an eighth of the size).
  EXPECT_GE(renderer.images[0].rect.y, renderer.texts[1].baselineY + 30 / 8.0f);
  // The caret after it, clear of the syllable's last stroke.
  EXPECT_FLOAT_EQ(renderer.images[1].rect.x, left + 60 + InputField::kCaretGap);

  // The caret blinks by the frames run, whatever the device's clock says meanwhile.
  platform.AdvanceTime(InputField::kCaretBlinkSeconds + 0.1);
  renderer.Clear();
  field.Draw(renderer, rect, {1, 1});
  EXPECT_EQ(renderer.images.size(), 2u);  // no frame ran: the caret is still shown
  // Unlike AdvanceTime this runs frames. The extra 0.1 carries the time clearly past the moment of
  // the switch, so rounding cannot decide the result.
  runner.Advance(InputField::kCaretBlinkSeconds + 0.1);
  renderer.Clear();
  field.Draw(renderer, rect, {1, 1});
  EXPECT_EQ(renderer.images.size(), 1u);  // the caret is in its hidden half
  // The constant is the length of one half of the blink: one of them hides the caret and a second
  // one brings it back.
  runner.Advance(InputField::kCaretBlinkSeconds);
  renderer.Clear();
  field.Draw(renderer, rect, {1, 1});
  EXPECT_EQ(renderer.images.size(), 2u);
}

// ---- screens going away ----

TEST_F(UiTest, LoadingAScreenDropsTheFocusAndThePressInProgress) {
  // The screen is built by this function when it is loaded, so its widgets exist only after the
  // frame that follows LoadScene.
  engine.RegisterScene("Form", [this](Node& root) {
    MakeInput(root, "Name", RectTransform::At(0, 0, 720, 100), "");
    AddButton(root, "Ok", RectTransform::At(0, 200, 720, 100));
  });
  engine.RegisterScene("Next", [](Node&) {});
  engine.LoadScene("Form");
  runner.Frame();

  // Shows that the screen really came up, so the empty `clicks` at the end means something.
  Tap({100, 250});
  EXPECT_EQ(clicks, Lines{"Ok"});
  clicks.clear();
  Send({Pointer(InputType::PointerDown, {100, 50})});  // the field takes the focus; the press is held
  ASSERT_NE(ui.Focused(), nullptr);
  engine.LoadScene("Next");
  runner.Frame();
  // The IME goes off as the screen goes, not only when someone next asks for the focus.
  EXPECT_FALSE(platform.TextInputEnabled());
  // Asked only after the check of the IME, because asking for the focus could itself switch the
  // IME off and hide the fault that check looks for.
  EXPECT_EQ(ui.Focused(), nullptr);
  // Releasing and typing now must not reach the freed widgets (the sanitizer build would see it).
  Send({Pointer(InputType::PointerUp, {100, 50}), Typed(InputType::TextInput, "가")});
  EXPECT_TRUE(clicks.empty());
}

// ---- finding widgets by name ----

struct FindCase {
  const char* name;
  std::string query;
  // The expected paths in the expected order; the root is not part of a path.
  std::vector<std::string> paths;
};

class FindButtonsByName : public UiTest, public testing::WithParamInterface<FindCase> {
 protected:
  // The rectangles are left empty because finding by name does not depend on where a widget lies
  // or how large it is.
  FindButtonsByName() {
    Node& overlay = Screen().AddChild("Overlay");
    // Nodes that outlive their screen must be found along with those of the screen.
    engine.DontDestroyOnLoad(overlay);
    AddButton(overlay, "Button", {});
    AddButton(Screen().AddChild("Menu").AddChild("Panel"), "Button", {});
    AddButton(*Screen().Find("Menu"), "OkButton", {});
    Node& other = Screen().AddChild("Other");
    AddButton(other.AddChild("Panel"), "Button", {});
    // Ends in "Panel" without being named so. A search that compared plain text endings would
    // wrongly return it for "Panel/Button".
    AddButton(other.AddChild("MyPanel"), "Button", {});
    Node& hidden = Screen().AddChild("Hidden");
    AddButton(hidden.AddChild("Panel"), "Button", {});
    // Hidden buttons are still found, but behind the shown ones.
    hidden.SetActive(false);
    Node& gone = Screen().AddChild("Gone");
    AddButton(gone.AddChild("Panel"), "Button", {});
    // No frame runs before the search, so the node is not freed yet and must be left out all the
    // same.
    engine.Destroy(gone);
  }
};

TEST_P(FindButtonsByName, MatchesWholeNamesShownOnesFirst) {
  const FindCase& c = GetParam();
  std::vector<std::string> paths;
  for (Button* button : ui.FindButtons(c.query)) paths.push_back(button->GetNode().Path());
  EXPECT_EQ(paths, c.paths);
}

// A query matches the last names of a path, each of them whole. "Menu/Button" finds nothing
// because Panel lies between the two, and an empty name between slashes or an empty query matches
// no button.
INSTANTIATE_TEST_SUITE_P(
    Queries, FindButtonsByName,
    testing::Values(FindCase{"UniqueName", "OkButton", {"Menu/OkButton"}},
                    FindCase{"AmbiguousName",
                             "Button",
                             {"Overlay/Button", "Menu/Panel/Button", "Other/Panel/Button",
                              "Other/MyPanel/Button", "Hidden/Panel/Button"}},
                    FindCase{"PathSuffix",
                             "Panel/Button",
                             {"Menu/Panel/Button", "Other/Panel/Button", "Hidden/Panel/Button"}},
                    FindCase{"WholePath", "Menu/Panel/Button", {"Menu/Panel/Button"}},
                    FindCase{"PartOfAName", "anel/Button", {}},
                    FindCase{"SegmentsMustBeAdjacent", "Menu/Button", {}},
                    FindCase{"RootIsNoPartOfAPath", "Scene/Menu/OkButton", {}},
                    FindCase{"EmptySegment", "Panel//Button", {}}, FindCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<FindCase>& info) { return info.param.name; });

TEST_F(UiTest, FindNodePrefersTheShownCopyOfATemplate) {
  Node& list = Screen().AddChild("List");
  // The template is older than its copy and has the same name, so a search in tree order alone
  // would return the hidden one first.
  Node& line = MakeLabel(list, "Line", {}, "템플릿", 20, Color::kBlack);
  line.SetActive(false);
  Node& shown = Instantiate(line, list);
  shown.GetComponent<Text>()->SetText("첫 줄");
  EXPECT_EQ(ui.FindNode("List/Line"), &shown);
  // Both are returned; being shown only moves the copy to the front.
  EXPECT_EQ(ui.FindNodes("Line"), (std::vector<Node*>{&shown, &line}));
  EXPECT_EQ(ui.FindNode("Missing"), nullptr);
}

// ---- drawing ----

TEST_F(UiTest, DrawsTheScreenThenTheSurvivorsClippingInsideClippers) {
  // Made first but drawn last, since survivors lie above the screen.
  Node& toast = MakeImage(Screen(), "Toast", RectTransform::At(0, 0, 100, 100), "toast.svg");
  engine.DontDestroyOnLoad(toast);
  Node& panel = MakeImage(Screen(), "Panel", RectTransform::Fill(), "panel.svg");
  MakeLabel(panel, "Title", RectTransform::At(0, 0, 720, 100), "<color=red>교무실</color>", 30,
            Color::kBlack);
  Node& viewport = MakeImage(panel, "Viewport", RectTransform::At(0, 100, 720, 500), "viewport.svg");
  viewport.AddComponent<Viewport>();
  MakeImage(viewport, "Row", RectTransform::At(0, 0, 720, 100), "row.svg");
  MakeImage(viewport, "HiddenRow", RectTransform::At(0, 100, 720, 100), "hidden.svg").SetActive(false);

  runner.Frame();
  EXPECT_TRUE(platform.renderer.log.empty());  // a headless platform is never drawn

  platform.headless = false;
  runner.Frame();
  // The clip starts after the viewport's own image, so it limits the children and not the
  // viewport. The hidden row leaves no entry.
  EXPECT_EQ(platform.renderer.log, (Lines{"image:panel.svg", "text:교무실", "image:viewport.svg", "clip",
                                          "image:row.svg", "unclip", "image:toast.svg"}));
  // The colour comes from the tag, not from the black the label was made with, and the tag itself
  // is not drawn.
  EXPECT_EQ(platform.renderer.texts.at(0).color, Color(255, 0, 0));
}

struct TweenScaleCase {
  const char* name;
  float scale;  // of the panel, as its opening tween sets it
  bool drawn;
};
// Makes a failure show the case's name instead of its bytes.
void PrintTo(const TweenScaleCase& c, std::ostream* out) { *out << c.name; }

// A panel that a tween is opening shows its texts as a smaller picture of the open panel: the same
// lines, their glyphs and positions scaled about their box, never laid out again at the momentary
// width (which stacked a title into a column of single syllables).
class TextInAScalingPanel : public UiTest, public testing::WithParamInterface<TweenScaleCase> {
 protected:
  TextInAScalingPanel() {
    panel = &MakePanel(Screen(), "Report", RectTransform::At(100, 200, 400, 300), Color::kWhite);
    // The panel has to shrink about its centre. With the pivot in the middle, the position names
    // the centre as well: 100 + 400 / 2 = 300 and 200 + 300 / 2 = 350, so the open panel stays
    // where it was.
    panel->rect.pivot = {0.5f, 0.5f};
    panel->rect.position = {300, 350};
    // The text is wider than the 200 px box at this size, so it has to wrap. The line breaks are
    // what the test watches.
    MakeLabel(*panel, "Title", RectTransform::At(20, 20, 200, 120), "분기 성적표 국어 4 수학 3", 30,
              Color::kBlack, HorizontalAlignment::Center);
    // Added after the title, so its placeholder is the last run drawn.
    MakeInput(*panel, "Name", RectTransform::At(20, 200, 300, 60), "이름");
    platform.headless = false;
  }

  // Every text run drawn in the next frame, with the box it was drawn in.
  struct Drawn {
    std::vector<RecordingRenderer::TextCall> runs;
    RectF title;
    RectF name;
  };
  Drawn DrawFrame() {
    platform.renderer.Clear();
    runner.Frame();
    // The boxes are read after the frame and the runs are copied, so both belong to the same
    // drawing and the next Clear does not touch them.
    return {platform.renderer.texts, panel->Find("Title")->WorldRect(), panel->Find("Name")->WorldRect()};
  }

  Node* panel = nullptr;
};

TEST_P(TextInAScalingPanel, KeepsItsLinesAndIsDrawnScaledAboutItsBox) {
  const TweenScaleCase& c = GetParam();
  const Drawn open = DrawFrame();
  ASSERT_GE(open.runs.size(), 3u);  // the title wraps onto two lines or more, and the placeholder
  // Only the scale changes; a new line break in the second frame could therefore come from nothing
  // else.
  panel->rect.scale = {c.scale, c.scale};
  const Drawn scaled = DrawFrame();
  // A scale close to zero draws no text at all, although the panel is still active.
  if (!c.drawn) {
    EXPECT_TRUE(scaled.runs.empty());
    return;
  }
  ASSERT_EQ(scaled.runs.size(), open.runs.size());
  for (size_t i = 0; i < open.runs.size(); ++i) {
    const auto& before = open.runs[i];
    const auto& now = scaled.runs[i];
    // The last run is the placeholder of the input, the others are lines of the title.
    const bool inTitle = i + 1 < open.runs.size();
    const RectF& boxBefore = inTitle ? open.title : open.name;
    const RectF& boxNow = inTitle ? scaled.title : scaled.name;
    EXPECT_EQ(now.text, before.text) << i;
    // The font size stays the same and the shrinking is left to `scale`. Asking for a smaller font
    // would change the widths and with them the lines.
    EXPECT_EQ(now.size, before.size) << i;
    EXPECT_EQ(now.scale, (Vec2{c.scale, c.scale})) << i;
    // At half scale the panel's left edge moves to 300 - 400 * 0.5 / 2 = 200 and the title's to
    // 200 + 20 * 0.5 = 210. A line that began 40 px into the open box now begins 20 px into it, at
    // 230.
    EXPECT_NEAR(now.x, boxNow.x + (before.x - boxBefore.x) * c.scale, 1e-3) << i;
    EXPECT_NEAR(now.baselineY, boxNow.y + (before.baselineY - boxBefore.y) * c.scale, 1e-3) << i;
  }
}

// Covers a tween that overshoots the full size as well. 0.0001 is not zero and yet counts as
// closed.
INSTANTIATE_TEST_SUITE_P(
    TweenFrames, TextInAScalingPanel,
    testing::Values(TweenScaleCase{"Open", 1, true}, TweenScaleCase{"HalfOpen", 0.5f, true},
                    TweenScaleCase{"JustOpening", 0.04f, true}, TweenScaleCase{"Overshooting", 1.1f, true},
                    TweenScaleCase{"NearlyClosed", 1e-4f, false}, TweenScaleCase{"Closed", 0, false}),
    [](const testing::TestParamInfo<TweenScaleCase>& info) { return info.param.name; });

struct AlignCase {
  const char* name;
  HorizontalAlignment horizontal;
  VerticalAlignment vertical;
  float x;          // of the run, from the box's left edge
  float baselineY;  // from the box's top edge
};

// A Text can be drawn without a node or an engine, so no UiTest is needed here.
class TextAlignment : public testing::TestWithParam<AlignCase> {};

// At size 20 "가나" is 40 px wide and its line 25 px high, with the baseline 20 px down.
TEST_P(TextAlignment, PlacesTheTextInItsBox) {
  const AlignCase& c = GetParam();
  Text text("가나");
  text.fontSize = 20;
  text.alignment = c.horizontal;
  text.verticalAlignment = c.vertical;
  RecordingRenderer renderer;
  // The box does not start at the origin, so a position that left out the box's own offset would
  // fail. Centred, the run begins at (200 - 40) / 2 = 80 and its baseline lies at (100 - 25) / 2 +
  // 20 = 57.5. At the bottom right it is 200 - 40 = 160 and 100 - 25 + 20 = 95.
  text.Draw(renderer, {10, 100, 200, 100}, {1, 1});
  ASSERT_EQ(renderer.texts.size(), 1u);
  EXPECT_FLOAT_EQ(renderer.texts[0].x, 10 + c.x);
  EXPECT_FLOAT_EQ(renderer.texts[0].baselineY, 100 + c.baselineY);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignment,
    testing::Values(AlignCase{"TopLeft", HorizontalAlignment::Left, VerticalAlignment::Top, 0, 20},
                    AlignCase{"MiddleCentre", HorizontalAlignment::Center, VerticalAlignment::Middle, 80,
                              57.5f},
                    AlignCase{"BottomRight", HorizontalAlignment::Right, VerticalAlignment::Bottom, 160, 95}),
    [](const testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

TEST(TextComponent, LaysOutAgainOnlyWhenItsTextSizeOrWidthChanged) {
  Text text("안녕하세요 선생님");
  RecordingRenderer renderer;
  // Reports whether the draw asked for glyph widths. The counter is read after the change, so only
  // work done by Draw itself counts.
  const auto layOutsAfter = [&](const std::function<void()>& change, RectF rect) {
    change();
    const int before = renderer.metrics.calls;
    text.Draw(renderer, rect, {1, 1});
    return renderer.metrics.calls > before;
  };
  const RectF box{0, 0, 300, 100};
  EXPECT_TRUE(layOutsAfter([] {}, box));
  // Nothing changed, so the lines of the first draw are used again.
  EXPECT_FALSE(layOutsAfter([] {}, box));
  EXPECT_FALSE(layOutsAfter([] {}, {50, 500, 300, 40}));  // moved, same width
  EXPECT_TRUE(layOutsAfter([] {}, {0, 0, 120, 100}));
  EXPECT_TRUE(layOutsAfter([&] { text.SetText("반갑습니다"); }, {0, 0, 120, 100}));
  // Setting the text it already has must not throw the layout away.
  EXPECT_FALSE(layOutsAfter([&] { text.SetText("반갑습니다"); }, {0, 0, 120, 100}));
  // The size is a plain field with no setter to notice the change, so Draw has to compare it with
  // the size it last laid out.
  EXPECT_TRUE(layOutsAfter([&] { text.fontSize = 40; }, {0, 0, 120, 100}));
}

TEST(TextComponent, RichTextTagsStyleTheTextOrShowAsWritten) {
  Text text("<size=40>김</size><color=blue>선생님</color>");
  EXPECT_EQ(text.PlainText(), "김선생님");
  RecordingRenderer renderer;
  text.Draw(renderer, {0, 0, 720, 100}, {1, 1});
  // One run for each style: the tags split the line but are not drawn.
  ASSERT_EQ(renderer.texts.size(), 2u);
  EXPECT_EQ(renderer.texts[0].size, 40);
  EXPECT_EQ(renderer.texts[1].color, Color(0, 0, 255));

  text.richText = false;
  EXPECT_EQ(text.PlainText(), text.GetText());
  renderer.Clear();
  // The box is very wide because the tags now count as text, and a line break would split the
  // single run.
  text.Draw(renderer, {0, 0, 2000, 100}, {1, 1});
  ASSERT_EQ(renderer.texts.size(), 1u);
  EXPECT_EQ(renderer.texts[0].text, text.GetText());

  text.SetText("가\xEB\x82");  // cut inside a syllable
  // The repair happens on the way in, so GetText already returns valid UTF-8.
  EXPECT_EQ(text.GetText(), "가\xEF\xBF\xBD");
}

TEST(ImageComponent, ClampsFillAndAlphaAndDrawsInTheButtonsTint) {
  Image image("bars/fill.svg", Color(100, 200, 50));
  image.fillMethod = FillMethod::Horizontal;
  image.fillFromEnd = true;
  const struct {
    float given;
    // NaN compares false with both limits, so a clamp made only of comparisons would let it
    // through; it has to end up as an empty bar.
    float kept;
  } fills[] = {{0.25f, 0.25f}, {1.7f, 1}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& fill : fills) {
    image.SetFillAmount(fill.given);
    EXPECT_FLOAT_EQ(image.FillAmount(), fill.kept) << fill.given;
  }
  image.SetAlpha(0.5f);
  // 0.5 * 255 = 127.5, rounded up to 128.
  EXPECT_EQ(image.color.a, 128);
  image.SetAlpha(3);
  EXPECT_EQ(image.color.a, 255);

  RecordingRenderer renderer;
  // The last value in the loop was NaN, so the bar is empty at this point.
  image.Draw(renderer, {1, 2, 3, 4}, {1, 1});
  EXPECT_TRUE(renderer.images.empty());  // an empty bar draws nothing

  image.SetFillAmount(0.6f);
  // The tint is applied on drawing, on top of the image's own colour.
  image.SetStateTint(Button::kDisabledTint);
  image.Draw(renderer, {1, 2, 3, 4}, {1, 1});
  ASSERT_EQ(renderer.images.size(), 1u);
  const ImageDraw& draw = renderer.images[0];
  EXPECT_EQ(draw.sprite, "bars/fill.svg");
  EXPECT_EQ(draw.rect, (RectF{1, 2, 3, 4}));
  EXPECT_EQ(draw.fill, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(draw.fillAmount, 0.6f);
  EXPECT_TRUE(draw.fillFromEnd);
  // Each channel is multiplied by the tint's and rounded: 100, 200 and 50 keep about 78 percent
  // and give 78, 157 and 39. The image's alpha was clamped to 255 above, so the 128 here comes
  // from the tint.
  EXPECT_EQ(draw.color, Color(78, 157, 39, 128));
}

}  // namespace
}  // namespace engine
