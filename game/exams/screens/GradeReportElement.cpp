#include "game/exams/screens/GradeReportElement.h"

#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Image.h"
#include "game/core/screens/HouseStyle.h"
#include "game/exams/screens/ExamManager.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr std::array<std::string_view, kGradeReportCount> kRowNames{"다온", "예슬", "찬란", "태리",
                                                                    "우리 반"};
constexpr std::array<std::string_view, kSubjectCount> kSubjectHeads{"국어", "수학", "영어", "탐구"};
constexpr engine::Color kRowPaper{247, 241, 230};
constexpr engine::Color kClassRowPaper{226, 242, 233};
constexpr float kCardW = 680;
constexpr float kCardH = 1000;
constexpr float kRowTop = 168;
constexpr float kRowH = 128;
constexpr float kRowGap = 12;
constexpr float kRowW = 652;
// The columns of a row, in the row's pixels: the name, four subjects and the average. Both ends keep
// kRowInset from the row card's rounded edge, so that no text of a row reaches its border.
constexpr float kRowInset = 16;
constexpr float kNameX = kRowInset;
constexpr float kNameW = 88;
constexpr float kFirstSubjectX = kNameX + kNameW;
constexpr float kSubjectW = 100;
constexpr float kAverageW = 124;
constexpr float kAverageX = kRowW - kRowInset - kAverageW;

engine::Tween& PopTween(Node& node) {
  engine::Tween& tween = node.AddComponent<engine::Tween>();
  tween.duration = 0.3f;
  tween.Snap(false);
  node.SetActive(false);
  return tween;
}

void BuildRow(Node& card, GradeReportElement& element, int n) {
  Node& row = house::Card(card, engine::Format("gradereportlist:{0}", n),
                          RectTransform::At(14, kRowTop + n * (kRowH + kRowGap), kRowW, kRowH),
                          house::kNoteCard, n == exam::kClassReport ? kClassRowPaper : kRowPaper);
  GradeReportElement::Row& parts = element.rows[static_cast<size_t>(n)];
  house::Label(row, "RowName", RectTransform::At(kNameX, 0, kNameW, kRowH), kRowNames[static_cast<size_t>(n)],
               28, house::kChalkGreen);
  for (int k = 0; k < kSubjectCount; ++k) {
    const float x = kFirstSubjectX + k * kSubjectW;
    parts.ConvertedValueText[static_cast<size_t>(k)] =
        &house::Label(row, engine::Format("ConvertedValueText:{0}", k),
                      RectTransform::At(x, 16, kSubjectW, 44), "", 24, house::kQuiet);
    parts.GradeText[static_cast<size_t>(k)] =
        &house::Label(row, engine::Format("GradeText:{0}", k), RectTransform::At(x, 60, kSubjectW, 52), "",
                      30, house::kInk);
  }
  engine::Text& average =
      house::Label(row, engine::Format("TotalAverageText:{0}", n),
                   RectTransform::At(kAverageX, 10, kAverageW, kRowH - 20), "", 24, house::kBloom);
  average.GetNode().SetActive(false);
  element.TotalAverageText[static_cast<size_t>(n)] = &average;
  parts.tween = &PopTween(row);
}

}  // namespace

void GradeReportElement::FillReport(const exam::GradeReportList& reports) {
  for (size_t n = 0; n < rows.size(); ++n) {
    for (size_t k = 0; k < static_cast<size_t>(kSubjectCount); ++k) {
      if (rows[n].ConvertedValueText[k] != nullptr)
        rows[n].ConvertedValueText[k]->SetText(engine::Format("{0}점", reports[n].ConvertedSubjectValue[k]));
      if (rows[n].GradeText[k] != nullptr)
        rows[n].GradeText[k]->SetText(engine::Format("{0}등급", reports[n].NowGrade[k]));
    }
  }
}

void GradeReportElement::GradeReportAppear() {
  finished_ = false;
  if (ConfirmButton != nullptr) ConfirmButton->SetInteractable(false);
  for (engine::Text* average : TotalAverageText) {
    if (average != nullptr) average->GetNode().SetActive(false);
  }
  if (reportTween != nullptr) reportTween->Open();
  StartSequence(RowsAppear());
}

engine::Sequence GradeReportElement::RowsAppear() {
  co_await engine::Wait(kOpenWait);
  for (Row& row : rows) {
    if (row.tween != nullptr) row.tween->Open();
    if (examManager != nullptr) examManager->TouchSoundPlay();
    co_await engine::Wait(kRowWait);
  }
  for (engine::Text* average : TotalAverageText) {
    if (average != nullptr) average->GetNode().SetActive(true);
  }
  if (ConfirmButton != nullptr) ConfirmButton->SetInteractable(true);
  finished_ = true;
}

void GradeReportElement::ReportConfimButtonOnClick() {
  // One press, one effect: the button is untouchable from this frame on.
  if (ConfirmButton == nullptr || !ConfirmButton->IsInteractable()) return;
  StopAllSequences();
  ConfirmButton->SetInteractable(false);
  if (reportTween != nullptr) reportTween->Close();
  if (examManager != nullptr) {
    examManager->TouchSoundPlay();
    examManager->ReportConfirmed();
  }
}

GradeReportElement& GradeReportElement::Build(Node& parent, engine::Text*& title) {
  Node& card = house::Card(parent, "GradeReportElement", RectTransform::At(20, 120, kCardW, kCardH),
                           house::kWindowCard);
  GradeReportElement& element = card.AddComponent<GradeReportElement>();
  title = &house::Label(card, "examTitleTexts:1", RectTransform::At(20, 22, kCardW - 40, 56), "", 36,
                        house::kChalkGreen);
  house::Label(card, "ReportHeading", RectTransform::At(20, 76, kCardW - 40, 36), "성적표", 24,
               house::kQuiet);
  for (int k = 0; k < kSubjectCount; ++k) {
    house::Label(card, engine::Format("SubjectHead:{0}", k),
                 RectTransform::At(14 + kFirstSubjectX + k * kSubjectW, 120, kSubjectW, 40),
                 kSubjectHeads[static_cast<size_t>(k)], 26, house::kInk);
  }
  for (int n = 0; n < kGradeReportCount; ++n) BuildRow(card, element, n);
  Node& confirm = house::StyledButton(
      card, "ReportConfimButtonOnClick", RectTransform::At((kCardW - 260) / 2, kCardH - 122, 260, 92), "확인",
      {house::kSprout, house::ButtonShape::Wide, 34}, [&element] { element.ReportConfimButtonOnClick(); });
  element.ConfirmButton = confirm.GetComponent<engine::Button>();
  element.ConfirmButton->SetInteractable(false);
  element.reportTween = &PopTween(card);
  return element;
}

}  // namespace game
