// The preview panel of the timetable editor keeps every text inside its rounded card, for the preview of
// every class, of every after-school position and the default text, on a 720 × 1280 phone and a taller
// 540 × 1170 one; and in the tutorial's lesson, the arrow that points at the random filling covers none of
// the preview's texts. Texts are measured with the game's font.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/planning/TimetableEditor.h"
#include "game/planning/screens/DescriptionController.h"
#include "game/planning/screens/TimeTableScreen.h"
#include "game/planning/screens/TutorialScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TextBounds.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using chalkbloom::testing::GameFontMetrics;
using chalkbloom::testing::InsideRoundedCard;
using chalkbloom::testing::LaidOutTextRect;

// How far a text keeps from the preview card's edge.
constexpr float kTextMargin = 8;

// Every shown, non-empty text below `root`.
void CollectTexts(engine::Node& root, std::vector<engine::Node*>& out) {
  if (!root.ActiveSelf()) return;
  if (auto* text = root.GetComponent<engine::Text>(); text != nullptr && !text->GetText().empty())
    out.push_back(&root);
  for (const auto& child : root.Children()) CollectTexts(*child, out);
}

std::string Where(const engine::RectF& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
  return out.str();
}

class PreviewLayout : public ::testing::TestWithParam<chalkbloom::testing::PhoneShape> {
 protected:
  PreviewLayout() {
    config_.savePassword = "preview-layout-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_, [](chalkbloom::Session& session) {
          RegisterTimeTableScreen(session.Engine());
          RegisterTutorialScreen(session.Engine());
        });
    launch_->Platform().SetDisplay(GetParam().display);
  }
  ~PreviewLayout() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  // Every text of the preview lies inside its card, clear of the rounded corners, and within its own box.
  void ExpectTextsInsideCard(const std::string& what) {
    engine::Node* panel = launch_->Find("DescriptionPanel");
    ASSERT_NE(panel, nullptr);
    const engine::RectF card = panel->WorldRect();
    std::vector<engine::Node*> texts;
    CollectTexts(*panel, texts);
    ASSERT_FALSE(texts.empty());
    for (engine::Node* node : texts) {
      const engine::RectF glyphs = LaidOutTextRect(*node, GameFontMetrics());
      EXPECT_TRUE(InsideRoundedCard(card, kPreviewCornerRadius, kTextMargin, glyphs))
          << what << ": " << node->Path() << " \"" << node->GetComponent<engine::Text>()->GetText()
          << "\" at " << Where(glyphs) << " in the card " << Where(card);
      // A text that needs more lines than its box holds would run into the line above or below.
      EXPECT_LE(glyphs.h, node->WorldRect().h + 0.5f)
          << what << ": " << node->Path() << " \"" << node->GetComponent<engine::Text>()->GetText()
          << "\" overflows its box";
    }
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-preview-layout");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_P(PreviewLayout, EveryPreviewKeepsItsTextsInsideTheCard) {
  ASSERT_TRUE(launch_->Run(
      "set pref string Player 선생\n"
      R"(set quest 0 {"QuestIndex":82,"questtitle":"당신만의 수업을 진행해보세요","QuestShortDesc":["이번주는 교육지침이 없습니다"],"Qtype":7,"Queststatus":1,"QuestDeadLine":9999,"QuestGiver":0,"relatedString":[""],"SubValues":[0],"MainValues":[0],"NowValues":[0]})"
      "\nset dayinfo 1 0 0 0 1 70\nload 1TimeTable\npress timeTableitems:0\nwait 1\n"));
  DescriptionController* description =
      launch_->Find("DescriptionPanel")->GetComponent<DescriptionController>();
  ASSERT_NE(description, nullptr);
  description->DefaultText();
  ExpectTextsInsideCard("the default text");
  for (const std::string& code : TimetableEditor::InitialRegularCodes()) {
    description->FindoutDescTypes(code);
    ExpectTextsInsideCard(code);
  }
  for (int position = kFirstExtraCharacter; position < kFirstExtraCharacter + 8; ++position) {
    description->StudentPreview(position);
    ExpectTextsInsideCard("position " + std::to_string(position));
  }
}

TEST_P(PreviewLayout, TheLessonsArrowLeavesThePreviewsTextsClear) {
  // The whole lesson script as far as the arrow over the random filling.
  std::ifstream in(fs::path(CHALKBLOOM_TEST_DIR) / "scenarios/tutorial_whole_lesson.txt");
  std::stringstream script;
  for (std::string line; std::getline(in, line);) {
    script << line << "\n";
    if (line == "expect visible Arrow:1") break;
  }
  ASSERT_TRUE(launch_->Run(script.str()));
  engine::Node* arrow = launch_->Find("Arrow:1");
  ASSERT_NE(arrow, nullptr);
  // The arrow bobs towards the button; every place it takes counts.
  engine::RectF reach = arrow->WorldRect();
  reach.h += 14;
  engine::Node* panel = launch_->Find("DescriptionPanel");
  ASSERT_NE(panel, nullptr);
  std::vector<engine::Node*> texts;
  CollectTexts(*panel, texts);
  ASSERT_FALSE(texts.empty());
  for (engine::Node* node : texts) {
    const engine::RectF glyphs = LaidOutTextRect(*node, GameFontMetrics());
    EXPECT_FALSE(chalkbloom::testing::Overlaps(reach, glyphs))
        << node->Path() << " \"" << node->GetComponent<engine::Text>()->GetText() << "\" at " << Where(glyphs)
        << " under the arrow " << Where(reach);
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, PreviewLayout, ::testing::ValuesIn(chalkbloom::testing::kPhoneShapes),
                         chalkbloom::testing::PhoneShapeName);

}  // namespace
}  // namespace game
