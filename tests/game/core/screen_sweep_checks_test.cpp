// The screen sweep's checks on small hand-built screens, one planted fault each: a documented widget
// renamed, a button off the canvas, a button under another one, two buttons on one path and a text
// too long for its box; and the shapes of what they must let through (a label inside its button, a
// line scrolled out of its list, a button below a panel that covers it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/fixtures/ScreenSweep.h"
#include "tests/fixtures/TextBounds.h"
#include "tests/fixtures/WidgetNameList.h"

namespace game {
namespace {

using chalkbloom::testing::SweepFault;
using chalkbloom::testing::SweepFaultKind;
using engine::RectTransform;

// A component with no behaviour beyond being an engine::IClipper. Adding it to a panel marks that
// panel as one that clips its children, which the scrolled-list case needs.
class Viewport : public engine::ComponentOf<Viewport>, public engine::IClipper {};

// GoogleTest builds a new fixture for each test, so widgets, hidden states and a changed display
// size don't carry over from one case to the next.
class SweepChecks : public ::testing::Test {
 protected:
  SweepChecks() : engine_(platform_), ui_(engine_) {}

  // Widgets are added straight under the scene root, and the root has no part in a fault's path: a
  // button made here is reported as "Lower", one inside a panel as "Panel/Ok".
  engine::Node& Screen() { return engine_.SceneRoot(); }
  // The press handler is empty because the sweep judges where a button stands, not what it does.
  // The returned node lets a test hide the button later.
  engine::Node& Button(engine::Node& parent, const std::string& name, const RectTransform& rect) {
    return engine::MakeButton(parent, name, rect, "확인", [] {});
  }
  std::vector<SweepFault> Controls() { return chalkbloom::testing::SweepControls(engine_, ui_); }
  std::vector<SweepFault> Texts() {
    return chalkbloom::testing::SweepTextFit(engine_, chalkbloom::testing::GameFontMetrics());
  }

  // The order of these three matters: members are built in declaration order and destroyed in
  // reverse, the engine is built on the platform and the UI system on the engine.
  engine::HeadlessPlatform platform_;
  engine::Engine engine_;
  engine::UiSystem ui_;
};

// Keeps the order in which the sweep reported the faults, so expected lists must follow that order
// too. Faults of other kinds are dropped; a test that must rule those out checks the whole result
// instead.
std::vector<std::string> Paths(const std::vector<SweepFault>& faults, SweepFaultKind kind) {
  std::vector<std::string> paths;
  for (const SweepFault& fault : faults) {
    if (fault.kind == kind) paths.push_back(fault.path);
  }
  return paths;
}

TEST_F(SweepChecks, AButtonOffTheCanvasIsFoundOnTheReferenceShapeOnly) {
  engine::Node& panel =
      engine::MakePanel(Screen(), "Panel", RectTransform::At(0, 0, 720, 1600), engine::Color::kWhite);
  // The panel starts at 0, 0, so these are canvas positions as well. "PastTheRightEdge" runs from
  // x 600 to 800 on a canvas 720 wide; "BelowTheReferenceCanvas" runs from y 1400 to 1480, which
  // fits once the canvas is 1560 high.
  Button(panel, "Inside", RectTransform::At(100, 100, 200, 80));
  Button(panel, "PastTheRightEdge", RectTransform::At(600, 100, 200, 80));
  Button(panel, "BelowTheReferenceCanvas", RectTransform::At(100, 1400, 200, 80));
  EXPECT_EQ(Paths(Controls(), SweepFaultKind::OffCanvas),
            (std::vector<std::string>{"Panel/PastTheRightEdge", "Panel/BelowTheReferenceCanvas"}));
  // A taller phone's canvas grows downwards: 720 × 1560 at 540 × 1170.
  platform_.SetDisplay({540, 1170});
  // The same widgets are swept again with only the display changed. The width is still 720, so the
  // button past the right edge stays a fault.
  EXPECT_EQ(Paths(Controls(), SweepFaultKind::OffCanvas),
            (std::vector<std::string>{"Panel/PastTheRightEdge"}));
}

TEST_F(SweepChecks, AButtonScrolledOutOfItsListIsNotOffTheCanvas) {
  engine::Node& list =
      engine::MakePanel(Screen(), "List", RectTransform::At(0, 100, 720, 300), engine::Color::kWhite);
  list.AddComponent<Viewport>();
  Button(list, "Shown", RectTransform::At(0, 0, 720, 100));
  // The list starts at y 100, so this button stands at 1400 to 1500 on the canvas, as low as the
  // one reported in the test above. The clipper on the list is what excuses it.
  Button(list, "ScrolledAway", RectTransform::At(0, 1300, 720, 100));
  EXPECT_TRUE(Controls().empty());
}

TEST_F(SweepChecks, AButtonUnderAnotherIsFoundButNotOneUnderItsOwnLabelOrAPanel) {
  // "Lower" spans 100 to 300 on both axes and "Upper" 150 to 350, so they share a 150 × 150 corner
  // that includes the centre of "Lower". "Upper" is added later and lies on top, so only "Lower"
  // is reported.
  Button(Screen(), "Lower", RectTransform::At(100, 100, 200, 200));
  Button(Screen(), "Upper", RectTransform::At(150, 150, 200, 200));
  // A pop-up's card covers a button without taking its presses: out of a finger's reach by design.
  Button(Screen(), "BelowTheCard", RectTransform::At(100, 600, 200, 100));
  engine::MakePanel(Screen(), "Card", RectTransform::At(0, 500, 720, 300), engine::Color::kWhite);
  const std::vector<SweepFault> faults = Controls();
  // An assertion that stops the test, since the lines below read the first element.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, SweepFaultKind::Covered);
  EXPECT_EQ(faults[0].path, "Lower");
  EXPECT_NE(faults[0].detail.find("Upper"), std::string::npos);
}

TEST_F(SweepChecks, TwoActiveButtonsOnOnePathAreFoundUnlessOneIsHidden) {
  engine::Node& panel =
      engine::MakePanel(Screen(), "Panel", RectTransform::At(0, 0, 720, 400), engine::Color::kWhite);
  // The twins lie apart, x 0 to 300 and 400 to 700, so neither covers the other and the shared
  // path is the only fault. It is listed once for the pair.
  Button(panel, "Ok", RectTransform::At(0, 0, 300, 100));
  engine::Node& twin = Button(panel, "Ok", RectTransform::At(400, 0, 300, 100));
  EXPECT_EQ(Paths(Controls(), SweepFaultKind::SamePath), (std::vector<std::string>{"Panel/Ok"}));
  twin.SetActive(false);
  EXPECT_TRUE(Controls().empty());
}

TEST_F(SweepChecks, ATextTooLongForItsBoxIsFoundWithTheGamesFont) {
  engine::Node& card =
      engine::MakePanel(Screen(), "Card", RectTransform::At(0, 0, 720, 600), engine::Color::kWhite);
  engine::MakeLabel(card, "Fits", RectTransform::At(20, 20, 680, 60), "오늘의 수업", 30,
                    engine::Color::kBlack);
  engine::MakeLabel(card, "TooManyLines", RectTransform::At(20, 100, 200, 60),
                    "오늘은 학생들과 함께 소풍을 가는 날입니다", 30, engine::Color::kBlack);
  engine::Node& unwrapped = engine::MakeLabel(card, "TooWide", RectTransform::At(20, 200, 200, 60),
                                              "오늘의 수업 시간표", 30, engine::Color::kBlack);
  // Without wrapping the text stays on one line and outgrows the box's width of 200, while
  // "TooManyLines" wraps and outgrows the height of 60.
  unwrapped.GetComponent<engine::Text>()->wrap = false;
  EXPECT_EQ(Paths(Texts(), SweepFaultKind::TextOverflow),
            (std::vector<std::string>{"Card/TooManyLines", "Card/TooWide"}));
}

// ---- the list of documented names ----

struct NameCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* written;
  std::vector<std::string> spelled;  // what each name it stands for is written as
};

class WidgetNameSpelling : public ::testing::TestWithParam<NameCase> {};

TEST_P(WidgetNameSpelling, StandsForTheNamesItSpellsOut) {
  std::vector<std::string> spelled;
  for (const chalkbloom::testing::WidgetName& name :
       chalkbloom::testing::ExpandWidgetName(GetParam().written)) {
    spelled.push_back(name.written);
  }
  // Compares order and count as well as spelling.
  EXPECT_EQ(spelled, GetParam().spelled);
}

// A range includes both ends, so 1…3 gives three names. Alternatives share what stands before the
// first of them, up to the colon or slash, and one may itself be a longer path, as
// "BarTrack/FillerImage" is. The placeholder "s" is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Written, WidgetNameSpelling,
    ::testing::Values(NameCase{"Plain", "DayText", {"DayText"}},
                      NameCase{"Range",
                               "SelectMenuOnClick:1…3",
                               {"SelectMenuOnClick:1", "SelectMenuOnClick:2", "SelectMenuOnClick:3"}},
                      NameCase{"Alternatives", "extra:k|m", {"extra:k", "extra:m"}},
                      NameCase{"AlternativePaths",
                               "OneValueLine/subjectName|BarTrack/FillerImage",
                               {"OneValueLine/subjectName", "OneValueLine/BarTrack/FillerImage"}},
                      NameCase{"RangeInAPath",
                               "DescriptionLine:0…1/LineGameobj",
                               {"DescriptionLine:0/LineGameobj", "DescriptionLine:1/LineGameobj"}},
                      NameCase{"Placeholder", "GradeUpButtonOnClick:s", {"GradeUpButtonOnClick:s"}}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(SweepChecks, ARenamedWidgetIsMissingFromItsScreen) {
  // The row's index 2 has to match the placeholder "s" of the listed name; otherwise
  // "TargetGradeText" would be reported missing too.
  engine::Node& row = engine::MakePanel(Screen(), "GradeQuestItems:2", RectTransform::At(0, 0, 720, 100),
                                        engine::Color::kWhite);
  engine::MakeLabel(row, "TargetGradeText", RectTransform::At(0, 0, 300, 100), "1등급", 30,
                    engine::Color::kBlack);
  engine::MakeLabel(row, "RewardTxt", RectTransform::At(300, 0, 300, 100), "10", 30, engine::Color::kBlack);
  engine::Node& hidden = Button(Screen(), "SelectionsOnClick:0", RectTransform::At(0, 200, 100, 100));
  hidden.SetActive(false);
  // Only the parts in backticks give names, four here: two under the row and two selections. The
  // word "rows" gives none, or it would turn up among the missing.
  const chalkbloom::testing::WidgetNameRow listed{"1TeacherRoom", "\"1TeacherRoom\"",
                                                  "rows `GradeQuestItems:s/TargetGradeText|RewardText`, "
                                                  "`SelectionsOnClick:0|1`"};
  std::vector<std::string> missing;
  for (const chalkbloom::testing::WidgetName& name : chalkbloom::testing::WidgetNamesOf(listed)) {
    if (!chalkbloom::testing::HasWidget(Screen(), name)) missing.push_back(name.written);
  }
  // A hidden widget is there for a script to show; a renamed one is not.
  EXPECT_EQ(missing, (std::vector<std::string>{"GradeQuestItems:s/RewardText", "SelectionsOnClick:1"}));
}

}  // namespace
}  // namespace game
