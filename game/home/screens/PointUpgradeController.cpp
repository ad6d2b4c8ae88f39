#include "game/home/screens/PointUpgradeController.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ShortNotice.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/home/screens/TeacherPointManager.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kRowH = 84;
constexpr float kHeadingH = 40;
// The blink: the text's channels step by 0.2 every 0.02 s between 0.2 and 1, twice up and down, and the
// row ends in the value lines' dark grey.
constexpr float kBlinkStep = 0.2f;
constexpr float kBlinkWait = 0.02f;
constexpr float kBlinkLow = 0.2f;
constexpr float kRestChannel = 50.0f / 255.0f;
constexpr engine::Color kPlusColor{255, 253, 248};
constexpr const char* kTopLevelNotice = "이미 최고 레벨이에요";

engine::Color Grey(float channel) {
  const auto c = static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
  return engine::Color{c, c, c, 255};
}

// A value line laid out for the level rows: the name with its level gets more room than a student's
// subject, and the effect text sits on one line at the end.
Node& MakeLevelLine(Node& parent, std::string name, const RectTransform& rect) {
  Node& line = parent.AddChild(std::move(name));
  line.rect = rect;
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectname), LineSpan(0, 0.33f), kLineSmallTextSize + 2,
                engine::HorizontalAlignment::Left);
  MakeValueBar(line, std::string(StudentParaLineSetting::kFillimage), LineSpan(0.34f, 0.56f, 0.3f, 0.7f),
               ParaColorList{}.green);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectValue), LineSpan(0.56f, 0.68f),
                kLineSmallTextSize + 2, engine::HorizontalAlignment::Center);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kExtraText), LineSpan(0.68f, 1), kLineSmallTextSize - 2,
                engine::HorizontalAlignment::Right);
  line.AddComponent<StudentParaLineSetting>();
  return line;
}

}  // namespace

PointUpgradeController::PointUpgradeController(const PointUpgradeController& other)
    : engine::BehaviourOf<PointUpgradeController>(other),
      manager(other.manager),
      rows(other.rows),
      plusButtons(other.plusButtons),
      ButtonInnerImager(other.ButtonInnerImager) {}

void PointUpgradeController::SettingUpgradeItemList() {
  if (filled_ || manager == nullptr || manager->Store() == nullptr) return;
  filled_ = true;
  for (int row = 0; row < home::kLevelRowCount; ++row) ShowRow(row, home::ShowLevelRow(*manager->Store(), row));
}

void PointUpgradeController::RegularClassUpgradeOnClick(int row) {
  if (home::IsRegularRow(row)) Upgrade(row);
}

void PointUpgradeController::ActivityClassButtonUpgradeOnclick(int row) {
  if (row >= home::kRegularRowCount && row < home::kLevelRowCount) Upgrade(row);
}

void PointUpgradeController::Upgrade(int row) {
  if (manager == nullptr || manager->Store() == nullptr) return;
  const home::UpgradeOutcome outcome = home::UpgradeRow(*manager->Store(), row);
  if (!outcome.upgraded) {
    manager->Refuse(outcome.view.atTop ? kTopLevelNotice : kNoPointsNotice);
    return;
  }
  manager->PlayUp();
  manager->TableChanged();
  ShowRow(row, outcome.view);
  // A new blink stops the one running and leaves its row in the resting colour.
  StopAllSequences();
  if (effectindex_ != -1) PaintRowText(effectindex_, kRestChannel);
  StartSequence(BalckupgardeEffect(row));
}

void PointUpgradeController::ShowRow(int row, const home::LevelRowView& view) {
  const auto r = static_cast<size_t>(row);
  const engine::Color fill = home::IsRegularRow(row) ? ParaColorList{}.green : ParaColorList{}.yellow;
  rows[r]->SettingFreeMentParaLine(view.Subjectname, view.SubjectValue, view.fill, view.extraText, fill);
  if (view.atTop) {
    auto& tile = *plusButtons[r]->GetNode().GetComponent<engine::Image>();
    tile.color = manager != nullptr && manager->Store() != nullptr ? manager->Store()->colorlist.blue
                                                                   : ParaColorList{}.blue;
    ButtonInnerImager[r]->sprite = kStarSprite;
  }
}

void PointUpgradeController::PaintRowText(int row, float channel) const {
  const engine::Node& line = rows[static_cast<size_t>(row)]->GetNode();
  for (std::string_view part : {StudentParaLineSetting::kSubjectname, StudentParaLineSetting::kSubjectValue}) {
    if (auto* text = FindPart<engine::Text>(line, part)) text->color = Grey(channel);
  }
}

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

PointUpgradeController& PointUpgradeController::Build(Node& parent, TeacherPointManager& manager) {
  Node& root = house::Group(parent, kRootName);
  auto& panel = root.AddComponent<PointUpgradeController>();
  panel.manager = &manager;
  house::Label(root, "UpgradeHint", RectTransform::At(16, 0, 672, kHeadingH),
               "연구포인트 1로 수업 경험치 1을 올립니다.", 22, house::kQuiet, {engine::HorizontalAlignment::Left});
  for (int row = 0; row < home::kLevelRowCount; ++row) {
    const auto r = static_cast<size_t>(row);
    const float y = kHeadingH + static_cast<float>(row) * kRowH;
    Node& line = MakeLevelLine(root, engine::Format("{0}:{1}", kRow, row),
                               RectTransform::At(16, y + 12, 594, kRowH - 24));
    panel.rows[r] = line.GetComponent<StudentParaLineSetting>();
    Node& plus = engine::MakeButton(root, engine::Format("{0}:{1}", kPlusButton, row),
                                    RectTransform::At(618, y + 10, 68, kRowH - 20), "", [&panel, row] {
                                      if (home::IsRegularRow(row)) {
                                        panel.RegularClassUpgradeOnClick(row);
                                      } else {
                                        panel.ActivityClassButtonUpgradeOnclick(row);
                                      }
                                    });
    auto& tile = *plus.GetComponent<engine::Image>();
    tile.sprite = house::kSmallButton;
    tile.color = house::kChalkGreen;
    Node& inner = engine::MakeImage(plus, "ButtonInnerImager", RectTransform::At(14, 8, 40, 40), kPlusSprite,
                                    kPlusColor);
    inner.GetComponent<engine::Image>()->raycastTarget = false;
    panel.ButtonInnerImager[r] = inner.GetComponent<engine::Image>();
    panel.plusButtons[r] = plus.GetComponent<engine::Button>();
  }
  return panel;
}

}  // namespace game
