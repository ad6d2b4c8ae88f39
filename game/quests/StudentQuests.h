// The students' own quests on the class-room screen: which weeks are quest weeks, whose day it is, what
// the request button shows, the offer a student draws (its texts completed and its item rewards drawn),
// the panel's request and result texts, accepting an offer into the student's slot and collecting a
// finished quest. Rules over GameData and the authored quest list only; nothing here saves: the
// class-room screen's StudentQuestmanager calls the store's Save* operations and owns the widgets.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/quests/QuestList.h"

namespace game {

namespace studentquest {
// The quest weeks by week + 10 × month index; in school year 3 only the first six count.
constexpr std::array<int, 8> QuestPeriod{0, 2, 20, 22, 40, 42, 61, 70};
constexpr size_t kThirdYearQuestWeeks = 6;
constexpr int kLevelCount = 3;
// An accepted quest runs until just before the same weekday's first period of the next week.
constexpr int kDeadlineDays = 7;
// The general items (catalogue positions 0…2) that offers draw their item rewards from.
constexpr int kGeneralItemCount = 3;
// The level words of the class levels 0…3.
constexpr std::array<std::string_view, 4> steps{"0", "기초", "일반", "심화"};
// The request button's place for weekdays 1…4 (Tuesday … Friday).
constexpr std::array<int, 4> questXPos{191, -175, -184, 191};
constexpr std::array<int, 4> questYPos{-27, -27, 379, 379};
// The panel's fixed texts by student s.
constexpr std::array<std::string_view, 4> namelist{"다온", "예슬", "찬란", "태리"};
constexpr std::array<std::string_view, 4> days{"화", "수", "목", "금"};
constexpr std::array<std::string_view, 4> AcceptChats{
    "선생님 부탁드려도 될까요?", "저어...선생님. 이것 좀 해주세요",
    "선생님, 선생님! 이것 좀 보세요! 재밌겠죠?", "쌤 진짜 해줄거예요?"};
constexpr std::array<std::string_view, 4> successstring{"선생님 감사합니다", "우와아아아아~",
                                                        "우리 선생님 최고!", "오오~ 쌤!! 역시!"};
constexpr std::array<std::string_view, 4> FailString{"괜찮아요...", "..으음....음..", "진짜에요? 이럴수가...",
                                                     "......칫"};
// The student pictures `characterminimi`: s normal, s + 4 happy, s + 8 sad.
constexpr int kHappyPicture = 4;
constexpr int kSadPicture = 8;
}  // namespace studentquest

// The day facts the manager reads when the class room opens (CheckQuestDayInfo).
struct StudentQuestDay {
  int todayindex = 0;  // Dayinfo[4]: 0 Monday … 4 Friday; also the slot of today's student
  int nowperiod = 0;   // Dayinfo[3] + 10 × Dayinfo[2]
  bool ItisQuestWeek = false;
};

bool ItisQuestWeek(int year, int nowperiod);
StudentQuestDay CheckQuestDayInfo(std::span<const int> dayinfo);

// The student who asks on weekday `todayindex` (1 Tuesday … 4 Friday → 0 … 3); nobody on any other day.
std::optional<int> TodaysStudent(int todayindex);

// What RefreshQuestRequestButton does with the request button.
enum class RequestButtonState {
  NoButton,  // nobody asks today, or the day's classes have begun: the button is not touched
  Hidden,    // an empty slot outside a quest week, or a quest in progress
  Request,   // an empty slot in a quest week: ColorPalette[1] and the pop-up sound
  Waiting,   // a finished quest before its deadline: the button is left as it is
  Success,   // a complete quest from its deadline on: ColorPalette[2], the result waits
  Failure,   // a failed quest from its deadline on: ColorPalette[3], the result waits
};

// The button of today's student by the status of slot `todayindex`; `classOrder` is the preference
// "ClassOrder" (the next period to play). Reads data.nowday, so the status check runs first.
RequestButtonState RefreshQuestRequestButton(const GameData& data, const StudentQuestDay& day,
                                             int classOrder);

// False while a result waits to be collected (`QuestRewardIsdone`): the start of classes is refused.
bool QuestRewardIsdone(RequestButtonState state);

// What pressing the request button opens (QuestStatusDifferentWindow).
enum class RequestPress { Nothing, ShowSuccess, ShowFailure, ShowHeldOffer, DrawOffer };
RequestPress QuestStatusDifferentWindow(const GameData& data, int todayindex);

// Whether `offer` may be shown again: it was drawn today (EventDays = nowday) by the student of
// `todayindex`, and has an objective for each of the three levels.
bool OfferHeldToday(const QuestData& offer, int nowday, int todayindex);

// Draws the offer of today's student into data.selectedQuest: p = random.Range(0, count − 1) over the
// quests whose Questgiver is `todayindex`, in list order; EventDays = nowday; status none; the texts of
// GeneralPoten and GeneralOrder quests completed; then objective i gets 2i + 1 general items, each
// random.Range(0, 2), drawn for objective 0, 1, 2 in turn. False (selectedQuest unchanged) when the day
// has no student or the student has no quest. The caller saves "SelectedQuest".
bool GenerateStudentNewQuest(GameData& data, const QuestDataList& quests, int todayindex,
                             engine::Random& random);

// The request panel's texts for `offer` with count = qcount[QuestID] (-1: never met).
struct OfferView {
  int studentindex = 0;
  int picture = 0;  // index into characterminimi
  std::string name;
  std::string title;
  std::string chat;
  std::string deadline;
};
OfferView QuestRequestSetup(const QuestData& offer, int count);

// The level shown when the panel opens: the preference "QLevel" when it exists, else the manager's
// QLevel; kept to 0…2 so a damaged preference still shows a level.
int OfferLevel(std::optional<int> storedLevel, int qlevel);

// One level of an offer (LevelContentsSetting): the objective line(s), reward and penalty texts, the
// catalogue items of its icons and the OK button's text.
struct LevelContents {
  std::string objective;
  std::string reward;
  std::string penalty;
  std::vector<int> items;
  std::string okText;
};
LevelContents LevelContentsSetting(const QuestData& offer, int level);

// Accepts level `level` of data.selectedQuest into slot `todayindex`: Inprogress, deadline nowday + 7,
// the objective's texts and arrays, NowValues zeroed, and the baselines of OnePara, TwoPara (entry 0
// only: the cap stays) and MultyPara taken from the table now; qcount of the quest becomes 0 when it
// was -1. False (nothing changed) unless the offer is held today for this student and `level` is one
// of its levels. The caller saves the slots, the counters and "QLevel".
bool AcceptNewStudentQuest(GameData& data, int todayindex, int level);

// The result panel of slot `slot` (QuestFinishSettup), built from the values before collecting.
// `itemCountEntries`[r] is the count entry of catalogue item r (its itemCountIndex).
struct ResultView {
  bool success = false;  // the reward block is shown, else the penalty block
  int studentindex = 0;
  int picture = 0;
  std::string title;
  std::string name;
  std::string objective;
  std::string stamp;
  engine::Color stampColor;
  std::string countText;
  std::string rewardOrPenalty;
  std::string chat;
  std::vector<int> items;  // the reward's item icons (a success only)
  std::string before;
  std::string after;
};
// Nothing for a slot that is neither Complete nor Fail.
std::optional<ResultView> QuestFinishSettup(const GameData& data, int slot,
                                            std::span<const int> itemCountEntries);

// One more of every item of slot `todayindex`'s RewardItemIndex, capped by entry 143.
void RewardITemApply(GameData& data, int todayindex, std::span<const int> itemCountEntries);

// Collects the result of slot `todayindex` (QuestFinishOnClick): a Complete quest gives its reward
// entries and items and one more success in qcount; a Failed quest takes its penalty entries; either
// empties the slot. Any other status changes nothing, so a result is collected once.
enum class Collected { Nothing, Reward, Penalty };
Collected QuestFinishOnClick(GameData& data, int todayindex, std::span<const int> itemCountEntries);

}  // namespace game
