/*
 * Turns the JSON text of a quest list into quest records and checks each one against what the
 * rules expect of a quest with its id. ReadList fills a record through VisitReader and hands it to
 * CheckQuest once it was read completely and its QuestID equals its position. CheckQuest makes the
 * checks common to all quests, then branches by id to the teacher policies, the student quests,
 * the grade quest or the special weeks. Problems are collected in one shared Report, and the
 * checks mostly carry on after one, returning early where later steps would index something that
 * is not there. References into other catalogues are not judged here: QuestReferences lists them
 * afterwards, and it needs a list whose shape has passed these checks.
 */
#include "game/content/QuestListLoader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <type_traits>
#include <utility>

#include "game/content/StrictJson.h"
#include "game/core/GameData.h"
#include "game/planning/ClassCode.h"
#include "game/planning/TimetableEditor.h"
#include "game/quests/QuestLines.h"

namespace game {
namespace {

using content::AsInt;
using content::Quoted;
using content::Report;
using nlohmann::json;

// Serves both as the key of the list in the file and as the stem of the record names in reports,
// as in QuestList[12].
constexpr std::string_view kListField = "QuestList";

// Whether every check passed. The checks are the list's elements, so all of them have run (and reported)
// before this is called, in the order they are written.
bool AllOf(std::initializer_list<bool> checks) {
  return std::all_of(checks.begin(), checks.end(), [](bool ok) { return ok; });
}

// The student quests lie in consecutive blocks of this size, one block per student; CheckQuest
// divides by it to find the giver an id must have.
constexpr int kQuestsPerStudent = 15;
// Levels 0, 1 and 2. CheckPotentialWord and the level comparisons index by level, so Check stops
// when the number differs.
constexpr int kStudentLevels = 3;
// A class counted at most once per check, and a check before every period of the five school days
// before the deadline.
constexpr int kMostClassCount = 5 * kRegularPeriodCount;
// One quest line is 680 px at size 22: about 28 Hangul characters, the student's name and the measured
// values included. Widths are counted in halves, a Latin letter, digit or space taking one half and any
// other character two.
constexpr int kLineHalfWidths = 56;
// CheckSpecialQuest compares the free week's line with this text exactly, so the two can only be
// changed together.
constexpr std::string_view kFreeWeekLine = "이번주는 교육지침이 없습니다";
// The offer of a GeneralPoten quest puts the potential's word where this stands; the widest word it
// can become is four Hangul characters.
constexpr std::string_view kPotentialWord = "잠재력";
// Eight half widths against the six of the word it replaces, so each replacement lengthens a
// measured line by two.
constexpr std::string_view kWidestPotentialWord = "예술감각";
// The offer of a GeneralOrder quest puts the level word ("기초", "일반", "심화") where this stands in
// a first line, and the level number where it stands in the class code.
constexpr char kLevelMark = '#';
// All three level words have two characters, so any of them would measure the same: four half
// widths in place of the one that "#" takes.
constexpr std::string_view kWidestLevelWord = "기초";
// Quest 85's first line names the quiz subject where this stands.
constexpr char kQuizSubjectMark = 'Q';
// Six half widths in place of the one that "Q" takes in the file.
constexpr std::string_view kWidestQuizSubject = "전과목";
// The talk-event line is followed by "(name)" on screen.
constexpr std::string_view kTalkEventSuffix = "(다온)";
// It has the same length as an ordinary after-school block: four students for the first period,
// then the same four for the second.
constexpr std::string_view kEventFix = "vvvvvvvv";
// The after-school code of going home; a student who goes home in period 7 cannot stay for period 8.
constexpr char kGoHome = 'g';
// The first and last period of a fixed after-school block.
constexpr int kAfterSchoolFirst = kRegularPeriodCount;
// Periods are counted from 0 here, so the block is 6 and 7, while the messages about going home
// call the same two period 7 and period 8.
constexpr int kAfterSchoolLast = kRegularPeriodCount + 1;
// The number of day flags a policy's Mainvalues must hold, Monday first.
constexpr int kWeekdays = 5;

// The enumerations are written by their names.
std::span<const std::string_view> EnumNames(QuestType) {
  // The unnamed parameter only selects the overload. The names must stand in the order of the
  // enumerators' values, because NameOf uses the value as the index; a new enumerator needs its
  // name at the matching place.
  static constexpr std::array<std::string_view, 9> names{"OnePara",    "TwoPara",     "ClassOrder",
                                                         "ClassGrade", "ExceptClass", "MustClass",
                                                         "Event",      "Free",        "MultyPara"};
  // The array is static, so the span stays valid after the return.
  return names;
}
// Follows the same order rule as the names above, as do the two overloads after it.
std::span<const std::string_view> EnumNames(QuestStatus) {
  static constexpr std::array<std::string_view, 4> names{"none", "Inprogress", "Complete", "Fail"};
  return names;
}
std::span<const std::string_view> EnumNames(QuestPublishDay) {
  static constexpr std::array<std::string_view, 5> names{"Special", "General", "Exam", "GeneralPoten",
                                                         "GeneralOrder"};
  return names;
}
std::span<const std::string_view> EnumNames(TimeLimit) {
  static constexpr std::array<std::string_view, 2> names{"OneWeek", "noLimit"};
  return names;
}

// E{} merely picks the EnumNames overload; the value itself becomes the index without a range
// check, so it has to be an enumerator that has a name.
template <class E>
std::string NameOf(E value) {
  return std::string(EnumNames(E{})[static_cast<size_t>(value)]);
}

// Writes a list the way the file does, so a message can be compared with the data: {1, 0} gives
// "[1, 0]" and an empty list gives "[]".
std::string ListText(const std::vector<int>& values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
  return text + "]";
}

// Builds the path of an objective's field for a report: level 2 and "Mainvalues" give
// "LevelObjs[2].Mainvalues".
std::string Field(size_t level, std::string_view field) {
  return "LevelObjs[" + std::to_string(level) + "]." + std::string(field);
}

// Reads the fields of a quest or an objective as its Visit names them, through the record's reader: a
// field left out keeps the record's default, and a key the Visit does not name is reported as unknown.
class VisitReader {
 public:
  // Keeps a reference to the record's reader, so that reader has to outlive this one; both places
  // that create a VisitReader declare the two side by side in that order.
  explicit VisitReader(content::RecordFields& fields) : fields_(fields) {}

  // The member's type selects the Read overload below. If a Visit starts to name a field of a new
  // type, an overload for it is needed here, otherwise the call does not compile.
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (const json* value = fields_.FindOptional(name)) Read(*value, name, field);
  }

  // Reports each of `names` that the record leaves out: these fields must be written.
  void Require(std::initializer_list<std::string_view> names) {
    // Find is called for the report it makes and its result is dropped. The step is needed because
    // operator() looks fields up with FindOptional and passes over a missing one.
    for (std::string_view name : names) fields_.Find(name);
  }

 private:
  // A number that AsInt does not accept is reported and the field keeps the value it had before.
  void Read(const json& value, std::string_view field, int& into) {
    if (const std::optional<int> number = AsInt(value))
      into = *number;
    else
      fields_.Fail(field, content::kNotWholeNumber);
  }
  void Read(const json& value, std::string_view field, std::string& into) {
    if (value.is_string())
      into = value.get<std::string>();
    else
      fields_.Fail(field, "must be a text");
  }
  void Read(const json& value, std::string_view field, std::vector<int>& into) {
    content::ReadInts(value, field, into, fields_.Problems());
  }
  // The list is taken whole or not at all: one element that is no text refuses it and leaves the
  // field unchanged. An empty list is accepted here; whether it may be empty is for the later
  // checks.
  void Read(const json& value, std::string_view field, std::vector<std::string>& into) {
    // The array test has to come first, since iterating a JSON object visits its values, and an
    // object holding only texts would otherwise pass as a list.
    const bool texts = value.is_array() && std::all_of(value.begin(), value.end(),
                                                       [](const json& item) { return item.is_string(); });
    if (texts)
      into = value.get<std::vector<std::string>>();
    else
      fields_.Fail(field, "must be a list of texts");
  }
  // Restricted to enumerations so that the other field types cannot land here. Names are matched
  // against EnumNames, and a name that is not found leaves the field at its default.
  template <class E>
  requires std::is_enum_v<E>
  void Read(const json& value, std::string_view field, E& into) {
    if (const std::optional<E> named = content::ReadEnum<E>(value, field, EnumNames(E{}), fields_.Problems()))
      into = *named;
  }
  // Reads the nested objectives by the same means as the quest itself: each gets its own record
  // reader and its own VisitReader, and Objective::Visit names the fields.
  void Read(const json& value, std::string_view field, std::vector<Objective>& into) {
    if (!value.is_array()) {
      fields_.Fail(field, "must be a list of objectives");
      return;
    }
    // The file's objectives replace what the field held; without this they would be appended to
    // it.
    into.clear();
    for (size_t level = 0; level < value.size(); ++level) {
      const std::string at = std::string(field) + "[" + std::to_string(level) + "]";
      if (!value[level].is_object()) {
        fields_.Fail(at, "must be an object");
        // The element is left out of `into`, so later objectives move up and their positions there
        // no longer match the file's.
        continue;
      }
      // The inner reader carries the objective's path, so a problem inside it is reported under a
      // name such as LevelObjs[1] and not just under the quest.
      content::RecordFields inner = fields_.Inner(value[level], at);
      VisitReader reader(inner);
      Objective objective;
      objective.Visit(reader);
      // The number arrays are absent from this list because which of them an objective needs
      // depends on its type; the type's own checks look at them later.
      reader.Require({"qType", "QuestShortDesc", "RewardText", "PenaltyText"});
      into.push_back(std::move(objective));
    }
  }

  content::RecordFields& fields_;
};

// ---- Texts ----

int HalfWidths(std::string_view text) {
  // Works on UTF-8 bytes: an ASCII byte adds one and the first byte of a longer character adds
  // two. "다온 : (00)" comes to 4 + 3 + 4 = 11.
  int halves = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte of the character already counted
    halves += c < 0x80 ? 1 : 2;
  }
  return halves;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty text is found at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The kinds of quest whose texts the rules complete.
struct TextRules {
  bool potentialWord = false;  // GeneralPoten: "잠재력" in objectives 1 and 2
  bool levelMark = false;      // GeneralOrder: "#" in first lines
  bool quizSubject = false;    // quest 85: "Q" in the first line
  bool talkEvent = false;      // quest 83: "(name)" after the first line
  bool gradeTarget = false;    // quest 80: " {t}등급 이하" after the first line
  // A student's quest line starts with her name and shows the measured values; empty for the others.
  std::string_view studentName;
};

// The objective as one quest line shows it, with every placeholder and value at its widest.
std::string ShownObjective(const Objective& objective, size_t level, const TextRules& rules) {
  const std::vector<std::string>& lines = objective.QuestShortDesc;
  const bool student = !rules.studentName.empty();
  // Four values are shown together in one bracket, which matches CheckShape asking for a single
  // line when a MultyPara objective has four targets.
  const bool fourValues = objective.qType == QuestType::MultyPara && objective.TargetIndex.size() == 4;
  const std::string value = !student ? "" : fourValues ? "(00/00/00/00)" : "(00)";
  std::string shown = student ? std::string(rules.studentName) + " : " : std::string();
  // The lines may still be missing at this point, since CheckTexts runs before the checks that
  // count them.
  shown += (lines.empty() ? std::string() : lines[0]) + value;
  // Each of the two lines carries its own value; lines after the second do not enter the
  // measurement.
  if (lines.size() > 1) shown += ", " + lines[1] + value;
  // A target grade is a single digit from 1 to 8, so any digit measures the same; the addition
  // takes 11 half widths.
  if (rules.gradeTarget) shown += " 8등급 이하";
  // Objective 0 is left out because the word is replaced only in objectives 1 and 2, the same
  // split CheckTexts makes.
  if (rules.potentialWord && level > 0) shown = ReplaceAll(shown, kPotentialWord, kWidestPotentialWord);
  if (rules.levelMark) shown = ReplaceAll(shown, std::string(1, kLevelMark), kWidestLevelWord);
  if (rules.quizSubject) {
    // Only the first "Q" is a placeholder; a later one keeps its own width.
    if (const size_t at = shown.find(kQuizSubjectMark); at != std::string::npos)
      shown.replace(at, 1, kWidestQuizSubject);
  }
  if (rules.talkEvent) shown += kTalkEventSuffix;
  return shown;
}

// Checks first that placeholders stand only where they will be filled in, then that the finished
// line fits. The second step measures ShownObjective's result and not the authored line, because
// the name, the values and the filled-in words all add width that the file does not show.
void CheckTexts(const QuestData& quest, const TextRules& rules, const std::string& record, Report& report) {
  if (quest.QuestName.empty()) report.Add(record, "QuestName", "must not be empty");
  // Where the rules do not complete a text, its placeholder would be shown as it stands.
  const auto checkMarks = [&](const std::string& field, const std::string& text, bool potentialAllowed,
                              bool levelAllowed) {
    if (!potentialAllowed && text.find(kPotentialWord) != std::string::npos)
      report.Add(record, field,
                 Quoted(text) +
                     " says \"잠재력\", which only objectives 1 and 2 of a GeneralPoten quest "
                     "replace (first line and reward text)");
    if (!levelAllowed && text.find(kLevelMark) != std::string::npos)
      report.Add(record, field,
                 Quoted(text) + " holds \"#\", which only the first lines of a GeneralOrder quest replace");
  };
  // Nothing completes a quest's name, so neither placeholder may stand in it.
  checkMarks("QuestName", quest.QuestName, false, false);
  for (size_t level = 0; level < quest.LevelObjs.size(); ++level) {
    const Objective& objective = quest.LevelObjs[level];
    // Has to agree with the condition in ShownObjective, or a word would be allowed here and then
    // measured without its replacement.
    const bool potentialHere = rules.potentialWord && level > 0;
    const std::vector<std::string>& lines = objective.QuestShortDesc;
    // none_of is true for an empty list as well, so this covers both an objective without lines
    // and one whose lines are all blank.
    if (std::none_of(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); }))
      report.Add(record, Field(level, "QuestShortDesc"), "needs at least one line that is not empty");
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string field = Field(level, "QuestShortDesc[" + std::to_string(i) + "]");
      // Both placeholders belong to the first line only; in a second line they are reported even
      // for a quest whose rules fill them.
      checkMarks(field, lines[i], potentialHere && i == 0, rules.levelMark && i == 0);
      // The width check would not notice a second mark, since ShownObjective replaces every one it
      // finds.
      if (rules.levelMark && i == 0 && std::count(lines[i].begin(), lines[i].end(), kLevelMark) > 1)
        report.Add(record, field, Quoted(lines[i]) + " holds \"#\" more than once; the level word fills one");
    }
    // The reward text of objectives 1 and 2 may name the potential, but the level mark is not
    // filled in there; the penalty text below may hold neither.
    checkMarks(Field(level, "RewardText"), objective.RewardText, potentialHere, false);
    checkMarks(Field(level, "PenaltyText"), objective.PenaltyText, false, false);
    const std::string shown = ShownObjective(objective, level, rules);
    // Exactly 56 still fits: 28 Hangul characters pass, and a single space more is reported.
    if (HalfWidths(shown) > kLineHalfWidths)
      report.Add(record, Field(level, "QuestShortDesc"),
                 Quoted(shown) + " is too long for one quest line (about 28 Hangul characters)");
  }
}

// ---- Lists shared by every objective ----

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The two lists are read as pairs, one change for each entry, so two entries with one change are
// reported. Two empty lists agree and mean no change. Only the lengths are compared here; the
// entries themselves are handed out by QuestReferences.
void CheckChangeList(const Objective& objective, size_t level, bool reward, const std::string& record,
                     Report& report) {
  const std::vector<int>& indexes = reward ? objective.RewardParaIndex : objective.PenaltyParaIndex;
  const std::vector<int>& deltas = reward ? objective.RewardDeltaValues : objective.PenaltyDeltaValues;
  const std::string indexField = Field(level, reward ? "RewardParaIndex" : "PenaltyParaIndex");
  const std::string deltaField = Field(level, reward ? "RewardDeltaValues" : "PenaltyDeltaValues");
  if (indexes.size() != deltas.size())
    report.Add(record, deltaField,
               "holds " + std::to_string(deltas.size()) + " changes for " + std::to_string(indexes.size()) +
                   " entries of " + indexField);
}

void CheckRelatedHiddenQuests(const QuestData& quest, const std::string& record, Report& report) {
  // The value -1 means "none" only when it stands alone: [-1, 4] is reported for its first
  // element. An empty list passes without a report.
  const std::vector<int>& hidden = quest.RealtedQIndex;
  if (hidden == std::vector<int>{-1}) return;  // the default: no hidden quest
  std::set<int> seen;
  for (size_t i = 0; i < hidden.size(); ++i) {
    const std::string field = "RealtedQIndex[" + std::to_string(i) + "]";
    // A number out of range does not enter `seen`, so naming it twice gives two range problems and
    // no problem about repetition.
    if (!InRange(hidden[i], 0, kHiddenQuestCount - 1))
      report.Add(record, field, std::to_string(hidden[i]) + " is not a hidden quest (0-71; [-1] for none)");
    else if (!seen.insert(hidden[i]).second)
      report.Add(record, field, std::to_string(hidden[i]) + " is named twice");
  }
}

// ---- Teacher policies ----

bool IsRegularListCode(std::string_view code) {
  // The menu comes from the timetable editor itself, so a change to its codes takes effect here
  // without an edit.
  const std::vector<std::string>& codes = TimetableEditor::InitialRegularCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Reads Mainvalues as one flag per weekday. The branches are chained, so the count of days is
// judged only once the list has five valid flags. [0, 1, 0, 0, 0] passes in both modes, [1, 1, 0,
// 0, 0] passes unless exactlyOne is set, and five zeros never pass.
void CheckDayFlags(const Objective& objective, size_t level, bool exactlyOne, const std::string& record,
                   Report& report) {
  const std::vector<int>& flags = objective.Mainvalues;
  const std::string field = Field(level, "Mainvalues");
  const bool flagsOnly =
      std::all_of(flags.begin(), flags.end(), [](int flag) { return flag == 0 || flag == 1; });
  const auto days = std::count(flags.begin(), flags.end(), 1);
  if (flags.size() != static_cast<size_t>(kWeekdays) || !flagsOnly) {
    report.Add(record, field, "is " + ListText(flags) + "; it needs five day flags 0 or 1, Monday to Friday");
  } else if (exactlyOne && days != 1) {
    report.Add(record, field, "is " + ListText(flags) + "; the talk event takes exactly one day");
  } else if (days == 0) {
    report.Add(record, field, "is " + ListText(flags) + "; the rule applies on no day");
  }
}

// Relies on CheckMustClass having made sure of two Subvalues, one text and a first period of 0-5.
// The length of the codes decides the last period: six characters from period 2 are three periods,
// so the last must be 2 + 3 - 1 = 4.
void CheckRegularFix(const Objective& objective, size_t level, const std::string& record, Report& report) {
  const int first = objective.Subvalues[0];
  const int last = objective.Subvalues[1];
  const std::string& codes = objective.relatedString[0];
  const std::string field = Field(level, "relatedString[0]");
  if (codes.empty() || codes.size() % 2 != 0) {
    report.Add(record, field, Quoted(codes) + " must be two-character class codes, one per period");
    return;
  }
  const int periods = static_cast<int>(codes.size() / 2);
  // Tested before the stated last period, because codes that run past the day are the cause and a
  // mismatch would only be its result. Six characters from period 4 would end at period 6 and are
  // reported here.
  if (first + periods - 1 > kRegularPeriodCount - 1) {
    report.Add(record, field,
               Quoted(codes) + " holds " + std::to_string(periods) + " periods, more than fit from period " +
                   std::to_string(first) + " to period 5");
  } else if (last != first + periods - 1) {
    report.Add(record, Field(level, "Subvalues"),
               "is " + ListText(objective.Subvalues) + "; the last fixed period of " + Quoted(codes) +
                   " is " + std::to_string(first + periods - 1));
  }
}

void CheckAfterSchoolFix(const Objective& objective, size_t level, bool eventFix, const std::string& record,
                         Report& report) {
  const std::string& codes = objective.relatedString[0];
  const std::string field = Field(level, "relatedString[0]");
  // The caller has already matched the first period with the start of the block, so only the end
  // is left to test. The function does not return on a mismatch, so a problem in the codes is
  // reported in the same run.
  if (objective.Subvalues[1] != kAfterSchoolLast)
    report.Add(record, Field(level, "Subvalues"),
               "is " + ListText(objective.Subvalues) + "; the after-school block is periods [6, 7]");
  if (eventFix) {
    if (codes != kEventFix)
      report.Add(record, field, Quoted(codes) + " must be \"vvvvvvvv\": the talk event takes the block");
    // The talk event's block holds no codes of single students, so the per-student checks below do
    // not apply to it.
    return;
  }
  // Which codes the class catalogue has for after school is checked once every file has loaded.
  if (codes.size() != 8) {
    report.Add(
        record, field,
        Quoted(codes) + " must be eight after-school codes, one per student for period 7, then period 8");
    return;
  }
  // Character `student` is the first period's code and character `student` + 4 the second's. With
  // x for any other code, "gxxxxxxx" is reported for student 0, while "gxxxgxxx" and "xxxxgxxx"
  // pass, since leaving after the first period is allowed.
  for (size_t student = 0; student < 4; ++student) {
    if (codes[student] == kGoHome && codes[student + 4] != kGoHome)
      report.Add(record, field,
                 Quoted(codes) + ": student " + std::to_string(student) +
                     " goes home in period 7 and so cannot stay for period 8");
  }
}

// Handles both an ordinary fix and the talk event, which `eventFix` marks. The two size checks
// return early because the functions called afterwards index Subvalues[0], Subvalues[1] and
// relatedString[0] without testing again. The first period then decides whether the codes are read
// as regular or after-school ones.
void CheckMustClass(const Objective& objective, size_t level, bool eventFix, const std::string& record,
                    Report& report) {
  // Needs nothing from the other arrays, so it runs before the early returns and its problem is
  // reported in any case.
  CheckDayFlags(objective, level, eventFix, record, report);
  if (objective.Subvalues.size() != 2) {
    report.Add(record, Field(level, "Subvalues"),
               "is " + ListText(objective.Subvalues) + "; it needs the first and the last fixed period");
    return;
  }
  if (objective.relatedString.size() != 1) {
    report.Add(record, Field(level, "relatedString"), "needs exactly one text: the codes to place");
    return;
  }
  const int first = objective.Subvalues[0];
  // Has to precede the regular range: a talk event that starts in period 0-5 would otherwise be
  // checked as an ordinary regular fix.
  if (eventFix && first != kAfterSchoolFirst) {
    report.Add(
        record, Field(level, "Subvalues"),
        "is " + ListText(objective.Subvalues) + "; the talk event fixes the after-school block [6, 7]");
  } else if (InRange(first, 0, kRegularPeriodCount - 1)) {
    CheckRegularFix(objective, level, record, report);
  } else if (first == kAfterSchoolFirst) {
    CheckAfterSchoolFix(objective, level, eventFix, record, report);
  } else {
    report.Add(
        record, Field(level, "Subvalues"),
        "is " + ListText(objective.Subvalues) + "; the first fixed period is 0-5, or 6 for after school");
  }
}

void CheckExceptClass(const Objective& objective, size_t level, const std::string& record, Report& report) {
  const std::vector<std::string>& codes = objective.relatedString;
  const std::string field = Field(level, "relatedString");
  // The single value selects how relatedString is read, so nothing below makes sense without it.
  // The size is tested first, which keeps an empty list from being indexed.
  if (objective.Subvalues.size() != 1 || !InRange(objective.Subvalues[0], 0, 1)) {
    report.Add(record, Field(level, "Subvalues"),
               "is " + ListText(objective.Subvalues) +
                   "; it must be [1] (regular codes) or [0] (one after-school code)");
    return;
  }
  // Whether the codes are the class catalogue's is checked once every file has loaded.
  if (objective.Subvalues[0] == 0) {
    // After-school codes have one character, unlike the two-character regular codes, and this kind
    // of policy removes just one of them.
    if (codes.size() != 1 || codes[0].size() != 1) report.Add(record, field, "must be one after-school code");
    return;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!seen.insert(codes[i]).second)
      report.Add(record, field + "[" + std::to_string(i) + "]", Quoted(codes[i]) + " is taken off twice");
  }
  if (codes.empty()) report.Add(record, field, "takes no code off the menu");
  // Counts the distinct codes that are really on the menu, so repetitions and codes that are not
  // on it cannot distort the comparison. If the menu had three codes, a list naming those three
  // and an unknown fourth would still count three and be reported.
  const auto offTheMenu = std::count_if(seen.begin(), seen.end(), IsRegularListCode);
  if (offTheMenu == static_cast<long>(TimetableEditor::InitialRegularCodes().size()))
    report.Add(record, field, "takes every code off the menu, so no regular period could be filled");
}

// Shared by the teacher quests and the exam preparation week. MustClass is checked with eventFix
// off, so several days and real class codes are accepted; a Free objective has no arrays to check.
void CheckPolicy(const Objective& objective, size_t level, const std::string& record, Report& report) {
  switch (objective.qType) {
    case QuestType::MustClass:
      CheckMustClass(objective, level, false, record, report);
      break;
    case QuestType::ExceptClass:
      CheckExceptClass(objective, level, record, report);
      break;
    case QuestType::Free:
      break;
    default:
      report.Add(record, Field(level, "qType"),
                 NameOf(objective.qType) + " is no education policy (MustClass, ExceptClass or Free)");
  }
}

// ---- Student quests ----

bool IsOwnEntry(int student, int index) {
  // A class level is not among these entries. Objective 0 of a GeneralOrder quest can still name
  // one, because the shape check for ClassOrder does not call Watched.
  for (int k = 0; k < kSubjectCount; ++k) {
    if (index == para::SubjectValue(student, k)) return true;
  }
  return index == para::Potential1(student) || index == para::Potential2(student) ||
         index == para::Trust(student) || index == para::Stress(student);
}

// The checks of one student's quest (student 0-3, quests 20-79); Check runs them all.
struct StudentQuestCheck {
  // One less than the giver's number, as the givers of student quests start at 1.
  int student = 0;
  // The references are borrowed from CheckQuest, which creates this object for a single Check
  // call.
  const QuestData& quest;
  const std::string& record;
  Report& report;
  // The subject whose class level a GeneralOrder quest reads, or -1.
  int orderSubject = -1;

  void Add(size_t level, std::string_view field, const std::string& message) const {
    report.Add(record, Field(level, field), message);
  }

  // Whether an array has the length its type reads; reports it otherwise.
  bool Sized(size_t level, std::string_view field, const std::vector<int>& values, size_t size) const {
    // The answer matters as much as the report: CheckShape and CheckHarder index an array only
    // after its size was confirmed here.
    if (values.size() == size) return true;
    Add(level, field, "is " + ListText(values) + "; it needs " + std::to_string(size) + " elements");
    return false;
  }

  // An empty list raises no problem, so a missing array is reported by Sized alone. `why`
  // completes the message with the reason the file may not set the value.
  void Zeros(size_t level, std::string_view field, const std::vector<int>& values,
             std::string_view why) const {
    if (std::any_of(values.begin(), values.end(), [](int v) { return v != 0; }))
      Add(level, field, "is " + ListText(values) + "; it must be all 0 (" + std::string(why) + ")");
  }

  // Tests each element on its own, so every gain of 0 or less is reported with its position.
  void Gains(size_t level, const Objective& objective) const {
    for (size_t i = 0; i < objective.Subvalues.size(); ++i) {
      if (objective.Subvalues[i] < 1)
        Add(level, "Subvalues[" + std::to_string(i) + "]",
            std::to_string(objective.Subvalues[i]) + " is no gain to ask for (at least 1)");
    }
  }

  // Returns nothing on purpose of the shape result: a wrong number of lines is a problem of the
  // text and does not keep the objective's numbers from being compared with the level below.
  void Lines(size_t level, const Objective& objective, size_t count) const {
    if (objective.QuestShortDesc.size() != count)
      Add(level, "QuestShortDesc",
          "holds " + std::to_string(objective.QuestShortDesc.size()) + " lines; this objective shows " +
              std::to_string(count) + " (one per measured value shown)");
  }

  // Checks the number of targets, then that each belongs to the student, then that none is
  // repeated. With a wrong number it returns at once; the other two checks both run, so a foreign
  // entry and a repetition are reported together.
  bool Watched(size_t level, const Objective& objective, std::initializer_list<size_t> sizes) const {
    const std::vector<int>& targets = objective.TargetIndex;
    if (std::find(sizes.begin(), sizes.end(), targets.size()) == sizes.end()) {
      std::string allowed;
      for (size_t size : sizes) allowed += (allowed.empty() ? "" : " or ") + std::to_string(size);
      Add(level, "TargetIndex", "is " + ListText(targets) + "; this type watches " + allowed + " entries");
      return false;
    }
    bool ok = true;
    for (size_t i = 0; i < targets.size(); ++i) {
      if (!IsOwnEntry(student, targets[i])) {
        Add(level, "TargetIndex[" + std::to_string(i) + "]",
            std::to_string(targets[i]) + " is not an entry of student " + std::to_string(student) +
                " (subject values, potentials, trust or stress)");
        ok = false;
      }
    }
    // A set drops repetitions, so two equal targets leave one element against a list of two.
    if (std::set<int>(targets.begin(), targets.end()).size() != targets.size()) {
      Add(level, "TargetIndex", "is " + ListText(targets) + "; it names an entry twice");
      ok = false;
    }
    return ok;
  }

  // Whether the objective's arrays fit its type.
  bool CheckShape(size_t level, const Objective& objective) const {
    // True means that the arrays have the lengths the type needs, which is what CheckHarder relies
    // on. Problems with the numbers themselves, found by Gains and Zeros or in the range tests,
    // are reported without turning the result to false.
    switch (objective.qType) {
      // The size checks are all made before their results are joined, so that every problem is reported
      // at once.
      case QuestType::OnePara: {
        Lines(level, objective, 1);
        const bool ok =
            AllOf({Watched(level, objective, {1}), Sized(level, "Subvalues", objective.Subvalues, 1),
                   Sized(level, "Mainvalues", objective.Mainvalues, 1),
                   Sized(level, "NowValues", objective.NowValues, 1)});
        Gains(level, objective);
        Zeros(level, "Mainvalues", objective.Mainvalues, "the value at acceptance is filled in then");
        Zeros(level, "NowValues", objective.NowValues, "progress starts at 0");
        return ok;
      }
      // Combines a gain with a cap: Subvalues holds the one gain, Mainvalues[0] is filled in at
      // acceptance and Mainvalues[1] is the cap the file sets.
      case QuestType::TwoPara: {
        Lines(level, objective, 2);
        const bool ok =
            AllOf({Watched(level, objective, {2}), Sized(level, "Subvalues", objective.Subvalues, 1),
                   Sized(level, "Mainvalues", objective.Mainvalues, 2),
                   Sized(level, "NowValues", objective.NowValues, 2)});
        Gains(level, objective);
        // Zeros cannot be used for the whole list, because the cap in element 1 may be above 0.
        // `ok` comes first since the list may have fewer than two elements.
        if (ok && objective.Mainvalues[0] != 0)
          Add(level, "Mainvalues[0]", "must be 0: the value at acceptance is filled in then");
        if (ok && objective.Mainvalues[1] < 0)
          Add(level, "Mainvalues[1]",
              std::to_string(objective.Mainvalues[1]) + " is a cap no value can keep");
        Zeros(level, "NowValues", objective.NowValues, "progress starts at 0");
        return ok;
      }
      case QuestType::MultyPara: {
        const bool watched = Watched(level, objective, {2, 4});
        // The remaining arrays are held to the number of targets actually named, so each has one
        // element per watched entry.
        const size_t size = objective.TargetIndex.size();
        // Two entries get a line each, while four share one line with all their values.
        Lines(level, objective, size == 2 ? 2 : 1);
        const bool ok = AllOf({watched, Sized(level, "Subvalues", objective.Subvalues, size),
                               Sized(level, "Mainvalues", objective.Mainvalues, size),
                               Sized(level, "NowValues", objective.NowValues, size)});
        Gains(level, objective);
        Zeros(level, "Mainvalues", objective.Mainvalues, "the values at acceptance are filled in then");
        Zeros(level, "NowValues", objective.NowValues, "progress starts at 0");
        return ok;
      }
      // Counts classes by code and not by parameter entry, which is why Watched is not called. The
      // number asked for stands in Mainvalues[0]; the two Subvalues are working values of the
      // count and start at 0.
      case QuestType::ClassOrder: {
        Lines(level, objective, 1);
        bool ok = AllOf({Sized(level, "Subvalues", objective.Subvalues, 2),
                         Sized(level, "Mainvalues", objective.Mainvalues, 1),
                         Sized(level, "NowValues", objective.NowValues, 1)});
        Zeros(level, "Subvalues", objective.Subvalues, "the count starts unscanned");
        Zeros(level, "NowValues", objective.NowValues, "progress starts at 0");
        // The limit is 5 days times 6 periods, so 30 classes pass and 31 are reported.
        if (ok && !InRange(objective.Mainvalues[0], 1, kMostClassCount))
          Add(level, "Mainvalues[0]",
              std::to_string(objective.Mainvalues[0]) + " classes cannot be asked for (1-" +
                  std::to_string(kMostClassCount) + ")");
        if (objective.relatedString.size() != 1) {
          Add(level, "relatedString", "needs exactly one class code");
          return false;
        }
        // ClassCode stands first so that it runs, and reports, even when a size was wrong; in the
        // other order a false `ok` would skip it.
        return ClassCode(level, objective) && ok;
      }
      default:
        Add(level, "qType",
            NameOf(objective.qType) +
                " is not a student quest type (OnePara, TwoPara, MultyPara, ClassOrder)");
        return false;
    }
  }

  // Needs orderSubject, which FindOrderSubject sets before the shapes are checked. Returns false
  // when the code cannot be used, and the caller has to make sure there is exactly one.
  bool ClassCode(size_t level, const Objective& objective) const {
    const std::string& code = objective.relatedString[0];
    // A plain code is checked against the class catalogue once every file has loaded.
    if (code.find(kLevelMark) == std::string::npos) return true;
    if (orderSubject < 0) {
      Add(level, "relatedString[0]",
          Quoted(code) + ": only a GeneralOrder quest fills \"#\" with the student's class level");
      return false;
    }
    // The braces join two characters into a text, the subject's letter and then "#". No other form
    // with a mark is accepted, so a mark in front or another subject's letter is reported.
    const std::string expected{kSubjectLetters[static_cast<size_t>(orderSubject)], kLevelMark};
    if (code != expected) {
      Add(level, "relatedString[0]",
          Quoted(code) + " must be " + Quoted(expected) + ": the level filled in is that of the subject of " +
              "objective 0's TargetIndex");
      return false;
    }
    // The conditional yields a new string in either case, and the reference keeps it alive to the
    // end of the function.
    const std::string& line = objective.QuestShortDesc.empty() ? std::string() : objective.QuestShortDesc[0];
    if (line.find(kLevelMark) == std::string::npos)
      Add(level, "QuestShortDesc[0]", Quoted(line) + " must name the class level with \"#\"");
    // A line without the mark does not make this false, because the code itself can still be used.
    return true;
  }

  // Whether `next` asks at least as much as `previous` in every respect and more in one, when both
  // measure the same thing; nothing can be said when they measure different things.
  void CheckHarder(size_t level, const Objective& previous, const Objective& next) const {
    // Both objectives must have passed CheckShape, since elements are read below without a size
    // test.
    if (previous.qType != next.qType || previous.TargetIndex != next.TargetIndex ||
        previous.relatedString != next.relatedString)
      return;
    // Both lists are arranged so that a larger number is harder, whatever the type. A TwoPara gain
    // of 10 under a cap of 50 becomes {10, -50}; the same gain under a cap of 40 becomes {10,
    // -40}, which is harder, while a cap of 60 would ask less.
    std::vector<int> before;
    std::vector<int> after;
    switch (next.qType) {
      case QuestType::OnePara:
      case QuestType::MultyPara:
        before = previous.Subvalues;
        after = next.Subvalues;
        break;
      case QuestType::TwoPara:
        // A lower cap is the harder one.
        before = {previous.Subvalues[0], -previous.Mainvalues[1]};
        after = {next.Subvalues[0], -next.Mainvalues[1]};
        break;
      // The Subvalues of this type are all 0 in the file, so the number of classes in Mainvalues
      // is what can be compared.
      case QuestType::ClassOrder:
        before = previous.Mainvalues;
        after = next.Mainvalues;
        break;
      default:
        return;
    }
    bool harder = false;
    // The two lists have equal lengths because both objectives have the same type and targets and
    // have passed the size checks.
    for (size_t i = 0; i < before.size(); ++i) {
      // One lower value is enough, even if another rises: going from {5, 5} to {9, 4} is reported.
      if (after[i] < before[i]) {
        Add(level, "Subvalues", "asks less than level " + std::to_string(level - 1) + " in one respect");
        return;
      }
      harder = harder || after[i] > before[i];
    }
    // Reached when no value fell; if none rose either, the two levels ask for the same.
    if (!harder) Add(level, "Subvalues", "asks no more than level " + std::to_string(level - 1));
  }

  // Adds the sizes of the changes without their signs, so {5, -10} counts 15 and a reward that
  // lowers an entry weighs as much as one that raises it.
  static int RewardSize(const Objective& objective) {
    int size = 0;
    for (int delta : objective.RewardDeltaValues) size += delta < 0 ? -delta : delta;
    return size;
  }

  // Needs all three levels, which Check has made sure of. The potential of the whole quest is
  // taken from the second reward entry of objective 1, and both objectives 1 and 2 are then held
  // to it.
  void CheckPotentialWord() const {
    const Objective& first = quest.LevelObjs[1];
    // With fewer than two reward entries the value is -1, which is neither potential, so the test
    // below reports it.
    const int potential = first.RewardParaIndex.size() >= 2 ? first.RewardParaIndex[1] : -1;
    if (potential != para::Potential1(student) && potential != para::Potential2(student)) {
      Add(1, "RewardParaIndex[1]",
          "must be a potential of student " + std::to_string(student) + " (" +
              std::to_string(para::Potential1(student)) + " or " + std::to_string(para::Potential2(student)) +
              "): a GeneralPoten offer names it");
      // Without a known potential the checks below would have nothing to compare with.
      return;
    }
    for (size_t level = 1; level < quest.LevelObjs.size(); ++level) {
      const Objective& objective = quest.LevelObjs[level];
      const std::vector<int>& rewards = objective.RewardParaIndex;
      // The position is free here: only objective 1 must have the potential as its second entry,
      // while objective 2 may list it anywhere.
      if (std::find(rewards.begin(), rewards.end(), potential) == rewards.end())
        Add(level, "RewardParaIndex",
            "must raise the potential " + std::to_string(potential) + " the offer names");
      if (objective.RewardText.find(kPotentialWord) == std::string::npos)
        Add(level, "RewardText", Quoted(objective.RewardText) + " must name the potential as \"잠재력\"");
      const std::vector<int>& targets = objective.TargetIndex;
      const bool watched = std::find(targets.begin(), targets.end(), potential) != targets.end();
      const std::string& line =
          objective.QuestShortDesc.empty() ? std::string() : objective.QuestShortDesc[0];
      // Required only when the potential is also watched; an objective that merely rewards it need
      // not mention it in its line.
      if (watched && line.find(kPotentialWord) == std::string::npos)
        Add(level, "QuestShortDesc[0]", Quoted(line) + " must name the watched potential as \"잠재력\"");
    }
  }

  // A GeneralOrder offer reads the student's class level from objective 0's first target.
  bool FindOrderSubject() {
    const Objective& first = quest.LevelObjs[0];
    // Leaves the subject in orderSubject, where ClassCode finds it, so this has to run before
    // CheckShape.
    for (int k = 0; k < kSubjectCount; ++k) {
      if (!first.TargetIndex.empty() && first.TargetIndex[0] == para::ClassLevel(student, k)) {
        orderSubject = k;
        break;
      }
    }
    // A wrong type is reported but does not decide the result; only a missing subject does,
    // because ClassCode could not judge a "#" without it.
    if (first.qType != QuestType::ClassOrder)
      Add(0, "qType",
          NameOf(first.qType) + ": objective 0 of a GeneralOrder quest counts classes (ClassOrder)");
    if (orderSubject < 0) {
      Add(0, "TargetIndex",
          "is " + ListText(first.TargetIndex) + "; a GeneralOrder quest reads a class level of student " +
              std::to_string(student) + " (" + std::to_string(para::ClassLevel(student, 0)) + "-" +
              std::to_string(para::ClassLevel(student, kSubjectCount - 1)) + ")");
      return false;
    }
    return true;
  }

  // The order matters: the number of levels is confirmed before a level is indexed, and the order
  // subject is found before the shapes that use it. A wrong QuestDateType is only reported, and
  // the remaining checks go on with the type as it was read.
  void Check() {
    if (quest.QuestDateType != QuestPublishDay::General &&
        quest.QuestDateType != QuestPublishDay::GeneralPoten &&
        quest.QuestDateType != QuestPublishDay::GeneralOrder)
      report.Add(record, "QuestDateType",
                 NameOf(quest.QuestDateType) + ": a student quest is General, GeneralPoten or GeneralOrder");
    if (quest.LevelObjs.size() != static_cast<size_t>(kStudentLevels)) {
      report.Add(
          record, "LevelObjs",
          "holds " + std::to_string(quest.LevelObjs.size()) + " objectives; a student quest has 3 levels");
      return;
    }
    // The type is tested first, so FindOrderSubject neither runs nor reports for the other kinds
    // of quest.
    if (quest.QuestDateType == QuestPublishDay::GeneralOrder && !FindOrderSubject()) return;
    // One result per level, because two neighbours can be compared only when both have their full
    // arrays.
    std::vector<bool> shaped;
    for (size_t level = 0; level < quest.LevelObjs.size(); ++level) {
      const Objective& objective = quest.LevelObjs[level];
      if (objective.Questlevel != static_cast<int>(level))
        Add(level, "Questlevel", std::to_string(objective.Questlevel) + " is not the objective's position");
      if (objective.RewardText.empty()) Add(level, "RewardText", "must say what the reward is");
      if (objective.PenaltyText.empty()) Add(level, "PenaltyText", "must say what the penalty is");
      shaped.push_back(CheckShape(level, objective));
      // Reads the result just added for this level and the one below it.
      if (level > 0 && shaped[level] && shaped[level - 1])
        CheckHarder(level, quest.LevelObjs[level - 1], objective);
      // Works without the shape results, since RewardSize only adds up what is there. The total
      // must rise strictly: after a reward of 5, the next level needs at least 6.
      if (level > 0 && RewardSize(objective) <= RewardSize(quest.LevelObjs[level - 1]))
        Add(level, "RewardDeltaValues", "rewards no more than level " + std::to_string(level - 1));
    }
    if (quest.QuestDateType == QuestPublishDay::GeneralPoten) CheckPotentialWord();
  }
};

// ---- The grade quest and the special weeks ----

void CheckGradeQuest(const QuestData& quest, const std::string& record, Report& report) {
  if (quest.QuestDateType != QuestPublishDay::Exam)
    report.Add(record, "QuestDateType", NameOf(quest.QuestDateType) + ": the grade quest is Exam");
  // Slot 0 stands for the whole class and slots 1-4 for the students, hence one more than the
  // number of students.
  if (quest.LevelObjs.size() != static_cast<size_t>(kStudentCount + 1)) {
    report.Add(record, "LevelObjs",
               "holds " + std::to_string(quest.LevelObjs.size()) + " objectives; one per slot (5) is needed");
    return;
  }
  for (size_t slot = 0; slot < quest.LevelObjs.size(); ++slot) {
    const Objective& objective = quest.LevelObjs[slot];
    if (objective.qType != QuestType::ClassGrade)
      report.Add(record, Field(slot, "qType"),
                 NameOf(objective.qType) + ": every grade target is ClassGrade");
    // The size is tested first, so an empty list is reported and not indexed.
    if (objective.Mainvalues.size() != 1 || !InRange(objective.Mainvalues[0], 1, 8))
      report.Add(record, Field(slot, "Mainvalues"),
                 "is " + ListText(objective.Mainvalues) + "; it needs the initial target grade 1-8");
    if (slot == 0) {
      // Which items the entries count is checked against the item catalogue once every file has loaded.
      const std::vector<int>& items = objective.RewardItemindex;
      // Settles only the number of entries; QuestReferences later passes the whole list on as one
      // reference.
      if (items.size() != static_cast<size_t>(kClassRewardDraws))
        report.Add(record, Field(slot, "RewardItemindex"),
                   "is " + ListText(items) + "; the class reward draws five item entries (-1 for none)");
      // The class slot has no student, so the name, subject and gain checks below do not apply.
      continue;
    }
    const int student = static_cast<int>(slot) - 1;
    const std::string& name = objective.QuestShortDesc.empty() ? std::string() : objective.QuestShortDesc[0];
    // The list of names is indexed by the slot and not by the student, so slot 1 goes with student
    // 0.
    if (name != questline::studentsnamelist[slot])
      report.Add(record, Field(slot, "QuestShortDesc[0]"),
                 Quoted(name) + " must be the student's name " + Quoted(questline::studentsnamelist[slot]));
    std::vector<int> subjects;
    for (int k = 0; k < kSubjectCount; ++k) subjects.push_back(para::SubjectValue(student, k));
    // Compares element by element, so the four subject values must also stand in subject order.
    if (objective.RewardParaIndex != subjects)
      report.Add(record, Field(slot, "RewardParaIndex"),
                 "is " + ListText(objective.RewardParaIndex) + "; it must be the four subject values " +
                     ListText(subjects) + " of student " + std::to_string(student));
    const std::vector<int>& deltas = objective.RewardDeltaValues;
    // With not_equal_to, adjacent_find looks for two neighbours that differ, and reaching the end
    // means all four are equal; testing the first against 1 then covers the rest. [3, 3, 3, 3]
    // passes and [3, 3, 4, 3] does not.
    if (deltas.size() != 4 || deltas[0] < 1 ||
        std::adjacent_find(deltas.begin(), deltas.end(), std::not_equal_to<>()) != deltas.end())
      report.Add(record, Field(slot, "RewardDeltaValues"),
                 "is " + ListText(deltas) + "; the reward adds one gain to all four subjects");
  }
}

// Receives the ids that no other branch of CheckQuest has taken, and decides by id which objective
// type the week needs.
void CheckSpecialQuest(const QuestData& quest, const std::string& record, Report& report) {
  if (quest.QuestDateType != QuestPublishDay::Special)
    report.Add(record, "QuestDateType",
               NameOf(quest.QuestDateType) + ": the special weeks' quests are Special");
  if (quest.LevelObjs.size() != 1) {
    report.Add(record, "LevelObjs",
               "holds " + std::to_string(quest.LevelObjs.size()) + " objectives; it needs one");
    return;
  }
  const Objective& objective = quest.LevelObjs[0];
  const std::string& line = objective.QuestShortDesc.empty() ? std::string() : objective.QuestShortDesc[0];
  // Only reports, so a case that goes on to read arrays of the type has to test the type again.
  const auto needType = [&](QuestType type, std::string_view why) {
    if (objective.qType != type)
      report.Add(record, Field(0, "qType"),
                 NameOf(objective.qType) + " must be " + NameOf(type) + ": " + std::string(why));
  };
  switch (quest.QuestID) {
    case questid::kExamPreparation:
      // Classes are held as usual; on the Monday the hub must lead to the class room, not to an event
      // room or the exam hall.
      CheckPolicy(objective, 0, record, report);
      break;
    case questid::kFreeWeek:
      needType(QuestType::Free, "the free week has no policy");
      if (line != kFreeWeekLine)
        report.Add(record, Field(0, "QuestShortDesc[0]"), Quoted(line) + " must be " + Quoted(kFreeWeekLine));
      break;
    case questid::kTalkEvent:
      needType(QuestType::MustClass, "the talk event takes the after-school block of one day");
      // Runs only for the right type; otherwise the arrays of another type would be judged by
      // MustClass rules and add misleading problems.
      if (objective.qType == QuestType::MustClass) CheckMustClass(objective, 0, true, record, report);
      break;
    case questid::kNoClasses:
      needType(QuestType::Free, "the week passes at once and puts no rule on a timetable");
      break;
    case questid::kQuizFestival:
      needType(QuestType::Event, "on its Monday the hub leads to the event room");
      if (line.find(kQuizSubjectMark) == std::string::npos)
        report.Add(record, Field(0, "QuestShortDesc[0]"),
                   Quoted(line) + " must hold \"Q\" for the quiz subject");
      break;
    // Covers the special weeks without a case of their own.
    default:
      needType(QuestType::Event, "on its Monday the hub leads to the event room");
  }
}

void CheckQuest(const QuestData& quest, const std::string& record, Report& report) {
  const int id = quest.QuestID;
  // The giver follows from the id: with student quests from 20 on and 15 to each, 20-34 give 1,
  // 35-49 give 2 and 65-79 give 4. Every other id gives 0.
  const int expectedGiver = id >= questid::kFirstStudentQuest && id < questid::kStudentQuestEnd
                                ? 1 + (id - questid::kFirstStudentQuest) / kQuestsPerStudent
                                : 0;
  if (quest.Questgiver != expectedGiver)
    report.Add(record, "Questgiver",
               std::to_string(quest.Questgiver) + " must be " + std::to_string(expectedGiver) +
                   " for quest " + std::to_string(id));
  CheckRelatedHiddenQuests(quest, record, report);
  // Collects what will be filled in or added to the texts, so that CheckTexts need not know the
  // ids.
  TextRules rules;
  // The giver is part of the condition, so a teacher's quest wrongly marked GeneralPoten does not
  // get permission to use the placeholder.
  rules.potentialWord = quest.QuestDateType == QuestPublishDay::GeneralPoten && expectedGiver > 0;
  rules.levelMark = quest.QuestDateType == QuestPublishDay::GeneralOrder && expectedGiver > 0;
  rules.quizSubject = id == questid::kQuizFestival;
  rules.talkEvent = id == questid::kTalkEvent;
  rules.gradeTarget = id == questid::kGradeQuest;
  // Uses the giver worked out from the id and not the one read, so a wrong Questgiver cannot index
  // outside the names.
  if (expectedGiver > 0) rules.studentName = questline::studentsnamelist[static_cast<size_t>(expectedGiver)];
  CheckTexts(quest, rules, record, report);
  for (size_t level = 0; level < quest.LevelObjs.size(); ++level) {
    CheckChangeList(quest.LevelObjs[level], level, true, record, report);
    CheckChangeList(quest.LevelObjs[level], level, false, record, report);
  }

  // The ranges are tested from the lowest id upwards, so each branch depends on the earlier ones
  // having taken the smaller ids; a new kind of quest has to be put in at the right place.
  if (id < questid::kTeacherQuestCount) {
    if (quest.QuestDateType != QuestPublishDay::General)
      report.Add(record, "QuestDateType",
                 NameOf(quest.QuestDateType) + ": the weekly draw takes General quests");
    if (quest.LevelObjs.size() != 1)
      report.Add(record, "LevelObjs",
                 "holds " + std::to_string(quest.LevelObjs.size()) + " objectives; a policy has one");
    else
      CheckPolicy(quest.LevelObjs[0], 0, record, report);
  } else if (id < questid::kStudentQuestEnd) {
    // The giver is 1-4 in this range, which gives the student 0-3.
    StudentQuestCheck{expectedGiver - 1, quest, record, report}.Check();
  } else if (id == questid::kGradeQuest) {
    CheckGradeQuest(quest, record, report);
  } else {
    CheckSpecialQuest(quest, record, report);
  }
}

// Adds one entry for each element of the file, including broken ones, so that an entry's place in
// the list stays the element's position.
void ReadList(const json& list, Report& report, QuestListLoadResult& result) {
  QuestDataList& out = result.list;
  // A wrong number is reported without stopping, so problems in the records themselves appear in
  // the same run.
  if (list.size() != static_cast<size_t>(questid::kCount))
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " quests; the list needs exactly " +
                   std::to_string(questid::kCount));
  for (size_t position = 0; position < list.size(); ++position) {
    const std::string record = content::RecordName(kListField, position);
    QuestData quest;
    const json& object = list[position];
    if (!object.is_object()) {
      report.Add(record, "", "must be an object");
      // A default quest holds the place, which keeps the later records at their own positions.
      out.QuestList.push_back(std::move(quest));
      continue;
    }
    content::RecordFields fields(object, record, report);
    VisitReader reader(fields);
    quest.Visit(reader);
    reader.Require({"QuestID", "QuestName", "QuestDateType", "Questgiver", "LevelObjs"});
    // The record's unknown fields are reported before the checks that build on what was read.
    fields.Finish();
    // Asked only after Finish, so that everything the reader has to say about the record is
    // settled. The rule checks depend on it: on a half-read record they would report defaults as
    // if the file had written them.
    const bool read = fields.Complete();
    // CheckQuest chooses its checks by QuestID, so a quest in the wrong place is reported for its
    // place alone and not judged any further.
    if (read && quest.QuestID != static_cast<int>(position)) {
      report.Add(record, "QuestID",
                 std::to_string(quest.QuestID) + " is not the quest's position " + std::to_string(position));
    } else if (read && position < static_cast<size_t>(questid::kCount)) {
      // The bound on the position keeps surplus records out: their ids belong to no range and
      // would end up among the special weeks. The wrong count has already been reported.
      CheckQuest(quest, record, report);
    }
    out.QuestList.push_back(std::move(quest));
  }
}

// The references of one objective at `level` of `quest`, whose shape the loader has checked.
void AddObjectiveReferences(const QuestData& quest, size_t level, const std::string& record,
                            std::vector<QuestReference>& out) {
  using Kind = QuestReference::Kind;
  const Objective& objective = quest.LevelObjs[level];
  // The braces fill a QuestReference in the order of its members; the empty pair stands for the
  // item list, which only the class reward uses.
  const auto add = [&](Kind kind, std::string_view field, int number = 0, std::string code = {}) {
    out.push_back({kind, record, Field(level, field), number, {}, std::move(code)});
  };
  const auto at = [](std::string_view field, size_t i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
  };
  // The penalties follow in the same way, so each entry carries the exact field it came from.
  for (size_t i = 0; i < objective.RewardParaIndex.size(); ++i)
    add(Kind::parameterEntry, at("RewardParaIndex", i), objective.RewardParaIndex[i]);
  for (size_t i = 0; i < objective.PenaltyParaIndex.size(); ++i)
    add(Kind::parameterEntry, at("PenaltyParaIndex", i), objective.PenaltyParaIndex[i]);
  const int id = quest.QuestID;
  // Items are listed singly for the student quests, and as one whole draw for the class slot of
  // the grade quest. The other quests yield no item references.
  if (id >= questid::kFirstStudentQuest && id < questid::kStudentQuestEnd) {
    for (size_t i = 0; i < objective.RewardItemindex.size(); ++i)
      add(Kind::item, at("RewardItemindex", i), objective.RewardItemindex[i]);
  } else if (id == questid::kGradeQuest && level == 0) {
    out.push_back(
        {Kind::classReward, record, Field(level, "RewardItemindex"), 0, objective.RewardItemindex, {}});
  }
  const std::vector<std::string>& codes = objective.relatedString;
  switch (objective.qType) {
    case QuestType::ClassOrder:
      // A code with "#" is left out, since it names no class until the student's level is filled
      // in; ClassCode has checked its form.
      if (codes.size() == 1 && codes[0].find(kLevelMark) == std::string::npos)
        add(Kind::periodCode, "relatedString[0]", 0, codes[0]);
      break;
    case QuestType::MustClass:
      // The first period decides below which kind of code the text holds, so without it, or
      // without exactly one text, nothing is added.
      if (objective.Subvalues.empty() || codes.size() != 1) break;
      if (InRange(objective.Subvalues[0], 0, kRegularPeriodCount - 1)) {
        // Cuts the text into two-character codes, one reference for each period: six characters
        // give three. All of them name the same field, as they come from one text.
        for (size_t c = 0; c + 1 < codes[0].size(); c += 2)
          add(Kind::periodCode, "relatedString[0]", 0, codes[0].substr(c, 2));
      } else if (id != questid::kTalkEvent) {
        // The block is passed on whole. The talk event has none to pass on, because its fixed text
        // stands for no class codes.
        add(Kind::afterSchoolBlock, "relatedString[0]", 0, codes[0]);
      }
      break;
    case QuestType::ExceptClass:
      // Subvalues of [0] mean a single after-school code; otherwise each text is a regular code
      // and gets a reference with its own index.
      if (objective.Subvalues == std::vector<int>{0}) {
        if (!codes.empty()) add(Kind::afterSchoolCode, "relatedString", 0, codes[0]);
      } else {
        for (size_t i = 0; i < codes.size(); ++i) add(Kind::periodCode, at("relatedString", i), 0, codes[i]);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// ReadList is the part that knows about quests; finding the list under its key and labelling
// problems with `fileName` is left to the shared ParseListFile.
QuestListLoadResult ParseQuestList(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<QuestListLoadResult>(jsonText, fileName, kListField, content::kNoTeacherName,
                                                     ReadList);
}

// Goes through ParseQuestList, so a file and a text in memory are held to the same checks.
QuestListLoadResult LoadQuestList(const std::filesystem::path& file) {
  return content::LoadFile<QuestListLoadResult>(file, ParseQuestList);
}

// Returns the references in file order, by quest and then by level. The record names are built
// from the position just as ReadList builds them, so a problem found later points to the same
// record as one found while loading.
std::vector<QuestReference> QuestReferences(const QuestDataList& list) {
  std::vector<QuestReference> references;
  for (size_t position = 0; position < list.QuestList.size(); ++position) {
    const QuestData& quest = list.QuestList[position];
    const std::string record = content::RecordName(kListField, position);
    for (size_t level = 0; level < quest.LevelObjs.size(); ++level)
      AddObjectiveReferences(quest, level, record, references);
  }
  return references;
}

}  // namespace game
