/*
 * Answers the hub's questions about a day from plain values, with no stored state. ChooseRoom
 * turns the date and quest slot 0 into a room, and OfferRoom turns that room into a button and a
 * blocking notice. The countdown, the principal's notice and the visiting teacher are decided
 * separately from these. The decisions only say which key to show or delete; nothing is written to
 * the store here.
 */
#include "game/planning/SchoolDayHub.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "game/core/Calendar.h"
#include "game/core/GameData.h"
#include "game/core/StoredKeys.h"
#include "game/quests/QuestList.h"

namespace game {

namespace {

template <std::size_t N>
bool Contains(const std::array<int, N>& table, int value) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

RoomOffer Offer(int buttonIndex, std::string screen, int notice) {
  return RoomOffer{.hasButton = true,
                   .buttonName = std::string(hub::SceneButtonName[buttonIndex]),
                   .screen = std::move(screen),
                   .notice = notice};
}

// The event screens of a festival week, by the QuestIndex of its teacher quest.
RoomOffer FestivalOffer(int questIndex) {
  // Labels and notices are numbered in different orders, so both indices are given by hand: the
  // picnic is label 5 but notice 9. Any other quest gives no button and blocks nothing.
  switch (questIndex) {
    case questid::kSportsDay:
      return Offer(4, "3Festival", 5);
    case questid::kQuizFestival:
      return Offer(8, "3Conference", 6);
    case questid::kDiscussion:
      return Offer(7, "3Discussion", 7);
    case questid::kHealthCheck:
      return Offer(6, "3Health", 8);
    case questid::kPicnic:
      return Offer(5, "3Picnic", 9);
    default:
      return RoomOffer{};
  }
}

}  // namespace

HubDate HubDateFromDayinfo(const std::vector<int>& dayinfo) {
  HubDate date;
  auto read = [&dayinfo](int index, int& field) {
    if (index < static_cast<int>(dayinfo.size())) field = dayinfo[index];
  };
  read(day::kYear, date.year);
  read(day::kQuarter, date.quarter);
  read(day::kMonth, date.month);
  read(day::kWeek, date.week);
  read(day::kDay, date.day);
  return date;
}

int NextDDay(int dday, int nowday, int newDay) {
  // Start days are looked at only while the countdown is stopped, so a running one is never set
  // back to 7.
  if (dday < 0) return Contains(hub::ddayStart, nowday) ? 7 : dday;
  const int step = newDay == hub::kMonday ? 2 : 1;
  // From 4, a step into Monday gives 2. From 1 it gives -1, so D-Day is skipped over the weekend
  // and the text is hidden.
  return std::max(-1, dday - step);
}

std::optional<std::string> DDayText(int dday) {
  if (dday < 0) return std::nullopt;
  if (dday == 0) return std::string("D-Day");
  return engine::Format("D-{0}", dday);
}

std::optional<std::string_view> EventDayKey(int nowday) {
  // The three tables share no day, so the order of these checks would matter only if a day were
  // added to two of them.
  if (Contains(hub::GuideDays, nowday)) return keys::StudyGuide.DeclaredName();
  if (Contains(hub::AwardDays, nowday)) return keys::Award.DeclaredName();
  if (Contains(hub::dreamdays, nowday)) return keys::DreamCheck.DeclaredName();
  return std::nullopt;
}

EnterRoom ChooseRoom(const HubDate& date, const QuestSaveData& questSlot0) {
  if (date.day == calendar::kWeekend) {
    // An exam leaves its grade quests decided in the slots for the staff room to reward. Until the staff
    // room has shown them the weekend leads there, not home, whose first visit would put the quests away
    // and lose the rewards (as it would when the app was closed between the exam and the staff room).
    const bool gradesDecided =
        questSlot0.Qtype == QuestType::ClassGrade &&
        (questSlot0.Queststatus == QuestStatus::Complete || questSlot0.Queststatus == QuestStatus::Fail);
    return gradesDecided ? EnterRoom::teacher : EnterRoom::Home;
  }
  // The final exam: day + 10 × week above 22 is Thursday of week 2 of November and every day after it.
  if (date.quarter == calendar::kLastQuarter && date.month == calendar::kNovember &&
      date.day + 10 * date.week > 22)
    return EnterRoom::Exam;
  // The final exam test comes first, so a Monday inside that window goes to the exam hall whatever
  // slot 0 holds. A Monday with a quest of another type falls through to class.
  if (date.day == hub::kMonday) {
    if (questSlot0.Queststatus == QuestStatus::none) return EnterRoom::teacher;
    if (questSlot0.Qtype == QuestType::Event) return EnterRoom::festival;
    if (questSlot0.Qtype == QuestType::ClassGrade) return EnterRoom::Exam;
  }
  return EnterRoom::Class;
}

RoomOffer OfferRoom(EnterRoom room, std::string_view plan, int classOrder, int questIndex) {
  switch (room) {
    case EnterRoom::Class: {
      // With a gap in the plan there is neither button nor notice, so the player can go on
      // editing. A full plan with class order 0 shows the button and still leaves the timetable
      // open.
      if (plan.find('0') != std::string_view::npos) return RoomOffer{};
      return Offer(0, "1ClassRoom", classOrder != 0 ? 0 : -1);
    }
    case EnterRoom::Exam:
      return Offer(2, "1Exam", classOrder == 0 ? 1 : 2);
    case EnterRoom::Home:
      return Offer(1, "1Home", 4);
    case EnterRoom::teacher:
      return Offer(3, "1TeacherRoom", 3);
    case EnterRoom::festival:
      return FestivalOffer(questIndex);
  }
  return RoomOffer{};
}

NoticeDecision DecideNotice(const PendingNotices& pending, int day) {
  NoticeDecision decision;
  // Only the first pending key is decided, so a second one has to wait for a later call. Here the
  // dream check comes before the award, unlike in EventDayKey.
  if (pending.studyGuide) {
    decision.key = keys::StudyGuide.DeclaredName();
    decision.index = 0;
  } else if (pending.dreamCheck) {
    decision.key = keys::DreamCheck.DeclaredName();
    decision.index = 1;
  } else if (pending.award) {
    decision.key = keys::Award.DeclaredName();
    decision.index = 2;
  } else {
    return decision;
  }
  decision.show = day == hub::kWednesday;
  decision.deleteKey = !decision.show;
  return decision;
}

TeacherDecision DecideVisitingTeacher(bool newday, const HubDate& date, bool hasTeacherMinis) {
  const bool tuesday = date.day == hub::kTuesday;
  // A new Tuesday is decided by the calendar alone. If no rule matches, the result is empty even
  // when "TeacherMinis" exists, so the key is not deleted either.
  if (newday && tuesday) {
    const bool firstYears = date.year == 1 || date.year == 2;
    if (date.week == 0 && firstYears && date.month >= 0 && date.month <= 5) {
      return {.teacher = VisitingTeacher::LifeGuidance};
    }
    const bool lastYearSpring = date.week == 0 && date.year == 3 && date.month >= 0 && date.month <= 4;
    const bool firstYearsWinter = date.week == 1 && firstYears && (date.month == 6 || date.month == 7);
    if (lastYearSpring || firstYearsWinter) return {.teacher = VisitingTeacher::LifeGuidance};
    if (date.week == 2 && date.month % 2 == 0) return {.teacher = VisitingTeacher::RewardedAd};
    return {};
  }
  if (!hasTeacherMinis) return {};
  if (!tuesday) return {.deleteKey = true};
  // A repeated visit finds its teacher from the week alone. That works because the calendar rules
  // above give the rewarded ad only in week 2 and life guidance only in weeks 0 and 1; a rule for
  // another week must keep this split.
  return {.teacher = date.week == 2 ? VisitingTeacher::RewardedAd : VisitingTeacher::LifeGuidance};
}

bool TeacherPressOpensRewardedAd(const HubDate& date) { return date.week == 2; }

}  // namespace game
