// The class room's layout files agree on where each student sits: everything that stands by a student
// (her marker, her inspector, her talk bubble and quest note, the places the pops take over her) lies at
// the same distance from her seat for all four students, so a number mistyped for one student shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/ui/Layout.h"
#include "game/core/GameData.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The shipped layout file, read once.
const engine::LayoutSpec& Layout(const std::string& name) {
  static std::map<std::string, engine::LayoutSpec> read;
  auto it = read.find(name);
  if (it != read.end()) return it->second;
  std::ifstream in(fs::path(CHALKBLOOM_SOURCE_DIR) / "data" / "classhours" / "layouts" / (name + ".json"));
  std::ostringstream text;
  text << in.rdbuf();
  return read.emplace(name, engine::ParseLayout(text.str(), "classhours/" + name)).first->second;
}

const engine::WidgetSpec* Find(const std::vector<engine::WidgetSpec>& widgets, const std::string& name) {
  for (const engine::WidgetSpec& widget : widgets) {
    if (widget.name == name) return &widget;
    if (const engine::WidgetSpec* found = Find(widget.children, name)) return found;
  }
  return nullptr;
}

// The top-left corner of a widget placed by its top-left corner in the room's frame, or by its pivot.
engine::Vec2 Corner(const engine::WidgetSpec& widget) {
  const engine::RectTransform& rect = widget.rect;
  EXPECT_EQ(rect.anchorMin.x, 0) << widget.name;
  EXPECT_EQ(rect.anchorMax.y, 0) << widget.name;
  return {rect.position.x - rect.pivot.x * rect.size.x, rect.position.y - rect.pivot.y * rect.size.y};
}

engine::Vec2 Seat(int student) {
  const engine::WidgetSpec* seat =
      Find(Layout("seats").widgets, "StudentAnimator:" + std::to_string(student));
  EXPECT_NE(seat, nullptr) << student;
  return seat ? Corner(*seat) : engine::Vec2{};
}

struct ByStudent {
  const char* name;
  // Where the piece of student s stands in the room's frame.
  std::function<engine::Vec2(int s)> place;
};

engine::Vec2 WidgetOf(const std::string& layout, const std::string& prefix, int s) {
  const engine::WidgetSpec* widget = Find(Layout(layout).widgets, prefix + std::to_string(s));
  EXPECT_NE(widget, nullptr) << prefix << s;
  return widget ? Corner(*widget) : engine::Vec2{};
}

class ClassRoomPlacesTest : public ::testing::TestWithParam<ByStudent> {};

TEST_P(ClassRoomPlacesTest, StandsAtTheSameDistanceFromEveryStudentsSeat) {
  const ByStudent& piece = GetParam();
  const engine::Vec2 first{piece.place(0).x - Seat(0).x, piece.place(0).y - Seat(0).y};
  for (int s = 1; s < kStudentCount; ++s) {
    EXPECT_EQ(piece.place(s).x - Seat(s).x, first.x) << piece.name << " of student " << s;
    EXPECT_EQ(piece.place(s).y - Seat(s).y, first.y) << piece.name << " of student " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ClassRoomPlacesTest,
    ::testing::Values(
        ByStudent{"StressMarker", [](int s) { return WidgetOf("seats", "chicks:", s); }},
        ByStudent{"Inspector", [](int s) { return WidgetOf("inspectors", "inspectorItems:", s); }},
        ByStudent{"ActionPop", [](int s) { return WidgetOf("action_pop", "ActionPopAt:", s); }},
        ByStudent{"ActionText", [](int s) { return WidgetOf("action_pop", "ActionTextAt:", s); }},
        ByStudent{"TalkButton", [](int s) { return WidgetOf("talks", "TalkButtonOnClick:", s); }},
        ByStudent{"MiniEventPop", [](int s) { return WidgetOf("talks", "MiniPopAt:", s); }},
        ByStudent{"QuestNote",
                  [](int s) {
                    const engine::WidgetSpec* quests =
                        Find(Layout("classroom").widgets, "StudentQuestmanager");
                    EXPECT_NE(quests, nullptr);
                    if (!quests) return engine::Vec2{};
                    const auto& at = quests->fields.at("requestButtons").at(std::to_string(s));
                    return engine::Vec2{at.at(0).get<float>(), at.at(1).get<float>()};
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
