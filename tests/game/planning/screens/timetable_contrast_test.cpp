// Every text of the timetable screen "1TimeTable" reads against what it is drawn on (4.5:1, 3:1 for large
// text): the hub with a planned day, and the editor on each of its four tabs with a preview shown, in a
// free week and in a week that excludes a class (its button greyed). The tabs' labels are looked up by
// name, so a sweep that stopped measuring them would fail too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/planning/screens/TimeTableScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TextContrastSweep.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using chalkbloom::testing::Describe;
using chalkbloom::testing::TextContrast;

constexpr const char* kFreeWeek =
    R"(set quest 0 {"QuestIndex":82,"questtitle":"당신만의 수업을 진행해보세요","QuestShortDesc":["이번주는 교육지침이 없습니다"],"Qtype":7,"Queststatus":1,"QuestDeadLine":9999,"QuestGiver":0,"relatedString":[""],"SubValues":[0],"MainValues":[0],"NowValues":[0]})";
constexpr const char* kNoKoreanBasics =
    R"(set quest 0 {"QuestIndex":40,"questtitle":"국어 기초 없는 한 주","QuestShortDesc":["국어 기초 수업 없이 한 주를 보내요"],"Qtype":4,"Queststatus":1,"QuestDeadLine":9999,"QuestGiver":0,"relatedString":["k1"],"SubValues":[1],"MainValues":[0],"NowValues":[0]})";

struct EditorState {
  std::string name;
  std::string quest;
  // Pressed after the first cell has opened the editor.
  std::string presses;
};

class TimeTableContrast : public ::testing::TestWithParam<EditorState> {
 protected:
  TimeTableContrast() {
    config_.savePassword = "timetable-contrast-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_,
        [](chalkbloom::Session& session) { RegisterTimeTableScreen(session.Engine()); });
  }
  ~TimeTableContrast() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  chalkbloom::testing::TextContrastSweep Sweep() {
    return chalkbloom::testing::SweepTextContrast(launch_->GetSession().Engine().SceneRoot());
  }
  void ExpectAllReadable(const chalkbloom::testing::TextContrastSweep& sweep) {
    for (const TextContrast& failure : sweep.Failures()) ADD_FAILURE() << Describe(failure);
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-timetable-contrast");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_P(TimeTableContrast, EveryTextReadsOnItsBackground) {
  const EditorState& state = GetParam();
  ASSERT_TRUE(launch_->Run("set pref string Player 선생\n" + state.quest +
                           "\nset dayinfo 1 0 0 0 1 70\n"
                           "set timetable \"k3m3p3nirelbkkkkmmmm\"\n"
                           "load 1TimeTable\nwait 1\n"));
  // The hub first: the day's band, the quest line and the plan's cells in the deepest class colours.
  ExpectAllReadable(Sweep());
  ASSERT_TRUE(launch_->Run("press timeTableitems:0\nwait 1\n" + state.presses + "wait 1\n"));
  const auto sweep = Sweep();
  ExpectAllReadable(sweep);
  for (int tab = 0; tab < 4; ++tab) {
    EXPECT_NE(sweep.Find("GeneralPanelOpen:" + std::to_string(tab) + "/Text"), nullptr) << "tab " << tab;
  }
  EXPECT_NE(sweep.Find("DescriptionLine:5/LineGameobj/SubjectName"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, TimeTableContrast,
    ::testing::Values(EditorState{"RegularTab", kFreeWeek, "press m3\n"},
                      EditorState{"ActivityTab", kFreeWeek, "press GeneralPanelOpen:1\npress ni\n"},
                      EditorState{"RestTab", kFreeWeek, "press GeneralPanelOpen:2\npress re\n"},
                      EditorState{"AfterSchoolTab", kFreeWeek, "press StudentButtonOnClick:13\n"},
                      EditorState{"ExcludedClass", kNoKoreanBasics, "press p3\n"}),
    [](const ::testing::TestParamInfo<EditorState>& info) { return info.param.name; });

}  // namespace
}  // namespace game
