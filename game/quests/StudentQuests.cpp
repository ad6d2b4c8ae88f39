/*
 * Runs the cycle of one quest per student slot. The day facts and the slot's status decide the
 * request button; a press draws an offer into data.selectedQuest or reopens the one held today;
 * accepting copies one level of it into the slot numbered like the weekday; collecting pays out
 * and empties that slot. Queststatus is the state these steps share: none, Inprogress, Complete or
 * Fail, then none again. CheckQuestStatus has to refresh nowday and the statuses before the button
 * is read, and the result panel has to be built before collecting, because it computes its "after"
 * values from the current table.
 */
#include "game/quests/StudentQuests.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/quests/GradeResults.h"
#include "game/quests/QuestProgress.h"

namespace game {
namespace {

// Placeholder in the authored texts of GeneralPoten quests; CompletePotentialWord swaps it for the
// potential's name or numbered form.
constexpr std::string_view kPotentialWord = "잠재력";
// Placeholder for the class level, replaced by a word in the objective line and by a digit in the
// class code.
constexpr std::string_view kLevelMark = "#";
// A potential above this value has been discovered and is shown by its own name.
constexpr int kDiscoveredPotential = 100;
// The potential's number stands at this character of its tag ("doPot1").
constexpr size_t kPotentialNumberAt = 5;
// The offer's potential is objective 1's second reward entry.
constexpr size_t kPotentialObjective = 1;
constexpr size_t kPotentialRewardEntry = 1;
const engine::Color kSuccessStamp{0, 0, 255};
const engine::Color kFailStamp{255, 0, 0};

// The pointer leads into `list` itself, so it is valid only until that vector is resized or
// destroyed.
template <class T>
const T* At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

// A missing value reads as 0, so a short array shows a zero in the panel instead of being read
// past its end.
int IntAt(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }
std::string LineAt(const std::vector<std::string>& lines, size_t i) {
  return i < lines.size() ? lines[i] : "";
}

// Every `from` in `text` becomes `to`; the search goes on after the inserted text, so a replacement that
// holds `from` itself ("잠재력1") is never replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // `from` must not be empty, since an empty pattern matches at every position and the loop would
  // keep inserting.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Only the first line is completed; further lines of the list stay as authored.
void ReplaceInFirst(std::vector<std::string>& lines, std::string_view from, std::string_view to) {
  if (!lines.empty()) ReplaceAll(lines.front(), from, to);
}

// Quest givers are numbered like the slots, 1…4, while the text tables count students from 0:
// giver 3 is student 2. Giver 0 is the teacher and is refused here.
std::optional<int> StudentOfGiver(int giver) {
  if (giver >= 1 && giver <= kStudentCount) return giver - 1;
  engine::LogError("student quests: quest giver " + std::to_string(giver) + " is not a student");
  return std::nullopt;
}

// Returns a pointer into data.CurrentQuestList, or null after logging; callers have to test it
// before reading the status.
const QuestSaveData* Slot(const GameData& data, int slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < data.CurrentQuestList.size())
    return &data.CurrentQuestList[static_cast<size_t>(slot)];
  engine::LogError("student quests: there is no quest slot " + std::to_string(slot));
  return nullptr;
}

// An unknown quest id is logged and counts as no successes, so the result panel can still be
// built.
int Counter(const GameData& data, int questId) {
  if (questId >= 0 && static_cast<size_t>(questId) < data.qcount.size())
    return data.qcount[static_cast<size_t>(questId)];
  engine::LogError("student quests: no quest counter " + std::to_string(questId));
  return 0;
}

// A GeneralPoten offer names its potential: its own name once discovered, else by its number.
void CompletePotentialWord(const GameData& data, QuestData& offer) {
  // The potential is read from objective 1 alone, and its word then goes into the texts of
  // objectives 1 and 2.
  const Objective* source = At(offer.LevelObjs, kPotentialObjective);
  const int* entry = source != nullptr ? At(source->RewardParaIndex, kPotentialRewardEntry) : nullptr;
  if (entry == nullptr || !data.HasEntry(*entry, "GenerateStudentNewQuest")) {
    engine::LogError("GenerateStudentNewQuest: quest " + std::to_string(offer.QuestID) +
                     " names no potential; its texts stay as authored");
    return;
  }
  // This index is unchecked and relies on the HasEntry test above.
  const ParaItems& potential = data.StudentParaList[static_cast<size_t>(*entry)];
  // With the tag "doPot1", a value of 100 still gives "잠재력1"; from 101 on the entry's own ParaName
  // is used.
  const std::string word =
      potential.ParaValue > kDiscoveredPotential
          ? potential.ParaName
          : std::string(kPotentialWord) + engine::CodePointAt(potential.ParaTag, kPotentialNumberAt);
  // Starts at objective 1, so the easiest level keeps its texts untouched.
  for (size_t i = kPotentialObjective; i < offer.LevelObjs.size() && i < studentquest::kLevelCount; ++i) {
    Objective& objective = offer.LevelObjs[i];
    ReplaceInFirst(objective.QuestShortDesc, kPotentialWord, word);
    ReplaceAll(objective.RewardText, kPotentialWord, word);
  }
}

// A GeneralOrder offer asks for the class of the student's level: its word in the line, its number in
// the class code ("k#" → "k2").
void CompleteLevelWord(const GameData& data, QuestData& offer) {
  // The level is the current value of the first objective's first target entry, and all three
  // objectives are completed with it.
  const Objective* first = At(offer.LevelObjs, 0);
  const int* entry = first != nullptr ? At(first->TargetIndex, 0) : nullptr;
  if (entry == nullptr || !data.HasEntry(*entry, "GenerateStudentNewQuest")) {
    engine::LogError("GenerateStudentNewQuest: quest " + std::to_string(offer.QuestID) +
                     " names no class level; its texts stay as authored");
    return;
  }
  const int level = data.Para(*entry);
  // The level becomes an index into `steps`, so only 0…3 can pass; anything else leaves the marks
  // in the texts.
  if (level < 0 || static_cast<size_t>(level) >= studentquest::steps.size()) {
    engine::LogError("GenerateStudentNewQuest: class level " + std::to_string(level) + " of entry " +
                     std::to_string(*entry) + " has no word; the texts stay as authored");
    return;
  }
  const std::string number = std::to_string(level);
  for (size_t i = 0; i < offer.LevelObjs.size() && i < studentquest::kLevelCount; ++i) {
    Objective& objective = offer.LevelObjs[i];
    // For level 2 the line's "#" becomes "일반", while the class code below gets the plain digit
    // "2".
    ReplaceInFirst(objective.QuestShortDesc, kLevelMark, studentquest::steps[static_cast<size_t>(level)]);
    ReplaceInFirst(objective.relatedString, kLevelMark, number);
  }
}

// Puts the measured values behind the objective's text. Two values give "A(3), B(5)", four values
// of a MultyPara quest give "A(1/2/3/4)", and every other case shows the first value only, as
// "A(3)".
std::string MeasuredObjective(const QuestSaveData& quest) {
  const std::string first = LineAt(quest.QuestShortDesc, 0);
  const bool twoValues = quest.Qtype == QuestType::TwoPara ||
                         (quest.Qtype == QuestType::MultyPara && quest.NowValues.size() == 2);
  if (twoValues)
    return engine::Format("{0}({1}), {2}({3})", first, IntAt(quest.NowValues, 0),
                          LineAt(quest.QuestShortDesc, 1), IntAt(quest.NowValues, 1));
  if (quest.Qtype == QuestType::MultyPara && quest.NowValues.size() == 4)
    return engine::Format("{0}({1}/{2}/{3}/{4})", first, quest.NowValues[0], quest.NowValues[1],
                          quest.NowValues[2], quest.NowValues[3]);
  return engine::Format("{0}({1})", first, IntAt(quest.NowValues, 0));
}

// The before and after lines of a list of changes, joined by `separator`.
void ChangeLines(const GameData& data, const std::vector<int>& entries, const std::vector<int>& deltas,
                 std::string_view separator, ResultView& view) {
  // Entries and deltas are paired by position, so surplus items of the longer list are ignored.
  const size_t count = std::min(entries.size(), deltas.size());
  for (size_t i = 0; i < count; ++i) {
    if (!data.HasEntry(entries[i], "QuestFinishSettup")) continue;
    // Tests the text written so far and not `i`, so an entry skipped at the front leaves no stray
    // separator.
    if (!view.before.empty()) {
      view.before += separator;
      view.after += separator;
    }
    const ParaItems& entry = data.StudentParaList[static_cast<size_t>(entries[i])];
    view.before += engine::Format("{0} {1}", entry.ParaName, entry.ParaValue);
    // Each delta is applied to the value in the table now. An entry listed twice therefore gives
    // two separate lines, not a running sum.
    view.after += engine::Format("{0} {1}", entry.ParaName, DisplayedValueAfter(data, entries[i], deltas[i]));
  }
}

// The general items a success brings, each with what is held and what will be held under the cap.
void ItemLines(const GameData& data, const std::vector<int>& items, std::span<const int> itemCountEntries,
               ResultView& view) {
  // Tallies repeated items so that each kind gets one line: the list {0, 2, 2} becomes the counts
  // {1, 0, 2}. Positions outside 0…2 are not counted.
  std::array<int, studentquest::kGeneralItemCount> itemDeltaCount{};
  for (const int r : items)
    if (r >= 0 && r < studentquest::kGeneralItemCount) ++itemDeltaCount[static_cast<size_t>(r)];
  if (!data.HasEntry(para::kItemCapacity, "QuestFinishSettup")) return;
  const int cap = data.Para(para::kItemCapacity);
  for (size_t r = 0; r < itemDeltaCount.size(); ++r) {
    if (itemDeltaCount[r] == 0) continue;
    if (r >= itemCountEntries.size() || !data.HasEntry(itemCountEntries[r], "QuestFinishSettup")) continue;
    const int held = data.Para(itemCountEntries[r]);
    // The leading line break puts each item on its own line below the parameter changes.
    view.before += engine::Format("\n{0} {1}/{2}", kGradeItemNames[r], held, cap);
    // The sum stops at the cap: 9 held plus 2 won under a cap of 10 shows "10/10".
    view.after +=
        engine::Format("\n{0} {1}/{2}", kGradeItemNames[r], std::min(cap, held + itemDeltaCount[r]), cap);
  }
}

}  // namespace

bool ItisQuestWeek(int year, int nowperiod) {
  constexpr int kThirdYear = 3;
  // The list's order matters: year 3 searches only the first six periods, so 61 and 70 are quest
  // weeks in the other years alone.
  const size_t weeks =
      year == kThirdYear ? studentquest::kThirdYearQuestWeeks : studentquest::QuestPeriod.size();
  const auto* end = studentquest::QuestPeriod.begin() + weeks;
  return std::find(studentquest::QuestPeriod.begin(), end, nowperiod) != end;
}

StudentQuestDay CheckQuestDayInfo(std::span<const int> dayinfo) {
  // A day array that is too short reads as 0 for the missing parts instead of failing.
  const auto at = [&](int i) {
    return static_cast<size_t>(i) < dayinfo.size() ? dayinfo[static_cast<size_t>(i)] : 0;
  };
  StudentQuestDay day;
  day.todayindex = at(day::kDay);
  // Week 2 of month index 4 gives 42, the form in which QuestPeriod lists its weeks. Weeks stay
  // below 10, so two different weeks never share a number.
  day.nowperiod = at(day::kWeek) + 10 * at(day::kMonth);
  day.ItisQuestWeek = ItisQuestWeek(at(day::kYear), day.nowperiod);
  return day;
}

// The slot number equals the weekday and the student index is one less. Slot 0 belongs to the
// teacher, so Monday has no student.
std::optional<int> TodaysStudent(int todayindex) {
  if (todayindex >= 1 && todayindex <= kStudentCount) return todayindex - 1;
  return std::nullopt;
}

RequestButtonState RefreshQuestRequestButton(const GameData& data, const StudentQuestDay& day,
                                             int classOrder) {
  // This test comes first so that Monday, or a day whose classes have begun, never reaches the
  // slot lookup.
  if (!TodaysStudent(day.todayindex) || classOrder > 0) return RequestButtonState::NoButton;
  const QuestSaveData* slot = Slot(data, day.todayindex);
  if (slot == nullptr) return RequestButtonState::NoButton;
  switch (slot->Queststatus) {
    case QuestStatus::none:
      return day.ItisQuestWeek ? RequestButtonState::Request : RequestButtonState::Hidden;
    case QuestStatus::Inprogress:
      return RequestButtonState::Hidden;
    case QuestStatus::Complete:
    case QuestStatus::Fail:
      // A result is held back until the deadline even when the goal is met early. A quest accepted
      // on day 36 has deadline 43: if it is Complete on day 36 the button is Waiting, and on day
      // 43 it is Success.
      if (data.nowday < slot->QuestDeadLine) return RequestButtonState::Waiting;
      return slot->Queststatus == QuestStatus::Complete ? RequestButtonState::Success
                                                        : RequestButtonState::Failure;
  }
  return RequestButtonState::NoButton;
}

// Waiting counts as done too, so a result that cannot be collected yet does not hold up the start
// of classes.
bool QuestRewardIsdone(RequestButtonState state) {
  return state != RequestButtonState::Success && state != RequestButtonState::Failure;
}

// The day comparison lets an offer lapse overnight. The exact objective count lets
// AcceptNewStudentQuest index LevelObjs by any level 0…2 without a further check.
bool OfferHeldToday(const QuestData& offer, int nowday, int todayindex) {
  return TodaysStudent(todayindex) && offer.EventDays == nowday && offer.Questgiver == todayindex &&
         offer.LevelObjs.size() == studentquest::kLevelCount;
}

// Decides by the status alone; quest week, begun classes and deadline are judged by
// RefreshQuestRequestButton, whose state tells whether a press makes sense.
RequestPress QuestStatusDifferentWindow(const GameData& data, int todayindex) {
  if (!TodaysStudent(todayindex)) return RequestPress::Nothing;
  const QuestSaveData* slot = Slot(data, todayindex);
  if (slot == nullptr) return RequestPress::Nothing;
  switch (slot->Queststatus) {
    case QuestStatus::Fail:
      return RequestPress::ShowFailure;
    case QuestStatus::Complete:
      return RequestPress::ShowSuccess;
    case QuestStatus::none:
      // Reopening the panel on the same day shows the same offer again, so pressing repeatedly
      // does not reroll the quest or its items.
      return OfferHeldToday(data.selectedQuest, data.nowday, todayindex) ? RequestPress::ShowHeldOffer
                                                                         : RequestPress::DrawOffer;
    case QuestStatus::Inprogress:
      break;
  }
  return RequestPress::Nothing;
}

bool GenerateStudentNewQuest(GameData& data, const QuestDataList& quests, int todayindex,
                             engine::Random& random) {
  if (!TodaysStudent(todayindex)) return false;
  // Holds pointers into quests.QuestList, which must not change while they are in use. List order
  // fixes which quest a drawn number stands for.
  std::vector<const QuestData*> candidates;
  for (const QuestData& quest : quests.QuestList)
    if (quest.Questgiver == todayindex) candidates.push_back(&quest);
  if (candidates.empty()) {
    engine::LogError("GenerateStudentNewQuest: student " + std::to_string(todayindex - 1) +
                     " has no quest to offer");
    return false;
  }
  // The empty case has returned above, so the upper bound is at least 0 and is the last valid
  // index.
  const QuestData& drawn = *candidates[static_cast<size_t>(
      random.Range("studentQuest", 0, static_cast<int>(candidates.size()) - 1))];
  QuestData offer;
  offer.QuestID = drawn.QuestID;
  offer.QuestName = drawn.QuestName;
  offer.RealtedQIndex = drawn.RealtedQIndex;
  offer.QuestDateType = drawn.QuestDateType;
  offer.Questgiver = drawn.Questgiver;
  offer.timelimit = drawn.timelimit;
  offer.EventDays = data.nowday;
  offer.Queststatus = QuestStatus::none;
  // The objectives are copied, so the words and items filled in below change this offer only and
  // the authored list keeps its placeholders.
  offer.LevelObjs = drawn.LevelObjs;
  if (offer.QuestDateType == QuestPublishDay::GeneralPoten) CompletePotentialWord(data, offer);
  if (offer.QuestDateType == QuestPublishDay::GeneralOrder) CompleteLevelWord(data, offer);
  // A harder level promises more: one general item at level 0, three at level 1, five at level 2.
  for (size_t i = 0; i < offer.LevelObjs.size(); ++i) {
    std::vector<int>& items = offer.LevelObjs[i].RewardItemindex;
    // Replaces whatever item list was authored. The draws are independent, so one kind can come up
    // several times; each occurrence is worth one item when collected.
    items.assign(2 * i + 1, 0);
    for (int& item : items) item = random.Range("studentQuestItem", 0, studentquest::kGeneralItemCount - 1);
  }
  // Stored as the last step, so the early returns leave the previously held offer as it was.
  data.selectedQuest = std::move(offer);
  return true;
}

OfferView QuestRequestSetup(const QuestData& offer, int count) {
  OfferView view;
  view.title = offer.QuestName;
  const std::optional<int> student = StudentOfGiver(offer.Questgiver);
  // With an unknown giver the view carries the title only, because every other text is looked up
  // by student.
  if (!student) return view;
  const auto s = static_cast<size_t>(*student);
  view.studentindex = *student;
  view.picture = *student;
  view.name = studentquest::namelist[s];
  view.chat = studentquest::AcceptChats[s];
  // A quest never accepted before has the count -1 and shows the deadline alone. Once accepted its
  // count is at least 0, and the success line appears even for 0.
  view.deadline = count == -1
                      ? engine::Format("기한 : 다음주 {0}요일 수업 직전", studentquest::days[s])
                      : engine::Format("기한 : 다음주 {0}요일 수업 직전\n<size=25>성공횟수 : {1}회</size>",
                                       studentquest::days[s], count);
  return view;
}

int OfferLevel(std::optional<int> storedLevel, int qlevel) {
  // The stored level wins over `qlevel`, and either one is clamped: 5 gives 2 and -1 gives 0.
  return std::clamp(storedLevel.value_or(qlevel), 0, studentquest::kLevelCount - 1);
}

LevelContents LevelContentsSetting(const QuestData& offer, int level) {
  LevelContents contents;
  // Levels are shown counting from 1, so level 0 reads "퀘스트 레벨 1 선택". Set before the lookup, so
  // the button has its text even when the level is missing.
  contents.okText = engine::Format("퀘스트 레벨 {0} 선택", level + 1);
  const Objective* objective = level >= 0 ? At(offer.LevelObjs, static_cast<size_t>(level)) : nullptr;
  if (objective == nullptr) {
    engine::LogError("LevelContentsSetting: quest " + std::to_string(offer.QuestID) + " has no level " +
                     std::to_string(level));
    return contents;
  }
  contents.objective = LineAt(objective->QuestShortDesc, 0);
  // Joins a second line to the first with a comma; lines beyond the second are not shown.
  if (objective->QuestShortDesc.size() >= 2)
    contents.objective += engine::Format(", {0}", objective->QuestShortDesc[1]);
  contents.reward = objective->RewardText;
  contents.penalty = objective->PenaltyText;
  contents.items = objective->RewardItemindex;
  return contents;
}

bool AcceptNewStudentQuest(GameData& data, int todayindex, int level) {
  // Checks the offer and the level before anything is written, so a refusal leaves GameData
  // unchanged.
  if (!OfferHeldToday(data.selectedQuest, data.nowday, todayindex) || level < 0 ||
      level >= studentquest::kLevelCount) {
    engine::LogError("AcceptNewStudentQuest: no offer of level " + std::to_string(level) +
                     " is held today for slot " + std::to_string(todayindex));
    return false;
  }
  const QuestSaveData* current = Slot(data, todayindex);
  // Only an empty slot may be filled; a running quest or an uncollected result would otherwise be
  // overwritten and lost.
  if (current == nullptr || current->Queststatus != QuestStatus::none) {
    engine::LogError("AcceptNewStudentQuest: slot " + std::to_string(todayindex) + " still holds a quest");
    return false;
  }
  const QuestData& offer = data.selectedQuest;
  const Objective& objective = offer.LevelObjs[static_cast<size_t>(level)];
  // The quest is put together in a local slot and moved into the list once it is finished.
  QuestSaveData slot;
  slot.QuestIndex = offer.QuestID;
  slot.questtitle = offer.QuestName;
  slot.ObjectLevel = level;
  slot.QuestShortDesc = objective.QuestShortDesc;
  slot.RewardText = objective.RewardText;
  slot.PenaltyText = objective.PenaltyText;
  slot.Qtype = objective.qType;
  slot.Queststatus = QuestStatus::Inprogress;
  // Day numbers carry no year term, so a deadline has to fall within the same school year. The
  // latest quest week, 70, ends with day 7 · 28 + 4 = 200, and its deadline 207 is still below the
  // last day, 223.
  slot.QuestDeadLine = data.nowday + studentquest::kDeadlineDays;
  slot.QuestGiver = offer.Questgiver;
  slot.TargetIndex = objective.TargetIndex;
  slot.relatedString = objective.relatedString;
  slot.MainValues = objective.Mainvalues;
  slot.SubValues = objective.Subvalues;
  slot.RewardItemIndex = objective.RewardItemindex;
  slot.RewardParaIndex = objective.RewardParaIndex;
  slot.RewardDeltaValues = objective.RewardDeltaValues;
  slot.PenaltyParaIndex = objective.PenaltyParaIndex;
  slot.PenaltyDeltaValues = objective.PenaltyDeltaValues;
  // Keeps the authored number of values, which MeasuredObjective uses to choose its layout, but
  // starts them all at 0.
  slot.NowValues.assign(objective.NowValues.size(), 0);
  // The gains are measured from today's values; the TwoPara cap and the ClassOrder target stay authored.
  size_t baselines = 0;
  if (slot.Qtype == QuestType::OnePara || slot.Qtype == QuestType::TwoPara) baselines = 1;
  // A MultyPara quest with four targets takes four baselines, one for each target at the same
  // position in MainValues.
  if (slot.Qtype == QuestType::MultyPara) baselines = slot.TargetIndex.size();
  for (size_t i = 0; i < baselines; ++i) {
    // A baseline that cannot be taken is logged and its authored value stays; the quest is
    // accepted all the same.
    if (i >= slot.TargetIndex.size() || i >= slot.MainValues.size() ||
        !data.HasEntry(slot.TargetIndex[i], "AcceptNewStudentQuest")) {
      engine::LogError("AcceptNewStudentQuest: quest " + std::to_string(slot.QuestIndex) +
                       " has no baseline " + std::to_string(i));
      continue;
    }
    slot.MainValues[i] = data.Para(slot.TargetIndex[i]);
  }
  // The id is read first because the slot is moved away on the next line.
  const int questId = slot.QuestIndex;
  data.CurrentQuestList[static_cast<size_t>(todayindex)] = std::move(slot);
  // Only the "never met" mark -1 turns into 0; a count from earlier successes is kept.
  if (questId >= 0 && static_cast<size_t>(questId) < data.qcount.size() &&
      data.qcount[static_cast<size_t>(questId)] == -1)
    data.qcount[static_cast<size_t>(questId)] = 0;
  return true;
}

std::optional<ResultView> QuestFinishSettup(const GameData& data, int slot,
                                            std::span<const int> itemCountEntries) {
  const QuestSaveData* quest = Slot(data, slot);
  // Once QuestFinishOnClick has set the status to none this returns nothing, so the panel must be
  // built first.
  if (quest == nullptr ||
      (quest->Queststatus != QuestStatus::Complete && quest->Queststatus != QuestStatus::Fail))
    return std::nullopt;
  const std::optional<int> student = StudentOfGiver(quest->QuestGiver);
  if (!student) return std::nullopt;
  const auto s = static_cast<size_t>(*student);
  ResultView view;
  view.success = quest->Queststatus == QuestStatus::Complete;
  view.studentindex = *student;
  view.title = quest->questtitle;
  view.name = studentquest::namelist[s];
  view.objective = MeasuredObjective(*quest);
  const int count = Counter(data, quest->QuestIndex);
  if (view.success) {
    // The pictures lie in blocks of four: student 2 is picture 6 after a success and picture 10
    // after a failure.
    view.picture = *student + studentquest::kHappyPicture;
    view.stamp = "성공";
    view.stampColor = kSuccessStamp;
    // The stored count rises only on collecting, so the success being shown is added here: a count
    // of 2 reads "3회".
    view.countText = engine::Format("성공횟수 : {0}회", count + 1);
    view.rewardOrPenalty = quest->RewardText;
    view.chat = studentquest::successstring[s];
    view.items = quest->RewardItemIndex;
    // The parameter changes come first, since ItemLines appends its lines below them.
    ChangeLines(data, quest->RewardParaIndex, quest->RewardDeltaValues, ", ", view);
    ItemLines(data, quest->RewardItemIndex, itemCountEntries, view);
  } else {
    view.picture = *student + studentquest::kSadPicture;
    view.stamp = "실패";
    view.stampColor = kFailStamp;
    view.countText = engine::Format("성공횟수 : {0}회", count);
    view.rewardOrPenalty = quest->PenaltyText;
    view.chat = studentquest::FailString[s];
    ChangeLines(data, quest->PenaltyParaIndex, quest->PenaltyDeltaValues, ",", view);
  }
  return view;
}

void RewardITemApply(GameData& data, int todayindex, std::span<const int> itemCountEntries) {
  const QuestSaveData* slot = Slot(data, todayindex);
  if (slot == nullptr) return;
  // Repeated items are added one at a time, each by its own call: {0, 2, 2} asks for one of item 0
  // and two of item 2.
  for (const int r : slot->RewardItemIndex) {
    if (r < 0 || static_cast<size_t>(r) >= itemCountEntries.size()) {
      engine::LogError("RewardITemApply: item " + std::to_string(r) + " is not in the catalogue");
      continue;
    }
    data.IncreaseItemsOne(itemCountEntries[static_cast<size_t>(r)]);
  }
}

Collected QuestFinishOnClick(GameData& data, int todayindex, std::span<const int> itemCountEntries) {
  // Both checks must pass before the slot is taken by reference below, where the index is no
  // longer tested.
  if (!TodaysStudent(todayindex) || Slot(data, todayindex) == nullptr) return Collected::Nothing;
  QuestSaveData& quest = data.CurrentQuestList[static_cast<size_t>(todayindex)];
  switch (quest.Queststatus) {
    case QuestStatus::Complete: {
      RewardPenaltyApply(data, quest.RewardParaIndex, quest.RewardDeltaValues);
      RewardITemApply(data, todayindex, itemCountEntries);
      // Emptying the slot is what makes collecting happen once: a second press finds none and ends
      // in the default case. The other fields stay until the next accepted quest replaces them.
      quest.Queststatus = QuestStatus::none;
      // The reward has already been given at this point, so a missing counter costs the player
      // only the count.
      if (quest.QuestIndex >= 0 && static_cast<size_t>(quest.QuestIndex) < data.qcount.size())
        data.qcount[static_cast<size_t>(quest.QuestIndex)] += 1;
      else
        engine::LogError("QuestFinishOnClick: no quest counter " + std::to_string(quest.QuestIndex));
      return Collected::Reward;
    }
    case QuestStatus::Fail:
      // A failure applies the penalty entries and leaves the success counter alone.
      RewardPenaltyApply(data, quest.PenaltyParaIndex, quest.PenaltyDeltaValues);
      quest.Queststatus = QuestStatus::none;
      return Collected::Penalty;
    default:
      return Collected::Nothing;
  }
}

}  // namespace game
