#include "game/exams/screens/ExamScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/exams/screens/ExamManager.h"
#include "game/exams/screens/FinalExamPanels.h"
#include "game/exams/screens/GradeReportElement.h"
#include "game/planning/screens/ClassPanelItemSetting.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kCanvasW = 720;
constexpr const char* kTopBandSprite = "classroom/panel/top_band.svg";
constexpr float kTopBandH = 108;
constexpr const char* kBottomBandSprite = "classroom/panel/start_panel.svg";
constexpr float kBottomBandH = 190;
constexpr const char* kBannerSprite = "exam/title_banner.svg";
constexpr const char* kInProgressSprite = "classroom/panel/in_class.svg";

engine::Tween& PopTween(Node& node, float duration) {
  engine::Tween& tween = node.AddComponent<engine::Tween>();
  tween.duration = duration;
  tween.Snap(false);
  node.SetActive(false);
  return tween;
}

void BuildTopBand(Node& root, ExamManager& manager) {
  Node& band =
      engine::MakeImage(root, "TopPanel", RectTransform::At(0, 0, kCanvasW, kTopBandH), kTopBandSprite);
  band.GetComponent<engine::Image>()->raycastTarget = false;
  ClassPanelItemSetting& header =
      MakeClassPanelItem(band, "nowClassSetting", RectTransform::At(16, 14, 330, 80));
  manager.nowClassSetting = &header;
  manager.headerTween = &PopTween(header.GetNode(), 0.3f);
  manager.signCotroller = &TeacherSignCotroller::Build(band);
  // The exam's title hangs on the back wall like the sign over a real exam room.
  Node& banner = engine::MakeImage(root, "ExamBanner", RectTransform::At(150, 118, 420, 92), kBannerSprite);
  banner.GetComponent<engine::Image>()->raycastTarget = false;
  manager.examTitleTexts[0] = &house::Label(banner, "examTitleTexts:0", RectTransform::Fill(20, 18, 20, 14),
                                            "", 30, engine::Color::kWhite);
}

void BuildBottomBand(Node& root, ExamManager& manager) {
  Node& band = engine::MakeImage(root, "BottomPanel", RectTransform::AtBottom(0, 0, kCanvasW, kBottomBandH),
                                 kBottomBandSprite);
  Node& start = house::StyledButton(band, "ExamStartOnClick", RectTransform::At(150, 52, 420, 104),
                                    "시험 시작", {house::kBloom, house::ButtonShape::Wide, 36},
                                    [&manager] { manager.ExamStartOnClick(); });
  manager.ExamStartButton = start.GetComponent<engine::Button>();
  Node& sign =
      engine::MakeImage(band, "ExamInProgress", RectTransform::At(150, 56, 420, 96), kInProgressSprite);
  sign.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(sign, "ExamInProgressText", RectTransform::Fill(60, 0, 10, 0), "시험 진행 중", 32,
               engine::Color::kWhite);
  sign.SetActive(false);
  manager.ExamInProgress = &sign;
}

void BuildMessage(Node& root, ExamManager& manager) {
  Node& card = house::Card(root, "ExamMessage", RectTransform::At(110, 500, 500, 150), house::kPopupCard);
  card.GetComponent<engine::Image>()->raycastTarget = false;
  manager.ExamMessageText =
      &house::Label(card, "ExamMessageText", RectTransform::Fill(24, 16, 24, 16), "", 34, house::kChalkGreen);
  manager.examMessageTween = &PopTween(card, 0.3f);
}

void BuildEnding(Node& root, ExamManager& manager) {
  Node& panel = root.AddChild("EndingPanel");
  panel.rect = RectTransform::Fill();
  Node& white = engine::MakePanel(panel, "WhiteImage", RectTransform::Fill(), engine::Color::kWhite);
  manager.WhiteImage = white.GetComponent<engine::Image>();
  manager.WhiteImage->SetAlpha(0);
  panel.SetActive(false);
  manager.EndingPanel = &panel;
  manager.sparklesound =
      &panel.AddChild("sparklesound").AddComponent<engine::AudioSource>(ExamManager::kSparkleClip);
}

}  // namespace

void BuildExamScreen(Node& root) {
  ExamManager& manager = root.AddComponent<ExamManager>();
  Node& room = root.AddChild("Room");
  room.rect = RectTransform::Fill();
  manager.aniControl = &StudentAniControl::Build(room);

  BuildTopBand(root, manager);
  BuildBottomBand(root, manager);
  BuildMessage(root, manager);

  Node& gradePanel = house::Group(root, "GradePanel", false);
  house::Backdrop(gradePanel);
  GradeReportElement& report = GradeReportElement::Build(gradePanel, manager.examTitleTexts[1]);
  report.examManager = &manager;
  manager.gradeReport = &report;
  manager.GradePanel = &gradePanel;

  manager.finalPanels = &FinalExamPanels::Build(root);
  BuildEnding(root, manager);
  manager.tripsound = &root.AddChild("tripsound").AddComponent<engine::AudioSource>(ExamManager::kTripClip);
}

void RegisterExamScreen(engine::Engine& engine) { RegisterScreen(engine, kExamScreen, BuildExamScreen); }

}  // namespace game
