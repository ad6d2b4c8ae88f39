#include "game/content/LifeGuidanceLoader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/content/StrictJson.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "teacherminiasset";
// The guidance panel shows the reactions with the teacher's name (WithPlayerName), the praise too; the
// talk's message is only the student's name and her worry.
constexpr std::array<std::string_view, 2> kTeacherNameFields{"TeacherSay", "StudentTalk"};
// The name the praise's chat line shows, from the speaker's portrait.
constexpr std::string_view kHeadName = "학생주임";
// The highest student index, used both as the limit for a talk's TalkImageIndex and as the end of
// the loop over students, so the two stay in step.
constexpr int kLastStudent = 3;

// The panel reports an answer by one of three lines: a stress decrease of -c when the gain g is 0, a gain of
// g when the stress change c is 0, or both rising. Any other pair would change a value the line keeps quiet
// about (or announce a decrease of 0), so it is refused.
void CheckAnswer(const GuidanceReaction& answer, content::RecordFields& fields) {
  const int gain = answer.StuTalImageIndex;
  const int stress = answer.StressReduceValue;
  if (gain < 0 || gain > guidance::kMaxGain) {
    fields.Fail("StuTalImageIndex", std::to_string(gain) + " is outside 0-" +
                                        std::to_string(guidance::kMaxGain) + " (the answer's gain)");
  } else if (gain == 0 && stress >= 0) {
    fields.Fail("StressReduceValue", std::to_string(stress) +
                                         " must be below 0 when the gain is 0: the answer is reported as a "
                                         "stress decrease");
  } else if (gain > 0 && stress < 0) {
    fields.Fail("StressReduceValue", std::to_string(stress) +
                                         " must be 0 or more when there is a gain: the answer's line reports "
                                         "a gain and a rise of stress, never a decrease");
  }
  if (stress < -guidance::kMaxStressChange || stress > guidance::kMaxStressChange) {
    fields.Fail("StressReduceValue",
                std::to_string(stress) + " is outside -" + std::to_string(guidance::kMaxStressChange) + "-" +
                    std::to_string(guidance::kMaxStressChange) + " (the answer's change of stress)");
  }
}

// For the reactions that are shown without being an answer: the situation and the praise. Their
// numbers must be 0, so that the file does not promise a change that is not made.
void CheckNotApplied(const GuidanceReaction& reaction, content::RecordFields& fields, std::string_view what) {
  if (reaction.StuTalImageIndex != 0)
    fields.Fail("StuTalImageIndex", "must be 0: " + std::string(what) + " changes no value");
  if (reaction.StressReduceValue != 0)
    fields.Fail("StressReduceValue", "must be 0: " + std::string(what) + " changes no value");
}

// Reaction `k` of a talk: the situation (or the praise) when k is 0, else an answer.
std::optional<GuidanceReaction> ReadReaction(const json& entry, const std::string& record, size_t k,
                                             bool praise, Report& report) {
  if (!entry.is_object()) {
    report.Add(record, "",
               "must be an object with TeacherSay, StuTalImageIndex, StudentTalk and StressReduceValue");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  GuidanceReaction reaction;
  fields.ReadText("TeacherSay", reaction.TeacherSay);
  fields.ReadInt("StuTalImageIndex", reaction.StuTalImageIndex);
  fields.ReadInt("StressReduceValue", reaction.StressReduceValue);
  if (!praise) {
    fields.ReadText("StudentTalk", reaction.StudentTalk);
  } else if (const json* talk = fields.Find("StudentTalk")) {
    // The praise shows its TeacherSay alone, so a reply written here would never be read.
    if (!talk->is_string() || !talk->get_ref<const std::string&>().empty())
      fields.Fail("StudentTalk", "must be \"\": the praise shows only its TeacherSay");
  }
  if (!fields.Complete()) return std::nullopt;
  if (k == 0)
    CheckNotApplied(reaction, fields, praise ? "the praise" : "the situation");
  else
    CheckAnswer(reaction, fields);
  if (!fields.Complete()) return std::nullopt;
  return reaction;
}

std::optional<GuidanceTalkItem> ReadTalk(const json& entry, size_t position, Report& report) {
  const std::string record = content::RecordName(kListField, position);
  if (!content::IsRecordObject(entry, record, report)) return std::nullopt;
  const bool praise = position == static_cast<size_t>(guidance::kPraise);
  content::RecordFields fields(entry, record, report);
  GuidanceTalkItem talk;
  if (const json* type = fields.Find("type")) {
    if (const auto read =
            content::ReadEnum<GuidanceType>(*type, "type", kGuidanceTypeNames, fields.Problems()))
      talk.type = *read;
  }
  fields.ReadInt("TalkImageIndex", talk.TalkImageIndex);
  fields.ReadText("message", talk.message);
  const size_t reactionCount = praise ? 1 : static_cast<size_t>(guidance::kReactionCount);
  if (const json* reactions = fields.Find("teacherReactions")) {
    if (!reactions->is_array() || reactions->size() != reactionCount) {
      fields.Fail("teacherReactions",
                  praise ? "must be a list of one reaction: the praise"
                         : "must be a list of four reactions: the situation, then three answers");
    } else {
      for (size_t k = 0; k < reactionCount; ++k) {
        const std::string at = record + ".teacherReactions[" + std::to_string(k) + "]";
        if (std::optional<GuidanceReaction> reaction = ReadReaction((*reactions)[k], at, k, praise, report))
          talk.teacherReactions.push_back(std::move(*reaction));
      }
      if (talk.teacherReactions.size() != reactionCount) fields.Fail("teacherReactions", "holds a slip");
    }
  }
  if (!fields.Complete()) return std::nullopt;
  if (praise) {
    if (talk.TalkImageIndex != guidance::kHeadPortrait)
      fields.Fail("TalkImageIndex", std::to_string(talk.TalkImageIndex) + " must be " +
                                        std::to_string(guidance::kHeadPortrait) +
                                        ", the head of student affairs' portrait");
    if (!talk.message.starts_with(kHeadName))
      fields.Fail("message",
                  Quoted(talk.message) + " must start with " + Quoted(kHeadName) + ", the speaker");
  } else if (talk.TalkImageIndex < 0 || talk.TalkImageIndex > kLastStudent) {
    fields.Fail("TalkImageIndex", std::to_string(talk.TalkImageIndex) + " is no student (0-3)");
  } else {
    const std::string_view name = minievent::namelist[static_cast<size_t>(talk.TalkImageIndex)];
    // The chat line shows the first two characters of the message as the speaker's name.
    if (!talk.message.starts_with(name))
      fields.Fail("message", Quoted(talk.message) + " must start with " + Quoted(name) +
                                 ", the name of student " + std::to_string(talk.TalkImageIndex));
  }
  if (!fields.Complete()) return std::nullopt;
  return talk;
}

// The panel can only care for a student the talks are written for: every student needs a trust talk and an
// interest talk among the eight.
void CheckEveryStudentIsCaredFor(const LifeGuidanceList& list, Report& report) {
  for (int student = 0; student <= kLastStudent; ++student) {
    for (size_t type = 0; type < kGuidanceTypeNames.size(); ++type) {
      int count = 0;
      for (int k = 0; k < guidance::kTalkCount; ++k) {
        const GuidanceTalkItem& talk = list.teacherminiasset[static_cast<size_t>(k)];
        if (talk.TalkImageIndex == student && talk.type == static_cast<GuidanceType>(type)) ++count;
      }
      if (count != 1) {
        report.Add("", kListField,
                   "holds " + std::to_string(count) + " " + Quoted(kGuidanceTypeNames[type]) +
                       " talks of student " + std::to_string(student) + " among positions 0-7, not one");
      }
    }
  }
}

void ReadTalks(const json& list, Report& report, LifeGuidanceLoadResult& result) {
  if (list.size() != static_cast<size_t>(guidance::kEntryCount)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " entries, not " +
                   std::to_string(guidance::kEntryCount) + " (eight guidance talks, then the praise)");
  }
  for (size_t position = 0; position < list.size(); ++position) {
    if (std::optional<GuidanceTalkItem> talk = ReadTalk(list[position], position, report))
      result.list.teacherminiasset.push_back(std::move(*talk));
  }
  if (result.list.teacherminiasset.size() == static_cast<size_t>(guidance::kEntryCount) &&
      list.size() == result.list.teacherminiasset.size())
    CheckEveryStudentIsCaredFor(result.list, report);
}

}  // namespace

LifeGuidanceLoadResult ParseLifeGuidance(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<LifeGuidanceLoadResult>(jsonText, fileName, kListField, kTeacherNameFields,
                                                        ReadTalks);
}

LifeGuidanceLoadResult LoadLifeGuidance(const std::filesystem::path& file) {
  return content::LoadFile<LifeGuidanceLoadResult>(file, ParseLifeGuidance);
}

}  // namespace game
