// The quarter report panel of the home screen: the sixteen subject values now against the last report,
// one row per student and subject with the past bar, the now bar and "국어 +12", in the base colour and
// picture of the season. The values and bars come from game/exams/QuarterReport.h; the home screen
// reads the report there (before it saves the new "LastValues"), calls one of the two settings below,
// opens `QuaterTween` and hooks `OKButton`. Owned by the node Build returns, its widgets declared in
// data/exams/layouts/quarter_report.json.
#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/exams/QuarterReport.h"

namespace game {

class QuaterReportManager : public engine::ComponentOf<QuaterReportManager> {
 public:
  // Widget names (the script runner's interface); row i = 4s + j is student s's subject j.
  static constexpr const char* kRootName = "QuaterReportManager";
  static constexpr const char* kTween = "QuaterTween";
  static constexpr const char* kSeasonBand = "SeasonBand";
  static constexpr const char* kSeasonImage = "SeasonImage";
  static constexpr const char* kOKButton = "OKButton";

  // The sixteen parameter indexes of the subject values, student-major.
  std::array<int, quarter::kValueCount> subjectIndex = quarter::kSubjectIndex;
  // The season's base colour and picture, by season 0–3.
  std::array<engine::Color, quarter::kSeasonCount> seasonColors{
      engine::Color{236, 140, 170, 255}, engine::Color{86, 170, 120, 255}, engine::Color{222, 128, 64, 255},
      engine::Color{100, 150, 210, 255}};
  std::array<std::string, quarter::kSeasonCount> seasonPictures{
      "reports/season_0.svg", "reports/season_1.svg", "reports/season_2.svg", "reports/season_3.svg"};

  // The first report of the game: the configured starting values (from the store's parameter
  // definitions) against `nowvaluelist`, in season 0.
  void SubjectValueSettingInitilize(const quarter::Values& nowvaluelist);
  // A later report: `pastvalue` (the last report's values) against `nowvalues`, in the season of
  // `Quaterindex`.
  void SubjectValueSettingContinus(int Quaterindex, const quarter::Values& pastvalue,
                                   const quarter::Values& nowvalues);
  // Shows a report worked out already.
  void Show(const quarter::Report& report);
  // The parameter index of row `index` (4s + j): student s's subject j.
  int RecalculateIndex(int index) const;

  engine::Tween& QuaterTween() const { return *tween_; }
  engine::Node& OKButton() const { return *okButton_; }
  int Season() const { return season_; }

  // The report (hidden, closed) over the whole of `parent`.
  static QuaterReportManager& Build(engine::Node& parent);

 private:
  engine::Link<engine::Tween> tween_{links, kTween};
  engine::Link<engine::Node> okButton_{links, kOKButton};
  engine::Link<engine::Image> seasonBand_{links, kSeasonBand};
  engine::Link<engine::Image> seasonImage_{links, kSeasonImage};
  engine::Link<engine::Image> nowLegendFill_{links, "NowLegendFill"};
  engine::LinkArray<engine::Image, quarter::kValueCount> pastBars_{links, "PastBar:{i}"};
  engine::LinkArray<engine::Image, quarter::kValueCount> nowBars_{links, "NowBar:{i}"};
  engine::LinkArray<engine::Text, quarter::kValueCount> subjectTexts_{links, "SubjectText:{i}"};
  int season_ = 0;
};

}  // namespace game
