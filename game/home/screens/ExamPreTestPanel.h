// The exam forecast of the home screen (side-menu panel 3, "시험 대비"): under a cover with a button that
// spends one research point, the grade every student would get in every subject on the fixed scale and her
// average (game/exams/ExamForecast.h). While the ad service has a rewarded video ready, a second button
// lets a watched video stand in for the point. Owned by the node Build returns (tagged "Ads", where the
// ad service's reward finds it).
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace game {

class TeacherPointManager;

class ExamPreTestPanel : public engine::BehaviourOf<ExamPreTestPanel> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "ExamPreTestPanel";
  static constexpr const char* kCover = "ForecastCover";
  static constexpr const char* kShowButton = "ForecastOnClick";
  static constexpr const char* kAdButton = "ForecastAdOnClick";
  static constexpr const char* kAdsTag = "Ads";
  static constexpr const char* kGrade = "ForecastGrade";      // :{4s + k}
  static constexpr const char* kAverage = "ForecastAverage";  // :0…3

  TeacherPointManager* manager = nullptr;

  ExamPreTestPanel() = default;
  ExamPreTestPanel(const ExamPreTestPanel& other)
      : engine::BehaviourOf<ExamPreTestPanel>(other), manager(other.manager) {}

  // The cover's button: with no point the fail sound and the reason in the screen's notice, nothing
  // else; otherwise the up sound, one point spent, the forecast shown and the cover removed.
  void ForecastOnClick();
  // The ad button: asks for the rewarded video; its reward (FinishAds) shows the forecast for free.
  void ForecastAdOnClick();
  void FinishAds();

  // The ad button is offered only while a video is ready.
  void Start() override;

  static ExamPreTestPanel& Build(engine::Node& parent, TeacherPointManager& manager);

 private:
  void ShowForecast();
};

}  // namespace game
