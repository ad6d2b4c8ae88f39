// The grade report that closes an exam in the exam hall: five rows (the four students, then the class),
// each with the score and grade of every subject and the row's average grade. It opens, and 2 s later its
// rows open one by one with the touch sound, 0.5 s apart; after the last row the averages show and the
// confirm button becomes touchable. The confirm (once per offer) closes the report and hands back to the
// exam's controller, which leaves the hall. Its widgets are declared in data/exams/layouts/grade_report.json,
// on the report's card; the exam's controller fills the rows and opens it.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/exams/ExamRules.h"

namespace game {

class ExamManager;

class GradeReportElement : public engine::BehaviourOf<GradeReportElement> {
 public:
  static constexpr float kOpenWait = 2.0f;
  static constexpr float kRowWait = 0.5f;

  engine::Link<engine::Tween> reportTween{links, "."};
  // Row n is "gradereportlist:n", with its texts "ConvertedValueText:k" and "GradeText:k".
  engine::LinkArray<engine::Tween, kGradeReportCount> rowTweens{links, "gradereportlist:{i}"};
  engine::LinkArray<engine::Text, kGradeReportCount * kSubjectCount> ConvertedValueText{
      links, RowTexts("ConvertedValueText")};
  engine::LinkArray<engine::Text, kGradeReportCount * kSubjectCount> GradeText{links, RowTexts("GradeText")};
  engine::LinkArray<engine::Text, kGradeReportCount> TotalAverageText{links, "TotalAverageText:{i}"};
  engine::Link<engine::Button> ConfirmButton{links, "ReportConfimButtonOnClick"};
  engine::OnPress<GradeReportElement> confirm{links, "ReportConfimButtonOnClick",
                                              &GradeReportElement::ReportConfimButtonOnClick};
  engine::Link<ExamManager> examManager{links, "^"};
  engine::Phrase scoreText{links, "score"};
  engine::Phrase gradeText{links, "grade"};

  void Awake() override;
  // Score "{0}점" and grade "{0}등급" of every subject in every row.
  void FillReport(const exam::GradeReportList& reports);
  void GradeReportAppear();
  void ReportConfimButtonOnClick();
  // The last row has opened: the averages show and the confirm button is touchable.
  bool Finished() const { return finished_; }

 private:
  // "gradereportlist:n/<name>:k" of every row n and subject k, row by row.
  static std::array<std::string, kGradeReportCount * kSubjectCount> RowTexts(const std::string& name);
  engine::Sequence RowsAppear();
  bool finished_ = false;
};

}  // namespace game
