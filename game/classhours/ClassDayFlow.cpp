/*
 * Turns the class order and the day's plan into the next period, and the day's final stress values
 * into the preferences to write, the notice and the next screen. The kinds endOfDay and
 * finishByEvent of ClassTypeFind correspond to the two ending functions, and the event ending
 * falls back to the ordinary one when slot 0 gives no story key. Both endings list the stress
 * changes first, then the day's two keys. The results take effect only when the caller writes
 * them.
 */
#include "game/classhours/ClassDayFlow.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/events/MiniEvents.h"
#include "game/quests/QuestList.h"

namespace game {
namespace {

using namespace classflow;

// The first match wins when a code occurs twice, and the index found becomes the entry of the
// period header.
std::optional<int> FindEntry(const ClassCodeList& catalogue, std::string_view code) {
  for (size_t i = 0; i < catalogue.ClassList.size(); ++i) {
    if (catalogue.ClassList[i].ClassCode == code) return static_cast<int>(i);
  }
  return std::nullopt;
}

PeriodKind KindOf(ClassType type) {
  switch (type) {
    case ClassType::regular:
      return PeriodKind::regular;
    case ClassType::Activity:
      return PeriodKind::activity;
    default:
      return PeriodKind::rest;
  }
}

// The four after-school characters of order 6 or 7; a short plan gives what it has.
std::string AfterSchoolSlot(std::string_view currentTimeTable, int classOrder) {
  // Order 6 starts at character 12 and order 7 at 16, behind the two characters of each of the six
  // earlier periods. The caller has already returned for order 8 and above, and lower orders never
  // get here.
  const size_t start = static_cast<size_t>(4 * classOrder - 12);
  return start < currentTimeTable.size() ? std::string(currentTimeTable.substr(start, 4)) : std::string();
}

// The day's two keys: the calendar advances at the next opening of the timetable, and the next day
// starts at its first period.
void AppendDayOver(std::vector<PrefWrite>& writes) {
  writes.push_back({keys::PlusOneDay.Name(), 1});
  writes.push_back({keys::ClassOrder.Name(), kFirstPeriod});
}

std::vector<PrefWrite> StressWrites(const std::vector<StressStatusChange>& changes) {
  std::vector<PrefWrite> writes;
  for (const StressStatusChange& change : changes)
    writes.push_back({keys::Stress.At(change.student).Name(), change.status});
  return writes;
}

// The story key of a talk event in slot 0, or nothing when slot 0 holds no playable talk event.
std::optional<int> TalkEventStoryKey(const std::vector<QuestSaveData>& quests) {
  if (quests.empty() || quests[0].QuestIndex != questid::kTalkEvent) return std::nullopt;
  const QuestSaveData& slot = quests[0];
  if (slot.TargetIndex.empty() || slot.NowValues.empty()) {
    engine::LogError("the talk-event quest in slot 0 has no stage or no student; no event scene follows");
    return std::nullopt;
  }
  // Stage 2 of student 3 gives 2 + 5 * 3 = 17. Keys stay distinct between students as long as
  // stages run from 0 to 4.
  return slot.TargetIndex[0] + kStagesPerStudent * slot.NowValues[0];
}

}  // namespace

NextPeriod ClassTypeFind(const ClassCodeList& catalogue, std::string_view currentTimeTable, int classOrder) {
  if (classOrder < kFirstPeriod) {
    engine::LogWarning(
        engine::Format("ClassOrder {0} is no period; the day starts at its first period", classOrder));
    classOrder = kFirstPeriod;
  }
  // An order of 6 or more skips this loop. Otherwise it stops at the first code the catalogue
  // knows, so an unknown code at order 2 moves on to order 3.
  for (int order = classOrder; order < kFirstAfterSchool; ++order) {
    const std::string code = trimCurrentTimeTableSource(currentTimeTable, order);
    if (const std::optional<int> entry = FindEntry(catalogue, code)) {
      return {KindOf(catalogue.ClassList[static_cast<size_t>(*entry)].classtype), order, code, *entry};
    }
    engine::LogError(engine::Format("period {0} holds the code {1}, which is no class; it is passed over",
                                    order + 1, code));
  }
  // If the loop ran out of regular periods, the day continues at order 6; an order that was
  // already 6 or higher is kept.
  const int order = std::max(classOrder, kFirstAfterSchool);
  if (order >= kDayOver) return {PeriodKind::endOfDay, order, "", -1};
  std::string slot = AfterSchoolSlot(currentTimeTable, order);
  if (slot == kEventSlot) return {PeriodKind::finishByEvent, order, std::move(slot), -1};
  // Order 6 gives entry 29 and order 7 gives entry 30. These are fixed numbers, not looked up in
  // the catalogue.
  return {PeriodKind::afterSchool, order, std::move(slot), order + 23};
}

std::string PeriodLabel(int classOrder) { return engine::Format("{0}교시", classOrder + 1); }

float PeriodSeconds(float timeFastFactor) {
  // With display steps of 0.5 seconds this is 0.3 + 3 * 2 * 0.5 = 3.3 seconds.
  return kFirstTryWait + static_cast<float>(kTriesPerPeriod * kStepsPerTry) * timeFastFactor;
}

std::string StressNoticeText(const std::vector<StressStatusChange>& changes) {
  std::string text;
  for (const StressStatusChange& change : changes) {
    // The changes come from checkStressStatus; anything else has no name or message to show.
    if (change.student < 0 || change.student >= kStudentCount || change.status < kChronicStress ||
        change.status > kNormalStress) {
      continue;
    }
    if (!text.empty()) text += "\n";
    text += engine::Format("[{0}] {1}", minievent::namelist[static_cast<size_t>(change.student)],
                           noticeMessages[static_cast<size_t>(change.status)]);
  }
  return text;
}

DayEnd ClassFinished(const StudentInts& stressStatus, const StudentInts& stressValues) {
  const std::vector<StressStatusChange> changes = checkStressStatus(stressStatus, stressValues);
  DayEnd end;
  end.writes = StressWrites(changes);
  AppendDayOver(end.writes);
  // The sound flag is set even without changes; the empty text is what means that no pop opens.
  end.notice = {StressNoticeText(changes), true};
  end.nextScreen = kTimeTableScreen;
  end.seconds = 2 * kNextDayWait;
  return end;
}

DayEnd ClassFinishedByEvent(const StudentInts& stressStatus, const StudentInts& stressValues,
                            const std::vector<QuestSaveData>& quests) {
  const std::optional<int> storyKey = TalkEventStoryKey(quests);
  if (!storyKey) {
    engine::LogWarning(
        "the plan ends the day for a talk event, but slot 0 holds none; the day ends as usual");
    return ClassFinished(stressStatus, stressValues);
  }
  DayEnd end;
  // The status changes are still written here although the event notice takes the place of their
  // text, so the next visit starts with the right statuses.
  end.writes = StressWrites(checkStressStatus(stressStatus, stressValues));
  AppendDayOver(end.writes);
  end.writes.push_back({keys::TalkEventKey.Name(), *storyKey});
  end.notice = {std::string(noticeMessages[kEventNotice]), false};
  end.nextScreen = kEventScreen;
  end.seconds = kEventFirstWait + kEventSecondWait;
  return end;
}

TimetableOpening OpenTimetableDay(int plusOneDay) {
  // A missing key arrives as 0 and gives the empty result: the calendar stays and ClassOrder is
  // left alone, so a day in progress continues at its period.
  if (plusOneDay != 1) return {};
  return {true, {{keys::ClassOrder.Name(), kFirstPeriod}}};
}

}  // namespace game
