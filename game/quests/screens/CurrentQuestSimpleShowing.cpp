#include "game/quests/screens/CurrentQuestSimpleShowing.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"
#include "game/quests/QuestProgress.h"

namespace game {
namespace {

using engine::RectTransform;

constexpr float kLineWidth = 680;
constexpr float kLineHeight = 36;
constexpr float kLineStep = 38;
constexpr float kBoxWidth = 92;
constexpr float kTextStart = kBoxWidth + 10;
constexpr int kBoxTextSize = 20;
constexpr int kLineTextSize = 21;
// The values in blue beside their objectives in ink.
constexpr engine::Color kValueColor{62, 104, 160};

// One text of a line, on one row: Arrange places it after the one before.
void MakeLineText(engine::Node& parent, std::string_view name, engine::Color color) {
  house::Label(parent, std::string(name), RectTransform::At(kTextStart, 0, 0, kLineHeight), "", kLineTextSize,
               color, {.align = engine::HorizontalAlignment::Left, .lineSpacing = 1})
      .wrap = false;
}

engine::Node& MakeItem(engine::Node& parent, int i) {
  engine::Node& line = parent.AddChild("questitems:" + std::to_string(i));
  line.rect = RectTransform::At(0, kLineStep * static_cast<float>(i), kLineWidth, kLineHeight);
  engine::Node& box = engine::MakeImage(
      line, std::string(QuestSimpleItem::kQuestBoxImage), RectTransform::At(0, 2, kBoxWidth, kLineHeight - 4),
      std::string(QuestSimpleItem::BoxSprite[0]), QuestSimpleItem::colorlist[0]);
  // The lines are read, not pressed: a press goes through to the screen beneath.
  box.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(box, std::string(QuestSimpleItem::kQuestBoxText), RectTransform::Fill(), "", kBoxTextSize,
               engine::Color::kWhite, {.lineSpacing = 1});
  for (size_t k = 0; k < 2; ++k) {
    MakeLineText(line, QuestSimpleItem::kQuestobjText[k], house::kInk);
    MakeLineText(line, QuestSimpleItem::kQuestResultText[k], kValueColor);
  }
  line.AddComponent<QuestSimpleItem>();
  line.SetActive(false);
  return line;
}

}  // namespace

void QuestSimpleItem::Apply(const QuestLineView& view) {
  GetNode().SetActive(view.shown);
  if (engine::Node* box = GetNode().FindDescendant(kQuestBoxImage)) {
    if (auto* image = box->GetComponent<engine::Image>()) {
      image->sprite = std::string(BoxSprite[static_cast<size_t>(view.boxSprite) % BoxSprite.size()]);
      image->color = colorlist[static_cast<size_t>(view.boxColor) % colorlist.size()];
    }
  }
  SetText(kQuestBoxText, view.boxText);
  for (size_t k = 0; k < 2; ++k) {
    SetText(kQuestobjText[k], view.objText[k]);
    SetText(kQuestResultText[k], view.valueText[k]);
  }
  Arrange();
}

void QuestSimpleItem::ApplyValues(const std::array<std::optional<std::string>, 2>& values) {
  for (size_t k = 0; k < 2; ++k)
    if (values[k]) SetText(kQuestResultText[k], *values[k]);
  Arrange();
}

std::string QuestSimpleItem::TextOf(std::string_view part) const {
  engine::Node* node = GetNode().FindDescendant(part);
  auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

void QuestSimpleItem::SetText(std::string_view part, std::string_view value) {
  engine::Node* node = GetNode().FindDescendant(part);
  if (auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

void QuestSimpleItem::Arrange() {
  // Objective, value, second objective, second value: one row after the box, each as wide as its text,
  // the last one taking what is left so a long line is cut at the edge of the area, not beyond it.
  const std::array<std::string_view, 4> order{kQuestobjText[0], kQuestResultText[0], kQuestobjText[1],
                                              kQuestResultText[1]};
  float x = kTextStart;
  for (size_t k = 0; k < order.size(); ++k) {
    engine::Node* node = GetNode().FindDescendant(order[k]);
    if (node == nullptr) continue;
    auto* text = node->GetComponent<engine::Text>();
    if (text == nullptr) continue;
    const float gap = k == 1 || k == 3 ? 4.0f : 0.0f;
    // Measured with the font the line is drawn in: an estimate falls short of the real glyphs on some
    // texts, and the last text of the row would then run past the box.
    const float measured = text->Layout(GetEngine().Platform().Renderer().Metrics(), kLineWidth).width;
    const float width = std::min(measured + 2, std::max(0.0f, kLineWidth - x - gap));
    node->rect = RectTransform::At(x + gap, 0, width, kLineHeight);
    x += gap + width;
  }
}

CurrentQuestSimpleShowing& CurrentQuestSimpleShowing::Build(engine::Node& parent,
                                                            const engine::RectTransform& rect) {
  engine::Node& root = parent.AddChild("CurrentQuestSimpleShowing");
  root.rect = rect;
  for (int i = 0; i < kQuestSlotCount; ++i) MakeItem(root, i);
  return root.AddComponent<CurrentQuestSimpleShowing>();
}

void CurrentQuestSimpleShowing::DatamanagerInitialSetting(DataManager& store) {
  store_ = &store;
  CheckQuestStatus(store);
  QuestSimpleLineInitialize();
}

void CurrentQuestSimpleShowing::QuestSimpleLineInitialize() {
  if (store_ == nullptr) {
    engine::LogError("CurrentQuestSimpleShowing: the lines were asked for before the store was given");
    return;
  }
  const std::array<QuestLineView, kQuestSlotCount> views = DescribeQuestLines(*store_);
  for (int i = 0; i < kQuestSlotCount; ++i) {
    if (QuestSimpleItem* item = Item(i)) item->Apply(views[static_cast<size_t>(i)]);
    questtypelist_[static_cast<size_t>(i)] = views[static_cast<size_t>(i)].kind;
  }
}

void CurrentQuestSimpleShowing::StudentsQuestLineInitilize() {
  if (store_ == nullptr) {
    engine::LogError(
        "CurrentQuestSimpleShowing: the student lines were asked for before the store was given");
    return;
  }
  for (int s = 1; s < kQuestSlotCount; ++s) {
    const size_t slot = static_cast<size_t>(s);
    const QuestLineView view = slot < store_->CurrentQuestList.size()
                                   ? StudentQuestLine(store_->CurrentQuestList[slot], s, store_->nowday)
                                   : QuestLineView{};
    if (QuestSimpleItem* item = Item(s)) item->Apply(view);
    questtypelist_[slot] = view.kind;
  }
}

void CurrentQuestSimpleShowing::UpdateQuestSimpleLineValue() {
  if (store_ == nullptr) return;
  for (int i = 0; i < kQuestSlotCount; ++i) {
    const size_t slot = static_cast<size_t>(i);
    if (questtypelist_[slot] == questline::kKindNone || slot >= store_->CurrentQuestList.size()) continue;
    if (QuestSimpleItem* item = Item(i))
      item->ApplyValues(QuestLineValues(store_->CurrentQuestList[slot], questtypelist_[slot]));
  }
}

QuestSimpleItem* CurrentQuestSimpleShowing::Item(int i) const {
  engine::Node* line = GetNode().FindDescendant("questitems:" + std::to_string(i));
  return line != nullptr ? line->GetComponent<QuestSimpleItem>() : nullptr;
}

}  // namespace game
