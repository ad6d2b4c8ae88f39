// The exam hall "1Exam" read as a player reads it, through the exam day of tests/scenarios/exam_day.txt:
// every text stands out from what it is drawn on (4.5:1, 3:1 for large text) before the start, during a
// subject and on the grade report, and on the final exam's farewell panel and question; and on the grade
// report every row's texts, the average column included, stay inside the row's card with a margin from its
// edge, on a 720 × 1280 phone and a taller 540 × 1170 one. Texts are measured with the game's font.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/exams/screens/ExamManager.h"
#include "game/exams/screens/ExamScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TextBounds.h"
#include "tests/fixtures/TextContrastSweep.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using chalkbloom::testing::Describe;
using chalkbloom::testing::TextContrast;

// The rows are note cards (title/card_note.svg, corners of 22 px, stretched a little to the row), and a
// text keeps this far from a row's edge.
constexpr float kRowCornerRadius = 24;
constexpr float kRowTextMargin = 16;

// A piece of a scenario's script: from its first line that starts with `from` (from its start when
// empty) up to, not including, the next line that starts with `stop`.
std::string ScenarioPart(std::string_view scenario, std::string_view from, std::string_view stop) {
  std::ifstream in(fs::path(CHALKBLOOM_TEST_DIR) / "scenarios" / scenario);
  std::stringstream script;
  bool started = from.empty();
  for (std::string line; std::getline(in, line);) {
    if (started && !script.str().empty() && line.starts_with(stop)) break;
    if (!started && line.starts_with(from)) started = true;
    if (started) script << line << "\n";
  }
  return script.str();
}

class ExamHallLegibility : public ::testing::TestWithParam<chalkbloom::testing::PhoneShape> {
 protected:
  ExamHallLegibility() {
    config_.savePassword = "exam-hall-legibility-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_, [](chalkbloom::Session& session) {
          RegisterExamScreen(session.Engine());
          session.Engine().RegisterScene(ExamManager::kTeacherRoomScreen, [](engine::Node&) {});
          session.Engine().RegisterScene("1TimeTable", [](engine::Node&) {});
        });
    launch_->Platform().SetDisplay(GetParam().display);
  }
  ~ExamHallLegibility() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  chalkbloom::testing::TextContrastSweep ExpectAllReadable(const std::string& when) {
    auto sweep = chalkbloom::testing::SweepTextContrast(launch_->GetSession().Engine().SceneRoot());
    for (const TextContrast& failure : sweep.Failures()) ADD_FAILURE() << when << ": " << Describe(failure);
    return sweep;
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-exam-legibility");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_P(ExamHallLegibility, EveryTextReadsOnItsBackgroundThroughTheDay) {
  ASSERT_TRUE(launch_->Run(ScenarioPart("exam_day.txt", "", "rng")));
  EXPECT_NE(ExpectAllReadable("before the start").Find("ExamStartOnClick/Text"), nullptr);
  ASSERT_TRUE(launch_->Run("rng 0 1 2 1\npress ExamStartOnClick\nwait 1.7\n"));
  EXPECT_NE(ExpectAllReadable("during the first subject").Find("ExamMessageText"), nullptr);
  ASSERT_TRUE(launch_->Run("wait 34.5\nexpect visible GradeReportElement\n"));
  EXPECT_NE(ExpectAllReadable("on the grade report").Find("gradereportlist:0/ConvertedValueText:0"), nullptr);
  // Once every row is in, the averages show and the confirm button is lit.
  ASSERT_TRUE(launch_->Run("wait 5\n"));
  const auto done = ExpectAllReadable("with the averages");
  EXPECT_NE(done.Find("gradereportlist:4/TotalAverageText:4"), nullptr);
  EXPECT_NE(done.Find("ReportConfimButtonOnClick/Text"), nullptr);
}

TEST_P(ExamHallLegibility, TheFinalExamsFarewellAndQuestionRead) {
  ASSERT_TRUE(launch_->Run(ScenarioPart("exam_final.txt", "", "press NextStudentOnClick")));
  const auto farewell = ExpectAllReadable("on a farewell panel");
  EXPECT_NE(farewell.Find("FarewellText"), nullptr);
  EXPECT_NE(farewell.Find("NextStudentOnClick/Text"), nullptr);
  ASSERT_TRUE(launch_->Run(ScenarioPart("exam_final.txt", "press NextStudentOnClick", "rng")));
  EXPECT_NE(ExpectAllReadable("on the final question").Find("QuestionText"), nullptr);
}

TEST_P(ExamHallLegibility, TheGradeReportsRowsKeepTheirTextsInsideTheirCards) {
  ASSERT_TRUE(launch_->Run(ScenarioPart("exam_day.txt", "", "dump")));
  for (int n = 0; n < kGradeReportCount; ++n) {
    engine::Node* row = launch_->Find("gradereportlist:" + std::to_string(n));
    ASSERT_NE(row, nullptr);
    const engine::RectF card = row->WorldRect();
    int texts = 0;
    for (const auto& child : row->Children()) {
      auto* text = child->GetComponent<engine::Text>();
      if (text == nullptr || !child->ActiveSelf() || text->GetText().empty()) continue;
      ++texts;
      const engine::RectF glyphs =
          chalkbloom::testing::LaidOutTextRect(*child, chalkbloom::testing::GameFontMetrics());
      EXPECT_TRUE(chalkbloom::testing::InsideRoundedCard(card, kRowCornerRadius, kRowTextMargin, glyphs))
          << child->Path() << " \"" << text->GetText() << "\" spans x " << glyphs.x << " to "
          << glyphs.x + glyphs.w << " of a card from " << card.x << " to " << card.x + card.w;
      // Its box too: a centred text grows towards both ends of its box as it gets longer.
      const engine::RectF box = child->WorldRect();
      EXPECT_TRUE(chalkbloom::testing::InsideRoundedCard(card, 0, 0, box))
          << child->Path() << "'s box spans x " << box.x << " to " << box.x + box.w << " of a card from "
          << card.x << " to " << card.x + card.w;
    }
    // The name, four scores, four grades and the average.
    EXPECT_EQ(texts, 10) << "row " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, ExamHallLegibility, ::testing::ValuesIn(chalkbloom::testing::kPhoneShapes),
                         chalkbloom::testing::PhoneShapeName);

}  // namespace
}  // namespace game
