/*
 * Paints the quarter report onto its widgets. Both settings build a quarter::Report and end in
 * Show, which picks colour and picture by season and takes bar fills and texts from
 * quarter::ComputeBars.
 */
#include "game/exams/screens/QuaterReportManager.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "game/core/DataManager.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/exams/screens/ExamPanels.h"

namespace game {

void QuaterReportManager::SubjectValueSettingInitilize(const quarter::Values& nowvaluelist) {
  const DataStoreObject* data =
      GetNode().HasEngine() ? DataStoreObject::Find(GetNode().GetEngine()) : nullptr;
  const DataManager* store = data != nullptr ? data->Store() : nullptr;
  // Stands in when the engine, data object, store or parameter asset is absent. `definitions` may
  // refer to it, so it must live until StartingValues has returned.
  const ParameterList empty;
  const ParameterList& definitions =
      store != nullptr && store->StudentsParaAsset != nullptr ? *store->StudentsParaAsset : empty;
  Show(quarter::InitialReport(nowvaluelist, quarter::StartingValues(definitions)));
}

void QuaterReportManager::SubjectValueSettingContinus(int Quaterindex, const quarter::Values& pastvalue,
                                                      const quarter::Values& nowvalues) {
  Show(quarter::ContinuedReport(Quaterindex, pastvalue, nowvalues));
}

void QuaterReportManager::Show(const quarter::Report& report) {
  season_ = report.season;
  // The season indexes both arrays unchecked, so a report must carry a season from 0 to 3.
  const engine::Color base = seasonColors[static_cast<size_t>(season_)];
  seasonBand_->color = base;
  nowLegendFill_->color = base;
  seasonImage_->sprite = seasonPictures[static_cast<size_t>(season_)];
  const quarter::Bars bars = quarter::ComputeBars(report);
  for (size_t i = 0; i < static_cast<size_t>(quarter::kValueCount); ++i) {
    pastBars_[i].SetFillAmount(bars.pastFill[i]);
    nowBars_[i].SetFillAmount(bars.nowFill[i]);
    // Only the now bars take the season's colour; the past bars keep theirs, which tells the two
    // apart.
    nowBars_[i].color = base;
    subjectTexts_[i].SetText(bars.texts[i]);
  }
}

int QuaterReportManager::RecalculateIndex(int index) const {
  // Rows run from 0 to 15, and others give -1. Student 2's subject 1, for example, is row 4 * 2 +
  // 1 = 9.
  if (index < 0 || index >= quarter::kValueCount) return -1;
  return subjectIndex[static_cast<size_t>(index)];
}

QuaterReportManager& QuaterReportManager::Build(engine::Node& parent) {
  RegisterExamPanels(parent.GetEngine());
  engine::BuildLayout(parent, "exams/quarter_report");
  // The layout builds one widget, the report itself, as the last child of `parent`.
  return *parent.Children().back()->GetComponent<QuaterReportManager>();
}

}  // namespace game
