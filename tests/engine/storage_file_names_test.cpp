// The mapping from the game's save file names to names on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "engine/storage/SaveFileNames.h"

namespace engine {
namespace {

// One row of the mapping table, checked in both directions. The label becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct NameCase {
  const char* label;
  std::string gameName;
  std::string diskName;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row prints its label instead of
// its raw bytes.
void PrintTo(const NameCase& row, std::ostream* out) { *out << row.label; }

class SaveFileNameMapping : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveFileNameMapping, MapsToOneLowerCaseDiskNameAndBack) {
  const NameCase& row = GetParam();
  EXPECT_EQ(SaveFileDiskName(row.gameName), row.diskName);
  EXPECT_EQ(SaveFileGameName(row.diskName), row.gameName);
  // Lower-case only: a case-insensitive file system cannot fold two disk names into one.
  EXPECT_TRUE(std::none_of(row.diskName.begin(), row.diskName.end(),
                           [](unsigned char c) { return std::isupper(c); }));
}

// A capital becomes a caret and its lower-case letter: "SaveData" gives "^save^data", "Savedata"
// gives "^savedata". Bytes outside the plain set become % and two lower-case hex digits, so a
// space (0x20) is %20 and a Korean letter of three UTF-8 bytes is three escapes. Escaping the
// caret and percent sign themselves keeps the way back unambiguous.
INSTANTIATE_TEST_SUITE_P(Names, SaveFileNameMapping,
                         ::testing::Values(NameCase{"MixedCase", "SaveData", "^save^data.cbsave"},
                                           NameCase{"OneCapital", "Savedata", "^savedata.cbsave"},
                                           NameCase{"Underscore", "Temp_File", "^temp_^file.cbsave"},
                                           NameCase{"Plain", "slot-2", "slot-2.cbsave"},
                                           NameCase{"DotsAndSpaces", ".. x.y", "%2e%2e%20x%2ey.cbsave"},
                                           NameCase{"Markers", "^%", "%5e%25.cbsave"},
                                           NameCase{"Korean", "저장", "%ec%a0%80%ec%9e%a5.cbsave"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct RefusedCase {
  const char* label;
  std::string gameName;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.label; }

class RefusedSaveFileName : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSaveFileName, HasNoDiskName) {
  EXPECT_FALSE(SaveFileDiskName(GetParam().gameName).has_value());
}

// The explicit length 3 keeps the zero byte, where a bare literal would end after "a". The bytes
// ed a0 80 encode a surrogate, which UTF-8 forbids. A hundred capitals would double to 200
// characters before the suffix.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedSaveFileName,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Dot", "."}, RefusedCase{"DotDot", ".."},
                      RefusedCase{"ParentPath", "../evil"}, RefusedCase{"Root", "/"},
                      RefusedCase{"AbsolutePath", "/etc/passwd"}, RefusedCase{"Backslash", "..\\evil"},
                      RefusedCase{"ZeroByte", std::string("a\0b", 3)}, RefusedCase{"LineBreak", "a\nb"},
                      RefusedCase{"Delete", "a\x7f"}, RefusedCase{"BrokenUtf8", "Save\xed\xa0\x80"},
                      RefusedCase{"TooLong", std::string(100, 'A')}),
    [](const auto& info) { return std::string(info.param.label); });

// Decoding accepts just the spelling that encoding produces. "%41" stands for A, which is written
// "^a", and "%2E" has an upper-case digit; accepting them would give one game name two disk names.
TEST(SaveFileGameName, IgnoresFilesThatTheStoreDidNotName) {
  for (const char* disk :
       {"^Save.cbsave", "SaveData.cbsave", "%41.cbsave", "%2E.cbsave", "%2.cbsave", "^.cbsave", "a b.cbsave",
        "savedata.cbsave.damaged", "savedata.json", "%2f.cbsave"}) {
    EXPECT_FALSE(SaveFileGameName(disk).has_value()) << disk;
  }
}

}  // namespace
}  // namespace engine
