/*
 * Shows the quest slots as rows of a box and up to two objective and value pairs.
 * DatamanagerInitialSetting must come first, since it supplies the store the other calls read. A
 * full pass fills the rows and remembers the kind of each line; UpdateQuestSimpleLineValue then
 * uses those kinds to refresh just the value texts. Each change of text ends in Arrange, which
 * lays the row out again from measured widths.
 */
#include "game/quests/screens/CurrentQuestSimpleShowing.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "game/quests/QuestProgress.h"

namespace game {

void QuestSimpleItem::Awake() {
  // The authored positions have to be read before Arrange first runs, because it overwrites them.
  // gaps_[0] is always 0, so the first text stays at start_.
  start_ = texts[0].GetNode().rect.position.x;
  for (size_t k = 0; k < texts.size(); ++k) gaps_[k] = texts[k].GetNode().rect.position.x - start_;
}

void QuestSimpleItem::Apply(const QuestLineView& view) {
  GetNode().SetActive(view.shown);
  // The modulo keeps the index inside the table: a number past the end wraps round to an earlier
  // sprite. The colour below is handled the same way.
  box->sprite = std::string(BoxSprite[static_cast<size_t>(view.boxSprite) % BoxSprite.size()]);
  box->color = colorlist[static_cast<size_t>(view.boxColor) % colorlist.size()];
  boxText->SetText(view.boxText);
  for (size_t k = 0; k < 2; ++k) {
    // The texts alternate: 0 and 2 hold the objectives, 1 and 3 their values.
    texts[2 * k].SetText(view.objText[k]);
    texts[2 * k + 1].SetText(view.valueText[k]);
  }
  Arrange();
}

void QuestSimpleItem::ApplyValues(const std::array<std::optional<std::string>, 2>& values) {
  for (size_t k = 0; k < 2; ++k)
    if (values[k]) texts[2 * k + 1].SetText(*values[k]);
  // A value of a new width moves the texts after it, so the whole row is laid out again.
  Arrange();
}

void QuestSimpleItem::Arrange() {
  // Objective, value, second objective, second value: one row after the box, each as wide as its text,
  // the last one taking what is left so a long line is cut at the edge of the area, not beyond it.
  const float lineWidth = GetNode().rect.size.x;
  // Starting from the stored position, not the current one, keeps repeated calls from shifting the
  // row.
  float x = start_;
  for (size_t k = 0; k < texts.size(); ++k) {
    engine::Text& text = texts[k];
    const float gap = gaps_[k];
    // Measured with the font the line is drawn in: an estimate falls short of the real glyphs on some
    // texts, and the last text of the row would then run past the box.
    const float measured = text.Layout(GetEngine().Platform().Renderer().Metrics(), lineWidth).width;
    // Two units of slack are added to the measured width, then the rest of the row limits it. With
    // a row of 300, x at 250, no gap and a measured 80, the width is min(82, 50) = 50. Once the
    // row is full, max keeps later widths at 0 instead of negative.
    const float width = std::min(measured + 2, std::max(0.0f, lineWidth - x - gap));
    engine::RectTransform& rect = text.GetNode().rect;
    rect.position.x = x + gap;
    rect.size.x = width;
    x += gap + width;
  }
}

CurrentQuestSimpleShowing& CurrentQuestSimpleShowing::Build(engine::Node& parent,
                                                            const engine::RectTransform& rect) {
  engine::Node& root = engine::BuildPanel(parent, "quests/quest_lines");
  root.rect = rect;
  for (int i = 0; i < kQuestSlotCount; ++i) {
    // The panel must contain a node "questitems:i" for each slot. Item looks up the component
    // under the same name, so it has to be added here.
    engine::RequireLinked<engine::Node>(root, "questitems:" + std::to_string(i))
        .AddComponent<QuestSimpleItem>();
  }
  return root.AddComponent<CurrentQuestSimpleShowing>();
}

void CurrentQuestSimpleShowing::DatamanagerInitialSetting(DataManager& store) {
  // Only the pointer is kept, so the store must outlive this component or be replaced by another
  // call.
  store_ = &store;
  // Runs before the lines are described, so that they show the store as this check leaves it.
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
    Item(i).Apply(views[static_cast<size_t>(i)]);
    // Remembered for the value refresh, which does not work out the kind again. A slot that
    // receives a different quest therefore needs a full pass.
    questtypelist_[static_cast<size_t>(i)] = views[static_cast<size_t>(i)].kind;
  }
}

void CurrentQuestSimpleShowing::StudentsQuestLineInitilize() {
  if (store_ == nullptr) {
    engine::LogError(
        "CurrentQuestSimpleShowing: the student lines were asked for before the store was given");
    return;
  }
  // Starts at 1: the line of slot 0 and its remembered kind stay untouched.
  for (int s = 1; s < kQuestSlotCount; ++s) {
    const size_t slot = static_cast<size_t>(s);
    // A slot the store does not have gets a default view. It is still applied, so the row does not
    // keep its old text.
    const QuestLineView view = slot < store_->CurrentQuestList.size()
                                   ? StudentQuestLine(store_->CurrentQuestList[slot], s, store_->nowday)
                                   : QuestLineView{};
    Item(s).Apply(view);
    questtypelist_[slot] = view.kind;
  }
}

void CurrentQuestSimpleShowing::UpdateQuestSimpleLineValue() {
  if (store_ == nullptr) return;
  for (int i = 0; i < kQuestSlotCount; ++i) {
    const size_t slot = static_cast<size_t>(i);
    // Lines without a kind have no values to refresh, and the size test protects the list access
    // below.
    if (questtypelist_[slot] == questline::kKindNone || slot >= store_->CurrentQuestList.size()) continue;
    Item(i).ApplyValues(QuestLineValues(store_->CurrentQuestList[slot], questtypelist_[slot]));
  }
}

QuestSimpleItem& CurrentQuestSimpleShowing::Item(int i) const {
  return engine::RequireLinked<QuestSimpleItem>(GetNode(), "questitems:" + std::to_string(i));
}

}  // namespace game
