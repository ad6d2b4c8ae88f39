// The mini events: the shipped file loads with the records the class room reads at their positions, and the
// loader refuses each slip that would show the wrong student, apply an effect the panel does not announce
// (or announce one nobody applies), leave a day's draw empty or name a picture that is not there, with the
// file, record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/MiniEventLoader.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Tests the mini event loader against the shipped file and against a 25-event document built by
// Event and Selection. Position decides meaning: 0-15 are general events, 16 is the birthday,
// 17-20 are fixed events and 21-24 the subject lectures. In a general event StudentsIndex is the
// student and EventPeriod the school year, with 0 for every year; in fixed events and lectures
// EventPeriod is the student instead. One fixture supplies the picture folder, and a second adds
// the Fault parameter, spoils one thing per row and expects the row's message with an empty list.
std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

TEST(ShippedMiniEvents, LoadWithTheDatedEventsInPlace) {
  const MiniEventLoadResult result = LoadMiniEvents(SourceRoot() / kMiniEventFile, SourceRoot());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  const std::vector<MiniEventItem>& events = result.list.minieventlist;
  // The fixed positions are read below without a bounds check, so a short list has to stop the
  // test here.
  ASSERT_GE(events.size(), static_cast<size_t>(minievent::kMinimumCount));
  EXPECT_EQ(events[minievent::kBirthday].StudentsIndex, minievent::kBirthdayStudentsIndex);
  // Each special lecture is a lecture in the subject of the student it is shown over.
  const char* subjects[] = {"국어", "수학", "영어", "탐구"};
  // EventPeriod is the student here, not a year: the third lecture (k = 2) must hold 2 and start
  // with 영어.
  for (int k = 0; k < 4; ++k) {
    const MiniEventItem& lecture = events[static_cast<size_t>(minievent::kFirstSpecialLecture + k)];
    EXPECT_EQ(lecture.EventPeriod, k) << lecture.EventTitle;
    EXPECT_EQ(lecture.Selections[0].eventType, MiniEventType::subject) << lecture.EventTitle;
    EXPECT_TRUE(lecture.EventTitle.starts_with(subjects[k])) << lecture.EventTitle;
  }
}

json Selection(const char* type) {
  return {{"TeacherSay", "하자"}, {"StudentTalk", "네"}, {"EventDesc", "했다"}, {"eventType", type}};
}

// The type goes to the first answer only. The second is the refusal, which has to stay none.
json Event(const char* title, int student, int period, const char* type) {
  return {{"EventTitle", title},         {"StudentsIndex", student},
          {"EventPeriod", period},       {"EventMain", "assets/art/events/a.svg"},
          {"StudentsMessage", "선생님"}, {"Selections", json::array({Selection(type), Selection("none")})}};
}

// The smallest valid file: sixteen general events (student i % 4, every year; one a 국어 event), the
// birthday, four fixed events and four subject lectures, with their one picture in a folder of the test's
// own.
class MiniEventLoaderFaults : public ::testing::Test {
 protected:
  // Writes a.svg, the one picture that Event names, because the loader checks that the file exists
  // below the root it is given. The folder is created first, since ofstream does not create it.
  void SetUp() override {
    root_ = chalkbloom::testing::MakeTestFolder(
        "chalkbloom-mini-event-loader-" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root_ / kMiniEventArtFolder);
    std::ofstream(root_ / kMiniEventArtFolder / "a.svg") << "<svg/>";
  }
  // Runs after a failed assertion in the test body as well, so the folder does not outlive the
  // test.
  void TearDown() override { std::filesystem::remove_all(root_); }

  static json ValidFile() {
    json events = json::array();
    // Students go round as i % 4, four events each, and period 0 covers every year, so no student
    // has a year with nothing to draw. Event 0 belongs to student 0, whose subject is 국어, and
    // therefore its title starts with that word.
    for (int i = 0; i < minievent::kBirthday; ++i)
      events.push_back(i == 0 ? Event("국어 낭송회", 0, 0, "subject") : Event("청소", i % 4, 0, "trust"));
    events.push_back(Event("생일", minievent::kBirthdayStudentsIndex, 0, "none"));
    // Index 5 marks an event of no single student: it must be above 4 and must not be the
    // birthday's 10. The loop variable goes into EventPeriod, which gives each student one fixed
    // event.
    for (int s = 0; s < 4; ++s) events.push_back(Event("행사", 5, s, "stress"));
    const char* lectures[] = {"국어 특강", "수학 특강", "영어 특강", "탐구 특강"};
    // With these the list reaches 16 + 1 + 4 + 4 = 25 events, the fewest the loader accepts.
    for (int k = 0; k < 4; ++k) events.push_back(Event(lectures[k], 5, k, "subject"));
    return {{"_note", "test"}, {"minieventlist", events}};
  }

  MiniEventLoadResult Parse(const json& file) const {
    return ParseMiniEvents(file.dump(), "minievents.json", root_);
  }

  std::filesystem::path root_;
};

TEST_F(MiniEventLoaderFaults, TheValidFileLoadsEveryField) {
  json file = ValidFile();
  // Lands at position 25, the first one past the lectures, where an ordinary student and year are
  // accepted again. Student 3's own subject is 탐구, yet a 수학 title passes because the effect is
  // poten and not subject.
  file["minieventlist"].push_back(Event("수학 퍼즐", 3, 1, "poten"));
  // The opening line may name the teacher: the panel puts the name in when it shows the line.
  file["minieventlist"][25]["StudentsMessage"] = "P 선생님, 이 퍼즐 풀어 보실래요?";
  const MiniEventLoadResult result = Parse(file);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  ASSERT_EQ(result.list.minieventlist.size(), 26u);
  const MiniEventItem& extra = result.list.minieventlist[25];
  EXPECT_EQ(extra.EventTitle, "수학 퍼즐");
  EXPECT_EQ(extra.StudentsIndex, 3);
  EXPECT_EQ(extra.EventPeriod, 1);
  EXPECT_EQ(extra.EventMain, "assets/art/events/a.svg");
  ASSERT_EQ(extra.Selections.size(), 2u);
  EXPECT_EQ(extra.Selections[0].eventType, MiniEventType::poten);
  EXPECT_EQ(extra.Selections[1].eventType, MiniEventType::none);
  EXPECT_EQ(extra.Selections[0].EventDesc, "했다");
  EXPECT_EQ(extra.StudentsMessage, "P 선생님, 이 퍼즐 풀어 보실래요?");
  // The event has no weather field, so this pins the default.
  EXPECT_EQ(extra.weather, Weather::clear);
}

// Only event 3 gets the field; event 4 is checked to see that the weather does not carry over to
// its neighbour.
TEST_F(MiniEventLoaderFaults, AnEventWhoseWordsSayItRainsIsRainy) {
  json file = ValidFile();
  file["minieventlist"][3]["weather"] = "rain";
  const MiniEventLoadResult result = Parse(file);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.list.minieventlist[3].weather, Weather::rain);
  EXPECT_EQ(result.list.minieventlist[4].weather, Weather::clear);
}

using Fault = JsonFault;

// Adds the parameter through a second base, so that the plain tests above can use the fixture
// without one.
class MiniEventLoaderRefuses : public MiniEventLoaderFaults, public ::testing::WithParamInterface<Fault> {};

// The expected text need only occur somewhere in the joined errors, so a row can leave out the
// file name and still passes when its slip causes further errors.
TEST_P(MiniEventLoaderRefuses, NamesTheProblemAndKeepsNothing) {
  json file = ValidFile();
  GetParam().change(file);
  const MiniEventLoadResult result = Parse(file);
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(JoinLines(result.errors).find(GetParam().message), std::string::npos) << JoinLines(result.errors);
  EXPECT_TRUE(result.list.minieventlist.empty());
}

json& At(json& f, int position) { return f["minieventlist"][static_cast<size_t>(position)]; }

// Several rows show that a value is judged by its position: StudentsIndex 10 is required at 16 and
// refused at 22, and EventPeriod 4 is no school year at 5 but no student at 17.
// PotentialsOfNoStudent uses a lecture because it has no single student to receive them.
// TeacherNameInTheResult writes P반, so a P directly followed by Hangul still counts as standing
// alone.
INSTANTIATE_TEST_SUITE_P(
    Slips, MiniEventLoaderRefuses,
    ::testing::Values(
        Fault{"UnknownWeather", [](json& f) { At(f, 2)["weather"] = "sunny"; },
              "minieventlist[2]: weather: \"sunny\" is not one of clear, rain"},
        Fault{"TooFewForTheLectures", [](json& f) { f["minieventlist"].erase(24); },
              "minieventlist: holds 24 events, fewer than the 25"},
        Fault{"BirthdayWithoutItsIndex", [](json& f) { At(f, 16)["StudentsIndex"] = 2; },
              "minieventlist[16]: StudentsIndex: 2 must be 10"},
        Fault{"FixedEventNamingAStudent", [](json& f) { At(f, 18)["StudentsIndex"] = 3; },
              "minieventlist[18]: StudentsIndex: 3 must be above 4"},
        Fault{"LectureTakenForABirthday", [](json& f) { At(f, 22)["StudentsIndex"] = 10; },
              "minieventlist[22]: StudentsIndex: 10 must be above 4 and not 10"},
        Fault{"GeneralEventOfNoStudent", [](json& f) { At(f, 3)["StudentsIndex"] = 4; },
              "minieventlist[3]: StudentsIndex: 4 is no student"},
        Fault{"GeneralEventInYearFour", [](json& f) { At(f, 5)["EventPeriod"] = 4; },
              "minieventlist[5]: EventPeriod: 4 is not a school year"},
        Fault{"FixedEventOverNoStudent", [](json& f) { At(f, 17)["EventPeriod"] = 4; },
              "minieventlist[17]: EventPeriod: 4 is no student"},
        Fault{"SubjectTitleOfAnotherSubject", [](json& f) { At(f, 21)["EventTitle"] = "수학 특강"; },
              "minieventlist[21]: EventTitle: \"수학 특강\" must start with \"국어\""},
        Fault{"SubjectEventWithoutItsSubjectInTheTitle",
              [](json& f) { At(f, 0)["EventTitle"] = "시 낭송회"; }, "minieventlist[0]: EventTitle"},
        Fault{"PotentialsOfNoStudent", [](json& f) { At(f, 23)["Selections"][0]["eventType"] = "poten"; },
              "minieventlist[23]: Selections[0].eventType: \"poten\""},
        Fault{"BirthdayWithAnEffect", [](json& f) { At(f, 16)["Selections"][0]["eventType"] = "trust"; },
              "minieventlist[16]: Selections[0].eventType: must be \"none\""},
        Fault{"RefusalWithAnEffect", [](json& f) { At(f, 2)["Selections"][1]["eventType"] = "stress"; },
              "minieventlist[2]: Selections[1].eventType: must be \"none\""},
        Fault{"UnknownEffect", [](json& f) { At(f, 4)["Selections"][0]["eventType"] = "happy"; },
              "minieventlist[4].Selections[0]: eventType: \"happy\" is not one of"},
        Fault{"EffectWrittenAsANumber", [](json& f) { At(f, 4)["Selections"][0]["eventType"] = 3; },
              "minieventlist[4].Selections[0]: eventType"},
        Fault{"OneAnswer", [](json& f) { At(f, 6)["Selections"].erase(1); },
              "minieventlist[6]: Selections: must be a list of two answers"},
        Fault{"EmptyReply", [](json& f) { At(f, 7)["Selections"][0]["StudentTalk"] = ""; },
              "minieventlist[7].Selections[0]: StudentTalk"},
        // Only the opening line is shown with the teacher's name; a "P" anywhere else would be read as it is.
        Fault{"TeacherNameInAReply",
              [](json& f) { At(f, 17)["Selections"][0]["StudentTalk"] = "P 선생님, 감사합니다!"; },
              "minieventlist[17]: Selections[0].StudentTalk: must not contain a capital P standing alone"},
        Fault{"TeacherNameInTheResult",
              [](json& f) { At(f, 17)["Selections"][1]["EventDesc"] = "P반이 조용해졌다."; },
              "minieventlist[17]: Selections[1].EventDesc: must not contain a capital P standing alone"},
        Fault{"TeacherNameInTheTitle", [](json& f) { At(f, 3)["EventTitle"] = "P 선생님 생신"; },
              "minieventlist[3]: EventTitle: must not contain a capital P standing alone"},
        Fault{"MissingOpeningLine", [](json& f) { At(f, 8).erase("StudentsMessage"); },
              "minieventlist[8]: StudentsMessage: missing"},
        Fault{"UnknownField", [](json& f) { At(f, 9)["mood"] = "happy"; },
              "minieventlist[9]: mood: unknown field"},
        Fault{"FractionalStudent", [](json& f) { At(f, 10)["StudentsIndex"] = 1.5; },
              "minieventlist[10]: StudentsIndex: must be a whole number"},
        Fault{"PictureThatDoesNotExist", [](json& f) { At(f, 11)["EventMain"] = "assets/art/events/zz.svg"; },
              "minieventlist[11]: EventMain: \"assets/art/events/zz.svg\" does not exist"},
        Fault{
            "PictureOutsideTheEventsFolder",
            [](json& f) { At(f, 12)["EventMain"] = "assets/art/events/../a.svg"; },
            "minieventlist[12]: EventMain: \"assets/art/events/../a.svg\" must be assets/art/events/<name>.svg"},
        Fault{"AStudentWithoutAnEventInSomeYear",
              [](json& f) {
                // Moves events 2, 6, 10 and 14, the general events of student 2, from every year
                // to year 1. Years 2 and 3 are then empty for that student, and the row looks for
                // the message about year 2.
                for (int i = 2; i < minievent::kBirthday; i += 4) At(f, i)["EventPeriod"] = 1;
              },
              "has no general event of student 2 for year 2"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
