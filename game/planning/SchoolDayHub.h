// The rules of the school-day hub: the fixed event calendar of the three school years, the date line and
// the exam countdown, which room a day leads to and how it is offered, which principal's notice is
// pending and which teacher visits. Plain values and functions with no state; the hub component
// (game/planning/screens/EnterRoomManager.h) reads the store, asks these rules and draws the answers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/QuestRecords.h"

namespace game {

namespace hub {

// Run days (nowday) on which a 7-day countdown to an exam starts.
inline constexpr std::array<int, 11> ddayStart{42, 98, 154, 210, 266, 322, 378, 434, 490, 546, 626};
// Run days of the principal's notices; all of them are Wednesdays.
inline constexpr std::array<int, 11> GuideDays{9, 65, 121, 184, 233, 289, 345, 408, 457, 513, 569};
inline constexpr std::array<int, 5> AwardDays{86, 205, 310, 429, 534};
inline constexpr std::array<int, 2> dreamdays{16, 464};

// The room button's label, by position.
inline constexpr std::array<std::string_view, 9> SceneButtonName{
    "교실이동", "귀가", "시험장입장", "회의실이동", "체육대회", "소풍", "건강검진", "토의수업", "퀴즈대회"};

// The notices that block the timetable, by position.
inline constexpr std::array<std::string_view, 10> AlarmMessage{
    "수업이 진행 중입니다",
    "시험장에 입장해주십시오\n<color=red><size=20>시험 중 비정상 종료 시 플레이에 지장이 생깁니다.</size></color>",
    "시험이 진행중입니다",
    "교직원 회의에 참석해주세요",
    "주말은 수업이 없습니다",
    "체육대회에 참가하세요",
    "퀴즈대회에 참가하세요",
    "토의수업에 참가하세요",
    "학생들의 건강검진을 진행하세요",
    "소풍을 떠나세요"};

// Day indices used by the rules (the weekend is calendar::kWeekend).
inline constexpr int kMonday = 0;
inline constexpr int kTuesday = 1;
inline constexpr int kWednesday = 2;

}  // namespace hub

enum class EnterRoom { Class = 0, Exam = 1, Home = 2, teacher = 3, festival = 4 };

// The date the rules look at, taken from the store's Dayinfo (indices as in game/core/GameData.h `day::`).
// The date line itself is calendar::DateLine (game/core/Calendar.h).
struct HubDate {
  int year = 1;
  int quarter = 0;
  int month = 0;
  int week = 0;
  int day = 0;
};

// A Dayinfo shorter than five elements keeps the defaults for the missing ones.
HubDate HubDateFromDayinfo(const std::vector<int>& dayinfo);

// The countdown after a day advance to `newDay` (the new day index) with the new `nowday`. A stopped
// countdown (below 0) starts at 7 on a countdown day; a running one steps down by one day, by two on a
// Monday (the weekend counts as two days). It never goes below -1, the stopped value the exam screen
// also writes, so a countdown that passes D-Day without an exam stops instead of running on.
int NextDDay(int dday, int nowday, int newDay);

// The countdown's text: "D-{0}" above 0, "D-Day" at 0, nothing (hidden) below 0.
std::optional<std::string> DDayText(int dday);

// The preference key of the notice an event day stores ("StudyGuide", "Award", "DreamCheck", checked in
// that order), or nothing on an ordinary day.
std::optional<std::string_view> EventDayKey(int nowday);

// The room a day leads to: the weekend goes home (or to the staff room while slot 0 holds a decided grade
// quest whose rewards it has not yet shown), the final exam window (quarter 10, November, from
// Thursday of week 2 on) goes to the exam hall, a Monday goes where quest slot 0 says, other days to class.
EnterRoom ChooseRoom(const HubDate& date, const QuestSaveData& questSlot0);

// How a room is offered: the room button (label and the screen it loads) and the notice that blocks the
// timetable. An offer without a button shows no room button; notice -1 blocks nothing.
struct RoomOffer {
  bool hasButton = false;
  std::string buttonName;
  std::string screen;
  int notice = -1;
  bool Blocked() const { return notice >= 0; }
  bool operator==(const RoomOffer&) const = default;
};

// The offer of `room` for the stored plan, the day's class order and the QuestIndex of quest slot 0 (read
// for festival weeks only). A class day offers the class room once the plan has no empty position, and
// blocks the timetable when its classes have begun.
RoomOffer OfferRoom(EnterRoom room, std::string_view plan, int classOrder, int questIndex);

// The principal's notice button for today: the pending key (the first of "StudyGuide", "DreamCheck",
// "Award" that exists), the notice index the pop-up shows (0, 1, 2 for those keys), and whether it is
// shown (on a Wednesday) or its key is deleted (any other day, the notice has lapsed).
struct NoticeDecision {
  std::string_view key;
  int index = -1;
  bool show = false;
  bool deleteKey = false;
  bool operator==(const NoticeDecision&) const = default;
};

struct PendingNotices {
  bool studyGuide = false;
  bool dreamCheck = false;
  bool award = false;
};

// Nothing pending yields an empty decision (no key, nothing shown, nothing deleted).
NoticeDecision DecideNotice(const PendingNotices& pending, int day);

enum class VisitingTeacher { None = 0, LifeGuidance = 1, RewardedAd = 2 };

// The visiting teacher for today: the teacher shown (which also sets "TeacherMinis" to 1) and whether the
// key "TeacherMinis" is deleted. `newday` is set when the day advance of this visit found no event day;
// `hasTeacherMinis` tells whether the key exists.
struct TeacherDecision {
  VisitingTeacher teacher = VisitingTeacher::None;
  bool deleteKey = false;
  bool operator==(const TeacherDecision&) const = default;
};

TeacherDecision DecideVisitingTeacher(bool newday, const HubDate& date, bool hasTeacherMinis);

// What pressing a shown teacher's icon does: in week 2 the rewarded-ad offer, in other weeks a visit.
bool TeacherPressOpensRewardedAd(const HubDate& date);

}  // namespace game
