// The rules of the pre-class mini events (records in game/events/MiniEvents.h): whether an event pops when
// the start button is pressed — the fixed Wednesdays (birthdays, special lectures, fixed school events) and
// the random chance on other days —, which record is shown over which student, the refusal penalty drawn
// when the panel opens, what accepting, refusing or a birthday answer does to the parameter table and the
// result text the panel announces; and the in-class action pop's roll of a regular period. Plain rules:
// the class room's talk manager and the mini event panel call them and keep the state of the visit.
// Nothing here saves; each function says what the screen must write.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/events/MiniEvents.h"

namespace game {

// The class order ("ClassOrder") a carried-out mini event sets: the day then ends without periods.
inline constexpr int kMiniEventClassOrder = 8;

// How the panel shows an event: 0 a general event (go ahead / cancel), 1 a birthday (present / none), 2 a
// special lecture or fixed school event (go ahead / cancel).
enum class MiniEventMode { general = 0, birthday = 1, special = 2 };

// An event that pops: a copy of its record (a birthday's EventPeriod already set to the student), its
// position in the list, the student it pops over and the panel's mode.
struct MiniEventPick {
  int entry = 0;
  MiniEventItem item;
  int student = 0;
  MiniEventMode mode = MiniEventMode::general;
};

// The start button's test. Nothing pops unless `classOrder` is 0. On weekday 2 (Dayinfo[4]) the date
// key 10 × Dayinfo[2] + Dayinfo[3] picks a special lecture (one draw rnd(21..24)), a fixed event or a
// birthday, and any other key gives none. On the other weekdays, only while `dday` is negative, one draw
// rnd(0..100) < 46 lets a general event of student d pop (d the weekday, minus 1 above weekday 1) whose
// EventPeriod is the school year Dayinfo[0] or 0, one drawn uniformly (rnd(0..n − 1), list order). With
// no event the class room goes on with ClassTypeFind; the pick's record is what the panel shows.
std::optional<MiniEventPick> MiniEventCheck(const MiniEventList& events, const std::array<int, 6>& dayinfo,
                                            int dday, int classOrder, engine::Random& random);

// The student an event acts on: StudentsIndex when it is a student 0–3, otherwise EventPeriod (the
// birthday, the fixed events and the lectures name their student there). Used for the poten effect, its
// text and a refusal alike, so none of them reaches past the student blocks of the table.
int MiniEventStudent(const MiniEventItem& item);

// The refusal penalty drawn when the panel opens (`penaltyindex`): in year 1 rnd(0..1); in years 2 and 3
// rnd(0..2) with 2 counted as 1. 0 = a refusal costs trust, 1 = it costs the four interests. Opening the
// panel also sets "PlusOneDay" to 1: the screen writes it.
int DrawPenaltyIndex(int year, engine::Random& random);

// Accepting (go ahead): the effect of selection 0's eventType — stress: every student's stress − 50;
// like: every interest + 3; trust: every trust + 3; subject: subject EventPeriod + 10 for every student;
// poten: both potentials of MiniEventStudent + 15; none: nothing. The screen then sets "ClassOrder" ←
// kMiniEventClassOrder and writes the parameter table.
void ApplyMiniEventAccept(GameData& data, const MiniEventItem& item);
// The result text of accepting: selection 0's EventDesc and the line of its effect.
std::string MiniEventAcceptText(const MiniEventItem& item);

// Refusing (cancel): MiniEventStudent's trust − 3 (penalty 0) or her four interests − 3 (otherwise); the
// screen writes the parameter table. The periods run as usual.
void ApplyMiniEventRefusal(GameData& data, const MiniEventItem& item, int penaltyIndex);
std::string MiniEventRefusalText(const MiniEventItem& item, int penaltyIndex);

// The birthday panel's fixed data, by present (preference "Birthday", 0–3) and student.
namespace birthday {
inline constexpr std::array<std::string_view, 4> presents{"곰인형", "고소한 빵", "외계인 가면", "작은 수첩"};
// The trust a present gives, at 4 × student + present.
inline constexpr std::array<int, 16> presentTrust{10, 5, 3, 5, 5, 10, 5, 3, 5, 3, 10, 5, 3, 5, 5, 10};
extern const std::array<std::string_view, 16> PresentReaction;
extern const std::array<std::string_view, 4> Nopresent;
// The stress relief of a birthday without a present.
inline constexpr int kNoPresentRelief = 5;
}  // namespace birthday

// The present "Birthday" names, when the key exists and holds one of the four presents; anything else is
// no present (an unknown value is logged).
std::optional<int> BirthdayPresent(std::optional<int> stored);
// The present button's text "{0}을 선물한다".
std::string PresentButtonText(int present);
// Giving present p to the birthday student (EventPeriod): her trust + presentTrust[4 × student + p]; the
// reply is PresentReaction of the same index and the result "{0}의 신뢰도가 {1} 상승하였습니다". The
// screen writes the parameter table.
void ApplyBirthdayPresent(GameData& data, const MiniEventItem& item, int present);
std::string BirthdayPresentText(const MiniEventItem& item, int present);
// No present: her stress − 5; the reply is Nopresent[student], the result "{0}의 스트레스가 5
// 감소하였습니다".
void ApplyBirthdayNoPresent(GameData& data, const MiniEventItem& item);
std::string BirthdayNoPresentText(const MiniEventItem& item);

// The in-class action pop of a regular period, rolled once right after its first try: with rnd(0..100)
// ≤ regevnetPro a student s ← rnd(0..3) is picked (the screen sets EventValues ← s, else −1); she raises
// her hand when she takes part in the period (ClassParticipate[s] 1), otherwise the warning pop opens.
inline constexpr int regevnetPro = 90;
enum class ActionPopKind { raisedHand, warning };
struct ActionPop {
  int student = 0;
  ActionPopKind kind = ActionPopKind::raisedHand;
  friend bool operator==(const ActionPop&, const ActionPop&) = default;
};
std::optional<ActionPop> RollActionPop(const std::array<int, kStudentCount>& classParticipate,
                                       engine::Random& random);

}  // namespace game
