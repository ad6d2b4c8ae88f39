// Screens declared as data: layout files read into widgets (places, repeats, fields nothing reads), the
// builder with its kinds and components, and the links that bind a controller to its widgets by name —
// a missing name fails the build, a template's clone binds below itself and calls its own controller.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Template.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

// A controller of the kind screens have: links to a node, a component and a row of buttons, presses
// and a text of its layout.
class Counter : public BehaviourOf<Counter> {
 public:
  Link<Node> panel{links, "Panel"};
  Link<Image> picture{links, "Panel/Picture"};
  LinkArray<Button, 3> slots{links, "Slot:{i}"};
  Phrase greeting{links, "greeting"};
  std::vector<std::string> pressed;

  void Close() { pressed.push_back("close"); }
  void Pick(int index) { pressed.push_back("pick " + std::to_string(index)); }

 private:
  OnPress<Counter> close{links, "Close", &Counter::Close};
  OnPressEach<Counter> pick{links, "Slot:{i}", 3, &Counter::Pick};
};

constexpr const char* kCounterLayout = R"({
  "controller": "Counter",
  "texts": {"greeting": "안녕하세요"},
  "widgets": [
    {"name": "Panel", "kind": "panel", "rect": [10, 20, 300, 400], "color": [1, 2, 3],
     "tween": {"duration": 0.5, "scale": false, "slide": [0, 800]},
     "children": [
       {"name": "Picture", "kind": "image", "rect": {"fill": [4, 4, 4, 4]}, "sprite": "a.svg", "press": {}},
       {"name": "Slot:{i}", "kind": "area", "repeat": 3, "rect": [0, 100, 50, 50], "step": [60, 0]}
     ]},
    {"name": "Close", "kind": "area", "rect": {"bottom": [0, 10, 100, 80]}}
  ]
})";

class LayoutTest : public testing::Test {
 protected:
  LayoutTest() : engine(platform), ui(engine), runner(engine, platform) {
    kinds.AddController<Counter>("Counter");
    engine.Provide<WidgetKinds>(&kinds);
  }

  std::shared_ptr<const LayoutSpec> Parse(const std::string& text) {
    return std::make_shared<const LayoutSpec>(ParseLayout(text, "test/screen"));
  }
  // Builds as a screen does: inside a scene load, so the controllers wake once the tree stands.
  void BuildScreen(const std::string& text) {
    auto layout = Parse(text);
    const std::string name = "Screen" + std::to_string(++screens);
    engine.RegisterScene(name, [this, layout](Node& root) { BuildLayout(root, layout, kinds); });
    engine.LoadScene(name);
    runner.Frame();
  }
  std::string BuildError(const std::string& text) {
    try {
      BuildScreen(text);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  HeadlessPlatform platform;
  Engine engine;
  UiSystem ui;
  HeadlessRunner runner;
  WidgetKinds kinds;
  int screens = 0;
};

TEST_F(LayoutTest, BuildsTheTreeAndBindsTheController) {
  BuildScreen(kCounterLayout);
  Node& root = engine.SceneRoot();
  Counter* counter = root.GetComponent<Counter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->panel.get(), root.Find("Panel"));
  EXPECT_EQ(counter->picture->sprite, "a.svg");
  EXPECT_EQ(*counter->greeting, "안녕하세요");
  EXPECT_EQ(root.Find("Panel")->GetComponent<Image>()->color, Color(1, 2, 3));
  const Tween* tween = root.Find("Panel")->GetComponent<Tween>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(tween->duration, 0.5f);
  EXPECT_TRUE(tween->animatePosition);
  // The repeat spells out three slots, each one step further along.
  for (int i = 0; i < 3; ++i) {
    Node* slot = root.Find("Panel/Slot:" + std::to_string(i));
    ASSERT_NE(slot, nullptr);
    EXPECT_FLOAT_EQ(slot->rect.position.x, 60.0f * static_cast<float>(i));
    EXPECT_EQ(&counter->slots[static_cast<size_t>(i)].GetNode(), slot);
  }
  // A pressable picture is a button of its own; a plain one takes no presses of its own.
  EXPECT_NE(root.Find("Panel/Picture")->GetComponent<Button>(), nullptr);
  EXPECT_EQ(root.Find("Panel")->GetComponent<Button>(), nullptr);
  EXPECT_TRUE(root.Find("Panel/Slot:2")->GetComponent<Button>()->Click());
  EXPECT_TRUE(root.Find("Close")->GetComponent<Button>()->Click());
  EXPECT_EQ(counter->pressed, (std::vector<std::string>{"pick 2", "close"}));
}

struct BrokenLayout {
  const char* name;
  const char* text;
  const char* message;
};

class BrokenLayoutTest : public LayoutTest, public testing::WithParamInterface<BrokenLayout> {};

// Every slip of a layout or of the widgets its controller expects stops the build with a message that
// names the file and the widget.
TEST_P(BrokenLayoutTest, FailsTheBuildNamingTheSlip) {
  const std::string error = BuildError(GetParam().text);
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Slips, BrokenLayoutTest,
    testing::Values(
        BrokenLayout{"RenamedWidget",
                     R"({"controller": "Counter", "texts": {"greeting": "x"}, "widgets": [
                       {"name": "Panel", "kind": "panel", "color": "Clear", "children": [
                         {"name": "Picture", "kind": "image", "sprite": "a.svg"},
                         {"name": "Slot:{i}", "kind": "area", "repeat": 3}]},
                       {"name": "Closer", "kind": "area"}]})",
                     "link 'Close' (engine::Button): no button"},
        BrokenLayout{"WrongComponent",
                     R"({"controller": "Counter", "texts": {"greeting": "x"}, "widgets": [
                       {"name": "Panel", "kind": "panel", "color": "Clear", "children": [
                         {"name": "Picture", "kind": "group"},
                         {"name": "Slot:{i}", "kind": "area", "repeat": 3}]},
                       {"name": "Close", "kind": "area"}]})",
                     "link 'Panel/Picture' (engine::Image): not found"},
        BrokenLayout{"TooFewRepeats",
                     R"({"controller": "Counter", "texts": {"greeting": "x"}, "widgets": [
                       {"name": "Panel", "kind": "panel", "color": "Clear", "children": [
                         {"name": "Picture", "kind": "image", "sprite": "a.svg"},
                         {"name": "Slot:{i}", "kind": "area", "repeat": 2}]},
                       {"name": "Close", "kind": "area"}]})",
                     "link 'Slot:2'"},
        BrokenLayout{"MissingText",
                     R"({"controller": "Counter", "widgets": [
                       {"name": "Panel", "kind": "panel", "color": "Clear", "children": [
                         {"name": "Picture", "kind": "image", "sprite": "a.svg"},
                         {"name": "Slot:{i}", "kind": "area", "repeat": 3}]},
                       {"name": "Close", "kind": "area"}]})",
                     "text greeting"},
        BrokenLayout{
            "MisspeltField",
            R"({"widgets": [{"name": "Panel", "kind": "image", "sprite": "a.svg", "colour": "Clear"}]})",
            "test/screen: Panel: unknown field(s) colour"},
        BrokenLayout{"UnknownKind", R"({"widgets": [{"name": "Panel", "kind": "window"}]})",
                     "Panel: no widget kind \"window\""},
        BrokenLayout{"UnknownColour",
                     R"({"widgets": [{"name": "Panel", "kind": "panel", "color": "Mauve"}]})",
                     "no colour \"Mauve\""},
        BrokenLayout{"MisspeltTweenSetting",
                     R"({"widgets": [{"name": "Panel", "kind": "group", "tween": {"duraton": 1}}]})",
                     "Panel: tween: unknown field(s) duraton"},
        BrokenLayout{"FadeWithoutAPicture",
                     R"({"widgets": [{"name": "Panel", "kind": "group", "tween": {"fade": true}}]})",
                     "Panel: tween: fade: needs a picture to fade"},
        BrokenLayout{"RepeatedKey", R"({"widgets": [{"name": "Panel", "kind": "group", "kind": "image"}]})",
                     "\"kind\" is written twice"},
        BrokenLayout{
            "EachOfTheWrongLength",
            R"({"widgets": [{"name": "A{i}", "kind": "group", "repeat": 3, "each": {"name": ["a", "b"]}}]})",
            "each.name must be a list of 3 values"},
        BrokenLayout{"WrapWithoutItsStep",
                     R"({"widgets": [{"name": "A{i}", "kind": "group", "repeat": 4, "wrap": 2}]})",
                     "A{i}: wrap and wrapStep go together"},
        BrokenLayout{"NoName", R"({"widgets": [{"kind": "group"}]})", "a widget needs a name"},
        BrokenLayout{
            "EachForAWidgetNotThere",
            R"({"widgets": [{"name": "A{i}", "kind": "group", "repeat": 2, "each": {"Icon/sprite": ["a", "b"]},
                       "children": [{"name": "Picture", "kind": "image", "sprite": "p.svg"}]}]})",
            "each.Icon/sprite: no widget \"Icon\" inside"},
        BrokenLayout{"UnknownController", R"({"controller": "Nobody", "widgets": []})",
                     "no controller \"Nobody\""}),
    [](const testing::TestParamInfo<BrokenLayout>& info) { return std::string(info.param.name); });

// A template holding its own controller: the clone binds below itself, and its buttons call the clone's
// A panel of its own layout file: the one controller it names, with its picture and its numbered texts.
class Badge : public ComponentOf<Badge> {
 public:
  Link<Image> face{links, "Face"};
  PhraseArray<2> lines{links, "line:{i}"};
};

// A screen mounts a panel of another layout file: the panel's widgets and texts are built inside the
// mounting widget, its controller goes on that widget and binds there; a text the panel lacks fails the
// build naming the key.
TEST_F(LayoutTest, ALayoutWidgetMountsAnotherLayoutFile) {
  const std::filesystem::path data = chalkbloom::testing::MakeTestFolder("layout-mount");
  std::filesystem::create_directories(data / "test" / "layouts");
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(data / "test" / "layouts" / name) << text;
  };
  write("screen.json", R"({"widgets": [
    {"name": "Mount", "kind": "layout", "file": "test/badge", "rect": [10, 20, 200, 100]}]})");
  write("broken.json", R"({"widgets": [{"name": "Mount", "kind": "layout", "file": "test/short"}]})");
  write("badge.json", R"({"controller": "Badge", "texts": {"line:0": "첫째", "line:1": "둘째"},
    "widgets": [{"name": "Face", "kind": "image", "sprite": "face.svg"}]})");
  write("short.json", R"({"controller": "Badge", "texts": {"line:0": "첫째"},
    "widgets": [{"name": "Face", "kind": "image", "sprite": "face.svg"}]})");
  LayoutLibrary library(data);
  engine.Provide<LayoutLibrary>(&library);
  kinds.AddController<Badge>("Badge");
  for (const char* screen : {"screen", "broken"}) {
    engine.RegisterScene(screen, [&library, this, screen](Node& root) {
      BuildLayout(root, library.Get(std::string("test/") + screen), kinds);
    });
  }
  engine.LoadScene("screen");
  runner.Frame();
  Node* mount = engine.SceneRoot().Find("Mount");
  ASSERT_NE(mount, nullptr);
  EXPECT_FLOAT_EQ(mount->rect.position.y, 20.0f);
  Badge* badge = mount->GetComponent<Badge>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->face.get(), mount->Find("Face")->GetComponent<Image>());
  EXPECT_EQ(badge->lines[0], "첫째");
  EXPECT_EQ(badge->lines[1], "둘째");

  std::string error;
  try {
    engine.LoadScene("broken");
    runner.Frame();
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  EXPECT_NE(error.find("text line:1"), std::string::npos) << error;
  std::filesystem::remove_all(data);
}

// A grid repeat numbers its copies across the lines and starts each line one wrapStep further: copy 5 of
// three to a line is the third of the second line.
TEST_F(LayoutTest, AGridRepeatStartsANewLineEveryWrapCopies) {
  const LayoutSpec layout = ParseLayout(
      R"({"widgets": [{"name": "Cell:{i}", "kind": "group", "repeat": 6, "from": 10, "rect": [5, 7, 20, 20],
                       "step": [30, 1], "wrap": 3, "wrapStep": [2, 100]}]})",
      "test/grid");
  ASSERT_EQ(layout.widgets.size(), 6u);
  const struct {
    size_t copy;
    const char* name;
    float x, y;
  } cells[] = {{0, "Cell:10", 5, 7}, {2, "Cell:12", 65, 9}, {3, "Cell:13", 7, 107}, {5, "Cell:15", 67, 109}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.name);
    EXPECT_EQ(layout.widgets[cell.copy].name, cell.name);
    EXPECT_FLOAT_EQ(layout.widgets[cell.copy].rect.position.x, cell.x);
    EXPECT_FLOAT_EQ(layout.widgets[cell.copy].rect.position.y, cell.y);
  }
}

// controller once, not the template's.
TEST_F(LayoutTest, ACloneBindsBelowItselfAndCallsItsOwnController) {
  BuildScreen(R"({"texts": {"greeting": "x"}, "widgets": [
    {"name": "Row", "kind": "group", "shown": false, "controller": "Counter", "children": [
      {"name": "Panel", "kind": "panel", "color": "Clear", "children": [
        {"name": "Picture", "kind": "image", "sprite": "row.svg"},
        {"name": "Slot:{i}", "kind": "area", "repeat": 3}]},
      {"name": "Close", "kind": "area"}]},
    {"name": "List", "kind": "group"}]})");
  Node& root = engine.SceneRoot();
  Node& row = *root.Find("Row");
  Counter& model = *row.GetComponent<Counter>();
  Node& copy = Instantiate(row, *root.Find("List"));
  Counter& clone = *copy.GetComponent<Counter>();
  EXPECT_EQ(clone.panel.get(), copy.Find("Panel"));
  EXPECT_EQ(&clone.slots[1].GetNode(), copy.Find("Panel/Slot:1"));
  EXPECT_TRUE(copy.Find("Close")->GetComponent<Button>()->Click());
  EXPECT_EQ(clone.pressed, std::vector<std::string>{"close"});
  EXPECT_TRUE(model.pressed.empty());
}

// A fading tween lights its widget's own picture from clear up to the alpha the layout gave it (a
// backdrop's dimness), and a clone of the widget fades its own picture, not the one it was cloned from.
TEST_F(LayoutTest, AFadingTweenLightsItsOwnPictureUpToItsDeclaredAlpha) {
  BuildScreen(R"({"widgets": [
    {"name": "Dim", "kind": "panel", "color": [0, 0, 0, 150], "tween": {"scale": false, "fade": true}}]})");
  Node& root = engine.SceneRoot();
  Node& dim = *root.Find("Dim");
  const Image& picture = *dim.GetComponent<Image>();
  Tween& tween = *dim.GetComponent<Tween>();
  tween.Snap(false);
  EXPECT_FLOAT_EQ(picture.Alpha(), 0.0f);
  tween.Snap(true);
  EXPECT_NEAR(picture.Alpha(), 150.0f / 255.0f, 1e-3f);

  Node& copy = Instantiate(dim, root);
  copy.GetComponent<Tween>()->Snap(false);
  EXPECT_FLOAT_EQ(copy.GetComponent<Image>()->Alpha(), 0.0f);
  EXPECT_NEAR(picture.Alpha(), 150.0f / 255.0f, 1e-3f) << "the clone fades its own picture";
  copy.GetComponent<Tween>()->Snap(true);
  EXPECT_NEAR(copy.GetComponent<Image>()->Alpha(), 150.0f / 255.0f, 1e-3f);
}

// A repeat's `each` gives a field of a child of every copy ("Frame/Picture/sprite": a row's own picture),
// and the press section makes a whole picture one button.
TEST_F(LayoutTest, EachReachesAChildOfEveryCopyAndPressMakesAPictureAButton) {
  BuildScreen(R"({"widgets": [
    {"name": "Row:{i}", "kind": "image", "sprite": "row.svg", "repeat": 2, "press": {},
     "each": {"Frame/Picture/sprite": ["a.svg", "b.svg"], "color": ["Black", "White"]},
     "children": [{"name": "Frame", "kind": "group", "children": [
       {"name": "Picture", "kind": "image", "sprite": "{i}.svg"}]}]}]})");
  Node& root = engine.SceneRoot();
  EXPECT_EQ(root.Find("Row:0/Frame/Picture")->GetComponent<Image>()->sprite, "a.svg");
  EXPECT_EQ(root.Find("Row:1/Frame/Picture")->GetComponent<Image>()->sprite, "b.svg");
  EXPECT_EQ(root.Find("Row:0")->GetComponent<Image>()->color, Color::kBlack);
  EXPECT_EQ(root.Find("Row:1")->GetComponent<Image>()->color, Color::kWhite);
  Button* row = root.Find("Row:1")->GetComponent<Button>();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->Click());
}

// A panel's controller finds the screen's controller above it.
class PanelPart : public BehaviourOf<PanelPart> {
 public:
  Link<Counter> screen{links, "^"};
};

TEST_F(LayoutTest, APanelControllerFindsTheControllerAboveIt) {
  kinds.AddController<PanelPart>("PanelPart");
  std::string text = kCounterLayout;
  text.replace(text.find(R"("name": "Picture")"), 0, R"("controller": "PanelPart", )");
  BuildScreen(text);
  Node& root = engine.SceneRoot();
  EXPECT_EQ(root.Find("Panel/Picture")->GetComponent<PanelPart>()->screen.get(),
            root.GetComponent<Counter>());
  EXPECT_NE(BuildError(R"({"widgets": [{"name": "Lone", "kind": "group", "controller": "PanelPart"}]})")
                .find("Counter): not found"),
            std::string::npos);
}

// A repeated widget's copies differ inside too: `each` reaches a child by its name (the copy's index filled
// in), and a picture with a label of its own becomes a button with the `press` section.
TEST_F(LayoutTest, EachSetsTheWidgetsInsideACopyAndPressMakesAButton) {
  BuildScreen(R"({"widgets": [
    {"name": "Entry:{i}", "kind": "image", "repeat": 2, "sprite": "tile.svg", "press": {},
     "each": {"Icon/sprite": ["a.svg", "b.svg"], "Badge:{i}/Star/color": ["White", "Black"]},
     "children": [
       {"name": "Icon", "kind": "image", "sprite": "none.svg"},
       {"name": "Badge:{i}", "kind": "group", "children": [{"name": "Star", "kind": "panel", "color": "Clear"}]}]}]})");
  Node& root = engine.SceneRoot();
  EXPECT_EQ(root.Find("Entry:0/Icon")->GetComponent<Image>()->sprite, "a.svg");
  EXPECT_EQ(root.Find("Entry:1/Icon")->GetComponent<Image>()->sprite, "b.svg");
  EXPECT_EQ(root.Find("Entry:1/Badge:1/Star")->GetComponent<Image>()->color, Color::kBlack);
  EXPECT_EQ(root.Find("Entry:0")->GetComponent<Image>()->sprite, "tile.svg");
  ASSERT_NE(root.Find("Entry:1")->GetComponent<Button>(), nullptr);
  EXPECT_TRUE(root.Find("Entry:1")->GetComponent<Button>()->Click());
}

// A layout file held by another: its widgets, texts and controller come inside the holding widget, which
// the holder places and names. A file that holds itself stops the build instead of nesting without end.
class HeldLayoutTest : public LayoutTest {
 protected:
  HeldLayoutTest() {
    std::filesystem::create_directories(folder / "test" / "layouts");
    Write("counter", kCounterLayout);
    Write("itself", R"({"widgets": [{"name": "Again", "kind": "layout", "file": "test/itself"}]})");
    engine.Provide<LayoutLibrary>(&library);
  }
  ~HeldLayoutTest() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / "test" / "layouts" / (name + ".json")) << text;
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("chalkbloom-held-layouts-" + std::to_string(::getpid()));
  LayoutLibrary library{folder};
};

TEST_F(HeldLayoutTest, TheHeldFileBuildsInsideTheHoldingWidget) {
  BuildScreen(
      R"({"widgets": [{"name": "Holder", "kind": "layout", "file": "test/counter", "rect": [5, 6, 70, 80]}]})");
  Node& holder = *engine.SceneRoot().Find("Holder");
  EXPECT_FLOAT_EQ(holder.rect.position.x, 5);
  Counter* counter = holder.GetComponent<Counter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->panel.get(), holder.Find("Panel"));
  EXPECT_EQ(*counter->greeting, "안녕하세요");
  EXPECT_TRUE(holder.Find("Close")->GetComponent<Button>()->Click());
  EXPECT_EQ(counter->pressed, std::vector<std::string>{"close"});
}

TEST_F(HeldLayoutTest, AFileHoldingItselfFailsTheBuild) {
  EXPECT_NE(BuildError(R"({"widgets": [{"name": "Start", "kind": "layout", "file": "test/itself"}]})")
                .find("\"test/itself\" holds itself"),
            std::string::npos);
  // The failed build leaves nothing behind: a sound file still builds.
  BuildScreen(R"({"widgets": [{"name": "Holder", "kind": "layout", "file": "test/counter"}]})");
  EXPECT_NE(engine.SceneRoot().Find("Holder")->GetComponent<Counter>(), nullptr);
}

// A screen's controller may call, in its Awake, a panel's controller declared after it: every link of
// the screen is bound before the first Awake runs.
class Lamp : public BehaviourOf<Lamp> {
 public:
  Link<Image> bulb{links, "."};
  void Light() { bulb->color = Color(9, 9, 9); }
};

class Switch : public BehaviourOf<Switch> {
 public:
  Link<Lamp> lamp{links, "Lamp"};
  void Awake() override { lamp->Light(); }
};

TEST_F(LayoutTest, AnAwakeMayUseTheLinksOfAControllerDeclaredAfterIt) {
  kinds.AddController<Lamp>("Lamp");
  kinds.AddController<Switch>("Switch");
  BuildScreen(R"({"controller": "Switch",
                  "widgets": [{"name": "Lamp", "kind": "image", "sprite": "", "controller": "Lamp"}]})");
  EXPECT_EQ(engine.SceneRoot().Find("Lamp")->GetComponent<Image>()->color, Color(9, 9, 9));
}

// A panel of its own file, included twice by a screen: each copy stands under its own node with the
// panel's controller on it, binds below itself and reads the panel's texts; a picture button presses.
TEST_F(LayoutTest, AnIncludedLayoutIsBuiltUnderItsOwnNodeWithItsControllerAndTexts) {
  const std::filesystem::path data = chalkbloom::testing::MakeTestFolder("layout-include");
  std::filesystem::create_directories(data / "test" / "layouts");
  std::ofstream(data / "test" / "layouts" / "panel.json") << kCounterLayout;
  LayoutLibrary library(data);
  engine.Provide<LayoutLibrary>(&library);
  BuildScreen(R"({"widgets": [
    {"name": "Left", "kind": "layout", "file": "test/panel", "rect": [0, 0, 300, 600]},
    {"name": "Right", "kind": "layout", "file": "test/panel", "rect": [300, 0, 300, 600]},
    {"name": "Bubble", "kind": "image", "rect": [0, 700, 80, 80], "sprite": "bubble.svg", "press": {}}
  ]})");
  Node& root = engine.SceneRoot();
  for (const char* side : {"Left", "Right"}) {
    Node& node = *root.Find(side);
    Counter* counter = node.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr) << side;
    EXPECT_EQ(counter->panel.get(), node.Find("Panel")) << side;
    EXPECT_EQ(*counter->greeting, "안녕하세요") << side;
    EXPECT_TRUE(node.Find("Close")->GetComponent<Button>()->Click()) << side;
    EXPECT_EQ(counter->pressed, std::vector<std::string>{"close"}) << side;
  }
  EXPECT_EQ(root.Find("Right/Panel")->WorldRect().x, 310);
  Node& bubble = *root.Find("Bubble");
  EXPECT_EQ(bubble.GetComponent<Image>()->sprite, "bubble.svg");
  EXPECT_TRUE(bubble.GetComponent<Button>()->Click());
  EXPECT_NE(BuildError(R"({"widgets": [{"name": "Lost", "kind": "layout", "file": "test/none"}]})")
                .find("none.json"),
            std::string::npos);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace engine
