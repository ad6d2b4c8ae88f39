/*
 * Fills the grade report and reveals it as a timed sequence. FillReport writes the cells,
 * GradeReportAppear locks the confirm button and starts RowsAppear, and that coroutine unlocks the
 * button after the last row. The confirm then closes the card and passes control to
 * ExamManager::ReportConfirmed.
 */
#include "game/exams/screens/GradeReportElement.h"

#include "engine/core/Format.h"
#include "engine/core/YieldInstructionCache.h"
#include "game/exams/screens/ExamManager.h"

namespace game {

std::array<std::string, kGradeReportCount * kSubjectCount> GradeReportElement::RowTexts(
    const std::string& name) {
  // With four subjects, n = 2 and k = 1 give index 9 and a path starting "gradereportlist:2/".
  // FillReport computes its cell by the same formula, so the two must change together.
  std::array<std::string, kGradeReportCount * kSubjectCount> paths;
  for (int n = 0; n < kGradeReportCount; ++n) {
    for (int k = 0; k < kSubjectCount; ++k)
      paths[static_cast<size_t>(n * kSubjectCount + k)] =
          engine::Format("gradereportlist:{0}/{1}:{2}", n, name, k);
  }
  return paths;
}

void GradeReportElement::Awake() { ConfirmButton->SetInteractable(false); }

void GradeReportElement::FillReport(const exam::GradeReportList& reports) {
  for (size_t n = 0; n < reports.size(); ++n) {
    for (size_t k = 0; k < static_cast<size_t>(kSubjectCount); ++k) {
      const size_t cell = n * kSubjectCount + k;
      ConvertedValueText[cell].SetText(engine::Format(*scoreText, reports[n].ConvertedSubjectValue[k]));
      GradeText[cell].SetText(engine::Format(*gradeText, reports[n].NowGrade[k]));
    }
  }
}

void GradeReportElement::GradeReportAppear() {
  finished_ = false;
  ConfirmButton->SetInteractable(false);
  // Hidden before the card opens, because RowsAppear shows the averages only after the last row.
  for (engine::Text* average : TotalAverageText) average->GetNode().SetActive(false);
  reportTween->Open();
  StartSequence(RowsAppear());
}

engine::Sequence GradeReportElement::RowsAppear() {
  co_await engine::Wait(kOpenWait);
  for (engine::Tween* row : rowTweens) {
    row->Open();
    examManager->TouchSoundPlay();
    co_await engine::Wait(kRowWait);
  }
  for (engine::Text* average : TotalAverageText) average->GetNode().SetActive(true);
  ConfirmButton->SetInteractable(true);
  finished_ = true;
}

void GradeReportElement::ReportConfimButtonOnClick() {
  // One press, one effect: the button is untouchable from this frame on.
  if (!ConfirmButton->IsInteractable()) return;
  // Stops a RowsAppear that is still running, which could otherwise unlock the button again after
  // the next line.
  StopAllSequences();
  ConfirmButton->SetInteractable(false);
  reportTween->Close();
  examManager->TouchSoundPlay();
  examManager->ReportConfirmed();
}

}  // namespace game
