// The timetable editor's preview: the working values taken once from the parameter table, and the bars
// (labels, fills, colours at their thresholds) and text lines of regular, activity and rest classes and
// of the students' after-school positions, on the shipped catalogue and parameter definitions.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/core/ParameterTable.h"
#include "game/planning/TimetablePreview.h"

namespace game {
namespace {

// Feeds known parameter values to the timetable preview and compares the kind, bars and text it
// returns. The fixture builds a new table for each test, Set writes single values into it, and
// Describe has the preview take its working values before it looks up a class code. The preview
// keeps the first values it took until NeedValueUpdate is set, so a test has to write its values
// before its first Describe or SettingUpValues. The catalogue and the definitions are function
// statics, loaded once and shared by all tests of the run.
std::filesystem::path Root() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

// The static keeps the load result alive, so the returned reference, and the entries EntryOf hands
// out, stay valid for the whole run.
const ClassCodeList& Catalogue() {
  static const ClassCatalogueLoadResult loaded = LoadClassCatalogue(Root() / kClassCatalogueFile);
  return loaded.catalogue;
}

const ParameterList& Definitions() {
  static const ParameterLoadResult loaded = LoadParameterList(Root() / kParameterFile);
  return loaded.definitions;
}

// Returns the first entry with this code. An unknown code gives a default-constructed entry
// instead of a failure, so a mistyped code shows up only as a text mismatch in the caller.
const ClassCodeItem& EntryOf(std::string_view code) {
  for (const ClassCodeItem& item : Catalogue().ClassList) {
    if (item.ClassCode == code) return item;
  }
  static const ClassCodeItem none;
  return none;
}

const ParaColorList kColors;

class TimetablePreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These are ASSERTs because a fatal failure in SetUp skips the test body, and the bodies index
    // the table without checking its size.
    ASSERT_EQ(Catalogue().ClassList.size(), static_cast<size_t>(classpos::kCount));
    data.StudentParaList = BuildStudentParaList(Definitions());
    ASSERT_EQ(data.StudentParaList.size(), static_cast<size_t>(kParameterCount));
    // The last value is the reference that subject bars are measured against, so a subject value
    // of 50 fills 50/200 = 0.25 of its bar.
    data.Dayinfo = {1, 2, 1, 1, 3, 200};
  }

  // Writes the raw value without clamping, which lets the threshold rows store 450 or -20. The
  // index has to lie within the table, as nothing checks it here.
  void Set(int index, int value) { data.StudentParaList[static_cast<size_t>(index)].ParaValue = value; }

  // SettingUpValues comes first because a preview without values answers with the default text.
  // When a test calls this again, the second SettingUpValues keeps the values already taken.
  ClassDescription Describe(std::string_view code) {
    preview.SettingUpValues(Catalogue(), data);
    return preview.FindoutDescTypes(code);
  }

  GameData data;
  TimetablePreview preview;
};

TEST_F(TimetablePreviewTest, RegularClassShowsTheStudentsAtItsLevel) {
  // Students 0 and 2 are at level 2 and student 3 at level 3, so "k2" must give two bars and "k3"
  // one.
  const int levels[] = {2, 1, 2, 3};
  for (int s = 0; s < kStudentCount; ++s) Set(para::ClassLevel(s, 0), levels[s]);
  Set(para::SubjectValue(0, 0), 50);
  Set(para::SubjectValue(2, 0), 140);
  Set(para::SubjectValue(1, 0), 199);  // level 1: not shown by a level-2 class
  const ClassDescription description = Describe("k2");
  EXPECT_EQ(description.kind, PreviewKind::regular);
  EXPECT_EQ(preview.RefRegValue, 200);
  EXPECT_EQ(preview.classlevel, 2);
  const std::vector<PreviewBar> expected{{"[다온] 국어", 0.25f, kColors.red, -1, 50, 200},
                                         {"[찬란] 국어", 0.7f, kColors.green, -1, 140, 200}};
  EXPECT_EQ(description.bars, expected);
  EXPECT_EQ(description.text, EntryOf("k2").ClassDescripting);

  // Asks the same preview directly: the level comes from the code's digit, while the values taken
  // for "k2" still serve.
  const ClassDescription third = preview.FindoutDescTypes("k3");
  ASSERT_EQ(third.bars.size(), 1u);
  EXPECT_EQ(third.bars[0].label, "[태리] 국어");
  EXPECT_EQ(preview.classlevel, 3);
}

// One row per threshold: a subject value against the quarter's reference (200) and a stress against 100.
struct ThresholdCase {
  const char* name;
  int subject;
  // The value divided by its reference and held to 0..1: 58/200 is 0.29, 450/200 would be 2.25 and
  // becomes 1, and -20 becomes 0.
  float subjectFill;
  engine::Color subjectColor;
  int stress;
  float stressFill;
  // Runs against the subject colours: a low share is green for stress and red for a subject, and
  // from 0.7 up the two swap.
  engine::Color stressColor;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ThresholdCase. Failures then print the row's name.
void PrintTo(const ThresholdCase& row, std::ostream* out) { *out << row.name; }

// WithParamInterface adds GetParam to the existing fixture; TestWithParam would bring in a second
// ::testing::Test base.
class TimetablePreviewThresholds : public TimetablePreviewTest,
                                   public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(TimetablePreviewThresholds, StudentPositionColoursSubjectsAndStressOppositeWays) {
  const ThresholdCase& row = GetParam();
  Set(para::SubjectValue(1, 2), row.subject);
  Set(para::Stress(1), row.stress);
  preview.SettingUpValues(Catalogue(), data);
  // Both positions belong to student 1 and share the text of entry "13". The bars are the four
  // subjects in order and then stress, so index 2 is the English value set above and index 4 the
  // stress.
  for (const int position : {13, 17}) {
    const ClassDescription description = preview.ExtraPositionDescription(position);
    EXPECT_EQ(description.kind, PreviewKind::student);
    ASSERT_EQ(description.bars.size(), 5u);
    EXPECT_EQ(description.bars[2],
              (PreviewBar{"[예슬] 영어", row.subjectFill, row.subjectColor, -1, row.subject, 200}));
    EXPECT_EQ(description.bars[4],
              (PreviewBar{"[예슬] 스트레스", row.stressFill, row.stressColor, -1, row.stress, 100}));
    EXPECT_EQ(description.bars[0].label, "[예슬] 국어");
    EXPECT_EQ(description.text, EntryOf("13").ClassDescripting);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shares, TimetablePreviewThresholds,
    ::testing::Values(ThresholdCase{"JustBelowLow", 58, 0.29f, kColors.red, 29, 0.29f, kColors.green},
                      ThresholdCase{"AtLow", 60, 0.3f, kColors.yellow, 30, 0.3f, kColors.yellow},
                      ThresholdCase{"JustBelowHigh", 138, 0.69f, kColors.yellow, 69, 0.69f, kColors.yellow},
                      ThresholdCase{"AtHigh", 140, 0.7f, kColors.green, 70, 0.7f, kColors.red},
                      ThresholdCase{"AboveTheReferenceIsFull", 450, 1.0f, kColors.green, 100, 1.0f,
                                    kColors.red},
                      ThresholdCase{"NegativeIsEmpty", -20, 0.0f, kColors.red, 0, 0.0f, kColors.green}));

// A potential bar: undiscovered below 100 (shown by its number), then measured against 500, then 1000.
struct PotentialCase {
  const char* name;
  int value;
  const char* label;
  // The fill falls back whenever the reference grows: 99/100 is 0.99 but 100/500 is 0.2, and
  // 499/500 is 0.998 but 500/1000 is 0.5.
  float fill;
  int reference;
};

void PrintTo(const PotentialCase& row, std::ostream* out) { *out << row.name; }

class TimetablePreviewPotentials : public TimetablePreviewTest,
                                   public ::testing::WithParamInterface<PotentialCase> {};

TEST_P(TimetablePreviewPotentials, ActivityBarsFollowThePotentialsStage) {
  // "ni" is for 다온 (first potential, entry 12) and 태리 (second potential, entry 61).
  Set(para::Potential1(0), GetParam().value);
  // Stays below 100 in all rows, so the second bar keeps its numbered label and shows that each
  // bar picks its own stage.
  Set(para::Potential2(3), 40);
  // This count ends up in the suffix after the catalogue text, here 수업횟수 7회.
  Set(para::ActivityCount(0), 7);
  const ClassDescription description = Describe("ni");
  EXPECT_EQ(description.kind, PreviewKind::activity);
  const std::vector<PreviewBar> expected{
      {GetParam().label, GetParam().fill, kColors.blue, 0, GetParam().value, GetParam().reference},
      {"[태리] 잠재력2", 0.4f, kColors.blue, 3, 40, 100}};
  EXPECT_EQ(description.bars, expected);
  EXPECT_EQ(description.text, EntryOf("ni").ClassDescripting + " (수업횟수 7회)");
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TimetablePreviewPotentials,
    ::testing::Values(PotentialCase{"Undiscovered", 99, "[다온] 잠재력1", 0.99f, 100},
                      PotentialCase{"JustDiscovered", 100, "[다온] 리더십", 0.2f, 500},
                      PotentialCase{"BelowFiveHundred", 499, "[다온] 리더십", 0.998f, 500},
                      PotentialCase{"FiveHundred", 500, "[다온] 리더십", 0.5f, 1000},
                      PotentialCase{"AboveAThousandIsFull", 1200, "[다온] 리더십", 1.0f, 1000}));

TEST_F(TimetablePreviewTest, RestClassShowsEveryStudentsStress) {
  // The four values cover all three colours, with 30 exactly on the lower threshold, where stress
  // turns from green to yellow.
  const int stresses[] = {10, 50, 80, 30};
  for (int s = 0; s < kStudentCount; ++s) Set(para::Stress(s), stresses[s]);
  const ClassDescription description = Describe("rm");
  EXPECT_EQ(description.kind, PreviewKind::rest);
  const std::vector<PreviewBar> expected{{"[다온] 스트레스", 0.1f, kColors.green, -1, 10, 100},
                                         {"[예슬] 스트레스", 0.5f, kColors.yellow, -1, 50, 100},
                                         {"[찬란] 스트레스", 0.8f, kColors.red, -1, 80, 100},
                                         {"[태리] 스트레스", 0.3f, kColors.yellow, -1, 30, 100}};
  EXPECT_EQ(description.bars, expected);
  EXPECT_EQ(description.text, EntryOf("rm").ClassDescripting);
}

TEST_F(TimetablePreviewTest, OtherCodesShowTheDefaultText) {
  // The list includes "k", the regular prefix without its level digit, and "12", a number just
  // below the student code "13".
  for (const char* code : {"k", "g", "00", "y1", "12", "zz"}) {
    const ClassDescription description = Describe(code);
    EXPECT_EQ(description.kind, PreviewKind::defaultText) << code;
    EXPECT_TRUE(description.bars.empty()) << code;
    EXPECT_EQ(description.text, preview.defaultdesc) << code;
  }
}

TEST_F(TimetablePreviewTest, ValuesAreTakenOncePerVisit) {
  TimetablePreview fresh;
  // No values have been taken yet, so even a rest code gets the default text and no bars.
  EXPECT_EQ(fresh.FindoutDescTypes("re").kind, PreviewKind::defaultText);
  Set(para::Stress(0), 40);
  fresh.SettingUpValues(Catalogue(), data);
  // Changed after the values were taken. The second SettingUpValues must ignore both this and the
  // new reference, so the fill stays 40/100 and the reference 200.
  Set(para::Stress(0), 90);
  data.Dayinfo[day::kReference] = 400;
  fresh.SettingUpValues(Catalogue(), data);
  EXPECT_FLOAT_EQ(fresh.FindoutDescTypes("re").bars[0].fill, 0.4f);
  EXPECT_EQ(fresh.RefRegValue, 200);
  // Setting the flag makes the next SettingUpValues read the table again, which brings in 90/100
  // and 400 together.
  fresh.NeedValueUpdate = true;
  fresh.SettingUpValues(Catalogue(), data);
  EXPECT_FLOAT_EQ(fresh.FindoutDescTypes("re").bars[0].fill, 0.9f);
  EXPECT_EQ(fresh.RefRegValue, 400);
}

}  // namespace
}  // namespace game
