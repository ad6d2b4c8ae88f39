// `--check-data` over a copy of the install whose tune list is edited: every problem is reported as a
// line and the check fails, whatever the list names; a name the file system cannot even look up is such
// a problem too, not an exception out of the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/ContentCheck.h"
#include "tests/fixtures/TestFolder.h"

namespace chalkbloom {
namespace {

namespace fs = std::filesystem;

class ContentCheckTest : public ::testing::Test {
 protected:
  // The shipped install, with its own copy of the data folder so a test can edit one file.
  ContentCheckTest() {
    fs::create_directory_symlink(fs::path(CHALKBLOOM_SOURCE_DIR) / "assets", root / "assets");
    fs::copy(fs::path(CHALKBLOOM_SOURCE_DIR) / "data", root / "data", fs::copy_options::recursive);
  }
  ~ContentCheckTest() override { fs::remove_all(root); }

  void AddTune(const std::string& name) {
    const fs::path list = root / "data" / "core" / "bgm.json";
    nlohmann::json tunes = nlohmann::json::parse(std::ifstream(list));
    tunes["tunes"].push_back({{"tune", name}, {"title", "새 노래"}});
    std::ofstream(list, std::ios::trunc) << tunes.dump(2);
  }
  bool Check() { return CheckContent(root / "assets", root); }

  fs::path root = testing::MakeTestFolder("chalkbloom-check-data");
};

TEST_F(ContentCheckTest, TheShippedInstallPasses) { EXPECT_TRUE(Check()); }

struct TuneCase {
  const char* name;
  std::string tune;
  friend void PrintTo(const TuneCase& row, std::ostream* out) { *out << row.name; }
};

class TuneWithoutAFile : public ContentCheckTest, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(TuneWithoutAFile, IsAProblemNotACrash) {
  AddTune(GetParam().tune);
  EXPECT_FALSE(Check());
}

INSTANTIATE_TEST_SUITE_P(Names, TuneWithoutAFile,
                         ::testing::Values(TuneCase{"NoSuchFile", "bgm_nowhere"},
                                           TuneCase{"TooLongForTheFileSystem", std::string(300, 'a')}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout file that does not read, or that names a picture the art does not have, fails the check.
struct LayoutCase {
  const char* name;
  std::string from;
  std::string to;
  friend void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }
};

class BrokenTitleLayout : public ContentCheckTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BrokenTitleLayout, FailsTheCheck) {
  const fs::path file = root / "data" / "core" / "layouts" / "title.json";
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, GetParam().from.size(), GetParam().to);
  std::ofstream(file, std::ios::trunc) << text;
  EXPECT_FALSE(Check());
}

INSTANTIATE_TEST_SUITE_P(Slips, BrokenTitleLayout,
                         ::testing::Values(LayoutCase{"MisspeltSprite", "title/background.svg",
                                                      "title/backgrund.svg"},
                                           LayoutCase{"NotJson", "\"widgets\": [", "\"widgets\": [[["},
                                           LayoutCase{"RepeatedKey", "\"kind\": \"image\",",
                                                      "\"kind\": \"image\", \"kind\": \"image\","}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chalkbloom
