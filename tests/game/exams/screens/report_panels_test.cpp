// The three report widgets on the headless engine: the grade graph (points and lines by the number of
// complete exams, reused when the record shrinks, lines drawn along their angle, the subject buttons
// hiding and greying), the quarter report (season, bars and texts of the first and of a later quarter),
// and the student detail panel filled from a store (values, arrows, colours, potentials, messages,
// graph skipped for a student without exams).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/content/ParameterLoader.h"
#include "game/core/GameConfig.h"
#include "game/core/ParaItems.h"
#include "game/core/ParameterTable.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/exams/screens/ExamGraphManager.h"
#include "game/exams/screens/ExamPanels.h"
#include "game/exams/screens/QuaterReportManager.h"
#include "game/exams/screens/SubpanelManager.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// The fixture both registers and loads the scene under this name, so the two calls must keep using
// the same constant.
constexpr const char* kScreen = "0ReportPanelsTest";

// Remembers every picture drawn.
class RecordingRenderer : public engine::IRenderer {
 public:
  void BeginFrame(engine::Color) override {}
  // Pictures are the only calls kept, in drawing order; text, clips and frames are dropped, so a
  // test can count the images of a single widget.
  void DrawImage(const engine::ImageDraw& image) override { images.push_back(image); }
  void DrawText(std::string_view, float, float, int, engine::Color, engine::Vec2) override {}
  void PushClip(const engine::RectF&) override {}
  void PopClip() override {}
  void EndFrame() override {}
  const engine::IFontMetrics& Metrics() const override { return metrics; }
  bool SaveScreenshot(const fs::path&) override { return false; }

  engine::ApproxFontMetrics metrics;
  std::vector<engine::ImageDraw> images;
};

// Puts the graph, the quarter report and the student panel on one scene, backed by a real
// parameter list and by preferences and saves in a temporary folder. Members are constructed in
// declaration order, so platform stands before engine, and engine before layouts and runner, which
// take it by reference. Destruction runs the other way, so the engine goes before the services it
// was handed.
class ReportPanelsTest : public ::testing::Test {
 protected:
  ReportPanelsTest()
      : dir(chalkbloom::testing::MakeTestFolder("report-panels")),
        engine(platform),
        layouts(engine),
        runner(engine, platform) {
    prefs = std::make_unique<engine::Preferences>(dir / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(dir / "saves", *prefs);
    config.savePassword = "report-panels-test-password";
    // The parameter list is read from the source tree, so potentials and starting values in the
    // tests come from the project's own file and follow its edits.
    content.parameters = LoadParameterList(fs::path(CHALKBLOOM_SOURCE_DIR) / kParameterFile).definitions;
    // The engine gets plain pointers while the fixture keeps ownership, so these objects must stay
    // in place for as long as the engine may look them up.
    engine.Provide<engine::Preferences>(prefs.get());
    engine.Provide<engine::SaveStore>(saves.get());
    engine.Provide<ParameterList>(&content.parameters);
    engine.Provide<GameConfig>(&config);
    engine.Provide<GameContent>(&content);
    // The builder only runs once the scene is loaded, by which time all services have been
    // provided.
    engine.RegisterScene(kScreen, [](Node& root) {
      DataStoreObject::Create(root);
      RegisterExamPanels(root.GetEngine());
      // The holder gives this graph a parent of its own, from which StandaloneGraph starts its
      // search, so it is kept apart from the graph that belongs to the student panel.
      Node& graph = root.AddChild("GraphHolder").AddChild(ExamGraphManager::kRootName);
      graph.rect = engine::RectTransform::At(10, 10, 700, 464);
      engine::BuildLayout(graph, ExamGraphManager::kLayout);
      QuaterReportManager::Build(root);
      SubpanelManager::Build(root);
    });
    engine.LoadScene(kScreen);
    runner.Frames(2);
    // Store() finds the data store inside the loaded scene, so the student values can only be put
    // in after LoadScene.
    Store().StudentParaList = BuildStudentParaList(content.parameters);
  }
  // The body of the destructor runs before any member is destroyed, so the engine shuts down while
  // preferences, saves and content still exist, and the folder is deleted after that.
  ~ReportPanelsTest() override {
    engine.Shutdown();
    fs::remove_all(dir);
  }

  DataManager& Store() { return *DataStoreObject::Find(engine)->Store(); }
  // Writes straight into the store's list without a range check; the index is expected to come
  // from one of the para:: functions, and the list must already be filled.
  void Set(int index, int value) { Store().StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  // Searches the whole scene unless a node is given. Callers dereference the result without a
  // check, so a name that is changed in a layout must be changed here as well.
  Node* Widget(std::string_view name, Node* under = nullptr) {
    return (under != nullptr ? *under : engine.SceneRoot()).FindDescendant(name);
  }
  std::string TextOf(Node* node) { return node->GetComponent<engine::Text>()->GetText(); }
  // Looks for the line first and for the part beneath it, because part names such as "Subjectname"
  // repeat in several lines and a search of the whole scene could not tell them apart.
  std::string TextIn(std::string_view line, std::string_view part) {
    return TextOf(Widget(part, Widget(line)));
  }
  ExamGraphManager& StandaloneGraph() {
    return *Widget("GraphHolder")
                ->FindDescendant(ExamGraphManager::kRootName)
                ->GetComponent<ExamGraphManager>();
  }
  // The search starts at the given graph, so the same helper serves the standalone graph and the
  // one in the student panel.
  LineManager& Subject(ExamGraphManager& graph, int j) {
    return *graph.GetNode().FindDescendant("LineManager:" + std::to_string(j))->GetComponent<LineManager>();
  }

  fs::path dir;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  GameConfig config;
  GameContent content;
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts;
  engine::HeadlessRunner runner;
};

// A grade record of 11 exams with 4 subjects each, 44 numbers in exam order, where 0 means not
// written. The first entries cycle through grade, grade + 1 and grade + 2, so Record(10) holds 4 5
// 6 4 5 6 4 5 6 4 and then zeros: two whole exams and half of a third. The count must not exceed
// 44.
std::vector<int> Record(int written, int grade = 4) {
  std::vector<int> record(44, 0);
  for (int i = 0; i < written; ++i) record[static_cast<size_t>(i)] = grade + i % 3;
  return record;
}

TEST_F(ReportPanelsTest, TheGraphDrawsEachCompleteExamAndReusesItsParts) {
  ExamGraphManager& graph = StandaloneGraph();
  // The order of the cases matters, since one graph goes through all of them: it shrinks from 11
  // points to 2, 1 and 0 and then grows back. A subject has written / 4 points, rounded down, and
  // one line fewer than points, but not below zero.
  const struct {
    const char* name;
    std::vector<int> record;
    int points, lines;
  } cases[] = {
      {"every exam", Record(44), 11, 10},
      {"two exams and half the third: fewer parts than before", Record(10), 2, 1},
      {"one exam: a lone point", Record(4), 1, 0},
      {"no complete exam", Record(3), 0, 0},
      {"every exam again", Record(44), 11, 10},
  };
  for (const auto& c : cases) {
    graph.GenerateGradeGraph(c.record);
    for (int j = 0; j < kSubjectCount; ++j) {
      EXPECT_EQ(Subject(graph, j).PointCount(), c.points) << c.name << ", subject " << j;
      EXPECT_EQ(Subject(graph, j).LineCount(), c.lines) << c.name << ", subject " << j;
    }
  }
  // Subject 0 of grades 3, 5, 2 with the third exam half written: two points at their grades.
  std::vector<int> record(44, 0);
  // An exam's grades lie at 4 × exam + subject, so subject 0 reads entries 0, 4 and 8: 3, 5 and 2.
  // The third exam has only two of its four grades and is left out, even for subject 0, whose
  // grade is there.
  const int written[] = {3, 1, 1, 1, 5, 1, 1, 1, 2, 1};
  std::copy(std::begin(written), std::end(written), record.begin());
  graph.GenerateGradeGraph(record);
  // Stops the test here if the count is off, because the next lines dereference the second point.
  ASSERT_EQ(Subject(graph, 0).PointCount(), 2);
  Node* second = Widget("LinePoint:1", &Subject(graph, 0).GetNode());
  // Exam index 1 with grade 5, the second entry of subject 0.
  const graph::Point expected = graph::PointPosition(1, 5);
  EXPECT_NEAR(second->rect.position.x, expected.x, 1e-3);
  EXPECT_NEAR(second->rect.position.y, -expected.y, 1e-3) << "y points down on the canvas";
  EXPECT_EQ(second->GetComponent<engine::Image>()->color, graph.lineColors[0]);
}

TEST_F(ReportPanelsTest, ALineIsDrawnAlongItsAngleFromPointToPoint) {
  ExamGraphManager& graph = StandaloneGraph();
  // The steepest slope each way, a level line and a slope of one grade, so that the angle is
  // checked with both signs and at zero.
  const int grades[][2] = {{1, 9}, {9, 1}, {4, 4}, {2, 3}};
  for (const auto& g : grades) {
    std::vector<int> record(44, 0);
    // All four subjects get the same pair, because an exam with a missing grade would give no
    // point and so no line.
    for (int j = 0; j < 4; ++j) {
      record[static_cast<size_t>(j)] = g[0];
      record[static_cast<size_t>(4 + j)] = g[1];
    }
    graph.GenerateGradeGraph(record);
    runner.Frame();
    Node* line = Widget("UISpriteLine:0", &Subject(graph, 0).GetNode());
    Node* from = Widget("LinePoint:0", &Subject(graph, 0).GetNode());
    Node* to = Widget("LinePoint:1", &Subject(graph, 0).GetNode());
    RecordingRenderer renderer;
    // Draw is called by hand with a fresh recorder, so the pictures counted are those of this one
    // line.
    line->GetComponent<UISpriteLine>()->Draw(renderer, line->WorldRect(), line->WorldScale());
    ASSERT_EQ(renderer.images.size(), 1u) << "one bar, turned about its left end";
    const engine::ImageDraw& bar = renderer.images.front();
    const auto centre = [](const engine::RectF& r) { return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2}; };
    // The bar's pivot and the far end of its turned length (counter-clockwise on the screen, y down).
    const engine::Vec2 first{bar.rect.x + bar.pivot.x * bar.rect.w, bar.rect.y + bar.pivot.y * bar.rect.h};
    const float radians = bar.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    // The sine is subtracted because y grows downwards: a bar turned by 90 degrees would end
    // straight above its pivot, at first.y minus its width.
    const engine::Vec2 last{first.x + bar.rect.w * std::cos(radians),
                            first.y - bar.rect.w * std::sin(radians)};
    EXPECT_NEAR(first.x, centre(from->WorldRect()).x, 0.5) << g[0] << "→" << g[1];
    EXPECT_NEAR(first.y, centre(from->WorldRect()).y, 0.5) << g[0] << "→" << g[1];
    EXPECT_NEAR(last.x, centre(to->WorldRect()).x, 0.5) << g[0] << "→" << g[1];
    EXPECT_NEAR(last.y, centre(to->WorldRect()).y, 0.5) << g[0] << "→" << g[1];
    EXPECT_NEAR(bar.rect.h, graph::kLineThickness, 1e-3);
    EXPECT_EQ(renderer.images.front().color, graph.lineColors[0]);
  }
}

// The frame's rows and labels are declared in the layout, the points placed by the graph's geometry:
// each grade's row and label stand level with that grade's points, each exam's number under its points.
TEST_F(ReportPanelsTest, TheFrameStandsOnTheGraphsGeometry) {
  ExamGraphManager& graph = StandaloneGraph();
  // Reads the position relative to the parent, the same kind of coordinate that the graph gives
  // its points, so no world transform comes into the comparison.
  const auto at = [&](const std::string& name) {
    return graph.GetNode().FindDescendant(name)->rect.position;
  };
  for (int grade = 1; grade <= 9; ++grade) {
    SCOPED_TRACE(grade);
    // Exam 0 stands for all exams here, as only the height is compared; in the loop below grade 9
    // likewise serves just to get the exam's x.
    const graph::Point point = graph::PointPosition(0, grade);
    EXPECT_NEAR(at("GradeRow:" + std::to_string(grade)).y, -point.y, 1e-3);
    EXPECT_NEAR(at("GradeLabel:" + std::to_string(grade)).y, -point.y, 1e-3);
  }
  for (int exam = 0; exam < graph::kExamSlots; ++exam) {
    SCOPED_TRACE(exam);
    EXPECT_NEAR(at("ExamLabel:" + std::to_string(exam)).x, graph::PointPosition(exam, 9).x, 1e-3);
  }
}

TEST_F(ReportPanelsTest, SubjectButtonsHideAndGreyTheirLine) {
  ExamGraphManager& graph = StandaloneGraph();
  graph.GenerateGradeGraph(Record(44));
  auto buttonColour = [&](int j) {
    return Widget("LineOffOnClick:" + std::to_string(j), &graph.GetNode())
        ->GetComponent<engine::Image>()
        ->color;
  };
  // Click must report that the press was taken, and a frame runs before the caller looks at the
  // result.
  auto press = [&](int j) {
    EXPECT_TRUE(Widget("LineOffOnClick:" + std::to_string(j), &graph.GetNode())
                    ->GetComponent<engine::Button>()
                    ->Click());
    runner.Frame();
  };
  // The button is a toggle: the first press hides the line and turns the button grey, the second
  // brings back both the line and its colour.
  press(1);
  EXPECT_FALSE(graph.LineShown(1));
  EXPECT_FALSE(Subject(graph, 1).GetNode().ActiveInHierarchy());
  EXPECT_EQ(buttonColour(1), ExamGraphManager::kHiddenGrey);
  EXPECT_TRUE(graph.LineShown(0)) << "the other subjects stay";
  EXPECT_EQ(buttonColour(0), graph.lineColors[0]);
  press(1);
  EXPECT_TRUE(graph.LineShown(1));
  EXPECT_EQ(buttonColour(1), graph.lineColors[1]);
  // Hides subject 3 and then loads a shorter record, since rebuilding points and lines must not
  // switch a hidden subject on again.
  press(3);
  graph.GenerateGradeGraph(Record(8));
  EXPECT_FALSE(graph.LineShown(3)) << "a new record keeps the choice of lines";
}

TEST_F(ReportPanelsTest, TheQuarterReportShowsTheSeasonBarsAndTexts) {
  auto& report = *Widget(QuaterReportManager::kRootName)->GetComponent<QuaterReportManager>();
  // Sixteen values, four subjects for each of four students, at 4 × student + subject. All past
  // values are 100, while the new ones climb from 100 to 250 in steps of 10.
  quarter::Values past{}, now{};
  for (int i = 0; i < 16; ++i) {
    past[static_cast<size_t>(i)] = 100;
    now[static_cast<size_t>(i)] = 100 + 10 * i;
  }
  // Entry 5 is student 1, subject 1. At 97 it is the one value that falls, giving the difference
  // 97 - 100 = -3 that its text shows.
  now[5] = 97;
  // The 6 comes out as season 2, which then selects the picture, the band colour and the colour of
  // the bars.
  report.SubjectValueSettingContinus(6, past, now);
  EXPECT_EQ(report.Season(), 2);
  EXPECT_EQ(Widget(QuaterReportManager::kSeasonImage)->GetComponent<engine::Image>()->sprite,
            "reports/season_2.svg");
  EXPECT_EQ(Widget(QuaterReportManager::kSeasonBand)->GetComponent<engine::Image>()->color,
            report.seasonColors[2]);
  EXPECT_EQ(TextOf(Widget("SubjectText:5")), "수학 +-3");
  EXPECT_EQ(TextOf(Widget("SubjectText:15")), "탐구 +150");
  // The bars span from the lowest past value (100) to the highest now value (250).
  EXPECT_NEAR(Widget("NowBar:15")->GetComponent<engine::Image>()->FillAmount(), 1.0f, 1e-6);
  EXPECT_NEAR(Widget("PastBar:15")->GetComponent<engine::Image>()->FillAmount(), 0.0f, 1e-6);
  // The new value 130 lies 30 above the lowest past value, out of a span of 250 - 100 = 150, so
  // the bar is filled to 0.2.
  EXPECT_NEAR(Widget("NowBar:3")->GetComponent<engine::Image>()->FillAmount(), 30.0f / 150, 1e-6);
  EXPECT_EQ(Widget("NowBar:3")->GetComponent<engine::Image>()->color, report.seasonColors[2]);
  EXPECT_EQ(report.RecalculateIndex(5), 19);

  // This call takes no past values and is made on the report just filled, so the season must go
  // back from 2 to 0 and the differences must be worked out anew.
  report.SubjectValueSettingInitilize(now);
  EXPECT_EQ(report.Season(), 0);
  // 예슬's 수학 starts the game at 125, so her 97 is a fall of 28.
  EXPECT_EQ(TextOf(Widget("SubjectText:5")), "수학 +-28")
      << "the first report counts from the starting value";

  EXPECT_FALSE(Widget(QuaterReportManager::kTween)->ActiveInHierarchy()) << "built closed";
  // The OK button is expected to be active in the hierarchy within 30 frames of opening.
  report.QuaterTween().Open();
  runner.Frames(30);
  EXPECT_TRUE(report.OKButton().ActiveInHierarchy());
}

TEST_F(ReportPanelsTest, TheStudentPanelShowsTheStudentFromTheStore) {
  auto& panel = *Widget(SubpanelManager::kRootName)->GetComponent<SubpanelManager>();
  const int s = 1;
  Store().Dayinfo[day::kReference] = 200;
  // Against the reference of 200 these are 29.5, 30, 70 and 125 per cent, expected as red, yellow,
  // green and green. The first two sit on either side of the change to yellow, and the third is
  // exactly 70 per cent.
  const int values[] = {59, 60, 140, 250};
  // The changes since the start of the week are 59 - 59 = 0, 60 - 50 = 10, 140 - 100 = 40 and 250
  // - 240 = 10, which call for arrows 0, 1, 2 and 1.
  const int weekStart[] = {59, 50, 100, 240};
  for (int j = 0; j < 4; ++j) {
    Set(para::SubjectValue(s, j), values[j]);
    Set(para::LastWeekValue(s, j), weekStart[j]);
    Set(para::Acquisition(s, j), 40 + j);
    Set(para::Interest(s, j), 60 + j);
  }
  // The two potentials cover both cases: at 105 the line shows the parameter's real name and a
  // message announces it, while at 40 the line keeps the neutral label "잠재력2".
  Set(para::Potential1(s), 105);
  Set(para::Potential2(s), 40);
  Set(para::Trust(s), 75);
  Set(para::Stress(s), 35);
  // The key ends in the student's index. The value 0 goes with the chronic stress message, while
  // student 2 below gets 1 and no message.
  prefs->SetInt("Stress1", 0);
  // Two complete exams, so each line of the panel's graph has two points. The record has to be
  // saved before the panel is filled.
  saves->Save("GradeReport1", Record(8), Store().settingpre);
  // One change for each student and subject, at 4 × student + subject, so student 1 owns entries 4
  // to 7. The 15 everywhere else raises no message, while 3 counts as a fall and 25 as a rise.
  std::vector<int> weekly(16, 15);
  weekly[4] = 3;   // 국어 falls
  weekly[7] = 25;  // 탐구 rises
  panel.lastdelta = weekly;
  panel.StduentPaenlInitilize(s);
  runner.Frame();

  EXPECT_EQ(TextOf(Widget(SubpanelManager::kStudentName)), "예슬");
  EXPECT_EQ(Widget(SubpanelManager::kProfileImage)->GetComponent<engine::Image>()->sprite,
            "students/yeseul.svg");
  const ParaColorList colors;
  const engine::Color expectedColour[] = {colors.red, colors.yellow, colors.green, colors.green};
  const char* expectedDelta[] = {"0", "10", "40", "10"};
  const int expectedArrow[] = {0, 1, 2, 1};
  for (int j = 0; j < 4; ++j) {
    const std::string line = "SubjectLines:" + std::to_string(j);
    EXPECT_EQ(TextIn(line, "SubjectValue"), std::to_string(values[j])) << j;
    EXPECT_EQ(TextIn(line, "extraText"),
              "(습" + std::to_string(40 + j) + "/흥" + std::to_string(60 + j) + ")")
        << j;
    EXPECT_EQ(TextIn(line, "DeltaValues"), expectedDelta[j]) << j;
    EXPECT_EQ(Widget("Fillimage", Widget(line))->GetComponent<engine::Image>()->color, expectedColour[j])
        << j;
    // Exactly one of the three arrows may be on, so the two others are checked to be off as well.
    for (int a = 0; a < 3; ++a) {
      EXPECT_EQ(Widget("Arrows:" + std::to_string(a), Widget(line))->ActiveSelf(), a == expectedArrow[j])
          << j;
    }
  }
  EXPECT_EQ(TextIn("PotentialLines:0", "Subjectname"),
            content.parameters.Parameterlist[para::Potential1(s)].paraname);
  EXPECT_NEAR(Widget("Fillimage", Widget("PotentialLines:0"))->GetComponent<engine::Image>()->FillAmount(),
              105.0f / 500, 1e-6);
  EXPECT_EQ(TextIn("PotentialLines:1", "Subjectname"), "잠재력2");
  EXPECT_EQ(TextIn(SubpanelManager::kTrustLine, "Subjectname"), "신뢰도");
  EXPECT_EQ(Widget("Fillimage", Widget(SubpanelManager::kStressLine))->GetComponent<engine::Image>()->color,
            colors.yellow);

  // Returns the inner node of a message slot, whose own active flag tells whether that message is
  // shown.
  auto message = [&](int k) {
    return Widget("messageItself", Widget("StatusMessages:" + std::to_string(k)));
  };
  ASSERT_TRUE(message(0)->ActiveSelf());
  EXPECT_EQ(TextOf(Widget("StatusMessage", message(0))), "흥미도 하락과목 : 국어 ");
  ASSERT_TRUE(message(1)->ActiveSelf());
  EXPECT_EQ(TextOf(Widget("StatusMessage", message(1))), "흥미도 상승과목 : 탐구 ");
  ASSERT_TRUE(message(2)->ActiveSelf()) << "chronic stress";
  EXPECT_EQ(TextOf(Widget("StatusMessage", message(2))),
            "스트레스가 쌓여 정규 수업에 참여하지 못하고 있어요");
  ASSERT_TRUE(message(3)->ActiveSelf());
  EXPECT_EQ(TextOf(Widget("StatusMessage", message(3))),
            "잠재력 발견 : " + content.parameters.Parameterlist[para::Potential1(s)].paraname);
  ASSERT_TRUE(panel.Graph().GetNode().ActiveSelf());
  EXPECT_EQ(Subject(panel.Graph(), 2).PointCount(), 2);

  // Another student: no exam yet, no weekly changes, no chronic stress, nothing discovered.
  prefs->SetInt("Stress2", 1);
  // A list with the single entry -1 in place of the sixteen changes stands for a week without any.
  panel.lastdelta = {-1};
  // The same panel is filled a second time, so the four messages and the graph left on by student
  // 1 must be switched off again.
  panel.StduentPaenlInitilize(2);
  runner.Frame();
  EXPECT_EQ(TextOf(Widget(SubpanelManager::kStudentName)), "찬란");
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(message(k)->ActiveSelf()) << k;
  EXPECT_FALSE(panel.Graph().GetNode().ActiveSelf()) << "a grade record of all zeros draws no graph";
}

}  // namespace
}  // namespace game
