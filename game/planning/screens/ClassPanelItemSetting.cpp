#include "game/planning/screens/ClassPanelItemSetting.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

constexpr const char* kCellSprite = "timetable/cell.svg";
// The catalogue names its icons from the installation's root; images take paths below assets/art.
constexpr std::string_view kArtRoot = "assets/art/";

std::string ArtPath(std::string_view path) {
  if (path.starts_with(kArtRoot)) path.remove_prefix(kArtRoot.size());
  return std::string(path);
}

// A cell's text: in ink, vertically centred, single-spaced; the draw fills it in.
engine::Text& CellText(engine::Node& parent, std::string name, const engine::RectTransform& rect, int size,
                       engine::HorizontalAlignment align) {
  return house::Label(parent, std::move(name), rect, "", size, house::kInk,
                      {.align = align, .lineSpacing = 1});
}

}  // namespace

void ClassPanelItemSetting::Draw(const TimetableCell& cell) {
  background->color = cell.background;
  icon->sprite = ArtPath(cell.icon);
  icon->color = cell.iconTint;
  icon->GetNode().SetActive(!cell.icon.empty());
  classname->SetText(cell.name);
  if (periodtext != nullptr) periodtext->SetText(cell.periodText);
}

ClassPanelItemSetting& MakeClassPanelItem(engine::Node& parent, std::string name,
                                          const engine::RectTransform& rect, bool withPeriod) {
  engine::Node& node = engine::MakeImage(parent, std::move(name), rect, kCellSprite);
  ClassPanelItemSetting& cell = node.AddComponent<ClassPanelItemSetting>();
  cell.background = node.GetComponent<engine::Image>();
  const float w = rect.size.x;
  const float h = rect.size.y;
  if (withPeriod) {
    // A period card: the icon in the top corner, the period beside it, the class's name across the foot.
    const float side = std::min(56.0f, h * 0.42f);
    engine::Node& icon = engine::MakeImage(node, "Icon", engine::RectTransform::At(10, 8, side, side), "");
    cell.icon = icon.GetComponent<engine::Image>();
    // On a narrow card a quest period's "n교시 Quest" takes two lines: the text may reach a little into
    // the top of the name's box, where the name, centred in it, leaves room.
    const float periodHeight = std::max(28.0f, h * 0.5f - 4);
    cell.periodtext =
        &CellText(node, "PeriodText", engine::RectTransform::At(side + 14, 8, w - side - 26, periodHeight),
                  w >= 180 ? 22 : 19, engine::HorizontalAlignment::Right);
    cell.classname = &CellText(node, "ClassName", engine::RectTransform::At(6, h * 0.5f, w - 12, h * 0.42f),
                               w >= 180 ? 26 : 22, engine::HorizontalAlignment::Center);
  } else {
    // A student position: a small tile with the icon above the name.
    const float side = std::min(42.0f, h * 0.42f);
    engine::Node& icon =
        engine::MakeImage(node, "Icon", engine::RectTransform::At((w - side) / 2, 8, side, side), "");
    cell.icon = icon.GetComponent<engine::Image>();
    cell.classname = &CellText(node, "ClassName", engine::RectTransform::At(4, h * 0.52f, w - 8, h * 0.42f),
                               20, engine::HorizontalAlignment::Center);
  }
  cell.icon->raycastTarget = false;
  return cell;
}

}  // namespace game
