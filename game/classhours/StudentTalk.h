// The students' talks of the class room (authored in data/classhours/talks.json, one StudentTalkList per
// student in student order): before the first period a student may ask to talk, the talk box shows her
// line and the teacher's two answers, and the chosen answer's strength lowers her stress or raises her
// trust. The records are plain data owned by game::GameContent; the talk manager of the class room reads
// them and draws one talk of the kinds the day asks for.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Weather.h"

namespace game {

// Which days a talk belongs to. A chronically stressed student only has stress talks; while an exam
// countdown runs every talk is an exam talk; otherwise a talk is drawn from Default and period12 in years 1
// and 2, from Default and period3 in year 3.
enum class TalkType { Default = 0, period12 = 1, period3 = 2, stress = 3, exam = 4 };

inline constexpr std::array<std::string_view, 5> kTalkTypeNames{"Default", "period12", "period3", "stress",
                                                                "exam"};

// The pictures of a student's talk set, the same five moods for every student.
namespace talkpicture {
inline constexpr int kCalm = 0;       // her everyday face
inline constexpr int kHappy = 1;      // glad, laughing, relieved
inline constexpr int kWorried = 2;    // anxious, sad, close to tears
inline constexpr int kSurprised = 3;  // caught off guard, shy, embarrassed
inline constexpr int kTired = 4;      // worn out, sulking, fed up
inline constexpr int kCount = 5;
}  // namespace talkpicture

// The strengths an answer may have, each with its own result in the talk box: 5 raises trust by 1, 3 lowers
// stress by 5, 2 lowers it by 3, and 1 (the rules' "any other") lowers it by 1.
inline constexpr std::array<int, 4> kTalkAnswerStrengths{1, 2, 3, 5};

// One answer of the teacher and the student's reply to it.
struct TeacherReactions {
  std::string TeacherSay;
  // Picture of the talk set shown while the student replies.
  int StuTalImageIndex = talkpicture::kCalm;
  std::string StudentTalk;
  // The answer's strength, one of kTalkAnswerStrengths.
  int StressReduceValue = 1;
};

struct StudentTalkItem {
  TalkType type = TalkType::Default;
  // Picture of the talk set shown with the student's line.
  int TalkImageIndex = talkpicture::kCalm;
  std::string message;
  // Two answers, shown on the talk box's two buttons.
  std::vector<TeacherReactions> teacherReactions;
  // Rain when the line says it is raining today: the class room's window then shows rain.
  Weather weather = Weather::clear;
};

struct StudentTalkList {
  std::vector<StudentTalkItem> talklist;
};

// Everything the class room's talk file holds.
struct StudentTalkContent {
  // Student s's talks at position s (0 다온, 1 예슬, 2 찬란, 3 태리).
  std::array<StudentTalkList, 4> TalkAsset;
  // The start panel's notice while a finished student quest waits to be collected.
  std::string StartRefusalNotice;
};

}  // namespace game
