// The class catalogue: the shipped file loads and holds what the rules read by position and by code,
// and the loader refuses each kind of broken file with the file, record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/content/ClassCatalogueLoader.h"
#include "game/core/GameData.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Taken from the test folder's parent, so the tests don't depend on the directory they are started
// from.
std::filesystem::path ShippedPath() {
  return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kClassCatalogueFile;
}

// Read in binary so the text reaches the parser byte for byte. If the file can't be opened the
// result is an empty string, which the broken-file cases would then fail on.
std::string ShippedText() {
  std::ifstream file(ShippedPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ShippedCatalogue : public ::testing::Test {
 protected:
  // The local static loads the file on first use and keeps the result for the later tests in the
  // same process. They get it as const, so none can change what the next one sees.
  static const ClassCatalogueLoadResult& Shipped() {
    static const ClassCatalogueLoadResult loaded = LoadClassCatalogue(ShippedPath());
    return loaded;
  }
  static const std::vector<ClassCodeItem>& List() { return Shipped().catalogue.ClassList; }
  // Unchecked access: the size test in SetUp is what makes positions 0 to kCount - 1 valid, and a
  // negative one would turn into a huge index.
  static const ClassCodeItem& At(int position) { return List()[static_cast<size_t>(position)]; }

  void SetUp() override {
    ASSERT_TRUE(Shipped().Ok()) << JoinLines(Shipped().errors);
    ASSERT_EQ(List().size(), static_cast<size_t>(classpos::kCount));
  }
};

TEST_F(ShippedCatalogue, PositionsTheRulesReadHoldTheirEntries) {
  // The letters follow the subject numbers 0 to 3, the same order as kRepresentativeRegular and
  // the second argument of para::SubjectValue.
  const std::array<const char*, 4> subjects{"k", "m", "e", "p"};
  for (int k = 0; k < kSubjectCount; ++k) {
    const ClassCodeItem& item = At(classpos::kRepresentativeRegular[static_cast<size_t>(k)]);
    EXPECT_EQ(item.classtype, ClassType::regular);
    EXPECT_EQ(item.ClassCode.substr(0, 1), subjects[static_cast<size_t>(k)]);
    for (int s = 0; s < kStudentCount; ++s) {
      // Slot s of a regular class belongs to student s, so the order matters as well as the
      // values. For subject k the four slots are 0, 16, 32 and 48, since the students' values lie
      // 16 apart.
      EXPECT_EQ(item.RelatedParaIndex[static_cast<size_t>(s)], para::SubjectValue(s, k));
    }
  }
  // "00" is the empty regular entry and "0", checked below, the empty extra one. They are separate
  // codes at separate positions, so one can't replace the other.
  EXPECT_EQ(At(classpos::kEmptyRegular).ClassCode, "00");
  EXPECT_EQ(At(classpos::kFirstExtraPeriod).ClassCode, "y1");
  EXPECT_EQ(At(classpos::kSecondExtraPeriod).ClassCode, "y2");
  for (int s = 0; s < kStudentCount; ++s) {
    // The four student entries stand side by side in student order with the codes "12" to "15", so
    // the position can be worked out from the student number.
    EXPECT_EQ(At(classpos::kFirstStudent + s).ClassCode, std::to_string(12 + s));
    EXPECT_EQ(At(classpos::kFirstStudent + s).classtype, ClassType::student);
  }
  EXPECT_EQ(At(classpos::kEmptyExtra).ClassCode, "0");
  EXPECT_FALSE(At(classpos::kFirstExtraPeriodEvent).IconSprite.empty());
  EXPECT_FALSE(At(classpos::kSecondExtraPeriodEvent).IconSprite.empty());
}

TEST_F(ShippedCatalogue, LookupsFindEveryCellOfAPlan) {
  const ClassCodeList& catalogue = Shipped().catalogue;
  const ClassCodeItem& k2 = At(RegularCellPosition(catalogue, "k2"));
  EXPECT_EQ(k2.ClassCode, "k2");
  EXPECT_EQ(k2.teacherclassindex, para::TeacherLevel(0));
  // An unknown code is no error: the lookup falls back to the empty entry, so a caller gets a
  // usable position back.
  EXPECT_EQ(RegularCellPosition(catalogue, "zz"), classpos::kEmptyRegular);
  EXPECT_EQ(RegularCellPosition(catalogue, "y1"), classpos::kFirstExtraPeriod);
  for (const char* code : {"k", "m", "e", "p", "g"}) {
    const int position = ExtraCellPosition(catalogue, code);
    // A one-letter code must be found among the extra classes, not at a regular class whose code
    // begins with the same letter, such as "k1".
    EXPECT_GE(position, classpos::kFirstExtra) << code;
    EXPECT_EQ(At(position).ClassCode, code);
    EXPECT_EQ(At(position).classtype, ClassType::Extra);
  }
  EXPECT_EQ(ExtraCellPosition(catalogue, "x"), classpos::kEmptyExtra);
  // "0" is found as the empty entry itself and "x" falls back to it, so the two can't be told
  // apart by the position returned.
  EXPECT_EQ(ExtraCellPosition(catalogue, "0"), classpos::kEmptyExtra);
}

// Gathers each parameter the activity classes raise for their own students, then asks that both
// potentials of all four students are among them. A talent missing here could not be raised by any
// activity class.
TEST_F(ShippedCatalogue, EveryTalentIsRaisedBySomeActivityClass) {
  std::set<int> raised;
  int activities = 0;
  for (const ClassCodeItem& item : List()) {
    if (item.classtype != ClassType::Activity) continue;
    ++activities;
    // Must stop the test on failure, because the entries are used as indexes next.
    ASSERT_EQ(item.ParaLevelIndex.size(), 2u) << item.ClassCode;
    // In an activity class ParaLevelIndex holds student numbers, unlike a regular class, where it
    // holds parameter indexes such as 66, 70, 74 and 78. With students 0 and 3, slots 0 and 3 of
    // RelatedParaIndex are read.
    for (int s : item.ParaLevelIndex) raised.insert(item.RelatedParaIndex[static_cast<size_t>(s)]);
  }
  EXPECT_EQ(activities, 8);
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_TRUE(raised.contains(para::Potential1(s))) << "student " << s;
    EXPECT_TRUE(raised.contains(para::Potential2(s))) << "student " << s;
  }
}

// These lists are not all authored: the loader refuses paraname in the file as an unknown field,
// so their sizes have to be set up while loading. A list shorter than tested here would let a
// write by slot number run past its end.
TEST_F(ShippedCatalogue, WorkingCopiesHaveASlotForEverythingTheScreensWrite) {
  for (const ClassCodeItem& item : List()) {
    // Both bounds are needed. A student entry has five indexes, four subject values and the
    // stress, so four slots would be too few; an entry with fewer indexes must still have one slot
    // for each of the four students.
    EXPECT_GE(item.RelatedParaValue.size(), item.RelatedParaIndex.size()) << item.ClassCode;
    EXPECT_GE(item.RelatedParaValue.size(), 4u) << item.ClassCode;
    EXPECT_GE(item.paraname.size(), 5u) << item.ClassCode;
    EXPECT_EQ(item.ParaLevelValue, (std::vector<int>{1, 1, 1, 1})) << item.ClassCode;
    EXPECT_GE(item.subjectGetValue.size(), item.SubjectGetValueIndex.size()) << item.ClassCode;
    EXPECT_GE(item.subjectLikeValue.size(), 4u) << item.ClassCode;
  }
  const ClassCodeItem& daon = At(classpos::kFirstStudent);
  // Student 0's four subject values lie three apart, and the subjectLikeIndex entries two after
  // each: 0 and 2, 3 and 5, and so on. Stress comes fifth.
  EXPECT_EQ(daon.RelatedParaIndex, (std::vector<int>{0, 3, 6, 9, para::Stress(0)}));
  EXPECT_EQ(daon.subjectLikeIndex, (std::vector<int>{2, 5, 8, 11}));
}

// ---- broken files ----

struct BrokenCase {
  // One slip in the shipped file. A case fills either edit or editText and leaves the other as {},
  // an empty function that the test skips.
  const char* name;
  // Changes the parsed shipped file (or, for slips the parsed form cannot hold, its text).
  std::function<void(json&)> edit;
  // For what a parsed value can't express, such as a key given twice or a file cut off halfway.
  std::function<void(std::string&)> editText;
  const char* expected;  // a part of the error line
};

void PrintTo(const BrokenCase& row, std::ostream* out) { *out << row.name; }

class BrokenCatalogue : public ::testing::TestWithParam<BrokenCase> {};

// Each case starts from a new copy of the shipped text, so the cases don't affect one another, but
// they do rely on the shipped file being valid. A refused file must also leave the catalogue
// empty, not half filled.
TEST_P(BrokenCatalogue, IsRefusedWithTheFaultNamed) {
  std::string text = ShippedText();
  // An empty std::function tests as false; calling it would throw.
  if (GetParam().edit) {
    json root = json::parse(text);
    GetParam().edit(root);
    text = root.dump();
  }
  if (GetParam().editText) GetParam().editText(text);
  const ClassCatalogueLoadResult result = ParseClassCatalogue(text, "classes.json");
  ASSERT_FALSE(result.Ok());
  EXPECT_TRUE(result.catalogue.ClassList.empty());
  bool found = false;
  // The lines are searched one at a time and one match is enough, because a slip may break several
  // rules. Swapping two entries, for example, puts both in the wrong place.
  for (const std::string& error : result.errors)
    found = found || error.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(found) << "wanted \"" << GetParam().expected << "\" in:\n" << JoinLines(result.errors);
}

// Returns a reference into root, so the cases change the parsed file in place and can swap two
// whole entries.
json& Entry(json& root, int position) { return root["ClassList"][static_cast<size_t>(position)]; }

// The positions are those of the shipped file, so reordering it means changing these cases too.
// CodeTwice and CodeLost make the same edit: turning "k3" at position 2 into "k1" must report both
// the repeated code and the missing one. In FractionalNumber 102.0 is refused although its value
// is whole, because it is written as a fraction.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenCatalogue,
    ::testing::Values(
        BrokenCase{"OneEntryShort",
                   [](json& r) { r["ClassList"].erase(37); },
                   {},
                   "classes.json: ClassList: holds 37 classes; the catalogue needs exactly 38"},
        BrokenCase{"UnknownField",
                   [](json& r) { Entry(r, 2)["Colour"] = 1; },
                   {},
                   "classes.json: ClassList[2]: Colour: unknown field"},
        BrokenCase{"WorkingCopyAuthored",
                   [](json& r) { Entry(r, 2)["paraname"] = json::array({"a"}); },
                   {},
                   "ClassList[2]: paraname: unknown field"},
        BrokenCase{"MissingField",
                   [](json& r) { Entry(r, 4).erase("ClassDescripting"); },
                   {},
                   "ClassList[4]: ClassDescripting: missing"},
        BrokenCase{"RepeatedKey",
                   {},
                   [](std::string& t) {
                     const std::string key = "\"ClassName\":";
                     // Puts a second ClassName just before the first one in the file, hence
                     // ClassList[0] in the error. The key must be spelled as in the file, with no
                     // space before the colon; if it is not found, insert throws and the case
                     // fails.
                     t.insert(t.find(key), key + "\"x\",");
                   },
                   "ClassList[0]: ClassName: appears twice in one object"},
        BrokenCase{"FractionalNumber",
                   [](json& r) { Entry(r, 9)["teacherclassindex"] = 102.0; },
                   {},
                   "ClassList[9]: teacherclassindex: must be a whole number that fits 32 bits"},
        BrokenCase{
            "RepresentativeSwapped",
            [](json& r) { std::swap(Entry(r, 0), Entry(r, 6)); },
            {},
            "ClassList[0]: ClassCode: \"m1\" stands where the rules read the regular class of subject k"},
        BrokenCase{"FixedPositionMoved",
                   [](json& r) { std::swap(Entry(r, 29), Entry(r, 30)); },
                   {},
                   "ClassList[29]: ClassCode: \"y2\" stands where the rules read \"y1\""},
        BrokenCase{"OneLetterExtraTooEarly",
                   [](json& r) { std::swap(Entry(r, 18), Entry(r, 20)); },
                   {},
                   "ClassList[18]: ClassCode: \"k\" stands before position 20"},
        BrokenCase{"RegularWrongSubjectValue",
                   [](json& r) { Entry(r, 1)["RelatedParaIndex"][2] = 33; },
                   {},
                   "ClassList[1]: RelatedParaIndex: is [0, 16, 33, 48], must be [0, 16, 32, 48]"},
        BrokenCase{"RegularThreeStudents",
                   [](json& r) { Entry(r, 1)["ParaLevelIndex"].erase(3); },
                   {},
                   "ClassList[1]: ParaLevelIndex: is [66, 70, 74], must be [66, 70, 74, 78]"},
        BrokenCase{"RegularWrongTeacherLevel",
                   [](json& r) { Entry(r, 6)["teacherclassindex"] = 98; },
                   {},
                   "ClassList[6]: teacherclassindex: is 98, must be 99"},
        BrokenCase{
            "ActivityThreeStudents",
            [](json& r) {
              // The three students are different and in range, so the only thing wrong is their
              // number: an activity class takes exactly two.
              Entry(r, 9)["ParaLevelIndex"] = json::array({0, 3, 1});
            },
            {},
            "ClassList[9]: ParaLevelIndex: is [0, 3, 1]; an activity class names two different students"},
        BrokenCase{"ActivityRaisesAnotherStudentsTalent",
                   [](json& r) { Entry(r, 9)["RelatedParaIndex"][0] = 28; },
                   {},
                   "ClassList[9]: RelatedParaIndex[0]: 28 is not a potential of student 0"},
        BrokenCase{"ActivityTouchesAStudentNotInIt",
                   [](json& r) { Entry(r, 9)["RelatedParaIndex"][1] = 28; },
                   {},
                   "ClassList[9]: RelatedParaIndex[1]: 28 must be -1"},
        BrokenCase{"ActivityWrongCount",
                   [](json& r) { Entry(r, 10)["ClassCountIndex"] = 122; },
                   {},
                   "ClassList[10]: ClassCountIndex: is 122, must be 123"},
        BrokenCase{"RestNotOnStress",
                   [](json& r) { Entry(r, 25)["RelatedParaIndex"][0] = 14; },
                   {},
                   "ClassList[25]: RelatedParaIndex: is [14, 31, 47, 63]"},
        BrokenCase{"StudentMissesStress",
                   [](json& r) { Entry(r, 32)["RelatedParaIndex"].erase(4); },
                   {},
                   "ClassList[32]: RelatedParaIndex: is [16, 19, 22, 25], must be [16, 19, 22, 25, 31]"},
        BrokenCase{"ExtraPeriodWithoutStudentSlots",
                   [](json& r) { Entry(r, 29)["RelatedParaIndex"] = json::array({-1}); },
                   {},
                   "ClassList[29]: RelatedParaIndex: is [-1], must be [-1, -1, -1, -1]"},
        BrokenCase{"KindDoesNotFitCode",
                   [](json& r) { Entry(r, 25)["classtype"] = 3; },
                   {},
                   "ClassList[25]: classtype: 3 does not fit \"re\""},
        BrokenCase{"KindOutOfRange",
                   [](json& r) { Entry(r, 25)["classtype"] = 6; },
                   {},
                   "ClassList[25]: classtype: 6 is not a kind of class"},
        BrokenCase{"CodeTwice",
                   [](json& r) { Entry(r, 2)["ClassCode"] = "k1"; },
                   {},
                   "ClassList[2]: ClassCode: \"k1\" appears twice (first at ClassList[0])"},
        BrokenCase{"CodeLost",
                   [](json& r) { Entry(r, 2)["ClassCode"] = "k1"; },
                   {},
                   "ClassList: the code \"k3\" is missing"},
        BrokenCase{"UnknownCode",
                   [](json& r) { Entry(r, 2)["ClassCode"] = "k9"; },
                   {},
                   "ClassList[2]: ClassCode: \"k9\" is not a code of the catalogue"},
        BrokenCase{"ColourOutOfRange",
                   [](json& r) { Entry(r, 3)["ClassColor"][1] = 256; },
                   {},
                   "ClassList[3]: ClassColor: must be four whole numbers 0-255"},
        BrokenCase{"ColourThreeChannels",
                   [](json& r) { Entry(r, 3)["ClassColor"].erase(3); },
                   {},
                   "ClassList[3]: ClassColor: must be four whole numbers 0-255"},
        BrokenCase{"IconOutsideItsFolder",
                   [](json& r) { Entry(r, 3)["IconSprite"] = "assets/art/classes/../../x.svg"; },
                   {},
                   "ClassList[3]: IconSprite: \"assets/art/classes/../../x.svg\" must be "
                   "assets/art/classes/<name>.svg"},
        BrokenCase{"EmptyName",
                   [](json& r) { Entry(r, 3)["ClassName"] = ""; },
                   {},
                   "ClassList[3]: ClassName: must be a non-empty text"},
        BrokenCase{
            "NotJson", {}, [](std::string& t) { t.resize(t.size() / 2); }, "classes.json: not valid JSON"},
        BrokenCase{"UnknownTopField",
                   [](json& r) { r["Classes"] = json::array(); },
                   {},
                   "classes.json: Classes: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassCatalogueFile, MissingFileIsReported) {
  const ClassCatalogueLoadResult result = LoadClassCatalogue("/nonexistent/classes.json");
  // Must stop here if the list is empty, since the next line reads its first entry. A single error
  // also shows that the missing file was not parsed as empty text.
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "/nonexistent/classes.json: cannot be read");
}

}  // namespace
}  // namespace game
