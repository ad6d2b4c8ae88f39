// Screens, survivors, tags, destruction and the back key on the engine's frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Records its life in a shared log so tests can check what ran when.
class Probe : public BehaviourOf<Probe> {
 public:
  // The log is borrowed, not owned: it must outlive the node, because OnDestroy still writes to
  // it.
  Probe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  // The "+siblings" ending needs more than one child under the parent, so screen A logs
  // "a1:awake+siblings" while b1, alone on screen B, logs plain "b1:awake".
  void Awake() override {
    // Awake sees the whole screen: the sibling built after this node already exists.
    log_->push_back(name_ + ":awake" + (GetNode().Parent()->Children().size() > 1 ? "+siblings" : ""));
  }
  void Start() override { log_->push_back(name_ + ":start"); }
  void OnDestroy() override { log_->push_back(name_ + ":destroy"); }
  void OnBackKey() override { log_->push_back(name_ + ":back"); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// A screen's controller that, like the real ones, finds what its buttons need in Start.
class DeskController : public BehaviourOf<DeskController> {
 public:
  void Start() override { store = &records; }
  // Null until Start has run, which is how a button handler can tell whether it was called too
  // early.
  const std::vector<std::string>* store = nullptr;
  std::vector<std::string> records{"plan"};
};

// Gives each test an engine on a headless platform with two registered screens. Nothing is loaded
// yet: a test asks for a screen and then runs a frame to get it.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : engine(platform), runner(engine, platform) {
    // Keeps only the Error lines, for tests that count them. The sink captures this fixture, so it
    // must not stay installed after the fixture is gone.
    previousSink = SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    engine.RegisterScene("A", [this](Node& root) {
      root.AddChild("a1").AddComponent<Probe>(&log, "a1");
      root.AddChild("a2").AddComponent<Probe>(&log, "a2");
    });
    engine.RegisterScene("B", [this](Node& root) { root.AddChild("b1").AddComponent<Probe>(&log, "b1"); });
  }
  // This body runs before the members are destroyed, so anything the engine logs during its own
  // teardown goes to the previous sink and not into errors.
  ~SceneTest() override { SetLogSink(previousSink); }

  // The logs outlive the engine: its teardown still reports OnDestroy into them.
  std::vector<std::string> log;
  std::vector<std::string> errors;
  LogSink previousSink;
  // Platform, engine and runner are built in this order because each takes the ones before it by
  // reference; destruction runs the other way round.
  HeadlessPlatform platform;
  Engine engine;
  HeadlessRunner runner;
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndStartsNextFrame) {
  EXPECT_TRUE(engine.LoadScene("A"));
  // LoadScene has only noted the request: the name stays empty until the frame ends.
  EXPECT_EQ(engine.ActiveSceneName(), "");
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "A");
  EXPECT_EQ(log, (std::vector<std::string>{"a1:awake+siblings", "a2:awake+siblings"}));
  runner.Frame();
  // The loading frame ran Awake alone; Start waits for this second frame.
  EXPECT_EQ(log.back(), "a2:start");
  log.clear();
  // Screens are also numbered from 0 in the order they were registered, so 1 is B.
  engine.LoadScene(1);
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "B");
  // The old screen is torn down completely before the new one wakes, all within one frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a1:destroy", "a2:destroy", "b1:awake"}));
}

// A press queued for the first frame of a new screen must find the screen started: its controller's
// Start has run before the button handler does. A component the handler adds still starts in that frame.
TEST_F(SceneTest, StartsRunBeforeTheFirstFramesInputReachesTheScreen) {
  // The fixture has no UI system of its own; this one turns the pointer events into a button
  // press.
  UiSystem ui(engine);
  std::vector<std::string> pressed;
  engine.RegisterScene("Desk", [&](Node& root) {
    auto& controller = root.AddChild("Controller").AddComponent<DeskController>();
    // The handler runs long after this builder has returned, so it keeps the controller's address
    // in a pointer of its own.
    MakeButton(root, "PlanCell", RectTransform::At(0, 0, 200, 100), "국어", [&, controller = &controller] {
      pressed.push_back(controller->store ? controller->store->front() : "no store");
      root.AddChild("Opened").AddComponent<Probe>(&log, "opened");
    });
  });
  engine.LoadScene("Desk");
  runner.Frame();
  ASSERT_EQ(engine.ActiveSceneName(), "Desk");

  // Press and release are both queued before the frame runs, so the whole click falls in the
  // screen's first frame. The point (100, 50) is the middle of the 200 × 100 button at the origin.
  for (InputType type : {InputType::PointerDown, InputType::PointerUp}) {
    InputEvent press;
    press.type = type;
    press.position = {100, 50};
    platform.Push(press);
  }
  runner.Frame();
  EXPECT_EQ(pressed, (std::vector<std::string>{"plan"}));
  // The node was added by the handler, after the controller's Start had run, yet its own Start is
  // logged in the same frame: components added during input are started too.
  EXPECT_EQ(log, (std::vector<std::string>{"opened:awake+siblings", "opened:start"}));
}

TEST_F(SceneTest, AnUnknownScreenIsLoggedAndTheCurrentOneStays) {
  engine.LoadScene("A");
  runner.Frame();
  EXPECT_FALSE(engine.LoadScene("1Nowhere"));
  // Only indexes 0 and 1 are registered, so 7 is refused in the same way as an unknown name.
  EXPECT_FALSE(engine.LoadScene(7));
  // Two frames give a wrongly accepted load the time to take effect and show.
  runner.Frames(2);
  EXPECT_EQ(engine.ActiveSceneName(), "A");
  // One error for each refused call; the ASSERT also guards the errors[0] below.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("1Nowhere"), std::string::npos);
}

TEST_F(SceneTest, SurvivorsOutliveScreenChangesAndAreFoundByTagFirst) {
  engine.LoadScene("A");
  runner.Frame();
  // This reference stays usable after the change to B because the node is made a survivor; the one
  // to local does not, as that node goes with screen A.
  Node& store = engine.SceneRoot().AddChild("store");
  store.SetTag("Data");
  store.AddComponent<Probe>(&log, "store");
  engine.DontDestroyOnLoad(store);
  Node& local = engine.SceneRoot().AddChild("local");
  local.SetTag("Data");
  EXPECT_EQ(engine.FindWithTag("Data"), &store);
  EXPECT_EQ(engine.FindAllWithTag("Data").size(), 2u);

  engine.LoadScene("B");
  runner.Frame();
  EXPECT_EQ(engine.FindWithTag("Data"), &store);
  // Down from 2 to 1: local was destroyed with its screen, and the survivor kept its tag.
  EXPECT_EQ(engine.FindAllWithTag("Data").size(), 1u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "store:destroy"), 0);
}

TEST_F(SceneTest, ADestroyedNodeIsNotFoundAtOnceAndGoesAtTheEndOfTheFrame) {
  engine.LoadScene("A");
  runner.Frame();
  Node& doomed = *engine.SceneRoot().Find("a1");
  doomed.SetTag("Data");
  // Destroy hides the node from lookups straight away but leaves OnDestroy to the end of the
  // frame. After that frame the doomed reference dangles, so the later checks go through the log
  // and the child count.
  engine.Destroy(doomed);
  EXPECT_EQ(engine.FindWithTag("Data"), nullptr);
  EXPECT_EQ(engine.SceneRoot().Find("a1"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a1:destroy"), 0);
  runner.Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a1:destroy"), 1);
  EXPECT_EQ(engine.SceneRoot().Children().size(), 1u);
}

TEST_F(SceneTest, InactiveObjectsAreNotFoundByTagAndDoNotHearTheBackKey) {
  engine.LoadScene("A");
  // The second frame lets both probes start, so that the only difference between them below is
  // that a1 is inactive.
  runner.Frames(2);
  Node& a1 = *engine.SceneRoot().Find("a1");
  a1.SetTag("Exit");
  a1.SetActive(false);
  EXPECT_EQ(engine.FindWithTag("Exit"), nullptr);
  log.clear();
  InputEvent back;
  back.type = InputType::Back;
  platform.Push(back);
  runner.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a2:back"}));
}

// A path leaves out the scene root's own name. Find follows a path from the node it is called on,
// while FindDescendant looks for a bare name at any depth. The root can be used before any screen
// is loaded.
TEST_F(SceneTest, PathsAndFind) {
  Node& panel = engine.SceneRoot().AddChild("Panel");
  Node& button = panel.AddChild("Button");
  EXPECT_EQ(button.Path(), "Panel/Button");
  EXPECT_EQ(engine.SceneRoot().Find("Panel/Button"), &button);
  EXPECT_EQ(engine.SceneRoot().FindDescendant("Button"), &button);
  EXPECT_EQ(engine.SceneRoot().Find("Panel/Nothing"), nullptr);
}

// Centred keeps the default anchors and pivot, which put it in the panel's middle: x is 20 + (680
// - 100) / 2 = 310 and y is 40 + (1200 - 50) / 2 = 615. Foot is measured from the bottom edge:
// 1240 - 20 - 60 = 1160.
TEST_F(SceneTest, RectanglesResolveThroughAnchorsAndPivots) {
  Node& panel = engine.SceneRoot().AddChild("Panel");
  panel.rect = RectTransform::Fill(20, 40, 20, 40);  // 680 × 1200 at (20, 40)
  Node& centred = panel.AddChild("Centred");
  centred.rect.size = {100, 50};
  Node& corner = panel.AddChild("Corner");
  corner.rect = RectTransform::At(10, 10, 30, 30);
  Node& foot = panel.AddChild("Foot");
  foot.rect = RectTransform::AtBottom(10, 20, 200, 60);  // bottom edge 20 above the panel's at y 1240
  EXPECT_EQ(panel.WorldRect(), (RectF{20, 40, 680, 1200}));
  EXPECT_EQ(centred.WorldRect(), (RectF{310, 615, 100, 50}));
  EXPECT_EQ(corner.WorldRect(), (RectF{30, 50, 30, 30}));
  EXPECT_EQ(foot.WorldRect(), (RectF{30, 1160, 200, 60}));
}

// Scaling works around the pivot, so the 400 × 200 panel shrinks to 200 × 100 about (300, 200) and
// its corner lands on (200, 150). The child's offset and size are halved with it: x is 200 + 40 ×
// 0.5 = 220 and y is 150 + 20 × 0.5 = 160.
TEST_F(SceneTest, AScaledPanelTakesItsFixedSizeChildrenAlong) {
  Node& panel = engine.SceneRoot().AddChild("Panel");
  panel.rect = RectTransform::At(100, 100, 400, 200);
  panel.rect.pivot = {0.5f, 0.5f};
  panel.rect.position = {300, 200};  // centred on (300, 200)
  panel.rect.scale = {0.5f, 0.5f};
  Node& child = panel.AddChild("Child");
  child.rect = RectTransform::At(40, 20, 100, 50);
  EXPECT_EQ(panel.WorldRect(), (RectF{200, 150, 200, 100}));
  EXPECT_EQ(child.WorldRect(), (RectF{220, 160, 50, 25}));
  EXPECT_EQ(child.WorldScale(), (Vec2{0.5f, 0.5f}));
}

// The canvas is always 720 wide here. A 1080 × 2340 display is 1.5 times that, so the height
// becomes 2340 / 1.5 = 1560; a 1920 × 1080 display would give less than 1280, and the canvas keeps
// 1280.
TEST_F(SceneTest, ATallDisplayGrowsTheCanvasDownwardsAndAWideOneKeepsIt) {
  struct Row {
    int width, height;
    RectF canvas;
  };
  for (Row row : {Row{720, 1280, {0, 0, 720, 1280}}, Row{1080, 2340, {0, 0, 720, 1560}},
                  Row{1920, 1080, {0, 0, 720, 1280}}}) {
    platform.SetDisplay({row.width, row.height});
    EXPECT_EQ(engine.CanvasRect(), row.canvas) << row.width << "x" << row.height;
    Node& bottomBar = engine.SceneRoot().AddChild("BottomBar");
    // Both anchors lie on the bottom edge and span the full width, so a size of 0 means 720 wide,
    // and the pivot at the foot places the bar above the edge: on the 1560 canvas its top is at
    // 1460.
    bottomBar.rect.anchorMin = {0, 1};
    bottomBar.rect.anchorMax = {1, 1};
    bottomBar.rect.pivot = {0, 1};
    bottomBar.rect.size = {0, 100};
    EXPECT_EQ(bottomBar.WorldRect(), (RectF{0, row.canvas.h - 100, 720, 100}));
    // The bar is removed, and a frame run to finish it, before the next row adds another of the
    // same name.
    engine.Destroy(bottomBar);
    runner.Frame();
  }
}

}  // namespace
}  // namespace engine
