/*
 * Decides which care talk is held and what it changes in the parameter table. PickupGuidance
 * filters the list through NeedsGuidance and draws one position. ApplyGuidanceAnswer and
 * GuidanceAnswerText both look the chosen answer up through Answer, so the change and its report
 * come from the same record. When nothing is picked, the praise functions draw, give and report
 * milk instead. No state is kept between calls.
 */
#include "game/events/LifeGuidance.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

namespace {

bool IsStudent(int s) { return s >= 0 && s < kStudentCount; }

int InterestSum(const GameData& data, int s) {
  int sum = 0;
  for (int k = 0; k < kSubjectCount; ++k) sum += data.Para(para::Interest(s, k));
  return sum;
}

// Index 0 is refused like a number past the end, because reaction 0 is the situation and not an
// answer. The pointer leads into `item` and holds only as long as that item does.
const GuidanceReaction* Answer(const GuidanceTalkItem& item, int index) {
  if (index >= 1 && index < static_cast<int>(item.teacherReactions.size()))
    return &item.teacherReactions[index];
  engine::LogError(engine::Format("life guidance \"{0}\" has no answer {1}", item.message, index));
  return nullptr;
}

}  // namespace

bool NeedsGuidance(const GuidanceTalkItem& item, const GameData& data) {
  const int s = item.TalkImageIndex;
  if (!IsStudent(s)) return false;
  // The limit itself is not below: four interests of 50 add up to 200 and need no talk, while a
  // sum of 199 does.
  if (item.type == GuidanceType::interest) return InterestSum(data, s) < guidance::kInterestBelow;
  return data.Para(para::Trust(s)) < guidance::kTrustBelow;
}

std::optional<int> PickupGuidance(const LifeGuidanceList& list, const GameData& data,
                                  engine::Random& random) {
  std::vector<int> candidates;
  // The cap keeps the praise, which follows the talks, out of the draw; a shorter list is read
  // only to its end.
  const int talks = std::min(guidance::kTalkCount, static_cast<int>(list.teacherminiasset.size()));
  for (int i = 0; i < talks; ++i) {
    if (NeedsGuidance(list.teacherminiasset[static_cast<size_t>(i)], data)) candidates.push_back(i);
  }
  // Leaves before the draw, which would otherwise get the range 0 to -1.
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<size_t>(
      random.Range("guidance", 0, static_cast<int>(candidates.size()) - 1))];
}

GuidanceTalkItem WithPlayerName(const GuidanceTalkItem& item, std::string_view playerName) {
  GuidanceTalkItem named = item;
  for (GuidanceReaction& reaction : named.teacherReactions) {
    reaction.TeacherSay = ReplaceTeacherName(reaction.TeacherSay, playerName);
    reaction.StudentTalk = ReplaceTeacherName(reaction.StudentTalk, playerName);
  }
  return named;
}

void ApplyGuidanceAnswer(GameData& data, const GuidanceTalkItem& item, int index) {
  const GuidanceReaction* answer = Answer(item, index);
  if (answer == nullptr) return;
  const int s = item.TalkImageIndex;
  if (!IsStudent(s)) {
    engine::LogError(engine::Format("life guidance \"{0}\" is about no student ({1})", item.message, s));
    return;
  }
  const int gain = answer->StuTalImageIndex;
  if (item.type == GuidanceType::interest) {
    for (int k = 0; k < kSubjectCount; ++k) data.afterParaValuecheckAndChange(para::Interest(s, k), gain);
  } else {
    data.afterParaValuecheckAndChange(para::Trust(s), gain);
  }
  data.afterParaValuecheckAndChange(para::Stress(s), answer->StressReduceValue);
}

// The amounts come from the authored record and not from the table, so a change cut short by the
// table's limits is still reported in full.
std::string GuidanceAnswerText(const GuidanceTalkItem& item, int index) {
  const GuidanceReaction* answer = Answer(item, index);
  if (answer == nullptr) return {};
  const int gain = answer->StuTalImageIndex;
  const int stress = answer->StressReduceValue;
  const bool interest = item.type == GuidanceType::interest;
  // The sentence already speaks of a decrease, so the sign is turned: a stress change of -10 is
  // shown as 10.
  if (gain <= 0) return engine::Format("생활지도로 스트레스가 {0} 감소하였습니다", -stress);
  if (stress <= 0) {
    return engine::Format(
        interest ? "생활지도로 전과목 흥미도가 {0} 상승하였습니다" : "생활지도로 신뢰도가 {0} 상승하였습니다",
        gain);
  }
  return engine::Format(interest ? "생활지도로 전과목 흥미도가 {0} 상승하고 스트레스가 {1} 상승하였습니다"
                                 : "생활지도로 신뢰도가 {0} 상승하고 스트레스가 {1} 상승하였습니다",
                        gain, stress);
}

int DrawPraiseMilk(engine::Random& random) {
  return random.Range("praiseMilk", guidance::kLeastMilk, guidance::kMostMilk);
}

void GivePraiseMilk(GameData& data, int milk) {
  for (int i = 0; i < milk; ++i) data.IncreaseItemsOne(guidance::kMilkEntry);
}

std::string PraiseText(int milk) {
  return engine::Format("학생들의 흥미도와 신뢰도가 잘 관리되어 우유 {0}개를 선물받았습니다!", milk);
}

}  // namespace game
