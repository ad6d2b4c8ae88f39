/*
 * Ties the classroom's layout data to the code behind it. Registration adds four widget kinds,
 * each a builder that turns a layout entry into nodes, and the controllers under the names layouts
 * use for them; opening the screen then builds the node tree from the layout. Widget registration
 * is a step of its own, so the kinds and controllers can be registered without this screen.
 */
#include "game/classhours/screens/ClassRoomScreen.h"

#include <array>
#include <string>

#include "engine/ui/Layout.h"
#include "game/classhours/screens/ClassHourManager.h"
#include "game/classhours/screens/ClassStartVelocityQuiz.h"
#include "game/classhours/screens/InspectorCotroller.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/classhours/screens/PresentWarningManager.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/classhours/screens/TalkBoxPopSetting.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/quests/screens/StudentQuestmanager.h"

namespace game {
namespace {

using engine::Node;
using engine::WidgetFields;
using engine::WidgetSpec;

// A rectangle written as {"at": [x, y], "size": [w, h]} in the parent's top-left frame.
engine::RectTransform PlaceOf(WidgetFields fields) {
  const engine::Vec2 at = fields.Pair("at");
  const engine::Vec2 size = fields.Pair("size");
  fields.Finish();
  engine::RectTransform rect;
  // With anchors and pivot all at (0, 0), the position is the offset of the rectangle's own
  // top-left corner: at [10, 20] with size [100, 50] covers x 10 to 110 and y 20 to 70.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = at;
  rect.size = size;
  return rect;
}

void AddClassRoomKinds(engine::WidgetKinds& kinds) {
  kinds.AddKind("seats", [](Node& parent, const WidgetSpec&, WidgetFields&) -> Node& {
    return StudentAniControl::Build(parent).GetNode();
  });
  kinds.AddKind("teacherLights", [](Node& parent, const WidgetSpec&, WidgetFields&) -> Node& {
    return TeacherSignCotroller::Build(parent).GetNode();
  });
  // The one kind here that takes its name and rectangle from the layout entry; the other builders
  // ignore the spec.
  kinds.AddKind("periodHeader", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    return MakeClassPanelItem(parent, spec.name, spec.rect).GetNode();
  });
  kinds.AddKind("studentQuests", [](Node& parent, const WidgetSpec&, WidgetFields& fields) -> Node& {
    const engine::RectTransform lines = PlaceOf(fields.Section("lines"));
    WidgetFields notes = fields.Section("requestButtons");
    const engine::Vec2 size = notes.Pair("size");
    std::array<engine::RectTransform, kStudentCount> requestButtons;
    for (int s = 0; s < kStudentCount; ++s) {
      // The copy brings the anchors and pivot of the quest lines; position and size are then
      // replaced, so the buttons differ in position alone.
      requestButtons[static_cast<size_t>(s)] = lines;
      // The key is the student index as text, so the layout gives one place per student.
      requestButtons[static_cast<size_t>(s)].position = notes.Pair(std::to_string(s));
      requestButtons[static_cast<size_t>(s)].size = size;
    }
    notes.Finish();
    return StudentQuestmanager::Build(parent, lines, requestButtons).GetNode();
  });
}

}  // namespace

void BuildClassRoomScreen(Node& root) { engine::BuildLayout(root, "classhours/classroom"); }

void RegisterClassRoomWidgets(engine::Engine& engine) {
  // Without the widget-kind service the kinds are skipped, but the controllers are still
  // registered.
  if (auto* kinds = engine.Service<engine::WidgetKinds>()) AddClassRoomKinds(*kinds);
  RegisterController<ClassHourManager>(engine, "ClassHourManager");
  RegisterController<ClassStartVelocityQuiz>(engine, "ClassStartVelocityQuiz");
  RegisterController<InspectorCotroller>(engine, "InspectorCotroller");
  RegisterController<NoticePopManager>(engine, "NoticePopManager");
  RegisterController<PresentWarningManager>(engine, "PresentWarningManager");
  RegisterController<StudentTalkManager>(engine, "StudentTalkManager");
  RegisterController<TalkBoxPopSetting>(engine, "TalkBoxPopSetting");
}

void RegisterClassRoomScreen(engine::Engine& engine) {
  RegisterClassRoomWidgets(engine);
  RegisterScreen(engine, kClassRoomScreen, BuildClassRoomScreen);
}

}  // namespace game
