/*
 * Builds plan cells and draws a TimetableCell into them. Layout-declared cells and header cells
 * both start in MakeCell, so they share one picture and component; their child parts come
 * afterwards, and Draw writes into those.
 */
#include "game/planning/screens/ClassPanelItemSetting.h"

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

constexpr const char* kCellSprite = "timetable/cell.svg";
// The catalogue names its icons from the installation's root; images take paths below assets/art.
constexpr std::string_view kArtRoot = "assets/art/";

// "assets/art/timetable/a.svg" becomes "timetable/a.svg"; a path without the prefix, an empty one
// included, passes unchanged.
std::string ArtPath(std::string_view path) {
  if (path.starts_with(kArtRoot)) path.remove_prefix(kArtRoot.size());
  return std::string(path);
}

engine::Node& MakeCell(engine::Node& parent, std::string name, const engine::RectTransform& rect) {
  engine::Node& node = engine::MakeImage(parent, std::move(name), rect, kCellSprite);
  node.AddComponent<ClassPanelItemSetting>();
  return node;
}

}  // namespace

void ClassPanelItemSetting::Awake() {
  periodtext = engine::FindLinked<engine::Text>(GetNode(), "PeriodText");
}

void ClassPanelItemSetting::Draw(const TimetableCell& cell) {
  background->color = cell.background;
  icon->sprite = ArtPath(cell.icon);
  icon->color = cell.iconTint;
  // Set on every draw, in both directions, so a cell redrawn from an entry without an icon to one
  // with an icon shows it again.
  icon->GetNode().SetActive(!cell.icon.empty());
  classname->SetText(cell.name);
  if (periodtext != nullptr) periodtext->SetText(cell.periodText);
}

void AddClassCellKind(engine::WidgetKinds& kinds) {
  kinds.AddKind("classCell",
                [](engine::Node& parent, const engine::WidgetSpec& spec,
                   engine::WidgetFields& fields) -> engine::Node& {
                  engine::Node& node = MakeCell(parent, spec.name, spec.rect);
                  if (fields.Bool("pressable", false)) node.AddComponent<engine::Button>();
                  return node;
                });
}

ClassPanelItemSetting& MakeClassPanelItem(engine::Node& parent, std::string name,
                                          const engine::RectTransform& rect) {
  engine::Node& node = MakeCell(parent, std::move(name), rect);
  // Adds the icon, name and period children that Draw needs, so it must precede the caller's first
  // Draw. The returned component belongs to the node and lives no longer than it.
  engine::BuildLayout(node, "planning/period_header");
  return *node.GetComponent<ClassPanelItemSetting>();
}

}  // namespace game
