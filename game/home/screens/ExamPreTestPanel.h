// The exam forecast of the home screen (side-menu panel 3, data/home/layouts/exam_forecast.json): under a
// cover with a button that spends one research point, the grade every student would get in every subject
// on the fixed scale and her average (game/exams/ExamForecast.h). While the ad service has a rewarded
// video ready, a second button lets a watched video stand in for the point. On the panel's root, which it
// tags "Ads", where the ad service's reward finds it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/home/screens/TeacherPointManager.h"

namespace game {

class ExamPreTestPanel : public engine::BehaviourOf<ExamPreTestPanel> {
 public:
  static constexpr const char* kAdsTag = "Ads";

  engine::Link<TeacherPointManager> manager{links, "^"};
  engine::Link<engine::Node> cover{links, "ForecastCover"};
  engine::Link<engine::Node> adButton{links, "ForecastAdOnClick"};
  // Cell 4s + k is student s's subject k.
  engine::LinkArray<engine::Text, kStudentCount * kSubjectCount> grades{links, "ForecastGrade:{i}"};
  engine::LinkArray<engine::Text, kStudentCount> averages{links, "ForecastAverage:{i}"};

  // The cover's button: with no point the fail sound and the reason in the screen's notice, nothing
  // else; otherwise the up sound, one point spent, the forecast shown and the cover removed.
  void ForecastOnClick();
  // The ad button: asks for the rewarded video; its reward (FinishAds) shows the forecast for free.
  void ForecastAdOnClick();
  void FinishAds();

  void Awake() override;
  // The ad button is offered only while a video is ready.
  void Start() override;

 private:
  void ShowForecast();

  engine::OnPress<ExamPreTestPanel> show{links, "ForecastOnClick", &ExamPreTestPanel::ForecastOnClick};
  engine::OnPress<ExamPreTestPanel> watch{links, "ForecastAdOnClick", &ExamPreTestPanel::ForecastAdOnClick};
  engine::Phrase noPoints{links, "noPoints"};
};

}  // namespace game
