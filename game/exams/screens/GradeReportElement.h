// The grade report that closes an exam in the exam hall: five rows (the four students, then the class),
// each with the score and grade of every subject and the row's average grade. It opens, and 2 s later its
// rows open one by one with the touch sound, 0.5 s apart; after the last row the averages show and the
// confirm button becomes touchable. The confirm (once per offer) closes the report and hands back to the
// exam's controller, which leaves the hall. Owned by the node that Build returns; the exam's controller
// fills the rows and opens it.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/exams/ExamRules.h"

namespace game {

class ExamManager;

class GradeReportElement : public engine::BehaviourOf<GradeReportElement> {
 public:
  static constexpr float kOpenWait = 2.0f;
  static constexpr float kRowWait = 0.5f;

  // One row "gradereportlist:n": its tween and its texts "ConvertedValueText:k" and "GradeText:k".
  struct Row {
    engine::Tween* tween = nullptr;
    std::array<engine::Text*, kSubjectCount> ConvertedValueText{};
    std::array<engine::Text*, kSubjectCount> GradeText{};
  };

  engine::Tween* reportTween = nullptr;
  std::array<Row, kGradeReportCount> rows;
  std::array<engine::Text*, kGradeReportCount> TotalAverageText{};
  engine::Button* ConfirmButton = nullptr;  // "ReportConfimButtonOnClick"
  ExamManager* examManager = nullptr;

  // Score "{0}점" and grade "{0}등급" of every subject in every row.
  void FillReport(const exam::GradeReportList& reports);
  void GradeReportAppear();
  void ReportConfimButtonOnClick();
  // The last row has opened: the averages show and the confirm button is touchable.
  bool Finished() const { return finished_; }

  // The report card (closed) under `parent`: the title text "examTitleTexts:1" is returned through
  // `title`.
  static GradeReportElement& Build(engine::Node& parent, engine::Text*& title);

 private:
  engine::Sequence RowsAppear();
  bool finished_ = false;
};

}  // namespace game
