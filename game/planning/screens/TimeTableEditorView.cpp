#include "game/planning/screens/TimeTableEditorView.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/planning/TimetableEditor.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/planning/screens/DescriptionController.h"

namespace game {
namespace {

using engine::Color;
using engine::HorizontalAlignment;
using engine::Node;
using engine::RectTransform;
using house::kChalkGreen;
using house::kQuiet;
using house::Label;

// The preview's paper, a little warmer than the cards around it.
constexpr Color kPreviewCard{255, 247, 232};
// The editor's labels use single line spacing: its two-line hints are fitted to their boxes with it.
constexpr house::TextLook kPlain{.lineSpacing = 1};
constexpr house::TextLook kPlainLeft{.align = HorizontalAlignment::Left, .lineSpacing = 1};

constexpr const char* kCardSprite = "timetable/card.svg";
constexpr const char* kPanelSprite = "timetable/panel.svg";
constexpr const char* kTabSprite = "timetable/tab.svg";
constexpr const char* kFrameSprite = "timetable/frame.svg";
constexpr const char* kPreviewSprite = "timetable/preview.svg";

// The plan card: where it rests, and the grid of its cells (in the card's own pixels).
constexpr float kCardX = 20, kCardY = 340, kCardW = 680, kCardH = 560;
constexpr float kCellW = 208, kCellH = 118, kCellGap = 8, kGridX = 20, kGridY = 60;
constexpr float kNamesY = 318, kRowY = 352, kRowH = 98, kRowGap = 6;
constexpr float kPeriodCellW = 140, kStudentX = 168, kStudentW = 120, kStudentGap = 4;
// The editing panels: their height (they stand on the bottom edge) and how far below they wait when
// closed.
constexpr float kPanelH = 580, kPanelClosedOffset = 600;
constexpr float kPageY = 80, kPageH = 190;
// The preview card: the title row with the students' pictures, the class's description under it and the
// value bars below, all kept kPreviewPad inside the card so that none reaches its rounded corners. The
// description comes first so that it stays clear of the tutorial's arrow, which points at the random
// filling from just above the action row: there only the gap between the bars' labels and bars lies.
constexpr float kPreviewX = 12, kPreviewY = 276, kPreviewW = 696, kPreviewH = 236;
constexpr float kPreviewPad = 16;
constexpr float kPreviewTitleH = 34, kPreviewTextH = 52;
constexpr float kBarLineH = 24;
constexpr float kPictureSide = 34, kPictureGap = 4;
constexpr float kActionY = 518, kActionH = 56;
constexpr int kPreviewTextSize = 20;

// Indexed by tab number, in the same order as kTabHints, kTabColumns and the results of TabOfType;
// a new order has to be applied to all of them together.
constexpr std::array<const char*, TimeTableController::kTabCount> kTabNames{"정규", "활동", "휴식", "방과후"};
// The hints under the one-row tabs (the other tabs fill their page with buttons).
constexpr std::array<const char*, TimeTableController::kTabCount> kTabHints{
    "", "", "휴식으로 학생들의 스트레스를 덜어 줘요.\n같은 수업을 빠르게 두 번 누르면 다음 교시로 넘어가요.",
    "7교시에 귀가를 고르면 8교시도 귀가예요.\n두 번 빠르게 누르면 다음 칸으로 넘어가요."};
// Columns of the class-button grid of each tab.
constexpr std::array<int, TimeTableController::kTabCount> kTabColumns{6, 4, 3, 5};

// An action of the editing panels: a small styled button with a smaller label, so that four fit a row.
Node& ActionButton(Node& parent, std::string name, const RectTransform& rect, std::string_view label,
                   Color color, std::function<void()> handler) {
  return house::StyledButton(parent, std::move(name), rect, label, {color, house::ButtonShape::Small, 24},
                             std::move(handler));
}

// Turns a class type into the index of its tab. A type without a case of its own falls to the
// after-school tab, so a new kind of regular class needs a case here to get its buttons on another
// page.
int TabOfType(ClassType type) {
  switch (type) {
    case ClassType::regular:
      return 0;
    case ClassType::Activity:
      return 1;
    case ClassType::Rest:
      return 2;
    default:
      return TimeTableController::kExtraTab;
  }
}

// A class button: the class's colour, icon and name; named by its code (or "extra:" + code).
Node& ClassButton(Node& page, std::string name, const RectTransform& rect, const ClassCodeItem& item,
                  std::function<void()> handler) {
  // The look is drawn from a cell filled by hand, because the button shows a class of the
  // catalogue and not a place in the plan. Fields not set here keep the defaults of TimetableCell.
  ClassPanelItemSetting& look = MakeClassPanelItem(page, std::move(name), rect, false);
  TimetableCell cell;
  cell.background = item.ClassColor;
  cell.icon = item.IconSprite;
  cell.iconTint = kCellIconTint;
  cell.name = item.ClassName;
  look.Draw(cell);
  Node& node = look.GetNode();
  node.AddComponent<engine::Button>().AddAuthoredListener(std::move(handler));
  return node;
}

void BuildPlanCard(Node& parent, TimeTableController& controller, const ClassCodeList& catalogue,
                   TimeTableEditorView& view) {
  Node& card = engine::MakeImage(parent, "PlanCard", RectTransform::At(kCardX, kCardY, kCardW, kCardH),
                                 kCardSprite, house::kCard);
  controller.planCard = &card;
  controller.planTween = &card.AddComponent<engine::Tween>();
  controller.planTween->animateScale = false;
  view.planCard = &card;
  Label(card, "PlanTitle", RectTransform::At(24, 10, 300, 44), "오늘의 시간표", 30, kChalkGreen, kPlainLeft);
  Label(card, "PlanHint", RectTransform::At(300, 12, 356, 40), "칸을 눌러 수업을 골라요", 20, kQuiet,
        {.align = HorizontalAlignment::Right, .lineSpacing = 1});

  for (int period = 0; period < kRegularPeriodCount; ++period) {
    // Periods run left to right, then down. Period index 4 gives column 1 and row 1, so its cell
    // lies at x = 20 + 216 = 236 and y = 60 + 126 = 186.
    const int column = period % 3;
    const int row = period / 3;
    ClassPanelItemSetting& cell =
        MakeClassPanelItem(card, "timeTableitems:" + std::to_string(period),
                           RectTransform::At(kGridX + column * (kCellW + kCellGap),
                                             kGridY + row * (kCellH + kCellGap), kCellW, kCellH),
                           true);
    // The period is captured by value, since the loop variable is gone by the time the button is
    // pressed.
    cell.GetNode().AddComponent<engine::Button>().AddAuthoredListener(
        [&controller, period] { controller.ClassButtonOnClick(period); });
    controller.timeTableitems[period] = &cell;
  }

  // The students' names stand above the after-school columns.
  for (int s = 0; s < 4; ++s) {
    const int position = classpos::kFirstStudent + s;
    // The two branches differ in type, so the result is a temporary string that the reference
    // keeps alive to the end of the loop body. A catalogue too short to hold this student gives an
    // empty name instead of a read past its end.
    const std::string& name = position < static_cast<int>(catalogue.ClassList.size())
                                  ? catalogue.ClassList[position].ClassName
                                  : "";
    Label(card, "StudentName:" + std::to_string(s),
          RectTransform::At(kStudentX + s * (kStudentW + kStudentGap), kNamesY, kStudentW, 32), name, 22,
          house::kInk, kPlain);
  }
  Label(card, "ExtraTitle", RectTransform::At(kGridX, kNamesY, kPeriodCellW, 32), "방과후", 22, kChalkGreen,
        kPlain);

  for (int extra = 0; extra < 2; ++extra) {
    const float y = kRowY + extra * (kRowH + kRowGap);
    // The after-school cells follow the regular ones in the same array and use the same handler,
    // so the controller tells them apart by the period number alone.
    const int period = kRegularPeriodCount + extra;
    ClassPanelItemSetting& cell = MakeClassPanelItem(card, "timeTableitems:" + std::to_string(period),
                                                     RectTransform::At(kGridX, y, kPeriodCellW, kRowH), true);
    cell.GetNode().AddComponent<engine::Button>().AddAuthoredListener(
        [&controller, period] { controller.ClassButtonOnClick(period); });
    controller.timeTableitems[period] = &cell;
    for (int s = 0; s < 4; ++s) {
      // Positions count through the first row and then the second: extra 1 and student 2 give
      // kFirstExtraCharacter + 6. The handler passes that full position, while the array of
      // widgets below is indexed from zero, here slot 6.
      const int position = kFirstExtraCharacter + 4 * extra + s;
      ClassPanelItemSetting& student = MakeClassPanelItem(
          card, "StudentButtonOnClick:" + std::to_string(position),
          RectTransform::At(kStudentX + s * (kStudentW + kStudentGap), y, kStudentW, kRowH), false);
      student.GetNode().AddComponent<engine::Button>().AddAuthoredListener(
          [&controller, position] { controller.StudentButtonOnClick(position); });
      controller.ExtraTableItems[position - kFirstExtraCharacter] = &student;
    }
  }

  // The frame lies over the cells and never takes their presses.
  Node& frame = engine::MakeImage(card, "SelectionFrame", RectTransform::At(0, 0, kCellW, kCellH),
                                  kFrameSprite, house::kBloom);
  frame.GetComponent<engine::Image>()->raycastTarget = false;
  frame.SetActive(false);
  controller.selectionFrame = &frame;
}

void BuildClassPages(Node& panels, TimeTableController& controller, const ClassCodeList& catalogue,
                     TimeTableEditorView& view) {
  std::array<std::vector<std::string>, TimeTableController::kTabCount> codes;
  for (const std::string& code : TimetableEditor::InitialRegularCodes()) {
    const int position = RegularCellPosition(catalogue, code);
    codes[TabOfType(catalogue.ClassList[position].classtype)].push_back(code);
  }
  codes[TimeTableController::kExtraTab] = TimetableEditor::InitialExtraCodes();

  for (int tab = 0; tab < TimeTableController::kTabCount; ++tab) {
    Node& tabNode = engine::MakeImage(panels, "GeneralPanelOpen:" + std::to_string(tab),
                                      RectTransform::At(16 + tab * 134, 14, 126, 60), kTabSprite,
                                      TimeTableController::kTabIdle);
    tabNode.AddComponent<engine::Button>().AddAuthoredListener(
        [&controller, tab] { controller.GeneralPanelOpen(tab); });
    controller.tabLabels[tab] =
        &Label(tabNode, "Text", RectTransform::Fill(), kTabNames[tab], 26, TimeTableController::kTabIdleLabel, kPlain);
    controller.tabImages[tab] = tabNode.GetComponent<engine::Image>();
    view.tabs[tab] = &tabNode;

    Node& page = panels.AddChild("ClassPage:" + std::to_string(tab));
    page.rect = RectTransform::At(0, kPageY, 720, kPageH);
    page.SetActive(tab == 0);
    controller.tabPages[tab] = &page;
    view.tabPages[tab] = &page;

    const int columns = kTabColumns[tab];
    const float gap = 8;
    const float width = (720 - 32 - gap * (columns - 1)) / columns;
    const float height = 88;
    const bool extra = tab == TimeTableController::kExtraTab;
    const std::vector<std::string>& tabCodes = codes[tab];
    for (size_t i = 0; i < tabCodes.size(); ++i) {
      const std::string& code = tabCodes[i];
      const int column = static_cast<int>(i) % columns;
      const int row = static_cast<int>(i) / columns;
      const RectTransform rect =
          RectTransform::At(16 + column * (width + gap), 4 + row * (height + gap), width, height);
      const int position = extra ? ExtraCellPosition(catalogue, code) : RegularCellPosition(catalogue, code);
      Node& button = ClassButton(page, extra ? ExtraClassButtonName(code) : code, rect,
                                 catalogue.ClassList[position], [&controller, code, extra] {
                                   if (extra) {
                                     controller.OnClickExtraClassInputButton(code);
                                   } else {
                                     controller.OnClickClassInputButton(code);
                                   }
                                 });
      controller.ClassInputButtonList.push_back(button.GetComponent<engine::Button>());
      view.classButtons.emplace_back(code, &button);
    }
    // A one-row tab has room for a hint under its buttons.
    if (static_cast<int>(tabCodes.size()) <= columns) {
      Label(page, "TabHint", RectTransform::At(16, 4 + height + 14, 688, 60), kTabHints[tab], 22, kQuiet,
            kPlain);
    }
  }
}

// The shared value line is laid out for full-width lists; the preview packs five of them and a two-line
// description into a small card, so its picture stays square at the line's height and its texts shrink.
void FitLineToPanel(Node& line, float height) {
  // A line of 26 pixels gets a picture 24 wide, and the name then starts at 32 and gives up the
  // same 32 pixels of width. A part that the line does not have is skipped.
  const float side = height - 2;
  if (Node* icon = line.FindDescendant(StudentParaSimpleLine::kMiniIcon)) icon->rect.size = {side, 0};
  if (Node* name = line.FindDescendant(StudentParaSimpleLine::kSubjectName)) {
    name->rect.position = {side + 8, 0};
    name->rect.size = {-(side + 8), 0};
  }
  for (std::string_view part : {StudentParaSimpleLine::kSubjectName, StudentParaSimpleLine::kFillValue}) {
    if (auto* text = FindPart<engine::Text>(line, part)) text->fontSize = kPreviewTextSize;
  }
}

void BuildPreview(Node& panels, TimeTableController& controller, TimeTableEditorView& view) {
  Node& panel = engine::MakeImage(panels, "DescriptionPanel",
                                  RectTransform::At(kPreviewX, kPreviewY, kPreviewW, kPreviewH), kPreviewSprite,
                                  kPreviewCard);
  DescriptionController& description = panel.AddComponent<DescriptionController>();
  const float innerW = kPreviewW - 2 * kPreviewPad;
  Label(panel, "PreviewTitle", RectTransform::At(kPreviewPad, kPreviewPad - 6, 200, kPreviewTitleH), "미리보기",
        24, kChalkGreen, kPlainLeft);
  for (int s = 0; s < 4; ++s) {
    const float x = kPreviewW - kPreviewPad - (4 - s) * (kPictureSide + kPictureGap) + kPictureGap;
    Node& picture = engine::MakeImage(panel, "StudentPicture:" + std::to_string(s),
                                      RectTransform::At(x, kPreviewPad - 6, kPictureSide, kPictureSide),
                                      kStudentPictures[s]);
    picture.GetComponent<engine::Image>()->raycastTarget = false;
    description.studentPictures[s] = picture.GetComponent<engine::Image>();
  }
  const float textY = kPreviewPad - 6 + kPreviewTitleH;
  Node& text = MakeStudentParaSimpleLine(panel, "DescriptionLine:5",
                                         RectTransform::At(kPreviewPad, textY, innerW, kPreviewTextH));
  FitLineToPanel(text, kBarLineH);
  description.lines[DescriptionController::kLineCount - 1] = text.GetComponent<StudentParaSimpleLine>();
  const float barsY = textY + kPreviewTextH;
  for (int i = 0; i < DescriptionController::kBarCount; ++i) {
    Node& line = MakeStudentParaSimpleLine(panel, "DescriptionLine:" + std::to_string(i),
                                           RectTransform::At(kPreviewPad, barsY + i * kBarLineH, innerW, kBarLineH));
    FitLineToPanel(line, kBarLineH);
    description.lines[i] = line.GetComponent<StudentParaSimpleLine>();
  }
  controller.description = &description;
  view.previewPanel = &panel;
}

void BuildActions(Node& panels, TimeTableController& controller, TimeTableEditorView& view) {
  const float width = 166;
  // Four buttons of 166 with gaps of 8 start at 16, 190, 364 and 538 and end at 704, which leaves
  // 16 pixels on both sides.
  const auto at = [&](int i) { return RectTransform::At(16 + i * (width + 8), kActionY, width, kActionH); };
  view.mainTarget = &ActionButton(panels, "MainTargetOnclick", at(0), "다시 보기", kQuiet,
                                  [&controller] { controller.MainTargetOnclick(); });
  view.randomFill = &ActionButton(panels, "RandomFilling", at(1), "빈칸 채우기", house::kSky,
                                  [&controller] { controller.RandomFilling(); });
  view.deleteSelected = &ActionButton(panels, "DeleteSeleted", at(2), "선택 지우기", house::kCoral,
                                      [&controller] { controller.DeleteSeleted(); });
  view.deleteAll = &ActionButton(panels, "DeleteAll", at(3), "모두 지우기", house::kCoral,
                                 [&controller] { controller.DeleteAll(); });
  // Placed in the row of the tabs and not with the other actions: the last tab ends at 544, so the
  // button fits between 560 and 708.
  view.editFinish =
      &ActionButton(panels, "EditFinishOnClick", RectTransform::At(560, 14, 148, 60), "편집 완료",
                    kChalkGreen, [&controller] { controller.EditFinishOnClick(); });
}

}  // namespace

// The prefix keeps the name of an after-school button apart from that of a regular class, whose
// node is named by its bare code.
std::string ExtraClassButtonName(std::string_view code) { return "extra:" + std::string(code); }

engine::Node* TimeTableEditorView::ClassButton(std::string_view code, bool extra) const {
  const std::string name = extra ? ExtraClassButtonName(code) : std::string(code);
  for (const auto& [buttonCode, node] : classButtons) {
    // The node's name is compared and not the stored code, because the stored code lacks the
    // prefix and cannot tell the two kinds apart. Renaming a button node therefore breaks this
    // lookup.
    if (node->Name() == name) return node;
  }
  return nullptr;
}

TimeTableEditorView BuildTimeTableEditorView(Node& parent, TimeTableController& controller,
                                             const ClassCodeList& catalogue) {
  TimeTableEditorView view;
  BuildPlanCard(parent, controller, catalogue, view);

  // The panels stand on the bottom edge of the screen, so a taller phone shows them at the thumb too.
  Node& panels = engine::MakeImage(parent, "EditPanels", RectTransform::AtBottom(0, 0, 720, kPanelH),
                                   kPanelSprite, house::kCard);
  engine::Tween& tween = panels.AddComponent<engine::Tween>();
  tween.animateScale = false;
  tween.animatePosition = true;
  // The offset exceeds the panel height of 580 by 20, so the closed panels lie completely below
  // their open place.
  tween.closedOffset = {0, kPanelClosedOffset};
  tween.openEase = engine::Ease::OutQuad;
  tween.closeEase = engine::Ease::InQuad;
  panels.SetActive(false);
  controller.editPanels = &panels;
  controller.editTween = &tween;
  view.editPanels = &panels;

  // The shipped catalogue always holds every position the rules read; a shorter one (a broken test set-up)
  // gets no class buttons rather than a read past its end.
  if (static_cast<int>(catalogue.ClassList.size()) >= classpos::kCount) {
    BuildClassPages(panels, controller, catalogue, view);
  } else {
    engine::LogError("timetable editor: the class catalogue is incomplete; no class buttons are built");
  }
  BuildPreview(panels, controller, view);
  BuildActions(panels, controller, view);
  // Runs after the pages and tab images have been handed over, so that the controller's idea of
  // the open tab and the widgets agree from the start.
  controller.GeneralPanelOpen(0);

  Node& sound = parent.AddChild("negativesound");
  controller.negativesound = &sound.AddComponent<engine::AudioSource>(TimeTableController::kNegativeClip);
  return view;
}

}  // namespace game
