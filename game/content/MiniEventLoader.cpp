/*
 * Turns the mini-event list's JSON into MiniEventItem records and checks that the class room can
 * use them. LoadMiniEvents passes a file's text to ParseMiniEvents, whose list goes to ReadEvents
 * and then record by record to ReadEvent. That reads the fields and both answers first, and only
 * then lets CheckRole judge them by the record's position, because the position decides what
 * StudentsIndex and EventPeriod mean. When every record could be read, a last pass over the whole
 * list looks for days without an event to draw. Problems gather in one Report, so a single run
 * shows as many as it can.
 */
#include "game/content/MiniEventLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "game/content/StrictJson.h"
#include "game/quests/GradeResults.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "minieventlist";
// The mini-event panel puts the teacher's name into the student's opening line, where the students turn
// to the teacher; the buttons, the replies and the result are shown as they are written.
constexpr std::array<std::string_view, 1> kTeacherNameFields{"StudentsMessage"};
// Equal numbers with different ranges: students count from 0 to 3, while school years count from 1
// to 3 and leave 0 free to mean every year.
constexpr int kLastStudent = 3;
constexpr int kLastYear = 3;

// What the class room does with the record at a position.
enum class Role { general, birthday, fixedEvent, specialLecture };

// Moving a record in the file changes its role, so inserting one before the special positions
// shifts the events behind it into the wrong checks. Any position outside the named ones is
// general, including those past the last special lecture.
Role RoleAt(size_t position) {
  const int at = static_cast<int>(position);
  if (at == minievent::kBirthday) return Role::birthday;
  if (at >= minievent::kFirstFixedEvent && at <= minievent::kLastFixedEvent) return Role::fixedEvent;
  if (at >= minievent::kFirstSpecialLecture && at <= minievent::kLastSpecialLecture)
    return Role::specialLecture;
  return Role::general;
}

std::string_view RoleName(Role role) {
  switch (role) {
    case Role::birthday:
      return "the birthday";
    case Role::fixedEvent:
      return "a fixed school event";
    case Role::specialLecture:
      return "a special lecture";
    // Leaves the switch for the return below it, so the function ends in a return for any value of
    // Role.
    case Role::general:
      break;
  }
  return "a general event";
}

// A picture is a plain file name in the events' art folder, so a path in the file never reaches outside it.
bool IsPicturePath(std::string_view path) {
  constexpr std::string_view kExtension = ".svg";
  if (!path.starts_with(kMiniEventArtFolder) || !path.ends_with(kExtension)) return false;
  const std::string_view name =
      path.substr(kMiniEventArtFolder.size(), path.size() - kMiniEventArtFolder.size() - kExtension.size());
  // With neither '.' nor '/' allowed, \"rain_2\" passes while \"Rain\", \"a/b\" and \"..\" fail.
  // The empty name is tested separately because all_of is true for an empty range.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::optional<teacherSelections> ReadSelection(const json& entry, const std::string& record, Report& report) {
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with TeacherSay, StudentTalk, EventDesc and eventType");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  teacherSelections selection;
  fields.ReadText("TeacherSay", selection.TeacherSay);
  fields.ReadText("StudentTalk", selection.StudentTalk);
  fields.ReadText("EventDesc", selection.EventDesc);
  if (const json* type = fields.Find("eventType")) {
    // An unknown name leaves eventType at its default; the problem goes through fields.Problems(),
    // and Complete() is asked before the selection is handed back.
    if (const auto read =
            content::ReadEnum<MiniEventType>(*type, "eventType", kMiniEventTypeNames, fields.Problems()))
      selection.eventType = *read;
  }
  if (!fields.Complete()) return std::nullopt;
  return selection;
}

// The checks that hang on the record's position: whose event it is, what EventPeriod means there, and
// which effects the panel can announce and the class room can apply for it.
void CheckRole(const MiniEventItem& item, Role role, content::RecordFields& fields) {
  // Made a std::string because the messages below join it with +.
  const std::string what = std::string(RoleName(role));
  // EventPeriod changes meaning here. In a general event 2 is the second school year and 0 is
  // every year; in the other roles 2 is student 2 and 0 is student 0.
  if (role == Role::general) {
    if (item.StudentsIndex < 0 || item.StudentsIndex > kLastStudent)
      fields.Fail("StudentsIndex", std::to_string(item.StudentsIndex) + " is no student (0-3) for " + what);
    if (item.EventPeriod < 0 || item.EventPeriod > kLastYear)
      fields.Fail("EventPeriod", std::to_string(item.EventPeriod) +
                                     " is not a school year (1-3, or 0 for every year) for " + what);
  } else {
    if (role == Role::birthday && item.StudentsIndex != minievent::kBirthdayStudentsIndex) {
      fields.Fail("StudentsIndex", std::to_string(item.StudentsIndex) + " must be " +
                                       std::to_string(minievent::kBirthdayStudentsIndex) +
                                       ", which gives the birthday its present answers");
    } else if (role != Role::birthday && (item.StudentsIndex <= minievent::kLastStudentsIndex ||
                                          item.StudentsIndex == minievent::kBirthdayStudentsIndex)) {
      fields.Fail("StudentsIndex", std::to_string(item.StudentsIndex) + " must be above " +
                                       std::to_string(minievent::kLastStudentsIndex) + " and not " +
                                       std::to_string(minievent::kBirthdayStudentsIndex) + " for " + what +
                                       ", whose student is EventPeriod");
    }
    if (item.EventPeriod < 0 || item.EventPeriod > kLastStudent)
      fields.Fail("EventPeriod", std::to_string(item.EventPeriod) + " is no student (0-3) for " + what);
  }
  // Both answers are indexed without a test, here and at the end, so CheckRole may only be called
  // once ReadEvent has made sure that there are two.
  const MiniEventType accepted = item.Selections[0].eventType;
  if (role == Role::birthday && accepted != MiniEventType::none) {
    fields.Fail("Selections[0].eventType",
                "must be \"none\": the birthday's answers give or keep the present");
  }
  if (accepted == MiniEventType::poten && role != Role::general) {
    fields.Fail("Selections[0].eventType",
                "\"poten\" raises student StudentsIndex's potentials, and " + what + " has no student there");
  }
  // One number serves two purposes in a subject event: a general one with EventPeriod 2 belongs to
  // year 2 and raises subject 2, so its title must start with the name at index 2.
  if (accepted == MiniEventType::subject) {
    // The panel names the subject by the title's first two characters and the class room raises
    // subject EventPeriod, so both must be the same subject.
    const bool known =
        item.EventPeriod >= 0 && item.EventPeriod < static_cast<int>(kGradeSubjectNames.size());
    // Also guards the name lookup. An EventPeriod of 5 has already failed as a year or a student,
    // but the checks go on, and without this test the names would be read past their end.
    if (!known) {
      fields.Fail("EventPeriod",
                  std::to_string(item.EventPeriod) + " is no subject (0-3) for a subject event");
    } else if (!item.EventTitle.starts_with(kGradeSubjectNames[static_cast<size_t>(item.EventPeriod)])) {
      fields.Fail("EventTitle", Quoted(item.EventTitle) + " must start with " +
                                    Quoted(kGradeSubjectNames[static_cast<size_t>(item.EventPeriod)]) +
                                    ", the subject EventPeriod " + std::to_string(item.EventPeriod) +
                                    " that the event raises");
    }
  }
  if (item.Selections[1].eventType != MiniEventType::none) {
    fields.Fail(
        "Selections[1].eventType",
        "must be \"none\": a refusal costs trust or interest, and this effect would never be applied");
  }
}

std::optional<MiniEventItem> ReadEvent(const json& entry, size_t position,
                                       const std::filesystem::path& installRoot, Report& report) {
  const std::string record = content::RecordName(kListField, position);
  if (!content::IsRecordObject(entry, record, report)) return std::nullopt;
  content::RecordFields fields(entry, record, report);
  MiniEventItem item;
  fields.ReadText("EventTitle", item.EventTitle);
  fields.ReadInt("StudentsIndex", item.StudentsIndex);
  fields.ReadInt("EventPeriod", item.EventPeriod);
  fields.ReadText("StudentsMessage", item.StudentsMessage);
  content::ReadOptionalEnum(fields, "weather", kWeatherNames, item.weather);
  if (fields.ReadText("EventMain", item.EventMain)) {
    // With an error code is_regular_file returns false instead of throwing, so a picture that
    // cannot be examined is reported like a missing one. A folder of that name is refused too.
    std::error_code error;
    // The form is tested first, so the disk is consulted only for a name that stays inside the art
    // folder.
    if (!IsPicturePath(item.EventMain)) {
      fields.Fail("EventMain", Quoted(item.EventMain) + " must be " + std::string(kMiniEventArtFolder) +
                                   "<name>.svg with a name of a-z, 0-9 and _");
    } else if (!std::filesystem::is_regular_file(installRoot / item.EventMain, error)) {
      fields.Fail("EventMain", Quoted(item.EventMain) + " does not exist");
    }
  }
  if (const json* selections = fields.Find("Selections")) {
    if (!selections->is_array() || selections->size() != static_cast<size_t>(minievent::kSelectionCount)) {
      fields.Fail("Selections", "must be a list of two answers: accept, then refuse");
    } else {
      for (size_t k = 0; k < selections->size(); ++k) {
        const std::string at = record + ".Selections[" + std::to_string(k) + "]";
        if (std::optional<teacherSelections> selection = ReadSelection((*selections)[k], at, report))
          item.Selections.push_back(std::move(*selection));
      }
      // An unreadable answer is not pushed, so the sizes differ and the event is failed. Otherwise
      // a lost first answer would let the refusal slide into index 0 and be taken for the
      // acceptance.
      if (item.Selections.size() != selections->size())
        fields.Fail("Selections", "holds an answer that cannot be read");
    }
  }
  // CheckRole must not run on a partly read item: it indexes both answers and would judge default
  // numbers as if the file held them.
  if (!fields.Complete()) return std::nullopt;
  CheckRole(item, RoleAt(position), fields);
  if (!fields.Complete()) return std::nullopt;
  return item;
}

// On an ordinary day the class room draws among the general events of the weekday's student whose year is
// the school year or 0; an empty draw has no outcome, so every student needs one in every year.
void CheckEveryDrawHasAnEvent(const MiniEventList& list, Report& report) {
  for (int student = 0; student <= kLastStudent; ++student) {
    for (int year = 1; year <= kLastYear; ++year) {
      // An event with EventPeriod 0 covers all three years at once. A student with events for
      // years 1 and 3 only gives one problem, for year 2. The position is not looked at, so this
      // relies on CheckRole keeping the StudentsIndex of the other roles above kLastStudentsIndex.
      const bool found =
          std::any_of(list.minieventlist.begin(), list.minieventlist.end(), [&](const MiniEventItem& e) {
            return e.StudentsIndex == student && (e.EventPeriod == year || e.EventPeriod == 0);
          });
      if (!found) {
        report.Add("", kListField,
                   "has no general event of student " + std::to_string(student) + " for year " +
                       std::to_string(year) + " (StudentsIndex " + std::to_string(student) +
                       ", EventPeriod " + std::to_string(year) + " or 0)");
      }
    }
  }
}

void ReadEvents(const json& list, const std::filesystem::path& installRoot, Report& report,
                MiniEventLoadResult& result) {
  // A short list does not clear `whole`, so its records are still read and, if they are all
  // readable, the draws are checked as well.
  if (list.size() < static_cast<size_t>(minievent::kMinimumCount)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " events, fewer than the " +
                   std::to_string(minievent::kMinimumCount) + " whose positions the class room reads");
  }
  bool whole = true;
  for (size_t position = 0; position < list.size(); ++position) {
    // The position is the one in the JSON list, since RoleAt depends on it; the size of the result
    // would fall behind after a record was left out.
    if (std::optional<MiniEventItem> item = ReadEvent(list[position], position, installRoot, report))
      result.list.minieventlist.push_back(std::move(*item));
    else
      whole = false;
  }
  // A record that could not be read is already reported; the draws are checked on a whole list only, so a
  // slip in one record gives one line.
  if (whole) CheckEveryDrawHasAnEvent(result.list, report);
}

}  // namespace

MiniEventLoadResult ParseMiniEvents(std::string_view jsonText, std::string_view fileName,
                                    const std::filesystem::path& installRoot) {
  // The lambda only adds installRoot, which ReadEvent needs to find the pictures.
  return content::ParseListFile<MiniEventLoadResult>(
      jsonText, fileName, kListField, kTeacherNameFields,
      [&installRoot](const json& list, Report& report, MiniEventLoadResult& result) {
        ReadEvents(list, installRoot, report, result);
      });
}

MiniEventLoadResult LoadMiniEvents(const std::filesystem::path& file,
                                   const std::filesystem::path& installRoot) {
  return content::LoadFile<MiniEventLoadResult>(file,
                                                [&installRoot](std::string_view text, std::string_view name) {
                                                  return ParseMiniEvents(text, name, installRoot);
                                                });
}

}  // namespace game
