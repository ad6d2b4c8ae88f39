// The tutorial's content: the shipped file loads with its pictures, and the loader refuses each kind of
// slip the guide could not play (a chapter too many or too few, a lesson cue missing, extra or outside the
// lesson, a card short of a text or of its picture) with the file, record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/TutorialContentLoader.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

TEST(ShippedTutorial, LoadsWithEveryChapterCueAndCard) {
  const TutorialLoadResult result =
      LoadTutorialContent(SourceRoot() / kTutorialFile, SourceRoot() / "assets" / "art");
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  ASSERT_EQ(result.content.script.chatlist.size(), static_cast<size_t>(tutorial::kChapterCount));
  ASSERT_EQ(result.content.cards.size(), static_cast<size_t>(tutorial::kStudentCount));
  // The cards come in student order.
  EXPECT_EQ(result.content.cards[0].name, "김다온");
  EXPECT_EQ(result.content.cards[3].name, "정태리");
  // The lesson's first cue follows a line the player answers (the question whether to take the lesson),
  // so the lesson chapter does not open with a cue.
  const std::vector<ChatItmes>& lesson =
      result.content.script.chatlist[tutorial::kFirstLessonChapter].chatStroy;
  ASSERT_FALSE(lesson.empty());
  EXPECT_NE(lesson.front().someone, WhoSay::leader);
}

json Line(const char* who, const char* text) { return {{"someone", who}, {"Talkstring", text}}; }

// A small valid file: 12 chapters, the 21 cues spread over the lesson's chapters, four cards whose
// pictures exist in a folder of the test's own.
class TutorialLoaderFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    artRoot_ = chalkbloom::testing::MakeTestFolder(
        "chalkbloom-tutorial-loader-" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(artRoot_ / "students");
    for (const char* name : {"a", "b", "c", "d"})
      std::ofstream(artRoot_ / "students" / (std::string(name) + ".svg")) << "<svg/>";
  }
  void TearDown() override { std::filesystem::remove_all(artRoot_); }

  static json ValidFile() {
    json chapters = json::array();
    int cues = 0;
    for (int chapter = 0; chapter < tutorial::kChapterCount; ++chapter) {
      json lines = json::array({Line("friend", "P 선생님, 안녕하세요.")});
      const bool lesson = chapter >= tutorial::kFirstLessonChapter && chapter <= tutorial::kLastLessonChapter;
      // 4 cues in each of the six lesson chapters but the last, which takes the remaining one.
      for (int i = 0; lesson && i < 4 && cues < tutorial::kLessonStepCount; ++i, ++cues)
        lines.push_back(Line("leader", "단계"));
      chapters.push_back({{"chattitle", "장"},
                          {"ChatType", "festival"},
                          {"EventDayQustID", json::array()},
                          {"chatStroy", lines}});
    }
    json cards = json::array();
    for (const char* name : {"a", "b", "c", "d"}) {
      cards.push_back({{"name", name},
                       {"entryGrade", "1등급"},
                       {"picture", std::string("students/") + name + ".svg"},
                       {"introduction", "소개"},
                       {"advice", "조언"}});
    }
    return {{"_note", "test"}, {"chatlist", chapters}, {"cards", cards}};
  }

  TutorialLoadResult Parse(const json& file) const {
    return ParseTutorialContent(file.dump(), "tutorial.json", artRoot_);
  }

  std::filesystem::path artRoot_;
};

TEST_F(TutorialLoaderFaults, TheValidFileLoads) {
  const TutorialLoadResult result = Parse(ValidFile());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.content.cards[2].picture, "students/c.svg");
}

using Fault = JsonFault;

class TutorialLoaderRefuses : public TutorialLoaderFaults, public ::testing::WithParamInterface<Fault> {};

TEST_P(TutorialLoaderRefuses, NamesTheProblemAndKeepsNothing) {
  json file = ValidFile();
  GetParam().change(file);
  const TutorialLoadResult result = Parse(file);
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(JoinLines(result.errors).find(GetParam().message), std::string::npos) << JoinLines(result.errors);
  EXPECT_TRUE(result.content.script.chatlist.empty());
  EXPECT_TRUE(result.content.cards.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Slips, TutorialLoaderRefuses,
    ::testing::Values(
        Fault{"ElevenChapters", [](json& f) { f["chatlist"].erase(f["chatlist"].size() - 1); },
              "chatlist: holds 11 chapters, not 12"},
        Fault{"ThirteenChapters", [](json& f) { f["chatlist"].push_back(f["chatlist"][9]); },
              "chatlist: holds 13 chapters, not 12"},
        Fault{"CueMissing", [](json& f) { f["chatlist"][3]["chatStroy"].erase(1); },
              "hold 20 \"leader\" lines"},
        Fault{"CueTooMany", [](json& f) { f["chatlist"][7]["chatStroy"].push_back(Line("leader", "단계")); },
              "hold 22 \"leader\" lines"},
        Fault{"CueBeforeTheLesson",
              [](json& f) { f["chatlist"][1]["chatStroy"].push_back(Line("leader", "단계")); },
              "chatlist[1].chatStroy[1]: someone"},
        Fault{"CueAfterTheLesson",
              [](json& f) { f["chatlist"][8]["chatStroy"].push_back(Line("leader", "단계")); },
              "chatlist[8].chatStroy[1]: someone"},
        Fault{"BrokenLineReportedByTheChatReader",
              [](json& f) { f["chatlist"][0]["chatStroy"][0]["Talkstring"] = ""; },
              "chatlist[0].chatStroy[0]: Talkstring"},
        Fault{"ThreeCards", [](json& f) { f["cards"].erase(3); }, "cards: holds 3 cards"},
        Fault{"EmptyAdvice", [](json& f) { f["cards"][1]["advice"] = " "; }, "cards[1]: advice"},
        Fault{"MissingGrade", [](json& f) { f["cards"][2].erase("entryGrade"); },
              "cards[2]: entryGrade: missing"},
        Fault{"UnknownCardField", [](json& f) { f["cards"][0]["age"] = "17"; },
              "cards[0]: age: unknown field"},
        Fault{"PictureThatDoesNotExist", [](json& f) { f["cards"][3]["picture"] = "students/zz.svg"; },
              "cards[3]: picture: \"students/zz.svg\" does not exist"},
        Fault{"PictureOutsideTheArtFolder", [](json& f) { f["cards"][0]["picture"] = "../students/a.svg"; },
              "cards[0]: picture"},
        Fault{"UnknownTopField", [](json& f) { f["lessons"] = json::array(); }, "lessons: unknown field"},
        Fault{"NoCards", [](json& f) { f.erase("cards"); }, "cards: missing"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
