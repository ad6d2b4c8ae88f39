/*
 * Turns the JSON text of a talk file into one talk list per student plus the notice, or into a
 * list of problems. Control runs from the top object down through student, talk and answer, and
 * one Report is handed along to collect what each step finds. A reader that meets a slip usually
 * goes on with the remaining fields, so one run names many problems at once. Half-filled values
 * may therefore exist on the way, but content::Finish replaces the whole result once the report
 * holds anything.
 */
#include "game/content/StudentTalkLoader.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/content/StrictJson.h"

namespace game {
namespace {

using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "TalkAsset";
constexpr std::string_view kNoticeField = "StartRefusalNotice";
// The talk box has two answer buttons; a single answer would skip its texts and never be seen.
constexpr size_t kAnswerCount = 2;

// A text field that must hold something a player can read (not only spaces).
bool ReadVisibleText(content::RecordFields& fields, std::string_view field, std::string& into) {
  // ReadText has already reported a missing or empty text, so nothing is added here and one slip
  // gives one message.
  if (!fields.ReadText(field, into)) return false;
  if (content::HasVisibleText(into)) return true;
  fields.Fail(field, "must hold visible text, not only spaces");
  return false;
}

// A picture of the student's talk set.
bool ReadPicture(content::RecordFields& fields, std::string_view field, int& into) {
  if (!fields.ReadInt(field, into)) return false;
  // The range is half open: 0 passes, while -1 and kCount itself are refused. `into` already holds
  // the refused number by then, but Fail leaves the record incomplete and the callers drop it.
  if (into >= 0 && into < talkpicture::kCount) return true;
  fields.Fail(field, std::to_string(into) + " is outside the talk pictures 0-" +
                         std::to_string(talkpicture::kCount - 1));
  return false;
}

// Membership in kTalkAnswerStrengths decides, not a range, so a number lying between two strengths
// is refused as well. The message spells the strengths out by hand and has to change together with
// that array.
bool ReadStrength(content::RecordFields& fields, int& into) {
  if (!fields.ReadInt("StressReduceValue", into)) return false;
  if (std::find(kTalkAnswerStrengths.begin(), kTalkAnswerStrengths.end(), into) != kTalkAnswerStrengths.end())
    return true;
  fields.Fail("StressReduceValue",
              std::to_string(into) +
                  " is not an answer strength: 5 (trust +1), 3 (stress -5), 2 (stress -3) or 1 (stress -1)");
  return false;
}

std::optional<TeacherReactions> ReadAnswer(const json& entry, const std::string& record, Report& report) {
  // RecordFields relies on being given an object, so this test has to come before it is built.
  if (!entry.is_object()) {
    report.Add(record, "",
               "must be an object with TeacherSay, StuTalImageIndex, StudentTalk and StressReduceValue");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  TeacherReactions answer;
  // The results of these four reads are ignored on purpose: each failure is noted in `fields`, and
  // the single Complete() test below covers them all after every field has had its chance to
  // report.
  ReadVisibleText(fields, "TeacherSay", answer.TeacherSay);
  ReadPicture(fields, "StuTalImageIndex", answer.StuTalImageIndex);
  ReadVisibleText(fields, "StudentTalk", answer.StudentTalk);
  ReadStrength(fields, answer.StressReduceValue);
  if (!fields.Complete()) return std::nullopt;
  return answer;
}

std::optional<StudentTalkItem> ReadTalk(const json& entry, const std::string& record, Report& report) {
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with type, TalkImageIndex, message and teacherReactions");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  StudentTalkItem talk;
  if (const json* type = fields.Find("type")) {
    // The position of the name in kTalkTypeNames becomes the enum value, so the order of the names
    // must follow the order of TalkType.
    if (auto read = content::ReadEnum<TalkType>(*type, "type", kTalkTypeNames, fields.Problems()))
      talk.type = *read;
  }
  ReadPicture(fields, "TalkImageIndex", talk.TalkImageIndex);
  ReadVisibleText(fields, "message", talk.message);
  content::ReadOptionalEnum(fields, "weather", kWeatherNames, talk.weather);
  // ReadAnswer reports through its own RecordFields, which has no link to this one. A bad picture
  // in one answer leaves fields.Complete() true, so the failure has to be carried separately in
  // this flag.
  bool answersRead = false;
  if (const json* answers = fields.Find("teacherReactions")) {
    if (!answers->is_array() || answers->size() != kAnswerCount) {
      fields.Fail("teacherReactions", "must be a list of exactly 2 answers, one per answer button");
    } else {
      answersRead = true;
      for (size_t k = 0; k < answers->size(); ++k) {
        // Gives the full path of the answer, such as
        // "TalkAsset[2].talklist[7].teacherReactions[1]"; positions count from 0.
        const std::string at = record + ".teacherReactions[" + std::to_string(k) + "]";
        if (std::optional<TeacherReactions> answer = ReadAnswer((*answers)[k], at, report))
          talk.teacherReactions.push_back(std::move(*answer));
        else
          answersRead = false;
      }
    }
  }
  if (!fields.Complete() || !answersRead) return std::nullopt;
  return talk;
}

// Returns whatever could be read, even after a slip. The caller need not tell the cases apart,
// because each slip is in `report` and that alone gets the result refused.
StudentTalkList ReadStudentList(const json& entry, size_t student, Report& report) {
  const std::string record = content::RecordName(kListField, student);
  StudentTalkList list;
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with talklist");
    return list;
  }
  content::RecordFields fields(entry, record, report);
  const json* talks = fields.Find("talklist");
  if (!talks) return list;
  if (!talks->is_array()) {
    fields.Fail("talklist", "must be a list of talks");
    return list;
  }
  // Counts the talks of each kind, indexed by the enum value. ReadEnum yields only positions
  // within kTalkTypeNames, so the index stays inside the array.
  std::array<int, kTalkTypeNames.size()> perType{};
  // A line written twice is a copying slip: the second copy would only make the first come up more often.
  std::map<std::string, size_t> firstOfLine;
  bool allRead = true;
  for (size_t t = 0; t < talks->size(); ++t) {
    const std::string at = record + ".talklist[" + std::to_string(t) + "]";
    std::optional<StudentTalkItem> talk = ReadTalk((*talks)[t], at, report);
    if (!talk) {
      // The loop goes on after a bad talk, and `t` counts it too, so later messages still give the
      // position in the file.
      allRead = false;
      continue;
    }
    ++perType[static_cast<size_t>(talk->type)];
    // emplace keeps the first entry, so with the same line at 1, 4 and 6 both later ones are
    // reported as repeating talklist[1]. The map is local to this call: two students may share a
    // line.
    if (const auto [first, added] = firstOfLine.emplace(talk->message, t); !added)
      report.Add(at, "message", "repeats the line of talklist[" + std::to_string(first->second) + "]");
    // Moving the talk empties its message, so this has to stay after the count and the duplicate
    // test.
    list.talklist.push_back(std::move(*talk));
  }
  // Only a fully read list shows which kinds are really missing.
  if (!allRead) return list;
  // An empty list counts as fully read and gets this far, where it is reported once for every
  // kind.
  for (size_t type = 0; type < perType.size(); ++type) {
    if (perType[type] == 0)
      fields.Fail("talklist", "holds no " + std::string(kTalkTypeNames[type]) +
                                  " talk, and the class room may ask for one");
  }
  return list;
}

void ReadNotice(content::RecordFields& top, std::string& into) {
  const json* notice = top.Find(kNoticeField);
  if (!notice) return;
  // The type is tested first because get_ref throws on a value that is not a string. A missing
  // notice was already reported by Find.
  if (!notice->is_string() || !content::HasVisibleText(notice->get_ref<const std::string&>()))
    top.Fail(kNoticeField, "must be a text with something to read");
  else
    into = notice->get<std::string>();
}

}  // namespace

StudentTalkLoadResult ParseStudentTalks(std::string_view jsonText, std::string_view fileName) {
  Report report(fileName);
  StudentTalkLoadResult result;
  const std::optional<json> root =
      content::ParseNotingRepeatedKeys(jsonText, kListField, content::kNoTeacherName, report);
  if (root && content::IsTopObject(*root, {kListField, kNoticeField}, report)) {
    // `top` must go out of scope before Finish below looks at the report, since its destructor is
    // what reports unknown fields. Each field the file may hold has to be read through it, or it
    // would be reported as unknown.
    content::RecordFields top(*root, "", report);
    const json* list = content::ReadTopList(top, kListField);
    // Read before the list is tested, so a slip in the notice is reported even when there is no
    // list.
    ReadNotice(top, result.talks.StartRefusalNotice);
    if (list) {
      if (list->size() != result.talks.TalkAsset.size()) {
        report.Add("", kListField,
                   "holds " + std::to_string(list->size()) + " talk lists, not one per student (4)");
      }
      // Bounds both sides: a surplus list has no slot to go into, and a missing one must not be
      // indexed. The lists that do pair up are still checked after a wrong count has been
      // reported.
      const size_t count = std::min(list->size(), result.talks.TalkAsset.size());
      for (size_t s = 0; s < count; ++s) result.talks.TalkAsset[s] = ReadStudentList((*list)[s], s, report);
    }
  }
  return content::Finish(std::move(result), report);
}

// The path itself serves as the file name in front of each message. A file that cannot be read
// yields a single error and is not parsed.
StudentTalkLoadResult LoadStudentTalks(const std::filesystem::path& file) {
  return content::LoadFile<StudentTalkLoadResult>(file, ParseStudentTalks);
}

}  // namespace game
