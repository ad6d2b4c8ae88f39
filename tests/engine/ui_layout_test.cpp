// Screens declared as data: layout files read into widgets (places, repeats, fields nothing reads), the
// builder with its kinds and components, and the links that bind a controller to its widgets by name —
// a missing name fails the build, a template's clone binds below itself and calls its own controller.
#include <gtest/gtest.h>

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
       {"name": "Picture", "kind": "image", "rect": {"fill": [4, 4, 4, 4]}, "sprite": "a.svg"},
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
        BrokenLayout{"MisspeltField",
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
        BrokenLayout{"RepeatedKey",
                     R"({"widgets": [{"name": "Panel", "kind": "group", "kind": "image"}]})",
                     "\"kind\" is written twice"},
        BrokenLayout{"EachOfTheWrongLength",
                     R"({"widgets": [{"name": "A{i}", "kind": "group", "repeat": 3, "each": {"name": ["a", "b"]}}]})",
                     "each.name must be a list of 3 values"},
        BrokenLayout{"NoName", R"({"widgets": [{"kind": "group"}]})", "a widget needs a name"},
        BrokenLayout{"UnknownController", R"({"controller": "Nobody", "widgets": []})",
                     "no controller \"Nobody\""}),
    [](const testing::TestParamInfo<BrokenLayout>& info) { return std::string(info.param.name); });

// A template holding its own controller: the clone binds below itself, and its buttons call the clone's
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
  EXPECT_EQ(root.Find("Panel/Picture")->GetComponent<PanelPart>()->screen.get(), root.GetComponent<Counter>());
  EXPECT_NE(BuildError(R"({"widgets": [{"name": "Lone", "kind": "group", "controller": "PanelPart"}]})")
                .find("Counter): not found"),
            std::string::npos);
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
    {"name": "Left", "kind": "layout", "layout": "test/panel", "rect": [0, 0, 300, 600]},
    {"name": "Right", "kind": "layout", "layout": "test/panel", "rect": [300, 0, 300, 600]},
    {"name": "Bubble", "kind": "imageButton", "rect": [0, 700, 80, 80], "sprite": "bubble.svg"}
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
  EXPECT_NE(BuildError(R"({"widgets": [{"name": "Lost", "kind": "layout", "layout": "test/none"}]})")
                .find("none.json"),
            std::string::npos);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace engine
