#include "game/home/screens/WeeklyItemsControl.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/town/Presents.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr const char* kButtonSprite = "home/weekly_button.svg";
constexpr float kAreaH = 262;
constexpr float kLineH = 56;

std::string Indexed(const char* name, size_t i) { return engine::Format("{0}:{1}", name, i); }

void BuildLine(Node& area, size_t index, size_t row) {
  Node& line = area.AddChild(Indexed(WeeklyItemsControl::kLine, index));
  line.rect = RectTransform::At(0, 40 + static_cast<float>(row) * kLineH, 664, kLineH - 4);
  engine::MakePanel(line, "StatusLight", RectTransform::At(6, 16, 20, 20), house::kQuiet);
  house::Label(line, WeeklyItemsControl::kValueText, RectTransform::At(32, 0, 120, 26), "", 20, house::kInk,
               {engine::HorizontalAlignment::Left});
  MakeValueBar(line, "Bar", RectTransform::At(32, 30, 120, 12), house::kQuiet);
  engine::MakeImage(line, WeeklyItemsControl::kArrow, RectTransform::At(160, 10, 32, 32), "");
  house::Label(line, WeeklyItemsControl::kGainText, RectTransform::At(196, 0, 56, kLineH - 4), "", 22,
               house::kInk);
  house::Label(line, WeeklyItemsControl::kMessage, RectTransform::At(256, 0, 404, kLineH - 4), "", 19,
               house::kInk, {engine::HorizontalAlignment::Left});
}

}  // namespace

void WeeklyItemsControl::SettingWeeklyItemsInPanel(const std::optional<home::WeeklyReport>& report,
                                                   const home::WeekOfSubjects& subjects, int reference,
                                                   const ParaColorList& colours) {
  report_ = report;
  subjects_ = subjects;
  RefRegValue_ = reference;
  colours_ = colours;
  openButton_->SetActive(true);
}

void WeeklyItemsControl::WeeklyNewsPanelOnClick() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  Node& panel = *GetNode().Find(kPanel);
  panel.SetActive(true);
  const bool made = report_.has_value() && report_->WeeklyMentions.size() == home::kReportLineCount &&
                    report_->deltavalues.size() == home::kReportLineCount;
  panel.FindDescendant(kEmptyText)->SetActive(!made);
  for (size_t i = 0; i < home::kReportLineCount; ++i) {
    Node& line = *panel.FindDescendant(Indexed(kLine, i));
    line.SetActive(made);
    if (!made) continue;
    const home::SubjectWeek& week = subjects_[i];
    const home::WeeklyReportLine shown =
        home::MakeReportLine(report_->deltavalues[i], week.value, RefRegValue_, week.name,
                             report_->WeeklyMentions[i], colours_);
    line.Find("StatusLight")->GetComponent<engine::Image>()->color = shown.colour;
    auto& bar = *line.FindDescendant("Bar")->GetComponent<engine::Image>();
    bar.color = shown.colour;
    bar.SetFillAmount(shown.fill);
    line.Find(kArrow)->GetComponent<engine::Image>()->sprite = ArrowSprites[static_cast<size_t>(shown.arrow)];
    SetPartText(line, kValueText, shown.valueText);
    SetPartText(line, kGainText, shown.gainText);
    SetPartText(line, kMessage, shown.message);
  }
}

void WeeklyItemsControl::Close() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  GetNode().Find(kPanel)->SetActive(false);
}

WeeklyItemsControl& WeeklyItemsControl::Build(Node& buttonParent, Node& panelParent) {
  Node& root = house::Group(panelParent, kRootName);
  auto& control = root.AddComponent<WeeklyItemsControl>();
  Node& open = house::StyledButton(buttonParent, kOpenButton, RectTransform::At(24, 250, 200, 84), "주간 리포트",
                                   house::ButtonLook(house::kSky, house::ButtonShape::Small, 26),
                                   [&control] { control.WeeklyNewsPanelOnClick(); });
  open.GetComponent<engine::Image>()->sprite = kButtonSprite;
  open.SetActive(false);
  control.openButton_ = &open;

  Node& panel = house::Group(root, kPanel, false);
  house::Backdrop(panel);
  Node& card = house::Card(panel, "WeeklyCard", RectTransform::Fill(16, 60, 16, 60), house::kPanelCard);
  house::Label(card, "WeeklyTitle", RectTransform::At(24, 12, 400, 56), "주간 리포트", 30, house::kChalkGreen,
               {engine::HorizontalAlignment::Left});
  house::Label(card, kEmptyText, RectTransform::At(24, 200, 640, 120), "아직 주간 리포트가 없습니다.", 28,
               house::kQuiet);
  for (size_t s = 0; s < static_cast<size_t>(kStudentCount); ++s) {
    Node& area = card.AddChild(Indexed("StudentSubTrans", s));
    area.rect = RectTransform::At(20, 64 + static_cast<float>(s) * kAreaH, 668, kAreaH - 6);
    house::Label(area, "StudentName", RectTransform::At(4, 0, 300, 36), town::namelist[s], 26, house::kBloom,
                 {engine::HorizontalAlignment::Left});
    for (size_t k = 0; k < static_cast<size_t>(kSubjectCount); ++k)
      BuildLine(area, s * static_cast<size_t>(kSubjectCount) + k, k);
  }
  // The card's corner is rounded by about 50 pixels down and 32 across: the button stands inside that
  // curve and below the rim, beside the title.
  Node& close = house::StyledButton(card, kCloseButton, RectTransform::At(0, 0, 136, 52), "닫기",
                                    house::ButtonLook(house::kChalkGreen, house::ButtonShape::Small, 26),
                                    [&control] { control.Close(); });
  close.rect.anchorMin = close.rect.anchorMax = {1, 0};
  close.rect.pivot = {1, 0};
  close.rect.position = {-36, 16};
  return control;
}

}  // namespace game
