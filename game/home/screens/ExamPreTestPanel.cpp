/*
 * Uncovers the exam forecast in return for a research point or a watched video. Both ways end in
 * ShowForecast, which computes the grades from the live store at that moment and fills the cells.
 * The video's way goes through the node tag set in Awake, by which the reward callback finds the
 * panel to finish on.
 */
#include "game/home/screens/ExamPreTestPanel.h"

#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"
#include "game/core/DataManager.h"
#include "game/exams/ExamForecast.h"

namespace game {

void ExamPreTestPanel::Awake() { GetNode().SetTag(kAdsTag); }

void ExamPreTestPanel::ForecastOnClick() {
  if (manager->Store() == nullptr) return;
  if (manager->Teacherpoint() <= 0) {
    manager->Refuse(*noPoints);
    return;
  }
  manager->PlayUp();
  manager->UseTeacherPointOne();
  ShowForecast();
}

void ExamPreTestPanel::Start() {
  // This is read once, when the panel starts; ForecastAdOnClick asks again because the video may
  // no longer be ready by then.
  const auto* ads = GetEngine().Service<engine::IAdService>();
  adButton->SetActive(ads != nullptr && ads->IsReady());
}

void ExamPreTestPanel::ForecastAdOnClick() {
  auto* ads = GetEngine().Service<engine::IAdService>();
  if (ads == nullptr || !ads->IsReady()) return;
  // The reward may come after the home screen is gone; it goes to the forecast of whatever screen is open.
  engine::Engine& engine = GetEngine();
  // The callback keeps the engine and not `this`, which could dangle if the panel were destroyed
  // during the video.
  ads->Show([&engine](bool rewarded) {
    if (!rewarded) return;
    if (engine::Node* holder = engine.FindWithTag(kAdsTag)) {
      if (auto* panel = holder->GetComponent<ExamPreTestPanel>()) panel->FinishAds();
    }
  });
}

void ExamPreTestPanel::FinishAds() {
  if (manager->Store() == nullptr) return;
  manager->PlayUp();
  ShowForecast();
}

void ExamPreTestPanel::ShowForecast() {
  const DataManager& data = *manager->Store();
  for (int s = 0; s < kStudentCount; ++s) {
    const forecast::StudentForecast shown = forecast::ForecastStudent(data, s);
    for (int k = 0; k < kSubjectCount; ++k) {
      // Student 2's subject 1 goes to cell 4 · 2 + 1 = 9.
      grades[static_cast<size_t>(4 * s + k)].SetText(
          forecast::GradeText(shown.grades[static_cast<size_t>(k)]));
    }
    averages[static_cast<size_t>(s)].SetText(forecast::AverageGradeText(shown.averageTenths));
  }
  cover->SetActive(false);
}

}  // namespace game
