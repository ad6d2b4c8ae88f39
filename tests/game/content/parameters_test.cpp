// The parameter definitions: the shipped file loads and holds what a new game and the quarter changes
// need, the loader refuses each kind of broken file with the file, record and field named, and the live
// table is built from the definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"
#include "game/content/ParameterLoader.h"
#include "game/content/TuneListLoader.h"
#include "game/core/GameData.h"
#include "game/core/ParameterTable.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Tests the way from the parameter file to the live table and, at the end, the tune list loader.
// ShippedDefinitions loads the shipped file once and checks its contents through helpers that
// index the list by the positions para gives. ValidDocument builds an independent valid document;
// a BrokenCase turns a copy of it into text that must be refused, an EdgeCase into text that must
// still load. BuildStudentParaList is then tested on a short hand-made list that bypasses the
// loader, and the tune mistakes are literal JSON rows.
const std::vector<std::string> kSubjects{"국어", "수학", "영어", "탐구"};

// ---- the shipped file ----

class ShippedDefinitions : public ::testing::Test {
 protected:
  // Loaded once: every test reads the same file.
  static const ParameterLoadResult& Shipped() {
    // A function-local static is initialised on the first call and then kept until the program
    // ends, so a failed load is kept too and stops each test of the fixture in SetUp.
    static const ParameterLoadResult loaded =
        LoadParameterList(std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kParameterFile);
    return loaded;
  }
  // Has no bounds check; SetUp has already stopped the test unless the list holds kParameterCount
  // entries.
  static const Parameter& Def(int index) {
    return Shipped().definitions.Parameterlist[static_cast<size_t>(index)];
  }
  static int Initial(int index) { return Def(index).FixedValue.front(); }
  static int Acquisition(int s, int k, int quarter) {
    return Def(para::Acquisition(s, k)).FixedValue[static_cast<size_t>(quarter)];
  }
  // Below 31 is level 1, 31 to 70 level 2 and above 70 level 3, so 30 gives 1, 31 and 70 give 2,
  // and 71 gives 3.
  static int LevelOf(int acquisition) { return acquisition < 31 ? 1 : acquisition > 70 ? 3 : 2; }

  // A fatal failure in SetUp keeps the test body from running, so the tests can index the list
  // without checks of their own.
  void SetUp() override {
    ASSERT_TRUE(Shipped().Ok()) << JoinLines(Shipped().errors);
    ASSERT_EQ(Shipped().definitions.Parameterlist.size(), static_cast<size_t>(kParameterCount));
  }
};

TEST_F(ShippedDefinitions, ReferenceValueRisesEveryQuarter) {
  const std::vector<int>& reference = Def(para::kReferenceTable).FixedValue;
  ASSERT_EQ(reference.size(), 11u);
  // Starts at 1 because each quarter is compared with the one before; equal neighbours fail as
  // well.
  for (size_t q = 1; q < reference.size(); ++q) EXPECT_GT(reference[q], reference[q - 1]) << "quarter " << q;
}

TEST_F(ShippedDefinitions, NewGameStartsFromSensibleValues) {
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      // Below the first quarter's reference: the first exam still asks for what the class learns.
      EXPECT_GT(Initial(para::SubjectValue(s, k)), 0) << s << "/" << k;
      EXPECT_LT(Initial(para::SubjectValue(s, k)), Initial(para::kReferenceTable)) << s << "/" << k;
      EXPECT_GE(Initial(para::Interest(s, k)), 30) << s << "/" << k;
      EXPECT_LE(Initial(para::Interest(s, k)), 70) << s << "/" << k;
    }
    // Potentials start undiscovered (a value of 100 or more would show the talent's name at once).
    EXPECT_LT(Initial(para::Potential1(s)), 100);
    EXPECT_LT(Initial(para::Potential2(s)), 100);
    EXPECT_GE(Initial(para::Trust(s)), 30);
    EXPECT_LE(Initial(para::Trust(s)), 70);
    EXPECT_LE(Initial(para::Stress(s)), 20);
  }
  for (int k = 0; k < kSubjectCount; ++k) {
    EXPECT_EQ(Initial(para::TeacherLevel(k)), 1);
    EXPECT_EQ(Initial(para::TeacherExperience(k)), 0);
  }
  for (int a = 0; a < 8; ++a) {
    EXPECT_EQ(Initial(para::TeacherActivityLevel(a)), 1);
    EXPECT_EQ(Initial(para::TeacherActivityExperience(a)), 0);
    EXPECT_EQ(Initial(para::ActivityCount(a)), 0);
  }
  EXPECT_EQ(Initial(para::kLastPointGrantDay), -1);
  EXPECT_GE(Initial(para::kItemCapacity), 1);
  EXPECT_LE(Initial(para::kItemCapacity), 10);
  // Covers six items, as many as the names checked further down; a starting stock above the
  // capacity would begin the game over its own limit.
  for (int item = para::kFirstItem; item <= para::kFirstItem + 5; ++item) {
    EXPECT_LE(Initial(item), Initial(para::kItemCapacity)) << item;
  }
  EXPECT_EQ(Initial(para::kEndingFlag), 0);
  EXPECT_EQ(Initial(para::kConsistencyToken), 0);
}

// The built table's class levels are what the level calculation makes of the quarter-0 acquisition.
TEST_F(ShippedDefinitions, ClassLevelsMatchQuarterZeroAcquisition) {
  GameData data;
  // The table and the asset pointer must come from the same definitions. The pointer stays valid
  // because Shipped() keeps them in a static.
  data.StudentsParaAsset = &Shipped().definitions;
  data.StudentParaList = BuildStudentParaList(Shipped().definitions);
  data.Dayinfo = {1, 0, 0, 0, 0, Initial(para::kReferenceTable)};
  // Copied before the recalculation, which works on data.StudentParaList in place; without the
  // copy there would be no earlier state to compare with.
  const std::vector<ParaItems> built = data.StudentParaList;
  data.GetLevelValueCalculate();
  EXPECT_EQ(data.StudentParaList, built);
}

// Each student is strong in one subject and weak in another, no two students share their strongest
// subject, and every acquisition row moves over the three years.
TEST_F(ShippedDefinitions, StudentsHaveDistinctProfilesThatDrift) {
  std::set<int> strongest;
  for (int s = 0; s < kStudentCount; ++s) {
    int best = 0;
    std::set<int> levels;
    for (int k = 0; k < kSubjectCount; ++k) {
      // The strict comparison keeps the lower subject index when two are equal, so a tie still
      // names one strongest subject.
      if (Acquisition(s, k, 0) > Acquisition(s, best, 0)) best = k;
      levels.insert(LevelOf(Acquisition(s, k, 0)));
      // Compares only the first and the last quarter: a row that changes in between and returns to
      // its start fails here.
      EXPECT_NE(Acquisition(s, k, 0), Acquisition(s, k, 10)) << "student " << s << " subject " << k;
    }
    strongest.insert(best);
    // Needs at least one acquisition under 31 and at least one over 70 at quarter 0, by the bands
    // of LevelOf.
    EXPECT_TRUE(levels.count(1) && levels.count(3)) << "student " << s;
  }
  EXPECT_EQ(strongest.size(), 4u);
}

TEST_F(ShippedDefinitions, EntriesCarryTheirKoreanNames) {
  std::set<std::string> potentialNames;
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      const std::string& subject = kSubjects[static_cast<size_t>(k)];
      EXPECT_EQ(Def(para::SubjectValue(s, k)).paraname, subject);
      EXPECT_EQ(Def(para::Acquisition(s, k)).paraname, subject + " 습득력");
      EXPECT_EQ(Def(para::Interest(s, k)).paraname, subject + " 흥미도");
    }
    EXPECT_EQ(Def(para::Trust(s)).paraname, "신뢰도");
    EXPECT_EQ(Def(para::Stress(s)).paraname, "스트레스");
    for (int index : {para::Potential1(s), para::Potential2(s)}) {
      const std::string& name = Def(index).paraname;
      // Looks at the first code point and not the first byte, since a Hangul syllable takes
      // several bytes in UTF-8.
      EXPECT_TRUE(engine::IsHangul(engine::ToCodePoints(name).front())) << name;
      potentialNames.insert(name);
    }
  }
  // Four students with two potentials each: eight names in the set mean that none is repeated.
  EXPECT_EQ(potentialNames.size(), 8u);
  const std::vector<std::string> items{"우유", "사탕", "차", "초콜릿", "비타민", "아몬드"};
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(Def(para::kFirstItem + static_cast<int>(i)).paraname, items[i]);
  EXPECT_EQ(Def(para::kResearchPoints).paraname, "연구포인트");

  std::set<std::string> tags;
  for (const Parameter& definition : Shipped().definitions.Parameterlist) {
    EXPECT_TRUE(tags.insert(definition.tag).second) << "tag " << definition.tag << " is used twice";
  }
}

// ---- broken files ----

// A valid definitions document written from the index map as this test reads it, independent of the
// loader: hundred (0) for acquisition, interest and trust, stress (1) for stress, noLimit (2) elsewhere,
// 11 values for the acquisition entries and definition 64.
json ValidDocument() {
  json list = json::array();
  const std::vector<std::string> codes{"do", "ys", "cl", "tl"};
  for (int index = 0; index < kParameterCount; ++index) {
    // Each student has a block of 16 entries: index 28 gives s = 1 and inBlock = 12. From 64 on s
    // is not a student, so it is used only where student is true.
    const int s = index / 16;
    const int inBlock = index % 16;
    const bool student = index < 64;
    int kind = 2;
    std::string tag = "entry" + std::to_string(index);
    json values = json::array({0});
    // In the first twelve places the subjects take three each: places 0, 3, 6, 9 are the subject
    // values, 1, 4, 7, 10 the acquisitions and 2, 5, 8, 11 the interests. An acquisition climbs
    // from 20 to 70, inside 0-100.
    if (student && inBlock < 12 && inBlock % 3 == 1) {
      kind = 0;
      values = json::array();
      for (int q = 0; q <= 10; ++q) values.push_back(20 + 5 * q);
    } else if (student && ((inBlock < 12 && inBlock % 3 == 2) || inBlock == 14)) {
      kind = 0;
      values = json::array({50});
    } else if (student && inBlock == 15) {
      kind = 1;
    } else if (student && (inBlock == 12 || inBlock == 13)) {
      // Place 12 gives number 1 and place 13 number 2, so index 13 becomes doPot2, with the number
      // at character 5 as the loader wants.
      tag = codes[static_cast<size_t>(s)] + "Pot" + std::to_string(inBlock - 11);
    } else if (index == 64) {
      values = json::array();
      for (int q = 0; q <= 10; ++q) values.push_back(100 + 50 * q);
    }
    list.push_back({{"tag", tag},
                    {"index", index},
                    {"paraname", "항목"},
                    {"FixedValue", values},
                    {"maxValueType", kind}});
  }
  return {{"_note", {"what the file is"}}, {"Parameterlist", list}};
}

constexpr const char* kFixtureName = "fixture.json";

TEST(ParameterLoader, IndependentFixtureLoads) {
  const ParameterLoadResult result = ParseParameterList(ValidDocument().dump(), kFixtureName);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  ASSERT_EQ(result.definitions.Parameterlist.size(), 150u);
  EXPECT_EQ(result.definitions.Parameterlist[64].FixedValue[10], 600);
  EXPECT_EQ(result.definitions.Parameterlist[13].tag, "doPot2");
}

// With no text to parse, the error has a file name but no record or field, and it is the only one.
TEST(ParameterLoader, MissingFileIsNamed) {
  const ParameterLoadResult result = LoadParameterList("/nonexistent/parameters.json");
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "/nonexistent/parameters.json: cannot be read");
}

// make returns text and not json, because some cases cannot be held by a json value: cut-off text,
// and an object with the same key twice.
struct BrokenCase {
  const char* name;
  // Turns the valid document into the text the loader is given.
  std::string (*make)(json document);
  // The first error, after "fixture.json: ", and how many errors the file gives in all.
  const char* firstError;
  // Pinned so that a mistake that sets off extra errors, or hides one, is noticed; swapping two
  // records is the one case that gives 2.
  size_t errorCount;
};

// gtest prints a failing row by its name.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

json& At(json& document, int index) { return document["Parameterlist"][static_cast<size_t>(index)]; }

// The lambdas capture nothing, so that they convert to the plain function pointer in make. Each
// takes the document by value and can change it freely.
const BrokenCase kBrokenCases[] = {
    {"NotJson", [](json) -> std::string { return "{\"Parameterlist\": ["; }, "not valid JSON", 1},
    {"TopLevelNotObject", [](json) -> std::string { return "[]"; }, "must be an object", 1},
    {"TopLevelUnknownField",
     [](json d) {
       d["Parameters"] = json::array();
       return d.dump();
     },
     "Parameters: unknown field", 1},
    {"ListMissing",
     [](json d) {
       d.erase("Parameterlist");
       return d.dump();
     },
     "Parameterlist: missing", 1},
    {"NoteNotText",
     [](json d) {
       d["_note"] = 5;
       return d.dump();
     },
     "_note: must be a text or a list of texts", 1},
    {"TooFewDefinitions",
     [](json d) {
       d["Parameterlist"].erase(149);
       return d.dump();
     },
     "Parameterlist: holds 149 definitions; the table needs exactly 150", 1},
    {"TooManyDefinitions",
     [](json d) {
       // The extra record has the next free index, 150. One error is expected, so the wrong count
       // is reported alone, without a second complaint that 150 is outside 0-149.
       json extra = At(d, 149);
       extra["index"] = 150;
       d["Parameterlist"].push_back(extra);
       return d.dump();
     },
     "Parameterlist: holds 151 definitions; the table needs exactly 150", 1},
    {"DefinitionNotObject",
     [](json d) {
       At(d, 5) = 5;
       return d.dump();
     },
     "Parameterlist[5]: must be an object", 1},
    {"UnknownField",
     [](json d) {
       At(d, 3)["maxValue"] = 2;
       return d.dump();
     },
     "Parameterlist[3]: maxValue: unknown field", 1},
    {"DuplicateField",
     [](json d) {
       // A json object keeps one value per key, so the second tag is spliced into the text. The
       // search string has to match dump's compact form without spaces; if it were not found,
       // replace would throw out_of_range.
       std::string text = d.dump();
       const std::string tag = "\"tag\":\"entry100\"";
       return text.replace(text.find(tag), tag.size(), tag + ",\"tag\":\"again\"");
     },
     "Parameterlist[100]: tag: appears twice in one object", 1},
    {"MissingName",
     [](json d) {
       At(d, 3).erase("paraname");
       return d.dump();
     },
     "Parameterlist[3]: paraname: missing", 1},
    {"MissingTable",
     [](json d) {
       At(d, 64).erase("FixedValue");
       return d.dump();
     },
     "Parameterlist[64]: FixedValue: missing", 1},
    {"TagNotText",
     [](json d) {
       At(d, 0)["tag"] = 5;
       return d.dump();
     },
     "Parameterlist[0]: tag: must be a non-empty text", 1},
    {"IndexAsText",
     [](json d) {
       At(d, 7)["index"] = "7";
       return d.dump();
     },
     "Parameterlist[7]: index: must be a whole number that fits 32 bits", 1},
    {"DuplicateIndex",
     [](json d) {
       // Position 101 now claims 100. The loader reports the duplicate and not also the wrong
       // position, hence one error.
       At(d, 101)["index"] = 100;
       return d.dump();
     },
     "Parameterlist[101]: index: 100 appears twice (first at Parameterlist[100])", 1},
    {"IndexesOutOfOrder",
     [](json d) {
       // Both records now stand at the wrong position, which gives one error each.
       std::swap(At(d, 100), At(d, 101));
       return d.dump();
     },
     "Parameterlist[100]: index: 101 stands at position 100; definitions must be in index order", 2},
    {"IndexOutOfRange",
     [](json d) {
       At(d, 149)["index"] = 150;
       return d.dump();
     },
     "Parameterlist[149]: index: 150 is outside 0-149", 1},
    {"AcquisitionUnclamped",
     [](json d) {
       At(d, 1)["maxValueType"] = 2;
       return d.dump();
     },
     "Parameterlist[1]: maxValueType: 2 gives the kind noLimit; an acquisition entry needs hundred", 1},
    {"TrustAsStress",
     [](json d) {
       At(d, 14)["maxValueType"] = 1;
       return d.dump();
     },
     "Parameterlist[14]: maxValueType: 1 gives the kind stress; a trust entry needs hundred", 1},
    {"StressAsHundred",
     [](json d) {
       At(d, 31)["maxValueType"] = 0;
       return d.dump();
     },
     "Parameterlist[31]: maxValueType: 0 gives the kind hundred; a stress entry needs stress (1)", 1},
    {"SubjectValueClamped",
     [](json d) {
       // 48 is 3 * 16, a subject value of student 3. Type 7 is no kind of its own and falls back
       // to hundred, which would clamp a value that has to stay unclamped.
       At(d, 48)["maxValueType"] = 7;
       return d.dump();
     },
     "Parameterlist[48]: maxValueType: 7 gives the kind hundred; this entry is unclamped and needs 2, 3 or 4",
     1},
    {"EmptyValues",
     [](json d) {
       At(d, 130)["FixedValue"] = json::array();
       return d.dump();
     },
     "Parameterlist[130]: FixedValue: must be a non-empty list", 1},
    {"FractionalValue",
     [](json d) {
       At(d, 130)["FixedValue"] = {1.5};
       return d.dump();
     },
     "Parameterlist[130]: FixedValue[0]: must be a whole number that fits 32 bits", 1},
    {"ValueBeyond32Bits",
     [](json d) {
       // The largest signed 32-bit value is 2147483647, and the LL literal lets the JSON carry the
       // larger number unchanged.
       At(d, 130)["FixedValue"] = {3000000000LL};
       return d.dump();
     },
     "Parameterlist[130]: FixedValue[0]: must be a whole number that fits 32 bits", 1},
    {"AcquisitionTableShort",
     [](json d) {
       At(d, 4)["FixedValue"].erase(10);
       return d.dump();
     },
     "Parameterlist[4]: FixedValue: holds 10 values; a per-quarter table needs 11", 1},
    {"ReferenceTableLong",
     [](json d) {
       At(d, 64)["FixedValue"].push_back(700);
       return d.dump();
     },
     "Parameterlist[64]: FixedValue: holds 12 values; a per-quarter table needs 11", 1},
    {"AcquisitionAbove100",
     [](json d) {
       // 58 is 3 * 16 + 10, an acquisition of student 3; only quarter 7 is out of range, so values
       // after the first are checked too.
       At(d, 58)["FixedValue"][7] = 101;
       return d.dump();
     },
     "Parameterlist[58]: FixedValue[7]: 101 is outside 0-100", 1},
    {"AcquisitionBelow0",
     [](json d) {
       At(d, 17)["FixedValue"][0] = -1;
       return d.dump();
     },
     "Parameterlist[17]: FixedValue[0]: -1 is outside 0-100", 1},
    {"InterestAbove100",
     [](json d) {
       At(d, 2)["FixedValue"] = {120};
       return d.dump();
     },
     "Parameterlist[2]: FixedValue[0]: 120 is outside 0-100", 1},
    {"StressBelow0",
     [](json d) {
       At(d, 63)["FixedValue"] = {-3};
       return d.dump();
     },
     "Parameterlist[63]: FixedValue[0]: -3 is below 0", 1},
    {"ReferenceZero",
     [](json d) {
       At(d, 64)["FixedValue"][3] = 0;
       return d.dump();
     },
     "Parameterlist[64]: FixedValue[3]: 0 is not above 0", 1},
    {"PotentialWithoutNumber",
     [](json d) {
       At(d, 12)["tag"] = "doPotX";
       return d.dump();
     },
     "Parameterlist[12]: tag: \"doPotX\" must carry the potential's number 1 at character 5", 1},
    {"PotentialNumbersSwapped",
     [](json d) {
       At(d, 13)["tag"] = "doPot1";
       return d.dump();
     },
     "Parameterlist[13]: tag: \"doPot1\" must carry the potential's number 2 at character 5", 1},
    {"PotentialTagTooShort",
     [](json d) {
       // 44 is 2 * 16 + 12, the first potential of student 2. The code cl is right, but the tag
       // ends before character 5, so a missing character has to be handled like a wrong one.
       At(d, 44)["tag"] = "cl";
       return d.dump();
     },
     "Parameterlist[44]: tag: \"cl\" must carry the potential's number 1 at character 5", 1},
    {"PotentialOfAnotherStudent",
     [](json d) {
       // 28 is 16 + 12, the first potential of student 1: the number 1 fits and only the student
       // code is wrong.
       At(d, 28)["tag"] = "doPot1";
       return d.dump();
     },
     "Parameterlist[28]: tag: \"doPot1\" must start with \"ys\", the code of its student", 1},
};

class BrokenDefinitions : public ::testing::TestWithParam<BrokenCase> {};

// The first error is compared by its beginning, so text after the pinned part may change; substr
// also accepts an error shorter than the expected one. Further errors are checked by their count
// alone.
TEST_P(BrokenDefinitions, AreRefusedWithFileRecordAndField) {
  const BrokenCase& broken = GetParam();
  const ParameterLoadResult result = ParseParameterList(broken.make(ValidDocument()), kFixtureName);
  ASSERT_FALSE(result.Ok());
  EXPECT_TRUE(result.definitions.Parameterlist.empty());
  EXPECT_EQ(result.errors.size(), broken.errorCount) << JoinLines(result.errors);
  const std::string expected = std::string(kFixtureName) + ": " + broken.firstError;
  EXPECT_EQ(result.errors[0].substr(0, expected.size()), expected) << result.errors[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDefinitions, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// Values at the edges of what the rules allow are accepted.
struct EdgeCase {
  const char* name;
  std::string (*make)(json document);
};

const EdgeCase kEdgeCases[] = {
    {"AcquisitionAtBothEnds",
     [](json d) {
       At(d, 1)["FixedValue"][0] = 0;
       At(d, 1)["FixedValue"][10] = 100;
       return d.dump();
     }},
    {"HundredFromAnyOtherType",
     [](json d) {
       // Type 9 is none of 1 to 4, so it gives hundred, which is what a trust entry needs.
       At(d, 14)["maxValueType"] = 9;
       return d.dump();
     }},
    {"ThreestepAndSpecialAreUnclamped",
     [](json d) {
       // Types 3 and 4 pass where an unclamped entry is needed, so the loader does not insist on
       // 2.
       At(d, 66)["maxValueType"] = 3;
       At(d, 12)["maxValueType"] = 4;
       return d.dump();
     }},
    {"NoteAsOneText",
     [](json d) {
       d["_note"] = "one line";
       return d.dump();
     }},
    {"NoNote",
     [](json d) {
       d.erase("_note");
       return d.dump();
     }},
    // Character 5 is counted in code points, not bytes.
    {"PotentialTagWithHangul",
     [](json d) {
       // The tag reads d, o, three syllables, then 1 at character 5; counted in bytes the 1 stands
       // at 11, because each syllable takes three.
       At(d, 12)["tag"] = "do잠재력1";
       return d.dump();
     }},
};

void PrintTo(const EdgeCase& edge, std::ostream* out) { *out << edge.name; }

class EdgeDefinitions : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeDefinitions, AreAccepted) {
  const ParameterLoadResult result = ParseParameterList(GetParam().make(ValidDocument()), kFixtureName);
  EXPECT_TRUE(result.Ok()) << JoinLines(result.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeDefinitions, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// ---- the table build ----

TEST(BuildStudentParaList, OneEntryPerDefinitionInOrder) {
  ParameterList list;
  const std::vector<std::pair<int, ParaType>> kinds{{1, ParaType::stress},    {2, ParaType::noLimit},
                                                    {3, ParaType::threestep}, {4, ParaType::special},
                                                    {0, ParaType::hundred},   {7, ParaType::hundred}};
  for (size_t i = 0; i < kinds.size(); ++i) {
    // 99 and 98 are there to be ignored: a build that took any value but the first would show.
    list.Parameterlist.push_back({"tag" + std::to_string(i),
                                  static_cast<int>(i),
                                  "이름" + std::to_string(i),
                                  {10 + static_cast<int>(i), 99, 98},
                                  kinds[i].first});
  }
  // The loader refuses an empty FixedValue, so this case needs a list made by hand; the build then
  // has no first value to take and gives -1.
  list.Parameterlist.push_back({"empty", 6, "값 없음", {}, 2});

  const std::vector<ParaItems> table = BuildStudentParaList(list);
  ASSERT_EQ(table.size(), kinds.size() + 1);
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(table[i].ParaTag, "tag" + std::to_string(i));
    EXPECT_EQ(table[i].ParaName, "이름" + std::to_string(i));
    EXPECT_EQ(table[i].ParaValue, 10 + static_cast<int>(i)) << "the value is FixedValue[0]";
    EXPECT_EQ(table[i].paratype, kinds[i].second) << "maxValueType " << kinds[i].first;
  }
  EXPECT_EQ(table.back().ParaValue, -1);
  EXPECT_EQ(table.back().paratype, ParaType::noLimit);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(TuneList, TheShippedListLoadsAndNamesTunesThatExist) {
  const TuneListLoadResult loaded =
      LoadTuneList(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kTuneListFile);
  // The message is evaluated only when the check fails, so front() is not called on an empty list
  // of errors.
  ASSERT_TRUE(loaded.Ok()) << loaded.errors.front();
  ASSERT_GE(loaded.list.tunes.size(), 2u);
  for (const BGMTune& tune : loaded.list.tunes) {
    // A tune is named without folder or ending: the name a would mean assets/audio/a.json.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets/audio" /
                                        (tune.tune + ".json")))
        << tune.tune;
    EXPECT_FALSE(tune.title.empty());
  }
}

TEST(TuneList, MistakesNameTheEntryAndTheField) {
  struct Row {
    const char* json;
    const char* error;
  } rows[] = {
      {R"({"tunes": []})", "bgm.json: tunes: must be a non-empty list"},
      {R"({"_note": "x"})", "bgm.json: tunes: missing"},
      {R"({"tunes": {"tune": "a", "title": "가"}})", "bgm.json: tunes: must be a list"},
      {R"({"tunes": [{"tune": "a", "title": "가"}], "extra": 1})", "bgm.json: extra: unknown field"},
      {R"({"_note": 3, "tunes": [{"tune": "a", "title": "가"}]})",
       "bgm.json: _note: must be a text or a list of texts"},
      {R"({"tunes": [{"tune": "a"}]})", "bgm.json: tunes[0]: title: missing"},
      {R"({"tunes": [{"tune": "a", "title": ""}]})", "bgm.json: tunes[0]: title: must be a non-empty text"},
      {R"({"tunes": [{"tune": "a", "title": "가", "volume": 1}]})",
       "bgm.json: tunes[0]: volume: unknown field"},
      {R"({"tunes": ["a"]})", "bgm.json: tunes[0]: must be an object with tune and title"},
      {R"([1, 2])", "bgm.json: must be an object with _note and tunes"},
  };
  // ASSERT_FALSE leaves the whole test at the first row that is wrongly accepted, so later rows
  // are then not tried; a wrong message only marks the failure and the loop goes on.
  for (const Row& row : rows) {
    const TuneListLoadResult loaded = ParseTuneList(row.json, "bgm.json");
    ASSERT_FALSE(loaded.Ok()) << row.json;
    // Compares the whole first error and not a part of it, so the wording in the rows must be
    // exact.
    EXPECT_EQ(loaded.errors.front(), row.error);
    EXPECT_TRUE(loaded.list.tunes.empty());
  }
}

}  // namespace
}  // namespace game
