// The authored records of the two small event panels (data/events/minievents.json and
// data/events/life_guidance.json), owned by game::GameContent and read by the class room and the panels:
//
// - the mini events that may take a class day before its first period: a general event over one student
//   on an ordinary day, a birthday, a fixed school event or a special lecture on the Wednesdays the
//   school calendar fixes, each with the student's line, the teacher's two answers and the replies;
// - the life guidance of the head of student affairs: eight talks about a student who needs care and the
//   praise for a class where nobody does.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Weather.h"

namespace game {

// What accepting a mini event does to the class: every student's stress -50, every interest +3, every
// trust +3, subject EventPeriod +10 for every student, or both potentials of student StudentsIndex +15.
enum class MiniEventType { none = 0, stress = 1, like = 2, trust = 3, subject = 4, poten = 5 };

inline constexpr std::array<std::string_view, 6> kMiniEventTypeNames{"none",  "stress",  "like",
                                                                     "trust", "subject", "poten"};

namespace minievent {
// Positions the class room reads directly: the birthday (its student is set when it is shown), the four
// fixed school events and the four special lectures. The positions before the birthday, and any after
// the last lecture, are the general events drawn on ordinary days.
inline constexpr int kBirthday = 16;
inline constexpr int kFirstFixedEvent = 17;
inline constexpr int kLastFixedEvent = 20;
inline constexpr int kFirstSpecialLecture = 21;
inline constexpr int kLastSpecialLecture = 24;
inline constexpr int kMinimumCount = kLastSpecialLecture + 1;
// StudentsIndex of the birthday: on a Wednesday it switches the panel to the present answers.
inline constexpr int kBirthdayStudentsIndex = 10;
// A StudentsIndex above this is no student: the event's student is then EventPeriod.
inline constexpr int kLastStudentsIndex = 4;
// The two answers: 0 accepts (or gives the present), 1 refuses (or gives none).
inline constexpr int kSelectionCount = 2;
// The students' names as the panels show them, in student order.
inline constexpr std::array<std::string_view, 4> namelist{"다온", "예슬", "찬란", "태리"};
}  // namespace minievent

// One answer of the teacher in a mini event.
struct teacherSelections {
  // The button text.
  std::string TeacherSay;
  // The student's reply.
  std::string StudentTalk;
  // The result text; the panel appends the line of the effect.
  std::string EventDesc;
  // The effect of accepting; only answer 0's is applied.
  MiniEventType eventType = MiniEventType::none;
};

struct MiniEventItem {
  // For a subject event the first two characters name the subject ("국어", "수학", "영어", "탐구").
  std::string EventTitle;
  // The student of a general event (0-3); above 4 for the birthday (10) and the school events, whose
  // student is EventPeriod.
  int StudentsIndex = 0;
  // General event: the school year it belongs to (1-3, or 0 for every year). Birthday, fixed event or
  // special lecture: the student it is shown over. Subject event: also the subject's index.
  int EventPeriod = 0;
  // The main picture, a path below the installation's root.
  std::string EventMain;
  // The student's opening line.
  std::string StudentsMessage;
  // Rain when the event's words say it is raining today: the class room's window then shows rain.
  Weather weather = Weather::clear;
  // Answer 0 (accept) and answer 1 (refuse).
  std::vector<teacherSelections> Selections;
};

struct MiniEventList {
  std::vector<MiniEventItem> minieventlist;
};

// Which value a life-guidance talk looks after: a trust talk is offered for a student whose trust is
// below 50, an interest talk (the class room's talk kind period3) for one whose four interests add up to
// less than 200.
enum class GuidanceType { trust = 0, interest = 1 };

inline constexpr std::array<std::string_view, 2> kGuidanceTypeNames{"trust", "interest"};

namespace guidance {
// Positions 0-7 are the guidance talks, 8 the praise.
inline constexpr int kTalkCount = 8;
inline constexpr int kPraise = 8;
inline constexpr int kEntryCount = 9;
// Reaction 0 holds the situation (the head of student affairs' notice and the student's opening line);
// reactions 1-3 are the teacher's three answers.
inline constexpr int kReactionCount = 4;
// The portrait of the head of student affairs, after the four students'.
inline constexpr int kHeadPortrait = 4;
}  // namespace guidance

// One reaction of a life-guidance talk. In an answer the picture field of the class room's talks holds
// the gain and the strength field the change of stress.
struct GuidanceReaction {
  std::string TeacherSay;
  // The gain: added to each of the student's four interests (interest talk) or to her trust.
  int StuTalImageIndex = 0;
  std::string StudentTalk;
  // Added to the student's stress (negative: relief).
  int StressReduceValue = 0;
};

struct GuidanceTalkItem {
  GuidanceType type = GuidanceType::trust;
  // The student (0-3); the praise shows the head of student affairs (4).
  int TalkImageIndex = 0;
  // Its first two characters are the speaker's name.
  std::string message;
  std::vector<GuidanceReaction> teacherReactions;
};

struct LifeGuidanceList {
  std::vector<GuidanceTalkItem> teacherminiasset;
};

}  // namespace game
