#include "game/planning/screens/TutorialScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/TitleScreen.h"
#include "game/planning/TeacherName.h"
#include "game/planning/screens/ChatBoxController.h"
#include "game/planning/screens/StudentIntroduceMamager.h"
#include "game/planning/screens/TimeTableEditorView.h"
#include "game/planning/screens/TimeTableTutorial.h"
#include "game/planning/screens/TimeTableTutorialManager.h"
#include "game/planning/screens/TutorialGuide.h"

namespace game {
namespace {

using engine::Color;
using engine::HorizontalAlignment;
using engine::Node;
using engine::RectTransform;
using house::Card;
using house::kBloom;
using house::kChalkGreen;
using house::kInk;
using house::kQuiet;
using house::Label;
using house::StyledButton;

// The dimming laid over the chat box while the student cards stand in front of it.
constexpr Color kChatDim{40, 36, 34, 150};
// The chat box's size; ChatBoxController places it. It is kept low enough to stand above the plan's
// period cells during the lesson.
constexpr float kChatW = 700, kChatH = 184;
constexpr house::TextLook kLeft{.align = HorizontalAlignment::Left};
// The staff room stands on the bottom edge, so a taller phone shows more of its wall; the wall's colour
// fills whatever a still taller phone leaves above the picture.
constexpr const char* kBackdrop = "tutorial/staffroom.svg";
constexpr float kBackdropH = 1560;
constexpr Color kWall{233, 243, 236};
// The colleague standing at the staff desk, above the chat box.
constexpr const char* kColleagueFigure = "tutorial/colleague_standing.svg";
constexpr float kFigureSize = 260, kFigureBottomGap = 262;
// Cards drawn at their own sizes, so their corners and edges stay even.
constexpr const char* kHeaderCard = "tutorial/card_header.svg";
constexpr const char* kChatCard = "tutorial/card_chat.svg";

void BuildHeader(Node& root, TutorialGuide& guide) {
  Node& header = Card(root, "Header", RectTransform::At(12, 10, 696, 104), kHeaderCard);
  guide.titleText =
      &Label(header, "TutorialTitle", RectTransform::At(24, 10, 460, 48), "", 32, kChalkGreen, kLeft);
  guide.progressText = &Label(header, "ProgressText", RectTransform::At(440, 10, 232, 48), "", 24, kQuiet,
                              {.align = HorizontalAlignment::Right});
  Node& track = engine::MakePanel(header, "ProgressTrack", RectTransform::At(24, 66, 648, 18), house::kSand);
  Node& bar = engine::MakeImage(track, "ProgressBar", RectTransform::Fill(), "", kBloom);
  engine::Image& fill = *bar.GetComponent<engine::Image>();
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  guide.progressBar = &fill;
}

void BuildChatBox(Node& root, TutorialGuide& guide) {
  Node& box = Card(root, "ChatBox", RectTransform::AtBottom(10, 30, kChatW, kChatH), kChatCard);
  ChatBoxController& chat = box.AddComponent<ChatBoxController>();
  chat.speakerImage = engine::MakeImage(box, "SpeakerImage", RectTransform::At(16, 16, 152, 152),
                                        ChatBoxController::kColleaguePicture)
                          .GetComponent<engine::Image>();
  chat.speakerName = &Label(box, "SpeakerName", RectTransform::At(186, 10, 300, 38),
                            ChatBoxController::kColleagueName, 24, kChalkGreen, kLeft);
  // Four lines of the longest lesson line fit; the last line keeps clear of the next icon's corner.
  chat.message = &Label(box, "ChatText", RectTransform::At(186, 48, 478, 128), "", 25, kInk,
                        {.align = HorizontalAlignment::Left, .vertical = engine::VerticalAlignment::Top});
  Node& icon = engine::MakeImage(box, "NextIcon", RectTransform::At(658, 136, 26, 32), "tutorial/arrow.svg");
  icon.GetComponent<engine::Image>()->raycastTarget = false;
  icon.SetActive(false);
  chat.nextIcon = &icon;
  // The whole box is the next button.
  Node& next = engine::MakePanel(box, "ChatNextButtonOnClick", RectTransform::Fill(), Color::kClear);
  engine::Button& nextButton = next.AddComponent<engine::Button>();
  nextButton.AddAuthoredListener([&guide] { guide.ChatNextButtonOnClick(); });
  nextButton.SetInteractable(false);
  chat.nextButton = &nextButton;
  // The dimming is the box's own card in a dark tint, so it keeps the round corners.
  Node& dim = Card(box, "ChatDim", RectTransform::Fill(), kChatCard, kChatDim);
  dim.SetActive(false);
  chat.dim = &dim;
  chat.MoveTo(ChatBoxController::Place::Home);
  guide.chatBox = &chat;
}

void BuildNameInput(Node& root, TutorialGuide& guide) {
  // The cards stand on the bottom edge like the chat box, so a taller phone keeps them near the thumb.
  Node& card = Card(root, "NameInputCard", RectTransform::AtBottom(60, 560, 600, 420), house::kPanelCard);
  card.SetActive(false);
  Label(card, "NameTitle", RectTransform::At(0, 30, 600, 50), "선생님의 이름", 34, kChalkGreen);
  Label(card, "NameHint", RectTransform::At(40, 84, 520, 40),
        engine::Format("학생들이 부를 이름이에요. {0}자까지 쓸 수 있어요.", kTeacherNameMaxLength), 22, kQuiet);
  // Typing stops at the rule's limit, the syllable being composed included.
  engine::InputField& input = house::TextInput(card, "NameInput", RectTransform::At(60, 140, 480, 84),
                                               "이름을 입력하세요", static_cast<int>(kTeacherNameMaxLength));
  input.onSubmit.AddAuthoredListener([&guide](const std::string&) { guide.NameInputFinished(); });
  input.onValueChanged.AddAuthoredListener([&guide](const std::string&) { guide.NameInputChanged(); });
  guide.nameInput = &input;
  guide.nameNoticeText =
      &Label(card, "NameNoticeText", RectTransform::At(40, 232, 520, 40), "", 22, house::kAlarm);
  Node& ok = StyledButton(card, "NameInputFinished", RectTransform::At(180, 296, 240, 84), "확인",
                          {house::kSprout}, [&guide] { guide.NameInputFinished(); });
  guide.nameInputButton = ok.GetComponent<engine::Button>();
  guide.nameInputCard = &card;
}

void BuildStudentCards(Node& root, const TutorialContent& content, TutorialGuide& guide) {
  Node& card = Card(root, "StudentIntroduce", RectTransform::AtBottom(40, 290, 640, 860), house::kPanelCard);
  card.SetActive(false);
  StudentIntroduceMamager& students = card.AddComponent<StudentIntroduceMamager>();
  students.cards = content.cards;
  Label(card, "CardTitle", RectTransform::At(30, 24, 400, 44), "학생 기록 카드", 28, kChalkGreen, kLeft);
  students.countText = &Label(card, "CardCountText", RectTransform::At(440, 24, 170, 44), "", 26, kQuiet,
                              {.align = HorizontalAlignment::Right});
  students.profileImage =
      engine::MakeImage(card, "ProfileImage", RectTransform::At(200, 80, 240, 240), "").GetComponent<engine::Image>();
  students.nameText = &Label(card, "StudentNameText", RectTransform::At(0, 332, 640, 50), "", 36, kInk);
  students.gradeText = &Label(card, "EntryGradeText", RectTransform::At(0, 384, 640, 36), "", 26, kBloom);
  students.introductionText =
      &Label(card, "IntroductionText", RectTransform::At(44, 432, 552, 150), "", 25, kInk,
             {.align = HorizontalAlignment::Left, .vertical = engine::VerticalAlignment::Top});
  Node& note = Card(card, "AdviceNote", RectTransform::At(30, 590, 580, 150), house::kNoteCard, house::kNote);
  Label(note, "AdviceTitle", RectTransform::At(22, 10, 536, 32), "담임 메모", 22, kChalkGreen, kLeft);
  students.adviceText = &Label(note, "AdviceText", RectTransform::At(22, 44, 536, 96), "", 24, kInk,
                               {.align = HorizontalAlignment::Left, .vertical = engine::VerticalAlignment::Top});
  Node& previous = StyledButton(card, "PreviousClick", RectTransform::At(60, 756, 240, 80), "이전", {kQuiet},
                                [&students, &guide] {
                                  guide.TouchSoundPlay();
                                  students.PreviousClick();
                                });
  students.previousButton = previous.GetComponent<engine::Button>();
  StyledButton(card, "NextOnClick", RectTransform::At(340, 756, 240, 80), "다음", {kChalkGreen},
               [&students] { students.NextOnClick(); });
  students.papersound = &card.AddChild("papersound").AddComponent<engine::AudioSource>();
  guide.students = &students;
}

void BuildQuestion(Node& root, TutorialGuide& guide) {
  // Above the colleague's figure, so she stays in sight while she asks.
  Node& card = Card(root, "LessonQuestion",
                    RectTransform::AtBottom(90, kFigureBottomGap + kFigureSize + 20, 540, 210), house::kOfferCard);
  card.SetActive(false);
  Label(card, "QuestionText", RectTransform::At(20, 20, 500, 70), "시간표 짜는 법을 함께 배워 볼까요?", 28, kInk);
  Node& ahead = StyledButton(card, "TutorialGoAhead", RectTransform::At(30, 106, 230, 80), "배워 볼게요",
                             {house::kSprout}, [&guide] { guide.TutorialGoAhead(); });
  Node& skip = StyledButton(card, "TutorialSkip", RectTransform::At(280, 106, 230, 80), "건너뛸게요",
                            {kQuiet}, [&guide] { guide.TutorialSkip(); });
  guide.goAheadButton = ahead.GetComponent<engine::Button>();
  guide.skipButton = skip.GetComponent<engine::Button>();
  guide.lessonQuestion = &card;
}

// The lesson: the editor copy (hidden until the first step), the blocking panel over it, the layer the
// highlighted parts move to, and the arrows above them.
void BuildLesson(Node& root, const ClassCodeList& catalogue, TutorialGuide& guide) {
  Node& timetable = house::Group(root, "TimeTableTutorial");
  TimeTableTutorial& editor = timetable.AddComponent<TimeTableTutorial>();
  TimeTableEditorView view = BuildTimeTableEditorView(timetable, editor, catalogue);
  timetable.SetActive(false);

  Node& blocking = house::Backdrop(root, "BlockingPanel");
  blocking.SetActive(false);
  Node& highlight = house::Group(root, "HighlightLayer");
  Node& arrowLayer = house::Group(root, "ArrowLayer");

  Node& lessonNode = root.AddChild("TimeTableTutorialManager");
  TimeTableTutorialManager& lesson = lessonNode.AddComponent<TimeTableTutorialManager>();
  lesson.editor = &editor;
  lesson.view = view;
  lesson.timetable = &timetable;
  lesson.blockingPanel = &blocking;
  lesson.highlightLayer = &highlight;
  for (int i = 0; i < 2; ++i) {
    Node& arrow = engine::MakeImage(arrowLayer, "Arrow:" + std::to_string(i), RectTransform::At(0, 0, 72, 88),
                                    "tutorial/arrow.svg");
    arrow.GetComponent<engine::Image>()->raycastTarget = false;
    arrow.SetActive(false);
    lesson.arrows[static_cast<size_t>(i)] = &arrow;
  }
  guide.lesson = &lesson;
}

}  // namespace

void BuildTutorialScreen(Node& root) {
  const auto* content = root.GetEngine().Service<GameContent>();
  TutorialGuide& guide = root.AddComponent<TutorialGuide>();
  engine::MakePanel(root, "Wall", RectTransform::Fill(), kWall);
  engine::MakeImage(root, "Background", RectTransform::AtBottom(0, 0, 720, kBackdropH), kBackdrop);
  Node& figure = engine::MakeImage(root, "ColleagueFigure",
                                   RectTransform::AtBottom(230, kFigureBottomGap, kFigureSize, kFigureSize),
                                   kColleagueFigure);
  figure.GetComponent<engine::Image>()->raycastTarget = false;
  guide.colleagueFigure = &figure;
  BuildHeader(root, guide);
  if (content != nullptr) {
    BuildLesson(root, content->classes, guide);
  } else {
    // Without content the guide sends the player back to the title when it starts.
    engine::LogError("tutorial: no content; the lesson is not built");
  }
  BuildNameInput(root, guide);
  if (content != nullptr) BuildStudentCards(root, content->tutorial, guide);
  BuildChatBox(root, guide);
  BuildQuestion(root, guide);
  if (guide.lesson != nullptr) guide.lesson->chatBox = guide.chatBox;

  Node& sounds = root.AddChild("Sounds");
  guide.chatsound = &sounds.AddChild("chatsound").AddComponent<engine::AudioSource>(TutorialGuide::kChatClip);
  guide.chatsound->SetLoop(true);
  guide.noticesound = &sounds.AddChild("noticesound").AddComponent<engine::AudioSource>();
}

void RegisterTutorialScreen(engine::Engine& engine) { RegisterScreen(engine, kTutorialScreen, BuildTutorialScreen); }

}  // namespace game
