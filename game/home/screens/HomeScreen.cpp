#include "game/home/screens/HomeScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/ShortNotice.h"
#include "game/exams/screens/QuaterReportManager.h"
#include "game/core/screens/RewardItem.h"
#include "game/home/screens/ExamPreTestPanel.h"
#include "game/home/screens/MediumItemSeller.h"
#include "game/home/screens/PointUpgradeController.h"
#include "game/home/screens/PresentSelectManager.h"
#include "game/home/screens/SideMenuControl.h"
#include "game/home/screens/StudentsPanelCotrol.h"
#include "game/home/screens/TeacherPointManager.h"
#include "game/home/screens/WeeklyItemsControl.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kCanvasW = 720;
constexpr float kTopBandH = 110;
constexpr const char* kRoomSprite = "home/room.svg";
constexpr const char* kBandSprite = "home/top_band.svg";
constexpr const char* kPointSprite = "home/point_badge.svg";
constexpr engine::Color kRoomWall{246, 236, 222};
// The notices of the panels' refusals stand near the foot of the side menu's panels, where the panels
// leave room and the thumb is.
constexpr float kNoticeGap = 150;

engine::Tween& PopTween(Node& node, float duration) {
  engine::Tween& tween = node.AddComponent<engine::Tween>();
  tween.duration = duration;
  tween.Snap(false);
  return tween;
}

void BuildTopBand(Node& root, TeacherPointManager& manager) {
  Node& band = engine::MakeImage(root, "TopPanel", RectTransform::At(0, 0, kCanvasW, kTopBandH), kBandSprite,
                                 house::kChalkGreen);
  band.GetComponent<engine::Image>()->raycastTarget = false;
  manager.dayinfoText = &house::Label(band, "dayinfoText", RectTransform::At(24, 20, 430, 70), "", 32,
                                      engine::Color::kWhite, {engine::HorizontalAlignment::Left});
  Node& badge = engine::MakeImage(band, "PointBadge", RectTransform::At(470, 22, 230, 66), kPointSprite);
  badge.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(badge, "PointLabel", RectTransform::At(16, 0, 130, 66), "연구포인트", 22, house::kChalkGreen);
  manager.pointText =
      &house::Label(badge, "pointText", RectTransform::At(146, 0, 70, 66), "0", 34, house::kBloom);

  Node& banner = house::Card(root, "ExplainBanner", RectTransform::At(40, 130, 640, 110), house::kNoteCard,
                             house::kNote);
  banner.GetComponent<engine::Image>()->raycastTarget = false;
  manager.ExplainText =
      &house::Label(banner, "ExplainText", RectTransform::Fill(20, 10, 20, 10), "", 22, house::kInk);
  manager.ExplainTween = &PopTween(banner, 0.3f);
}

void BuildBar(SideMenuControl& menu, TeacherPointManager& manager) {
  Node& bar = *menu.GetNode().Find(SideMenuControl::kGoSchoolBar);
  engine::MakePanel(bar, "BarBack", RectTransform::Fill(), engine::Color{255, 253, 248, 230});
  house::StyledButton(bar, "ItemsOnClick", RectTransform::At(20, 14, 200, 92), "아이템",
                      house::ButtonLook(house::kSky, house::ButtonShape::Small, 30), [&manager] { manager.ItemsOnClick(); });
  house::StyledButton(bar, "Goingoutonclick", RectTransform::At(240, 14, 200, 92), "외출",
                      house::ButtonLook(house::kLilac, house::ButtonShape::Small, 30),
                      [&manager] { manager.Goingoutonclick(); });
  Node& school = house::StyledButton(bar, "GoSchoolOnClick", RectTransform::At(460, 14, 240, 92), "",
                                     house::ButtonLook(house::kChalkGreen, house::ButtonShape::Small, 32),
                                     [&manager] { manager.GoSchoolOnClick(); });
  manager.GoSchoolText = school.Find("Text")->GetComponent<engine::Text>();
}

void BuildSideMenu(Node& root, TeacherPointManager& manager) {
  SideMenuControl& menu = SideMenuControl::Build(root);
  manager.sideMenu = &menu;
  PointUpgradeController& upgrade = PointUpgradeController::Build(menu.PanelContent(0), manager);
  MediumItemSeller& seller = MediumItemSeller::Build(menu.PanelContent(1), manager);
  StudentsPanelCotrol::Build(menu.PanelContent(2));
  ExamPreTestPanel::Build(menu.PanelContent(3), manager);
  menu.onUpgradePanelOpen = [&upgrade] { upgrade.SettingUpgradeItemList(); };
  menu.onItemStallOpen = [&seller] { seller.SettingItemSell(); };
  BuildBar(menu, manager);
}

void BuildPackage(Node& root, TeacherPointManager& manager) {
  Node& panel = house::Group(root, "PackagePanel", false);
  house::Backdrop(panel);
  Node& card = house::Card(panel, "PackageCard", house::Centred(620, 860), house::kPopupCard);
  house::Label(card, "PackageTitle", RectTransform::At(20, 24, 580, 90),
               "이달의 복지 물품이 도착했습니다!", 32, house::kChalkGreen);
  for (size_t i = 0; i < home::kPackageSize; ++i) {
    manager.packageRows[i] = &RewardItempop::Build(card, engine::Format("PackageRow:{0}", i),
                                                    RectTransform::At(40, 130 + static_cast<float>(i) * 120, 540, 108));
  }
  Node& ok = house::StyledButton(card, "PackageOKButton", RectTransform::At(190, 746, 240, 90), "확인",
                                 house::ButtonLook(house::kChalkGreen));
  manager.packageOKButton = ok.GetComponent<engine::Button>();
  manager.packageTween = &PopTween(card, 0.3f);
  manager.PackagePanel = &panel;
}

}  // namespace

void BuildHomeScreen(Node& root) {
  TeacherPointManager& manager = root.AddComponent<TeacherPointManager>();
  engine::MakePanel(root, "RoomWall", RectTransform::Fill(), kRoomWall);
  Node& room = engine::MakeImage(root, "Room", RectTransform::Fill(0, kTopBandH, 0, 0), kRoomSprite);
  room.GetComponent<engine::Image>()->raycastTarget = false;
  BuildTopBand(root, manager);
  // The weekly report's button lies beneath the side menu's panels, its own panel over the side menu.
  Node& weeklyButton = house::Group(root, "WeeklyButton");
  BuildSideMenu(root, manager);
  manager.weeklyItems = &WeeklyItemsControl::Build(weeklyButton, root);

  QuaterReportManager& report = QuaterReportManager::Build(root);
  manager.quarterReport = &report;
  BuildPackage(root, manager);
  manager.presentPanel = &PresentSelectManager::Build(root);
  manager.sounds = &root.AddChild("sounds").AddComponent<engine::AudioSource>();
  manager.notice = &ShortNotice::Build(root, kNoticeGap, ShortNotice::Edge::Bottom);
}

void RegisterHomeScreen(engine::Engine& engine) { RegisterScreen(engine, kHomeScreen, BuildHomeScreen); }

}  // namespace game
