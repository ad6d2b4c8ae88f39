#include "game/home/screens/ExamPreTestPanel.h"

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ShortNotice.h"
#include "game/exams/ExamForecast.h"
#include "game/home/screens/TeacherPointManager.h"
#include "game/town/Presents.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr std::array<const char*, kSubjectCount> kSubjectNames{"국어", "수학", "영어", "탐구"};
// Names, four subjects and the average, with a margin of 40 from the card's edge on the right.
constexpr float kColumnW = 104;
constexpr float kFirstColumn = 124;
constexpr float kAverageW = 124;
constexpr float kRowH = 90;
constexpr float kTableTop = 150;

}  // namespace

void ExamPreTestPanel::ForecastOnClick() {
  if (manager == nullptr || manager->Store() == nullptr) return;
  if (manager->Teacherpoint() <= 0) {
    manager->Refuse(kNoPointsNotice);
    return;
  }
  manager->PlayUp();
  manager->UseTeacherPointOne();
  ShowForecast();
}

void ExamPreTestPanel::Start() {
  const auto* ads = GetEngine().Service<engine::IAdService>();
  if (Node* button = GetNode().FindDescendant(kAdButton)) button->SetActive(ads != nullptr && ads->IsReady());
}

void ExamPreTestPanel::ForecastAdOnClick() {
  auto* ads = GetEngine().Service<engine::IAdService>();
  if (ads == nullptr || !ads->IsReady()) return;
  // The reward may come after the home screen is gone; it goes to the forecast of whatever screen is open.
  engine::Engine& engine = GetEngine();
  ads->Show([&engine](bool rewarded) {
    if (!rewarded) return;
    if (Node* holder = engine.FindWithTag(kAdsTag)) {
      if (auto* panel = holder->GetComponent<ExamPreTestPanel>()) panel->FinishAds();
    }
  });
}

void ExamPreTestPanel::FinishAds() {
  if (manager == nullptr || manager->Store() == nullptr) return;
  manager->PlayUp();
  ShowForecast();
}

void ExamPreTestPanel::ShowForecast() {
  const DataManager& data = *manager->Store();
  for (int s = 0; s < kStudentCount; ++s) {
    const forecast::StudentForecast shown = forecast::ForecastStudent(data, s);
    for (int k = 0; k < kSubjectCount; ++k) {
      Node* cell = GetNode().FindDescendant(engine::Format("{0}:{1}", kGrade, 4 * s + k));
      cell->GetComponent<engine::Text>()->SetText(forecast::GradeText(shown.grades[static_cast<size_t>(k)]));
    }
    GetNode()
        .FindDescendant(engine::Format("{0}:{1}", kAverage, s))
        ->GetComponent<engine::Text>()
        ->SetText(forecast::AverageGradeText(shown.averageTenths));
  }
  GetNode().Find(kCover)->SetActive(false);
}

ExamPreTestPanel& ExamPreTestPanel::Build(Node& parent, TeacherPointManager& manager) {
  Node& root = house::Group(parent, kRootName);
  root.SetTag(kAdsTag);
  auto& panel = root.AddComponent<ExamPreTestPanel>();
  panel.manager = &manager;
  house::Label(root, "ForecastTitle", RectTransform::At(16, 20, 672, 90),
               "지금 실력으로 시험을 본다면?\n예상 등급입니다.", 28, house::kChalkGreen);
  for (size_t k = 0; k < kSubjectNames.size(); ++k) {
    house::Label(root, engine::Format("ForecastSubject:{0}", k),
                 RectTransform::At(kFirstColumn + static_cast<float>(k) * kColumnW, kTableTop, kColumnW, 44),
                 kSubjectNames[k], 24, house::kQuiet);
  }
  house::Label(root, "ForecastAverageHead",
               RectTransform::At(kFirstColumn + 4 * kColumnW, kTableTop, kAverageW, 44), "평균", 24, house::kQuiet);
  for (int s = 0; s < kStudentCount; ++s) {
    const float y = kTableTop + 50 + static_cast<float>(s) * kRowH;
    house::Label(root, engine::Format("ForecastStudent:{0}", s), RectTransform::At(16, y, kFirstColumn - 16, kRowH - 10),
                 town::namelist[static_cast<size_t>(s)], 28, house::kBloom);
    for (int k = 0; k < kSubjectCount; ++k) {
      house::Label(root, engine::Format("{0}:{1}", kGrade, 4 * s + k),
                   RectTransform::At(kFirstColumn + static_cast<float>(k) * kColumnW, y, kColumnW, kRowH - 10),
                   "-", 26, house::kInk);
    }
    house::Label(root, engine::Format("{0}:{1}", kAverage, s),
                 RectTransform::At(kFirstColumn + 4 * kColumnW, y, kAverageW, kRowH - 10), "-", 26, house::kChalkGreen);
  }
  // The cover hides the table until a point is spent; it takes the presses meant for the table.
  Node& cover = engine::MakePanel(root, kCover, RectTransform::At(0, 140, 704, 420), house::kSand);
  house::Label(cover, "ForecastCoverText", RectTransform::At(20, 60, 664, 120),
               "연구포인트 1을 사용하면\n학생들의 예상 등급을 볼 수 있습니다.", 28, house::kInk);
  house::StyledButton(cover, kShowButton, RectTransform::At(172, 200, 360, 96), "예상 등급 보기",
                      house::ButtonLook(house::kBloom, house::ButtonShape::Wide, 32),
                      [&panel] { panel.ForecastOnClick(); });
  house::StyledButton(cover, kAdButton, RectTransform::At(172, 308, 360, 84), "광고 보고 무료로 보기",
                      house::ButtonLook(house::kSky, house::ButtonShape::Wide, 26),
                      [&panel] { panel.ForecastAdOnClick(); });
  return panel;
}

}  // namespace game
