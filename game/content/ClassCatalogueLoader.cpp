/*
 * Turns the JSON class list into a catalogue and refuses what the rules could not index.
 * ParseClassCatalogue hands ReadCatalogue to the shared list reader; it reads each entry with
 * ReadEntry, looks its code up in the table from CatalogueCodes, and compares its indexes with
 * what ExpectedFor builds for that code. Entries that could be read then get their working copies
 * sized, and the last steps look at the list as a whole: missing codes and fixed positions.
 * Problems go into one Report and reading carries on, so a single run can name many of them.
 */
#include "game/content/ClassCatalogueLoader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "game/content/StrictJson.h"
#include "game/core/GameData.h"

namespace game {
namespace {

using content::AsInt;
using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "ClassList";
// Activity class a is the a-th of these codes; its teacher level and count entries follow that order.
constexpr std::array<std::string_view, 8> kActivityCodes{"ni", "lb", "ca", "cs", "nu", "na", "lj", "lm"};
// Only membership matters for these, so their order carries no meaning, unlike the activity and
// student codes.
constexpr std::array<std::string_view, 3> kRestCodes{"re", "rm", "rr"};
// CheckPositions also uses this list, to keep these codes out of the positions before
// classpos::kFirstExtra.
constexpr std::array<std::string_view, 5> kOneLetterExtraCodes{"k", "m", "e", "p", "g"};
// The place in this array is the student's number: "12" is student 0 and "15" is student 3.
// Reordering it would make ExpectedFor ask for another student's parameters.
constexpr std::array<std::string_view, 4> kStudentCodes{"12", "13", "14", "15"};
// Kept apart from the event icon codes because these entries must hold four -1 slots in
// RelatedParaIndex, where an event icon's entry holds a single -1.
constexpr std::array<std::string_view, 2> kExtraPeriodCodes{"y1", "y2"};
constexpr std::array<std::string_view, 2> kEventIconCodes{"v1", "v2"};

std::string RecordName(size_t position) { return content::RecordName(kListField, position); }

// Writes {4, -1} as "[4, -1]" and an empty list as "[]", the same form as in the JSON, so a
// message can be compared with the file directly.
std::string ListText(const std::vector<int>& values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
  return text + "]";
}

// The parameter indexes one kind of class must hold, as the rules index them.
struct Expected {
  // A list that works on nothing is one -1, not an empty list: ReadEntry refuses empty lists, so
  // the author has to write [-1]. ExpectedFor replaces only the lists its kind uses and leaves the
  // rest at this default.
  std::vector<int> related{-1};
  std::vector<int> level{-1};
  std::vector<int> getValue{-1};
  std::vector<int> like{-1};
  int teacher = -1;
  int count = -1;
  // Appended to each mismatch message, so the author reads the reason next to the wanted value.
  std::string why;
};

// Gives the 0-based place of the code, or -1 when it is not listed. Zero is a real match, so
// callers test for >= 0 and not for truth.
template <size_t N>
int PositionIn(const std::array<std::string_view, N>& codes, std::string_view code) {
  const auto found = std::find(codes.begin(), codes.end(), code);
  return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

// The kind each code of the catalogue has; a code not listed here has no place in the catalogue.
std::map<std::string, ClassType, std::less<>> CatalogueCodes() {
  std::map<std::string, ClassType, std::less<>> codes;
  // Each subject letter is paired with the levels 1 to 3, so k gives k1, k2 and k3. That makes 12
  // regular codes; with 8 activity, 3 rest, 9 extra, 4 student and 2 empty ones the table holds
  // 38, the size the catalogue must have.
  for (char letter : kSubjectLetters) {
    for (char level : std::string_view("123")) codes[std::string{letter, level}] = ClassType::regular;
  }
  // Assignment overwrites, so a code added to two groups would silently take the kind of the later
  // one. The groups share no code as they stand.
  for (std::string_view code : kActivityCodes) codes[std::string(code)] = ClassType::Activity;
  for (std::string_view code : kRestCodes) codes[std::string(code)] = ClassType::Rest;
  for (std::string_view code : kOneLetterExtraCodes) codes[std::string(code)] = ClassType::Extra;
  for (std::string_view code : kExtraPeriodCodes) codes[std::string(code)] = ClassType::Extra;
  for (std::string_view code : kEventIconCodes) codes[std::string(code)] = ClassType::Extra;
  for (std::string_view code : kStudentCodes) codes[std::string(code)] = ClassType::student;
  codes["00"] = ClassType::none;
  codes["0"] = ClassType::none;
  return codes;
}

// The indexes a code must hold, apart from an activity class's students and potentials, which the
// writer chooses and ActivityProblems checks.
Expected ExpectedFor(std::string_view code) {
  // The branches are tried in order and the first match wins. Whatever a branch does not set stays
  // at -1, which then becomes a demand on the entry and not a gap in the check.
  Expected expected;
  if (const int k = RegularClassSubject(code); k >= 0) {
    expected.related.clear();
    expected.level.clear();
    expected.getValue.clear();
    expected.like.clear();
    // Slot s belongs to student s in all four lists. The comparison is on whole vectors, so the
    // order of these pushes is part of the rule: the right indexes in another order are refused.
    for (int s = 0; s < kStudentCount; ++s) {
      expected.related.push_back(para::SubjectValue(s, k));
      expected.level.push_back(para::ClassLevel(s, k));
      expected.getValue.push_back(para::Acquisition(s, k));
      expected.like.push_back(para::Interest(s, k));
    }
    expected.teacher = para::TeacherLevel(k);
    expected.why =
        "a regular class works on each student's subject value, class level, acquisition and interest";
  } else if (const int a = PositionIn(kActivityCodes, code); a >= 0) {
    // The related and level lists stay at their defaults here and are not compared, since
    // CheckIndexes sends those two to CheckActivity. The acquisition and interest lists are
    // compared, so an activity class must write [-1] for both.
    expected.teacher = para::TeacherActivityLevel(a);
    expected.count = para::ActivityCount(a);
    expected.why =
        "an activity class keeps the teacher's level and its count of activity class " + std::to_string(a);
  } else if (PositionIn(kRestCodes, code) >= 0) {
    expected.related.clear();
    for (int s = 0; s < kStudentCount; ++s) expected.related.push_back(para::Stress(s));
    expected.why = "a rest class works on each student's stress";
  } else if (const int s = PositionIn(kStudentCodes, code); s >= 0) {
    expected.related.clear();
    expected.getValue.clear();
    expected.like.clear();
    // The roles are swapped against a regular class: the student is fixed and the slots run over
    // the subjects.
    for (int k = 0; k < kSubjectCount; ++k) {
      expected.related.push_back(para::SubjectValue(s, k));
      expected.getValue.push_back(para::Acquisition(s, k));
      expected.like.push_back(para::Interest(s, k));
    }
    // Stress goes last, after the four subject values, so the list has five entries and stress
    // sits at index 4.
    expected.related.push_back(para::Stress(s));
    expected.why =
        "a student's entry holds the four subject values and stress, acquisitions and interests of student " +
        std::to_string(s);
  } else if (PositionIn(kExtraPeriodCodes, code) >= 0) {
    expected.related = {-1, -1, -1, -1};
    expected.why = "an extra period's entry keeps one slot per student, filled while the period runs";
  } else {
    // Reached by the one-letter extras, the event icons and the two empty codes: each list must be
    // [-1] and both single indexes -1.
    expected.why = "this kind of entry works on no parameter";
  }
  return expected;
}

// An activity class is for two different students and raises one potential of each; the other two
// students' slots stay -1 so their lines are hidden.
void CheckActivity(const ClassCodeItem& item, const std::string& record, Report& report) {
  // In an activity class this field holds student numbers 0-3, not parameter indexes as it does in
  // a regular class.
  const std::vector<int>& students = item.ParaLevelIndex;
  // The size is tested first so that the two reads after it stay inside the list. {1, 3} passes;
  // {2, 2} and {0, 4} do not.
  const bool pairOk =
      students.size() == 2 && students[0] != students[1] &&
      std::all_of(students.begin(), students.end(), [](int s) { return s >= 0 && s < kStudentCount; });
  if (!pairOk) {
    report.Add(record, "ParaLevelIndex",
               "is " + ListText(students) + "; an activity class names two different students 0-3");
  }
  if (item.RelatedParaIndex.size() != static_cast<size_t>(kStudentCount)) {
    report.Add(record, "RelatedParaIndex",
               "holds " + std::to_string(item.RelatedParaIndex.size()) +
                   " indexes; the rules read one per student (4)");
    // The loop below reads one slot per student, so a list of any other length has to stop here.
    return;
  }
  for (int s = 0; s < kStudentCount; ++s) {
    const int index = item.RelatedParaIndex[static_cast<size_t>(s)];
    // A named student's slot is checked even when the pair is wrong: with {1, 1} student 1 still
    // needs a potential. The demand for -1 waits for a valid pair, because until then it is not
    // settled which students are left out.
    const bool featured = std::find(students.begin(), students.end(), s) != students.end();
    const std::string field = "RelatedParaIndex[" + std::to_string(s) + "]";
    if (featured && index != para::Potential1(s) && index != para::Potential2(s)) {
      report.Add(record, field,
                 std::to_string(index) + " is not a potential of student " + std::to_string(s) + " (" +
                     std::to_string(para::Potential1(s)) + " or " + std::to_string(para::Potential2(s)) +
                     ")");
    } else if (!featured && pairOk && index != -1) {
      report.Add(record, field,
                 std::to_string(index) + " must be -1: the class is not for student " + std::to_string(s));
    }
  }
}

// Called only for an entry whose code is known, seen for the first time and of the right kind. The
// branch on classtype here therefore agrees with the branch ExpectedFor takes on the code.
void CheckIndexes(const ClassCodeItem& item, const std::string& record, Report& report) {
  const Expected expected = ExpectedFor(item.ClassCode);
  const auto compare = [&](std::string_view field, const std::vector<int>& actual,
                           const std::vector<int>& want) {
    // Vector equality covers length, values and order at once, so a list with one slot too many
    // fails as well.
    if (actual != want)
      report.Add(record, field,
                 "is " + ListText(actual) + ", must be " + ListText(want) + ": " + expected.why);
  };
  const auto compareInt = [&](std::string_view field, int actual, int want) {
    if (actual != want)
      report.Add(record, field,
                 "is " + std::to_string(actual) + ", must be " + std::to_string(want) + ": " + expected.why);
  };
  if (item.classtype == ClassType::Activity) {
    CheckActivity(item, record, report);
  } else {
    compare("RelatedParaIndex", item.RelatedParaIndex, expected.related);
    compare("ParaLevelIndex", item.ParaLevelIndex, expected.level);
  }
  // These four run for every kind, activity classes included.
  compare("SubjectGetValueIndex", item.SubjectGetValueIndex, expected.getValue);
  compare("subjectLikeIndex", item.subjectLikeIndex, expected.like);
  compareInt("teacherclassindex", item.teacherclassindex, expected.teacher);
  compareInt("ClassCountIndex", item.ClassCountIndex, expected.count);
}

// The folder ends in a slash and the extension contains none, so the two cannot overlap and the
// length subtraction below cannot wrap around. "assets/art/classes/k_1.svg" leaves "k_1";
// "assets/art/classes/.svg" leaves an empty name and is refused.
bool IsIconPath(std::string_view path) {
  constexpr std::string_view kExtension = ".svg";
  if (!path.starts_with(kClassIconFolder) || !path.ends_with(kExtension)) return false;
  const std::string_view name =
      path.substr(kClassIconFolder.size(), path.size() - kClassIconFolder.size() - kExtension.size());
  // A plain file name only: no folder steps, so a path in the file can never reach outside the folder.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Reads one entry's authored fields; returns whether every field could be read.
bool ReadEntry(const json& object, const std::string& record, ClassCodeItem& out, Report& report) {
  // Without an object there are no fields to look up, so the entry ends here and the caller treats
  // it as unread.
  if (!content::IsRecordObject(object, record, report)) return false;
  content::RecordFields fields(object, record, report,
                               "(the working copies are filled by the game, not written)");
  fields.ReadText("ClassCode", out.ClassCode);
  fields.ReadText("ClassName", out.ClassName);
  fields.ReadText("ClassDescripting", out.ClassDescripting);
  int type = 0;
  fields.ReadInt("classtype", type);
  // The range is tested on the plain int before the cast, so an out-of-range number never becomes
  // a ClassType.
  if (type < 0 || type > 5)
    fields.Fail("classtype", std::to_string(type) + " is not a kind of class (0-5)");
  else
    out.classtype = static_cast<ClassType>(type);
  // Pairs each field name with the vector it fills, so the four index lists are read under the
  // same rule, including the refusal of empty ones.
  for (auto [field, into] : {std::pair{"RelatedParaIndex", &out.RelatedParaIndex},
                             std::pair{"ParaLevelIndex", &out.ParaLevelIndex},
                             std::pair{"SubjectGetValueIndex", &out.SubjectGetValueIndex},
                             std::pair{"subjectLikeIndex", &out.subjectLikeIndex}})
    fields.ReadInts(field, *into, content::EmptyList::refused);
  fields.ReadInt("teacherclassindex", out.teacherclassindex);
  fields.ReadInt("ClassCountIndex", out.ClassCountIndex);
  fields.ReadText("IconSprite", out.IconSprite);
  if (!out.IconSprite.empty() && !IsIconPath(out.IconSprite))
    fields.Fail("IconSprite", Quoted(out.IconSprite) + " must be " + std::string(kClassIconFolder) +
                                  "<name>.svg with a name of a-z, 0-9 and _");

  if (const json* colour = fields.Find("ClassColor")) {
    std::vector<int> channels;
    // The loop tests ok before each read, so elements are touched only in an array of exactly
    // four. It stops at the first bad channel; if ok survives, channels holds all four.
    bool ok = colour->is_array() && colour->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) {
      const std::optional<int> channel = AsInt((*colour)[i]);
      ok = channel && *channel >= 0 && *channel <= 255;
      if (ok) channels.push_back(*channel);
    }
    if (ok) {
      // The range test above makes these narrowing casts exact; an unchecked 256 would wrap to 0.
      out.ClassColor = engine::Color(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                                     static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
    } else {
      fields.Fail("ClassColor", "must be four whole numbers 0-255 (red, green, blue, alpha)");
    }
  }
  // Asked last, because the answer has to cover the reads and failures above.
  return fields.Complete();
}

// The working copies get one slot for every slot the screens fill: a value and a name per related
// entry, and one per student where the rules write by student.
void SizeWorkingCopies(ClassCodeItem& item) {
  // The minimums keep indexing by student in range even for short lists: a lone [-1] still gets
  // four values. A student's entry with five related indexes gets five values and five names; a
  // rest class with four gets four values but five names.
  const size_t perStudent = static_cast<size_t>(kStudentCount);
  item.RelatedParaValue.assign(std::max(perStudent, item.RelatedParaIndex.size()), 0);
  item.paraname.assign(std::max<size_t>(5, item.RelatedParaIndex.size()), std::string());
  // Levels start at 1, the other working numbers at 0.
  item.ParaLevelValue.assign(std::max(perStudent, item.ParaLevelIndex.size()), 1);
  item.subjectGetValue.assign(std::max(perStudent, item.SubjectGetValueIndex.size()), 0);
  item.subjectLikeValue.assign(std::max(perStudent, item.subjectLikeIndex.size()), 0);
}

// The codes the rules read at fixed positions.
void CheckPositions(const std::vector<ClassCodeItem>& list, const std::vector<bool>& read, Report& report) {
  // Gives null for a position past the end or an entry that could not be read, so a short list is
  // never overrun and a broken entry, already reported, is not blamed for its position too.
  const auto at = [&](int position) -> const ClassCodeItem* {
    const size_t p = static_cast<size_t>(position);
    return p < list.size() && read[p] ? &list[p] : nullptr;
  };
  // Any level of the subject satisfies the rule, since only the kind and the subject are compared,
  // not the full code.
  for (int k = 0; k < kSubjectCount; ++k) {
    const int position = classpos::kRepresentativeRegular[static_cast<size_t>(k)];
    if (const ClassCodeItem* item = at(position);
        item && (item->classtype != ClassType::regular || RegularClassSubject(item->ClassCode) != k)) {
      report.Add(RecordName(static_cast<size_t>(position)), "ClassCode",
                 Quoted(item->ClassCode) + " stands where the rules read the regular class of subject " +
                     std::string(1, kSubjectLetters[static_cast<size_t>(k)]) +
                     " (k1-k3, m1-m3, e1-e3, p1-p3)");
    }
  }
  // These positions need one exact code each. The four student entries must stand in a row in
  // student order, because their positions are counted up from kFirstStudent.
  const std::vector<std::pair<int, std::string_view>> fixed{
      {classpos::kEmptyRegular, "00"},          {classpos::kFirstExtraPeriod, "y1"},
      {classpos::kSecondExtraPeriod, "y2"},     {classpos::kFirstStudent, "12"},
      {classpos::kFirstStudent + 1, "13"},      {classpos::kFirstStudent + 2, "14"},
      {classpos::kFirstStudent + 3, "15"},      {classpos::kEmptyExtra, "0"},
      {classpos::kFirstExtraPeriodEvent, "v1"}, {classpos::kSecondExtraPeriodEvent, "v2"}};
  for (const auto& [position, code] : fixed) {
    if (const ClassCodeItem* item = at(position); item && item->ClassCode != code)
      report.Add(RecordName(static_cast<size_t>(position)), "ClassCode",
                 Quoted(item->ClassCode) + " stands where the rules read " + Quoted(code));
  }
  // Bounded by the list's own size as well, since a list that is too short is reported but still
  // reaches this check.
  for (size_t p = 0; p < list.size() && p < static_cast<size_t>(classpos::kFirstExtra); ++p) {
    if (read[p] && PositionIn(kOneLetterExtraCodes, list[p].ClassCode) >= 0)
      report.Add(
          RecordName(p), "ClassCode",
          Quoted(list[p].ClassCode) + " stands before position 20, where extra cells are looked up from");
  }
}

// A wrong count is reported without stopping, so the entries that are there still get their own
// messages.
void ReadCatalogue(const json& list, Report& report, ClassCatalogueLoadResult& result) {
  ClassCodeList& out = result.catalogue;
  if (list.size() != static_cast<size_t>(classpos::kCount)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " classes; the catalogue needs exactly " +
                   std::to_string(classpos::kCount));
  }

  const auto codes = CatalogueCodes();
  std::map<std::string, size_t, std::less<>> seenAt;
  // Runs parallel to the output list, one flag per entry, which lets CheckPositions use the same
  // index for both.
  std::vector<bool> read;
  for (size_t position = 0; position < list.size(); ++position) {
    const std::string record = RecordName(position);
    ClassCodeItem item;
    const bool complete = ReadEntry(list[position], record, item, report);
    read.push_back(complete);
    if (complete) {
      // The tests form a chain, so an entry gets the first complaint that applies and its indexes
      // are compared only once its code and kind are settled.
      const auto kind = codes.find(item.ClassCode);
      if (kind == codes.end()) {
        report.Add(record, "ClassCode", Quoted(item.ClassCode) + " is not a code of the catalogue");
      } else if (const auto [first, inserted] = seenAt.emplace(item.ClassCode, position); !inserted) {
        // The emplace in the condition keeps the earlier position: with k1 at 0 and 5, the message
        // for entry 5 names entry 0. It also runs before the kind test, so a code with the wrong
        // kind is not called missing as well.
        report.Add(record, "ClassCode",
                   Quoted(item.ClassCode) + " appears twice (first at " + RecordName(first->second) + ")");
      } else if (kind->second != item.classtype) {
        report.Add(record, "classtype",
                   std::to_string(static_cast<int>(item.classtype)) + " does not fit " +
                       Quoted(item.ClassCode) + ", which is of kind " +
                       std::to_string(static_cast<int>(kind->second)));
      } else {
        CheckIndexes(item, record, report);
      }
      SizeWorkingCopies(item);
    }
    // Unreadable entries are kept too. Dropping one would shift all later entries and make
    // CheckPositions blame the wrong records.
    out.ClassList.push_back(std::move(item));
  }
  // Only entries that could be read reach seenAt, so the code of an unreadable entry is listed as
  // missing too.
  for (const auto& [code, kind] : codes) {
    if (!seenAt.contains(code)) report.Add("", kListField, "the code " + Quoted(code) + " is missing");
  }
  CheckPositions(out.ClassList, read, report);
}

}  // namespace

// The error label is the only use made of the file name; ReadCatalogue is the callback that does
// the work on the list itself.
ClassCatalogueLoadResult ParseClassCatalogue(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<ClassCatalogueLoadResult>(jsonText, fileName, kListField,
                                                          content::kNoTeacherName, ReadCatalogue);
}

// Passes the text through ParseClassCatalogue, so a file on disk and a text in memory meet the
// same checks.
ClassCatalogueLoadResult LoadClassCatalogue(const std::filesystem::path& path) {
  return content::LoadFile<ClassCatalogueLoadResult>(path, ParseClassCatalogue);
}

}  // namespace game
