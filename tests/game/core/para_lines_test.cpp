// The shared value lines and notice lines: their text formats, bar fills and which parts they show.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"
#include "game/core/screens/StatusMessageControl.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/core/screens/StudentParaLineSettingWithArrow.h"
#include "game/core/screens/StudentParaSimpleLine.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

// Checks what the value lines and notice lines display after a call: their texts, bar fill, bar
// colour and visible parts. Table rows pair a builder with one call or more on the built
// component, and a single parameterised test builds the line under a headless scene root, applies
// the calls and finds the parts by name. The later tests follow state across several calls, such
// as parts hidden and restored, a name moved and put back, and clones that must not write into
// their model.
const ParaColorList kColors;

// ---- the fill rule ----

struct FillCase {
  // Becomes the last part of the generated test name, so it must be unique among the rows and use
  // letters and digits.
  const char* name;
  int value;
  int reference;
  float fill;
};

// Holds no state, because the rule under test is a free function that needs no engine or scene.
class FillRatioTest : public ::testing::TestWithParam<FillCase> {};

// A value that reaches a positive reference gives 1 and a smaller one gives value / reference, so
// 60 of 240 gives 0.25 while 300 of 240 stays at 1.
TEST_P(FillRatioTest, FullAboveTheReferenceOtherwiseTheFraction) {
  const FillCase& c = GetParam();
  // The float comparison allows a few units in the last place, which a fraction like 239/240 needs
  // because it has no exact binary form.
  EXPECT_FLOAT_EQ(FillRatio(c.value, c.reference), c.fill);
}

// OneShort guards the edge just below full: dividing the two ints as integers would give 0 there,
// and rounding up would give 1.
INSTANTIATE_TEST_SUITE_P(Rows, FillRatioTest,
                         ::testing::Values(FillCase{"Below", 60, 240, 0.25f}, FillCase{"At", 240, 240, 1},
                                           FillCase{"Above", 300, 240, 1}, FillCase{"Empty", 0, 240, 0},
                                           FillCase{"OneShort", 239, 240, 239.0f / 240.0f},
                                           // No reference: nothing to divide by, full only when exceeded.
                                           FillCase{"NoReferenceNoValue", 0, 0, 0},
                                           FillCase{"NoReferenceSomeValue", 5, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The index picks the tag put before the name, and an index outside the class returns the name
// untouched instead of failing.
TEST(StudentTagTest, EveryStudentInClassOrderAndNoneOutsideTheClass) {
  const char* tagged[] = {"[다온]국어", "[예슬]국어", "[찬란]국어", "[태리]국어"};
  // The array holds four entries, so it must grow together with kStudentCount or the loop reads
  // past its end.
  for (int s = 0; s < kStudentCount; ++s) EXPECT_EQ(TaggedName(s, "국어"), tagged[s]);
  EXPECT_EQ(TaggedName(-1, "국어"), "국어");
  // kStudentCount is the first index past the last student, so this catches a bound that is one
  // too wide.
  EXPECT_EQ(TaggedName(kStudentCount, "국어"), "국어");
}

// ---- the lines on screen ----

using LineBuilder = std::function<Node&(Node&, std::string, const RectTransform&)>;

// Rows fill this struct by position, so the order of the fields is part of the table's format.
// Trailing fields that a row leaves out take the defaults given here.
struct LineCase {
  const char* name;
  // Must return the root node of the new line, because the call and the lookups by name both start
  // from it.
  LineBuilder build;
  std::function<void(Node& line)> apply;
  std::vector<std::pair<std::string, std::string>> texts;  // part name, text it shows
  std::string fillPart;                                    // none for a line without a bar
  float fill = 0;
  // When it is not set, the bar's colour goes unchecked, as in the teacher rows.
  std::optional<Color> fillColor = {};
  // Names parts that must be visible together with all their parents, not merely switched on
  // themselves.
  std::vector<std::string> shown = {};
  std::vector<std::string> hidden = {};
};

// A headless engine whose screen root holds the line under test; outside a screen build, components
// wake as soon as they are attached, as they do when a screen adds a line while it runs.
class LineFixture {
 protected:
  // Declared before the engine because the engine is constructed from it. Members are destroyed in
  // reverse order, so it also outlives the engine.
  engine::HeadlessPlatform platform;
  engine::Engine engine{platform};

  // A missing part records a failure without stopping the test. The scene root is returned in its
  // place so that callers can use the reference without a null check.
  Node& Part(const Node& line, const std::string& name) {
    Node* part = line.FindDescendant(name);
    if (part == nullptr) ADD_FAILURE() << "no part " << name;
    return part != nullptr ? *part : engine.SceneRoot();
  }
  // A part without a Text component yields a marker that matches none of the expected texts, so
  // the caller's comparison fails by itself.
  std::string TextOf(const Node& line, const std::string& name) {
    auto* text = Part(line, name).GetComponent<engine::Text>();
    return text != nullptr ? text->GetText() : "<no text>";
  }
  // Works like Part: a missing image is recorded as a failure and the fixture's own blank image is
  // returned, so reading its fill or colour stays valid.
  engine::Image& ImageOf(const Node& line, const std::string& name) {
    auto* image = Part(line, name).GetComponent<engine::Image>();
    if (image == nullptr) ADD_FAILURE() << "no image on " << name;
    return image != nullptr ? *image : missingImage_;
  }

 private:
  // A member rather than a local, because ImageOf hands out a reference to it that must outlive
  // the call.
  engine::Image missingImage_;
};

// GoogleTest creates a new fixture object for each row, so no line or engine state carries over
// from one row to the next.
class LineFormatTest : public LineFixture, public ::testing::TestWithParam<LineCase> {};

// Builds the row's line, applies its call, then compares texts, bar and visibility. The checks are
// non-fatal, so one run reports all the mismatches of a row.
TEST_P(LineFormatTest, ShowsTheFormatsFillAndParts) {
  const LineCase& c = GetParam();
  Node& line = c.build(engine.SceneRoot(), "Line", RectTransform::At(20, 100, 680, 60));
  c.apply(line);
  for (const auto& [part, text] : c.texts) EXPECT_EQ(TextOf(line, part), text) << part;
  // The plain status message has no bar, so its row names no fill part and skips the fill and
  // colour checks.
  if (!c.fillPart.empty()) {
    EXPECT_FLOAT_EQ(ImageOf(line, c.fillPart).FillAmount(), c.fill);
    if (c.fillColor) {
      EXPECT_EQ(ImageOf(line, c.fillPart).color, *c.fillColor);
    }
  }
  // ActiveInHierarchy also fails when a parent is off, which catches a line whose part is on
  // inside a hidden container.
  for (const auto& part : c.shown) EXPECT_TRUE(Part(line, part).ActiveInHierarchy()) << part;
  for (const auto& part : c.hidden) EXPECT_FALSE(Part(line, part).ActiveInHierarchy()) << part;
}

// Turns a call on component W into a call on the line's node, so one table can hold different
// component types. W has to be written out, since it cannot be deduced from a lambda.
template <class W>
std::function<void(Node&)> On(std::function<void(W&)> call) {
  // The pointer is used directly, so the row's builder must attach a W to the root node it
  // returns.
  return [call](Node& line) { call(*line.GetComponent<W>()); };
}

// Must stay below kColors, whose colours the rows copy during start-up. In the regular teacher
// rows the needed experience equals the level up to 10: level 3 shows 2 / 3, while level 15 shows
// 4 / 10 and fills 0.4. Level 41 shows Max and a full bar even with 0 experience. The success
// rates in these rows fit 2 × level + 8, so level 15 gives 38%.
const LineCase kLineCases[] = {
    {"StudentRegular",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingStudentRegularParaLine("국어", 120, 240, 35, 60); }),
     {{"Subjectname", "국어"}, {"SubjectValue", "120"}, {"extraText", "(습35/흥60)"}},
     "Fillimage",
     0.5f,
     kColors.green},
    {"StudentGeneral",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>(
         [](auto& w) { w.SettingStudentGeneralParaLine("신뢰도", 130, 100, kColors.red); }),
     {{"Subjectname", "신뢰도"}, {"SubjectValue", "130"}},
     "Fillimage",
     1,
     kColors.red},
    {"TeacherRegularLevel3",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingRegularTeacherParaLine("국어", 3, 2); }),
     {{"Subjectname", "국어 Lv.3"}, {"SubjectValue", "2 / 3"}, {"extraText", "수업성공률 : 14%"}},
     "Fillimage",
     2.0f / 3.0f},
    {"TeacherRegularExperienceCapped",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingRegularTeacherParaLine("수학", 15, 4); }),
     {{"Subjectname", "수학 Lv.15"}, {"SubjectValue", "4 / 10"}, {"extraText", "수업성공률 : 38%"}},
     "Fillimage",
     0.4f},
    {"TeacherRegularTopLevel",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingRegularTeacherParaLine("영어", 41, 0); }),
     {{"Subjectname", "영어 Lv.41"}, {"SubjectValue", "Max"}, {"extraText", "수업성공률 : 90%"}},
     "Fillimage",
     1},
    {"TeacherRegularBelowTop",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingRegularTeacherParaLine("탐구", 40, 9); }),
     {{"SubjectValue", "9 / 10"}, {"extraText", "수업성공률 : 88%"}},
     "Fillimage",
     0.9f},
    {"TeacherActivity",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingAcitivityTeacherParaLine("토론 수업", 4, 1); }),
     {{"Subjectname", "토론 수업 Lv.4"}, {"SubjectValue", "1 / 4"}, {"extraText", "수업최대효과 : 4"}},
     "Fillimage",
     0.25f},
    {"TeacherActivityTopLevel",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>([](auto& w) { w.SettingAcitivityTeacherParaLine("토론 수업", 10, 0); }),
     {{"Subjectname", "토론 수업 Lv.10"}, {"SubjectValue", "Max"}, {"extraText", "수업최대효과 : 10"}},
     "Fillimage",
     1},
    {"FreeText",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>(
         [](auto& w) { w.SettingFreeMentParaLine("잠재력", "발견!", 0.3f, "새로운 재능", kColors.blue); }),
     {{"Subjectname", "잠재력"}, {"SubjectValue", "발견!"}, {"extraText", "새로운 재능"}},
     "Fillimage",
     0.3f,
     kColors.blue},
    {"ShortStudentInfo",
     MakeStudentParaLineSetting,
     On<StudentParaLineSetting>(
         [](auto& w) { w.ShortStudentInfoLine("스트레스", 45, 0.45f, kColors.yellow); }),
     {{"Subjectname", "스트레스 45"}},
     "Fillimage",
     0.45f,
     kColors.yellow},
    {"SimpleLineFirstStudent",
     MakeStudentParaSimpleLine,
     On<StudentParaSimpleLine>(
         [](auto& w) { w.LineActiveSimpleLineSetting("students/daon_mini.svg", "국어", 90, 60, 0); }),
     {{"SubjectName", "[다온]국어"}, {"FillValue", "90"}},
     "Filler",
     1,
     kColors.green,
     {"LineGameobj", "MiniIcon", "FillerBack", "FillValue"}},
    {"SimpleLineColouredLastStudent",
     MakeStudentParaSimpleLine,
     On<StudentParaSimpleLine>([](auto& w) {
       // This form takes the bar colour before the student index; the row above omits it and
       // expects green. Index 3 gives the last student's tag, and 30 of 120 fills 0.25.
       w.LineActiveSimpleLineSetting("students/tari_mini.svg", "수학", 30, 120, kColors.blue, 3);
     }),
     {{"SubjectName", "[태리]수학"}, {"FillValue", "30"}},
     "Filler",
     0.25f,
     kColors.blue,
     {"LineGameobj"}},
    {"ArrowLine",
     MakeStudentParaLineSettingWithArrow,
     On<StudentParaLineSettingWithArrow>(
         [](auto& w) { w.SettingStudentRegularParaLine(150, 300, 12, 40, 2, 25, kColors.yellow); }),
     {{"SubjectValue", "150"}, {"extraText", "(습12/흥40)"}, {"DeltaValues", "25"}},
     "Fillimage",
     0.5f,
     kColors.yellow,
     {"Arrows:2"},
     {"Arrows:0", "Arrows:1"}},
    {"ArrowLineNoChange",
     MakeStudentParaLineSettingWithArrow,
     On<StudentParaLineSettingWithArrow>([](auto& w) {
       // The first call turns on arrow 2 and writes 25, so the second has something to undo. A
       // single call could not show that the old arrow goes away.
       w.SettingStudentRegularParaLine(150, 300, 12, 40, 2, 25, kColors.green);
       w.SettingStudentRegularParaLine(310, 300, 12, 40, 0, 0, kColors.green);
     }),
     {{"SubjectValue", "310"}, {"DeltaValues", "0"}},
     "Fillimage",
     1,
     kColors.green,
     {"Arrows:0"},
     {"Arrows:1", "Arrows:2"}},
    {"StatusMessage",
     MakeStatusMessageControl,
     On<StatusMessageControl>([](auto& w) { w.SettingStatusMessage("잠재력 발견 : 리더십"); }),
     {{"StatusMessage", "잠재력 발견 : 리더십"}},
     "",
     0,
     std::nullopt,
     {"messageItself"}},
    {"StatusFullLine",
     MakeStatusMessageControlFullVer,
     On<StatusMessageControlFullVer>([](auto& w) {
       // 200 of 250 fills 0.8. The subject name and value are joined into one text, and the delta
       // keeps its minus sign.
       w.StatusMessageLineSetting("국어", 200, 250, "흥미도 상승", kColors.red, "icons/arrow_up.svg", -3);
     }),
     {{"StatusMessage", "흥미도 상승"}, {"subjectValueText", "국어 200"}, {"subjectDeltaText", "-3"}},
     "subjectFill",
     0.8f,
     kColors.red,
     {"messageItself", "ArrowImage"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LineFormatTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LineBehaviourTest : public LineFixture, public ::testing::Test {};

// maxexp is 1 on a new line and is then worked out afresh on each call as the level capped at 10.
// Level 41 still stores 10, although its text shows Max.
TEST_F(LineBehaviourTest, RegularTeacherLineRemembersTheExperienceItNeeds) {
  auto& line = *MakeStudentParaLineSetting(engine.SceneRoot(), "Line", RectTransform::At(0, 0, 680, 60))
                    .GetComponent<StudentParaLineSetting>();
  EXPECT_EQ(line.maxexp, 1);
  const std::pair<int, int> levels[] = {{3, 3}, {10, 10}, {15, 10}, {41, 10}};
  for (const auto& [level, maxexp] : levels) {
    line.SettingRegularTeacherParaLine("국어", level, 0);
    EXPECT_EQ(line.maxexp, maxexp) << "level " << level;
  }
}

TEST_F(LineBehaviourTest, SimpleLineExplainsWithTheWholeLineAndComesBack) {
  Node& root = MakeStudentParaSimpleLine(engine.SceneRoot(), "Line", RectTransform::At(20, 100, 680, 60));
  auto& line = *root.GetComponent<StudentParaSimpleLine>();
  EXPECT_FALSE(Part(root, "LineGameobj").ActiveInHierarchy());
  // Copied by value before the first explanation, because the explanation widens this very
  // rectangle and the original is needed for the comparison below.
  const RectTransform nameRect = Part(root, "SubjectName").rect;

  line.ExplainSimpleLineSetting("국어 시간에 배운 내용을 함께 정리합니다.");
  EXPECT_TRUE(Part(root, "LineGameobj").ActiveInHierarchy());
  EXPECT_EQ(TextOf(root, "SubjectName"), "국어 시간에 배운 내용을 함께 정리합니다.");
  // Checks the parts' own switches: their container is on at this point, so they must have been
  // turned off one by one.
  for (const char* part : {"MiniIcon", "FillerBack", "FillValue"})
    EXPECT_FALSE(Part(root, part).ActiveSelf()) << part;
  EXPECT_EQ(Part(root, "SubjectName").WorldRect(), Part(root, "LineGameobj").WorldRect());

  // A second explanation keeps the value line's own place for the name, not the widened one.
  line.ExplainSimpleLineSetting("다른 설명");
  line.LineActiveSimpleLineSetting("students/yeseul_mini.svg", "영어", 50, 100, 1);
  for (const char* part : {"MiniIcon", "FillerBack", "FillValue"})
    EXPECT_TRUE(Part(root, part).ActiveSelf()) << part;
  // Resolving the saved rectangle against the container gives the name's original place on screen,
  // so a name left at full width fails here.
  EXPECT_EQ(Part(root, "SubjectName").WorldRect(), nameRect.Resolve(Part(root, "LineGameobj").WorldRect()));
  EXPECT_EQ(ImageOf(root, "MiniIcon").sprite, "students/yeseul_mini.svg");

  // Turns off the inner container and leaves the root on, so the line object itself stays active
  // in its parent.
  line.InActiveSimleParaLine();
  EXPECT_FALSE(Part(root, "LineGameobj").ActiveInHierarchy());
  EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(LineBehaviourTest, ArrowOutsideTheAuthoredPicturesHidesThemAll) {
  Node& root =
      MakeStudentParaLineSettingWithArrow(engine.SceneRoot(), "Line", RectTransform::At(0, 0, 500, 60));
  auto& line = *root.GetComponent<StudentParaLineSettingWithArrow>();
  // Shows a valid arrow first, so the index 3 below, one past the last of the three pictures, has
  // to hide something.
  line.SettingStudentRegularParaLine(100, 200, 1, 1, 1, 5, kColors.green);
  EXPECT_TRUE(Part(root, "Arrows:1").ActiveSelf());
  line.SettingStudentRegularParaLine(100, 200, 1, 1, 3, 5, kColors.green);
  for (const char* arrow : {"Arrows:0", "Arrows:1", "Arrows:2"})
    EXPECT_FALSE(Part(root, arrow).ActiveSelf()) << arrow;
}

TEST_F(LineBehaviourTest, NoticeLineShowsOnlyWhenAsked) {
  Node& root = MakeStatusMessageControl(engine.SceneRoot(), "Notice", RectTransform::At(0, 0, 680, 50));
  auto& notice = *root.GetComponent<StatusMessageControl>();
  EXPECT_FALSE(Part(root, "messageItself").ActiveSelf());

  // Tinting the lamp changes the text but leaves a hidden line hidden.
  notice.LightNdMessageAlarmSetting("스트레스가 높아요", kColors.red);
  EXPECT_FALSE(Part(root, "messageItself").ActiveSelf());
  EXPECT_EQ(ImageOf(root, "StatusImage").color, kColors.red);
  EXPECT_EQ(TextOf(root, "StatusMessage"), "스트레스가 높아요");

  // Makes the line visible without touching the message that was set while it was hidden.
  notice.SetActiveMessageObj();
  EXPECT_TRUE(Part(root, "messageItself").ActiveSelf());
  EXPECT_EQ(TextOf(root, "StatusMessage"), "스트레스가 높아요");
}

TEST_F(LineBehaviourTest, FullNoticeWithoutAnArrowHidesThePicture) {
  Node& root =
      MakeStatusMessageControlFullVer(engine.SceneRoot(), "Notice", RectTransform::At(0, 0, 680, 100));
  auto& notice = *root.GetComponent<StatusMessageControlFullVer>();
  notice.StatusMessageLineSetting("수학", 50, 250, "흥미도 하락", kColors.blue, "icons/arrow_down.svg", 4);
  EXPECT_TRUE(Part(root, "ArrowImage").ActiveSelf());
  EXPECT_EQ(ImageOf(root, "ArrowImage").sprite, "icons/arrow_down.svg");
  // The reference is 0 here, so a value of 50 counts as exceeding it and the bar is full, the same
  // rule as the NoReferenceSomeValue row.
  notice.StatusMessageLineSetting("수학", 50, 0, "흥미도 하락", kColors.blue, "", 4);
  EXPECT_FALSE(Part(root, "ArrowImage").ActiveSelf());
  EXPECT_FLOAT_EQ(notice.fillValue, 1);
  EXPECT_EQ(ImageOf(root, "StatusImage").color, kColors.blue);
}

TEST_F(LineBehaviourTest, LinesClonedFromATemplateDriveTheirOwnParts) {
  Node& list = engine.SceneRoot().AddChild("List");
  Node& model = MakeStudentParaLineSetting(list, "LineTemplate", RectTransform::At(0, 0, 680, 60));
  // 1 of 4 fills 0.25. The model, the first clone (0.5) and the second (1) end with different
  // fills, so a mix-up between them shows.
  model.GetComponent<StudentParaLineSetting>()->SettingStudentRegularParaLine("모델", 1, 4, 3, 4);
  model.SetActive(false);

  // Both clones are made before either is changed, so each starts from the model's values.
  Node& first = engine::Instantiate(model, list);
  Node& second = engine::Instantiate(model, list);
  first.GetComponent<StudentParaLineSetting>()->SettingStudentRegularParaLine("국어", 100, 200, 5, 6);
  second.GetComponent<StudentParaLineSetting>()->SettingRegularTeacherParaLine("수학", 41, 0);

  // The model is read after the clones were written. A clone whose component still pointed at the
  // model's parts would have overwritten this text.
  EXPECT_EQ(TextOf(model, "Subjectname"), "모델");
  EXPECT_EQ(TextOf(first, "Subjectname"), "국어");
  EXPECT_EQ(TextOf(first, "extraText"), "(습5/흥6)");
  EXPECT_FLOAT_EQ(ImageOf(first, "Fillimage").FillAmount(), 0.5f);
  EXPECT_EQ(TextOf(second, "SubjectValue"), "Max");
  EXPECT_FLOAT_EQ(ImageOf(second, "Fillimage").FillAmount(), 1);
  EXPECT_FLOAT_EQ(ImageOf(model, "Fillimage").FillAmount(), 0.25f);
}

}  // namespace
}  // namespace game
