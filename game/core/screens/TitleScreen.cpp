#include "game/core/screens/TitleScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/BaseSceneManager.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;
using house::ButtonShape;
using house::Card;
using house::Group;
using house::kBloom;
using house::kChalkGreen;
using house::kInk;
using house::Label;
using house::StyledButton;

// Backdrop, blackboard, the four students and the game's name, with the hidden tap area over the board.
void BuildHeader(Node& root, BaseSceneManager& manager) {
  engine::MakeImage(root, "Background", RectTransform::Fill(), "title/background.svg");
  engine::MakeImage(root, "Chalkboard", RectTransform::At(60, 70, 600, 400), "splash/chalkboard.svg");
  engine::MakeImage(root, "Students", RectTransform::At(60, 450, 600, 150), "title/students.svg");
  // Nothing shows that the board can be tapped: only someone who knows keeps tapping it.
  Node& tapArea =
      engine::MakePanel(root, "BannerTestOnClick", RectTransform::At(60, 70, 600, 400), Color::kClear);
  tapArea.AddComponent<engine::Button>().AddAuthoredListener([&manager] { manager.BannerTestOnClick(); });
  Label(root, "TitleText", RectTransform::At(0, 606, 720, 88), "분필꽃 교실", 66, kChalkGreen);
  Label(root, "SubtitleText", RectTransform::At(0, 696, 720, 44),
        "다온 · 예슬 · 찬란 · 태리와 함께하는 세 번의 봄", 26, kInk);
}

// Groups 0 (first start) and 2 (continue) share the main place of the screen; only one of them is shown.
void BuildMainGroups(Node& root, BaseSceneManager& manager) {
  const std::string tutorial = kTutorialScreen;
  Node& first = Group(root, "SceneMoveButton:0", false);
  StyledButton(first, "MovingScene:" + tutorial, RectTransform::At(100, 820, 520, 104), "처음 시작하기",
               {kBloom, ButtonShape::Wide}, [&manager, tutorial] { manager.MovingScene(tutorial); });
  Label(first, "FirstStartHint", RectTransform::At(60, 936, 600, 40), "새 학기, 첫 제자들을 만나러 가요", 26,
        kInk);
  manager.SceneMoveButton[0] = &first;

  Node& next = Group(root, "SceneMoveButton:2", false);
  StyledButton(next, "ContinuosSetting", RectTransform::At(100, 820, 520, 104), "이어하기",
               {kChalkGreen, ButtonShape::Wide}, [&manager] {
                 manager.TouchSoundPlay();
                 manager.ContinuosSetting();
               });
  manager.continueHint = &Label(next, "continueHint", RectTransform::At(60, 936, 600, 40), "", 26, kInk);
  manager.SceneMoveButton[2] = &next;

  Node& offer = Group(root, "forgiveButton", false);
  Card(offer, "OfferCard", RectTransform::At(50, 990, 620, 230), house::kOfferCard);
  manager.forgiveText = &Label(offer, "forgiveText", RectTransform::At(70, 1004, 580, 108), "", 26, kInk);
  Node& giveUp =
      StyledButton(offer, "ForgiveRestartOnClick", RectTransform::At(240, 1122, 240, 80), "포기하고 재시작",
                   {house::kCoral}, [&manager] { manager.ForgiveRestartOnClick(); });
  manager.forgiveButton = &offer;
  manager.buttons.push_back(giveUp.GetComponent<engine::Button>());
}

// Group 1: the run has ended; the next run may start in year 1, 2 or 3. The back-up reminder comes with it.
void BuildRestartGroup(Node& root, BaseSceneManager& manager) {
  Node& group = Group(root, "SceneMoveButton:1", false);
  Label(group, "GraduationText", RectTransform::At(0, 768, 720, 50), "졸업을 축하합니다!", 36, kBloom);
  manager.restartHint = &Label(group, "restartHint", RectTransform::At(0, 820, 720, 40), "", 26, kInk);
  struct Choice {
    const char* name;
    const char* label;
    Color color;
    void (BaseSceneManager::*handler)();
  };
  const Choice choices[] = {
      {"ReStartSetting", "1학년부터 시작", house::kSprout, &BaseSceneManager::ReStartSetting},
      {"SecondYearReStartOnClick", "2학년부터 시작", house::kSky,
       &BaseSceneManager::SecondYearReStartOnClick},
      {"ThirdYearRestartOnClick", "3학년부터 시작", house::kLilac,
       &BaseSceneManager::ThirdYearRestartOnClick},
  };
  float y = 872;
  for (const Choice& choice : choices) {
    Node& button = StyledButton(group, choice.name, RectTransform::At(100, y, 520, 104), choice.label,
                                {choice.color, ButtonShape::Wide},
                                [&manager, handler = choice.handler] { (manager.*handler)(); });
    manager.buttons.push_back(button.GetComponent<engine::Button>());
    y += 116;
  }
  manager.SceneMoveButton[1] = &group;

  // A note stuck to the top of the board, so it never covers a restart button.
  Node& note =
      Card(root, "savealarmobj", RectTransform::At(50, 24, 620, 120), house::kNoteCard, house::kNote);
  note.SetActive(false);
  Label(note, "SaveAlarmText", RectTransform::At(24, 10, 380, 100),
        "새 제자들을 맞이하기 전에\n설정에서 데이터를 백업해 두세요!", 24, kInk);
  StyledButton(note, "SaveAlarmSetActive:False", RectTransform::At(416, 22, 180, 70), "확인", {kChalkGreen},
               [&manager] {
                 manager.TouchSoundPlay();
                 manager.SaveAlarmSetActive(false);
               });
  manager.savealarmobj = &note;
}

// Group 3: the save does not belong to this device's settings. It lies over the first-start button, which
// the "new game" choice uncovers; the wipe choice deletes everything and leaves only the quit button.
void BuildErrorPanel(Node& root, BaseSceneManager& manager) {
  Node& panel = Group(root, "SceneMoveButton:3", false);
  house::Backdrop(panel);
  Node& card = Card(panel, "ErrorCard", RectTransform::At(40, 290, 640, 700), house::kPanelCard);
  Label(card, "ErrorTitle", RectTransform::At(0, 40, 640, 56), "저장 데이터 안내", 36, kChalkGreen);
  manager.errorNoticetext =
      &Label(card, "errorNoticetext", RectTransform::At(40, 110, 560, 440),
             "이 기기에 저장된 게임을 불러올 수 없어서\n새 게임을 준비했어요.\n\n"
             "새 게임으로 바로 시작하거나,\n지금까지의 데이터를 모두 지우고\n다시 시작할 수 있어요.\n\n"
             "<color=red>[데이터 초기화]</color>는 되돌릴 수 없어요.",
             26, kInk);
  Node& wipe =
      StyledButton(card, "UserInitilizingProcessOnClick", RectTransform::At(70, 580, 240, 80),
                   "데이터 초기화", {house::kAlarm}, [&manager] { manager.UserInitilizingProcessOnClick(); });
  Node& keep = StyledButton(card, "CloseErrorPanel", RectTransform::At(330, 580, 240, 80), "새 게임으로",
                            {house::kSprout}, [&manager] { manager.CloseErrorPanel(); });
  Node& quit = StyledButton(card, "AppQuit", RectTransform::At(200, 580, 240, 80), "앱 종료", {house::kSky},
                            [&manager] { manager.AppQuit(); });
  quit.SetActive(false);
  manager.errorbuttons = {wipe.GetComponent<engine::Button>(), keep.GetComponent<engine::Button>(),
                          quit.GetComponent<engine::Button>()};
  manager.SceneMoveButton[3] = &panel;
}

// The maintenance window, opened by tapping the board many times: a code wipes everything or builds a
// new game.
void BuildMaintenanceWindow(Node& root, BaseSceneManager& manager) {
  Node& window = Group(root, "resetObjs:0", false);
  house::Backdrop(window);
  Node& card = Card(window, "ResetCard", RectTransform::At(60, 390, 600, 540), house::kWindowCard);
  Label(card, "ResetTitle", RectTransform::At(0, 36, 600, 56), "관리 메뉴", 34, kChalkGreen);

  Node& input = Group(card, "resetObjs:1", true);
  manager.resetcode =
      &house::TextInput(input, "resetcode", RectTransform::At(60, 120, 480, 84), "코드를 입력하세요", 20);
  StyledButton(input, "initilizeConfirmButtonClick", RectTransform::At(180, 240, 240, 80), "확인",
               {kChalkGreen}, [&manager] {
                 manager.TouchSoundPlay();
                 manager.initilizeConfirmButtonClick();
               });

  Node& done = Group(card, "resetObjs:2", false);
  Label(done, "ResetDoneText", RectTransform::At(40, 110, 520, 120),
        "모든 데이터를 지웠습니다.\n앱을 종료한 뒤 다시 실행해 주세요.", 26, kInk);
  StyledButton(done, "AppQuit", RectTransform::At(180, 240, 240, 80), "앱 종료", {house::kSky},
               [&manager] { manager.AppQuit(); });

  StyledButton(card, "CloseResetWindow", RectTransform::At(180, 420, 240, 80), "닫기", {house::kQuiet},
               [&manager] { manager.CloseResetWindow(); });
  manager.resetObjs = {&window, &input, &done};
}

}  // namespace

void BuildTitleScreen(Node& root) {
  DataStoreObject::Create(root);
  BaseSceneManager& manager = root.AddComponent<BaseSceneManager>();
  BuildHeader(root, manager);
  BuildMainGroups(root, manager);
  BuildRestartGroup(root, manager);
  BuildErrorPanel(root, manager);
  BuildMaintenanceWindow(root, manager);
}

void RegisterCoreScreens(engine::Engine& engine) { RegisterScreen(engine, "0Main", BuildTitleScreen); }

}  // namespace game
