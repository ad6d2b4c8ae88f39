#include "game/quests/QuestProgress.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kCellWidth = 2;
constexpr int kLastCountedOrder = 6;

// A slot whose arrays are shorter than its type's rule reads is damaged content or a damaged save: the
// rule skips it rather than reading past the array, and says so once per check.
void LogShortSlot(std::string_view operation, size_t slot, std::string_view what) {
  engine::LogWarning(std::string(operation) + ": quest slot " + std::to_string(slot) + " has too short " +
                     std::string(what) + "; the slot is skipped");
}

bool ValidEntries(const GameData& data, const std::vector<int>& indexes, size_t count,
                  std::string_view operation) {
  for (size_t i = 0; i < count; ++i)
    if (!data.HasEntry(indexes[i], operation)) return false;
  return true;
}

void RefreshSlot(const GameData& data, QuestSaveData& quest, size_t slot) {
  constexpr std::string_view kOperation = "UpdateQuestParavalue";
  switch (quest.Qtype) {
    case QuestType::OnePara:
      if (quest.TargetIndex.empty() || quest.MainValues.empty() || quest.NowValues.empty()) {
        LogShortSlot(kOperation, slot, "TargetIndex, MainValues or NowValues");
        return;
      }
      if (!ValidEntries(data, quest.TargetIndex, 1, kOperation)) return;
      quest.NowValues[0] = data.Para(quest.TargetIndex[0]) - quest.MainValues[0];
      return;
    case QuestType::TwoPara:
      if (quest.TargetIndex.size() < 2 || quest.MainValues.empty() || quest.NowValues.size() < 2) {
        LogShortSlot(kOperation, slot, "TargetIndex, MainValues or NowValues");
        return;
      }
      if (!ValidEntries(data, quest.TargetIndex, 2, kOperation)) return;
      quest.NowValues[0] = data.Para(quest.TargetIndex[0]) - quest.MainValues[0];
      // The second entry is watched for its value itself (it must stay under a cap), not for a gain.
      quest.NowValues[1] = data.Para(quest.TargetIndex[1]);
      return;
    case QuestType::MultyPara: {
      const size_t count = quest.TargetIndex.size();
      if (quest.MainValues.size() < count || quest.NowValues.size() < count) {
        LogShortSlot(kOperation, slot, "MainValues or NowValues");
        return;
      }
      if (!ValidEntries(data, quest.TargetIndex, count, kOperation)) return;
      for (size_t i = 0; i < count; ++i)
        quest.NowValues[i] = data.Para(quest.TargetIndex[i]) - quest.MainValues[i];
      return;
    }
    default:
      // Class counts are refreshed by CheckCountQuest, grades by the exam; the policy types have none.
      return;
  }
}

// Whether the slot meets its type's rule; nothing when its arrays are too short to tell.
std::optional<bool> MeetsRule(const QuestSaveData& quest, size_t slot) {
  constexpr std::string_view kOperation = "SucessFailQuestResult";
  switch (quest.Qtype) {
    case QuestType::OnePara:
      if (quest.NowValues.empty() || quest.SubValues.empty()) break;
      return quest.NowValues[0] >= quest.SubValues[0];
    case QuestType::TwoPara:
      if (quest.NowValues.size() < 2 || quest.SubValues.empty() || quest.MainValues.size() < 2) break;
      return quest.NowValues[0] >= quest.SubValues[0] && quest.NowValues[1] <= quest.MainValues[1];
    case QuestType::ClassOrder:
      if (quest.NowValues.empty() || quest.MainValues.empty()) break;
      return quest.NowValues[0] >= quest.MainValues[0];
    case QuestType::MultyPara:
      // A quest without any value has nothing that could be met: it is damaged, not complete.
      if (quest.NowValues.empty() || quest.SubValues.size() < quest.NowValues.size()) break;
      for (size_t i = 0; i < quest.NowValues.size(); ++i)
        if (quest.NowValues[i] < quest.SubValues[i]) return false;
      return true;
    default:
      // Grade quests are decided by the exam; the policy and event types never complete here.
      return false;
  }
  LogShortSlot(kOperation, slot, "value arrays");
  return std::nullopt;
}

}  // namespace

int QuestDayNumber(std::span<const int> dayinfo) {
  const auto at = [&](int i) {
    return static_cast<size_t>(i) < dayinfo.size() ? dayinfo[static_cast<size_t>(i)] : 0;
  };
  return at(day::kMonth) * 28 + at(day::kWeek) * 7 + at(day::kDay);
}

void UpdateQuestParavalue(GameData& data) {
  for (size_t slot = 1; slot < data.CurrentQuestList.size() && slot < kQuestSlotCount; ++slot) {
    QuestSaveData& quest = data.CurrentQuestList[slot];
    if (quest.Queststatus == QuestStatus::none) continue;
    RefreshSlot(data, quest, slot);
  }
}

QuestStatus SucessFailQuestResult(const GameData& data, int index) {
  if (index < 0 || static_cast<size_t>(index) >= data.CurrentQuestList.size()) {
    engine::LogError("SucessFailQuestResult: there is no quest slot " + std::to_string(index));
    return QuestStatus::Fail;
  }
  const size_t slot = static_cast<size_t>(index);
  return MeetsRule(data.CurrentQuestList[slot], slot).value_or(false) ? QuestStatus::Complete
                                                                      : QuestStatus::Fail;
}

void CheckQuestStatus(GameData& data) {
  data.nowday = QuestDayNumber(data.Dayinfo);
  UpdateQuestParavalue(data);
  for (size_t slot = 0; slot < data.CurrentQuestList.size() && slot < kQuestSlotCount; ++slot) {
    QuestSaveData& quest = data.CurrentQuestList[slot];
    // The exam alone decides a grade quest; a check between the exam and the teacher room's results
    // must not turn its Complete or Fail back into Inprogress.
    if (quest.Queststatus == QuestStatus::none || quest.Qtype == QuestType::ClassGrade) continue;
    // A damaged slot keeps the status it has: there is nothing sound to decide it by.
    const std::optional<bool> met = MeetsRule(quest, slot);
    if (!met) continue;
    if (*met) {
      quest.Queststatus = QuestStatus::Complete;
    } else {
      quest.Queststatus = data.nowday < quest.QuestDeadLine ? QuestStatus::Inprogress : QuestStatus::Fail;
    }
  }
}

void CheckCountQuest(GameData& data, int classOrder) {
  constexpr std::string_view kOperation = "CheckCountQuest";
  const int weekday = data.Dayinfo.size() > day::kDay ? data.Dayinfo[day::kDay] : 0;
  const int table = static_cast<int>(data.CurrentTimeTable.size());
  for (size_t slot = 1; slot < data.CurrentQuestList.size() && slot < kQuestSlotCount; ++slot) {
    QuestSaveData& quest = data.CurrentQuestList[slot];
    if (quest.Qtype != QuestType::ClassOrder) continue;
    if (quest.SubValues.size() < 2 || quest.NowValues.empty() || quest.relatedString.empty()) {
      LogShortSlot(kOperation, slot, "SubValues, NowValues or relatedString");
      continue;
    }
    if (quest.SubValues[0] != weekday) {
      quest.SubValues[0] = weekday;
      quest.SubValues[1] = 0;
    }
    const int start = quest.SubValues[1];
    // In 64 bits: a "ClassOrder" or a count position far out of range must not overflow the window.
    const long long n = static_cast<long long>(kCellWidth) * classOrder - start;
    if (n <= 1 || classOrder > kLastCountedOrder) continue;
    if (start < 0 || start >= table) {
      engine::LogWarning(std::string(kOperation) + ": quest slot " + std::to_string(slot) +
                         " was counted up to position " + std::to_string(start) +
                         ", outside the timetable; the slot is skipped");
      continue;
    }
    // The window is read period by period: only a whole two-character cell can hold the code, so the
    // end of one class and the start of the next never make up a third one.
    const int end = static_cast<int>(std::min<long long>(start + n, table));
    const std::string& code = quest.relatedString[0];
    bool held = false;
    for (int cell = (start + 1) / kCellWidth * kCellWidth; cell + kCellWidth <= end; cell += kCellWidth) {
      if (data.CurrentTimeTable.compare(static_cast<size_t>(cell), kCellWidth, code) == 0) {
        held = true;
        break;
      }
    }
    if (!held) continue;
    quest.NowValues[0] += 1;
    quest.SubValues[1] = kCellWidth * classOrder;
  }
}

void RewardPenaltyApply(GameData& data, std::span<const int> paraIndexList, std::span<const int> DeltaValue) {
  const size_t count = std::min(paraIndexList.size(), DeltaValue.size());
  if (paraIndexList.size() != DeltaValue.size())
    engine::LogWarning("RewardPenaltyApply: " + std::to_string(paraIndexList.size()) + " entries but " +
                       std::to_string(DeltaValue.size()) + " changes; the extra ones are left out");
  for (size_t i = 0; i < count; ++i) data.afterParaValuecheckAndChange(paraIndexList[i], DeltaValue[i]);
}

int DisplayedValueAfter(const GameData& data, int paraIndex, int delta) {
  if (!data.HasEntry(paraIndex, "DisplayedValueAfter")) return 0;
  const ParaItems& entry = data.StudentParaList[static_cast<size_t>(paraIndex)];
  const long long sum = static_cast<long long>(entry.ParaValue) + delta;
  int value = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  switch (entry.paratype) {
    case ParaType::stress:
      return std::max(value, 0);
    case ParaType::hundred:
      return std::clamp(value, 0, 100);
    default:
      return value;
  }
}

}  // namespace game
