#include "game/classhours/screens/ClassRoomScreen.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/classhours/screens/ClassHourManager.h"
#include "game/classhours/screens/ClassRoomLayout.h"
#include "game/classhours/screens/ClassStartVelocityQuiz.h"
#include "game/classhours/screens/InspectorCotroller.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/classhours/screens/PresentWarningManager.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/classhours/screens/StudentTalkManager.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/quests/screens/StudentQuestmanager.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kRoomW = 720;
// The room's floor, continued below the room picture when a tall phone makes the canvas taller.
constexpr const char* kTopBandSprite = "classroom/panel/top_band.svg";
constexpr float kTopBandH = 108;
constexpr const char* kStartPanelSprite = "classroom/panel/start_panel.svg";
constexpr float kStartPanelH = 190;
constexpr const char* kInClassSprite = "classroom/panel/in_class.svg";
// The sound of a touched action pop.
constexpr const char* kStudentTouchClip = "chatpop";

engine::Tween& SlideIn(Node& panel, engine::Vec2 from) {
  engine::Tween& tween = panel.AddComponent<engine::Tween>();
  tween.animateScale = false;
  tween.animatePosition = true;
  tween.closedOffset = from;
  tween.openEase = engine::Ease::OutQuad;
  tween.closeEase = engine::Ease::InQuad;
  tween.duration = 0.35f;
  tween.Snap(false);
  panel.SetActive(false);
  return tween;
}

void BuildTopBand(Node& root, ClassHourManager& manager) {
  Node& band = engine::MakeImage(root, "TopPanel", RectTransform::At(0, 0, kRoomW, kTopBandH), kTopBandSprite);
  band.GetComponent<engine::Image>()->raycastTarget = false;
  manager.nowClassSetting = &MakeClassPanelItem(band, "nowClassSetting", classroom::kPeriodHeader);
  manager.signCotroller = &TeacherSignCotroller::Build(band);
  manager.topbottomtween[0] = &SlideIn(band, {0, -kTopBandH - 20});
}

// A button with its own named label (the start text, the speed text) above the picture's shadow.
engine::Text& LabelledButton(Node& parent, std::string name, std::string labelName, const RectTransform& rect,
                             std::string_view text, engine::Color color, house::ButtonShape shape, int size) {
  Node& button = house::StyledButton(parent, std::move(name), rect, "", {color, shape, size});
  return house::Label(button, std::move(labelName), RectTransform::Fill(0, 0, 0, house::kButtonShadow), text, size,
                      engine::Color::kWhite);
}

void BuildStartPanel(Node& root, ClassHourManager& manager, Node& inspectors) {
  Node& band = engine::MakeImage(root, "BottomPanel", RectTransform::AtBottom(0, 0, kRoomW, kStartPanelH),
                                 kStartPanelSprite);
  ClassStartVelocityQuiz& quiz = band.AddComponent<ClassStartVelocityQuiz>();
  quiz.StartText = &LabelledButton(band, "StartOnClick", "StartText", RectTransform::At(36, 52, 420, 104), "",
                                   house::kBloom, house::ButtonShape::Wide, 36);
  quiz.startButton = band.Find("StartOnClick")->GetComponent<engine::Button>();
  Node& back = house::StyledButton(band, "BackOnClick", RectTransform::At(480, 56, 200, 96), "돌아가기",
                                   {house::kQuiet, house::ButtonShape::Small, 28});
  quiz.backButton = back.GetComponent<engine::Button>();
  quiz.SpeedText = &LabelledButton(band, "FasterOnClick", "SpeedText", RectTransform::At(480, 56, 200, 96), "x1",
                                   house::kSky, house::ButtonShape::Small, 34);
  quiz.speedButton = band.Find("FasterOnClick")->GetComponent<engine::Button>();
  quiz.speedButton->GetNode().SetActive(false);
  Node& sign = engine::MakeImage(band, "ClassInProgress", RectTransform::At(36, 56, 420, 96), kInClassSprite);
  sign.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(sign, "ClassInProgressText", RectTransform::Fill(60, 0, 10, 0), "수업 진행 중", 32, engine::Color::kWhite);
  sign.SetActive(false);
  quiz.classInProgress = &sign;
  quiz.inspectorPanel = &inspectors;
  quiz.classmanager = &manager;
  manager.startvelocityquiz = &quiz;
  manager.topbottomtween[1] = &SlideIn(band, {0, kStartPanelH + 40});
}

}  // namespace

void BuildClassRoomScreen(Node& root) {
  ClassHourManager& manager = root.AddComponent<ClassHourManager>();
  // The room spans the canvas: its picture keeps its own size at the top, so the seats and everything
  // placed by them stand where the picture draws them, and a taller canvas shows more of the skin's
  // floor below.
  Node& room = root.AddChild("Room");
  room.rect = RectTransform::Fill();
  manager.aniControl = &StudentAniControl::Build(room);
  manager.inspectorScript = &InspectorCotroller::Build(room);
  Node& inspectors = manager.inspectorScript->GetNode();
  // The inspectors show once the classes start.
  inspectors.SetActive(false);

  BuildTopBand(root, manager);
  BuildStartPanel(root, manager, inspectors);

  // Over the bands: the quest lines and request button, the action pop, the talks and the mini events.
  // It spans the whole canvas, so a pop-up's backdrop dims the start band too on a tall phone; what
  // stands by a seat is placed from the top-left corner, which the room shares.
  Node& overlay = root.AddChild("RoomOverlay");
  overlay.rect = RectTransform::Fill();
  std::array<RectTransform, kStudentCount> questButtons;
  for (int s = 0; s < kStudentCount; ++s) questButtons[static_cast<size_t>(s)] = classroom::QuestButtonRect(s);
  manager.studentQuest = &StudentQuestmanager::Build(overlay, classroom::kQuestLines, questButtons);
  manager.PreWarmanager = &PresentWarningManager::Build(overlay);
  manager.talkmanager = &StudentTalkManager::Build(overlay);
  manager.StudentTouch = &root.AddChild("StudentTouch").AddComponent<engine::AudioSource>(kStudentTouchClip);

  manager.noticepop = &NoticePopManager::Build(overlay, "noticepop", 460);
  ClassStartVelocityQuiz& quiz = *manager.startvelocityquiz;
  quiz.alarmpop = &NoticePopManager::Build(overlay, "alarmpop", 620);
  quiz.studentQuest = manager.studentQuest;
  quiz.talkmanager = manager.talkmanager;
}

void RegisterClassRoomScreen(engine::Engine& engine) { RegisterScreen(engine, kClassRoomScreen, BuildClassRoomScreen); }

}  // namespace game
