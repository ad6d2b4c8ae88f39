/*
 * Shows the teacher-level rows and spends points on them. A plus press goes through the handler
 * for its row's kind to Upgrade, which lets the level rules change the store and then either
 * refuses or redraws the row and starts its blink. One blink runs at a time, and effectindex_
 * names its row so that a newer blink can restore the colour of the one it cuts short.
 */
#include "game/home/screens/PointUpgradeController.h"

#include <algorithm>
#include <string>

#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"

namespace game {
namespace {

// The blink: the text's channels step by 0.2 every 0.02 s between 0.2 and 1, twice up and down, and the
// row ends in the value lines' dark grey.
constexpr float kBlinkStep = 0.2f;
constexpr float kBlinkWait = 0.02f;
constexpr float kBlinkLow = 0.2f;
constexpr float kRestChannel = 50.0f / 255.0f;

engine::Color Grey(float channel) {
  // Adding 0.5 before the cast rounds to the nearest step, so 0.996 becomes 254. The clamp matters
  // because the blink overshoots 1, and a value above 255 would not fit the byte.
  const auto c = static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
  return engine::Color{c, c, c, 255};
}

}  // namespace

void PointUpgradeController::SettingUpgradeItemList() {
  // The flag is set only once a store is there, so an opening without one leaves the fill to a
  // later opening.
  if (filled_ || manager->Store() == nullptr) return;
  filled_ = true;
  for (int row = 0; row < home::kLevelRowCount; ++row)
    ShowRow(row, home::ShowLevelRow(*manager->Store(), row));
}

void PointUpgradeController::RegularClassUpgradeOnClick(int row) {
  if (home::IsRegularRow(row)) Upgrade(row);
}

void PointUpgradeController::ActivityClassButtonUpgradeOnclick(int row) {
  if (row >= home::kRegularRowCount && row < home::kLevelRowCount) Upgrade(row);
}

void PointUpgradeController::PlusOnClick(int row) {
  if (home::IsRegularRow(row)) {
    RegularClassUpgradeOnClick(row);
  } else {
    ActivityClassButtonUpgradeOnclick(row);
  }
}

void PointUpgradeController::Upgrade(int row) {
  if (manager->Store() == nullptr) return;
  const home::UpgradeOutcome outcome = home::UpgradeRow(*manager->Store(), row);
  if (!outcome.upgraded) {
    // A refusal has two reasons, and the view tells them apart: a row at its top level gets that
    // phrase, otherwise the points are lacking.
    manager->Refuse(outcome.view.atTop ? *atTop : *noPoints);
    return;
  }
  manager->PlayUp();
  manager->TableChanged();
  ShowRow(row, outcome.view);
  // A new blink stops the one running and leaves its row in the resting colour.
  StopAllSequences();
  // A stopped sequence never reaches its own last lines, so its index is still set here and its
  // text may be at a passing shade.
  if (effectindex_ != -1) PaintRowText(effectindex_, kRestChannel);
  StartSequence(BalckupgardeEffect(row));
}

void PointUpgradeController::ShowRow(int row, const home::LevelRowView& view) {
  const auto r = static_cast<size_t>(row);
  const engine::Color fill = home::IsRegularRow(row) ? ParaColorList{}.green : ParaColorList{}.yellow;
  rows[r].SettingFreeMentParaLine(view.Subjectname, view.SubjectValue, view.fill, view.extraText, fill);
  if (view.atTop) {
    auto& tile = *plusButtons[r].GetNode().GetComponent<engine::Image>();
    // The default colour list stands in when there is no store.
    tile.color = manager->Store() != nullptr ? manager->Store()->colorlist.blue : ParaColorList{}.blue;
    ButtonInnerImager[r].sprite = kStarSprite;
  }
}

void PointUpgradeController::PaintRowText(int row, float channel) const {
  const engine::Node& line = rows[static_cast<size_t>(row)].GetNode();
  for (std::string_view part :
       {StudentParaLineSetting::kSubjectname, StudentParaLineSetting::kSubjectValue}) {
    // A row without one of the two text parts is passed over.
    if (auto* text = FindPart<engine::Text>(line, part)) text->color = Grey(channel);
  }
}

// Starting from about 0.196, five steps climb to 1.196, since 0.996 is still below 1, and five
// steps fall back to 0.196. Two turns make 20 waits, about 0.4 s in all. The channel is left
// unclamped here; Grey limits what is painted.
engine::Sequence PointUpgradeController::BalckupgardeEffect(int row) {
  effectindex_ = row;
  float channel = kRestChannel;
  for (int turn = 0; turn < 2; ++turn) {
    while (channel < 1) {
      channel += kBlinkStep;
      PaintRowText(row, channel);
      co_await engine::Wait(kBlinkWait);
    }
    while (channel > kBlinkLow) {
      channel -= kBlinkStep;
      PaintRowText(row, channel);
      co_await engine::Wait(kBlinkWait);
    }
  }
  PaintRowText(row, kRestChannel);
  effectindex_ = -1;
}

}  // namespace game
