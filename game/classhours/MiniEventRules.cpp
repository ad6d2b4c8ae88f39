/*
 * Decides whether a mini event interrupts the start of a class day, and turns the answer to it
 * into a parameter change and a line of text. MiniEventCheck goes either to the fixed-date table
 * or to a filtered random draw, and both hand back a copy of the chosen record. That copy then
 * feeds the accept, refusal and birthday functions, which come in pairs: one changes GameData, the
 * other words the result. The pairs share no state, so both halves must get the same item and the
 * same penalty index or present. RollActionPop stands apart and serves running periods.
 */
#include "game/classhours/MiniEventRules.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/classhours/ClassEffects.h"

namespace game {

namespace {

// Both ends of a draw are included, so 0 to 100 gives 101 outcomes.
constexpr int kRollTop = 100;
// Random events only on a roll below this: 46 in 101.
constexpr int kRandomEventBelow = 46;
constexpr int kFixedDateWeekday = 2;
constexpr int kMiniEventTrust = 3;
// Negative because it is passed as a change. The refusal texts spell out their 3 as a literal and
// do not follow this constant.
constexpr int kRefusalLoss = -3;

// The Wednesdays the school calendar fixes, keyed by 10 × month index + week index.
struct FixedDate {
  // Month index 5 and week index 2 give 52.
  int key;
  enum { lecture, fixed, birthday } kind;
  // The record of a fixed event, the student of a birthday; unused for a lecture.
  int value;
};
// The keys are distinct, so row order does not matter. The array size must match the rows: a spare
// element would be zero-filled and read as a lecture on key 0.
constexpr std::array<FixedDate, 13> kFixedDates{{
    {1, FixedDate::lecture, 0},
    {20, FixedDate::lecture, 0},
    {40, FixedDate::lecture, 0},
    {52, FixedDate::lecture, 0},
    {61, FixedDate::lecture, 0},
    {10, FixedDate::fixed, 19},
    {22, FixedDate::fixed, 17},
    {50, FixedDate::fixed, 18},
    {72, FixedDate::fixed, 20},
    {12, FixedDate::birthday, 0},
    {32, FixedDate::birthday, 1},
    {42, FixedDate::birthday, 2},
    {71, FixedDate::birthday, 3},
}};

bool IsStudentIndex(int index) { return index >= 0 && index < kStudentCount; }

// An index outside the students gives an empty name, so a text shows a gap instead of reading past
// namelist.
std::string_view StudentName(int student) {
  return IsStudentIndex(student) ? minievent::namelist[student] : std::string_view{};
}

std::optional<MiniEventPick> Shown(const MiniEventList& events, int entry,
                                   std::optional<int> birthdayStudent) {
  // The fixed dates name records by number, so a list shorter than they expect ends here with no
  // event.
  if (entry < 0 || entry >= static_cast<int>(events.minieventlist.size())) {
    engine::LogError(engine::Format("MiniEventCheck: the mini event list has no record {0}", entry));
    return std::nullopt;
  }
  MiniEventPick pick;
  pick.entry = entry;
  pick.item = events.minieventlist[entry];
  // Must come before the student is read back from EventPeriod below. Only the copy changes; the
  // list keeps its own value.
  if (birthdayStudent) pick.item.EventPeriod = *birthdayStudent;
  pick.student = pick.item.EventPeriod;
  pick.mode = pick.item.StudentsIndex == minievent::kBirthdayStudentsIndex ? MiniEventMode::birthday
                                                                           : MiniEventMode::special;
  return pick;
}

// Only a lecture uses up a draw. Key 32, for example, leads straight to the birthday record with
// student 1, and a key without a row gives no event.
std::optional<MiniEventPick> FixedDateEvent(const MiniEventList& events, int key, engine::Random& random) {
  for (const FixedDate& date : kFixedDates) {
    if (date.key != key) continue;
    switch (date.kind) {
      case FixedDate::lecture:
        return Shown(
            events,
            random.Range("specialLecture", minievent::kFirstSpecialLecture, minievent::kLastSpecialLecture),
            std::nullopt);
      case FixedDate::fixed:
        return Shown(events, date.value, std::nullopt);
      case FixedDate::birthday:
        return Shown(events, minievent::kBirthday, date.value);
    }
  }
  return std::nullopt;
}

std::optional<MiniEventPick> RandomEvent(const MiniEventList& events, int weekday, int year,
                                         engine::Random& random) {
  // A roll of 45 still lets an event pop, 46 does not.
  if (random.Range("miniEvent", 0, kRollTop) >= kRandomEventBelow) return std::nullopt;
  // Weekdays 0 and 1 stand for themselves, 3 becomes 2 and 4 becomes 3. Weekday 2 went to the
  // fixed dates already, so no two weekdays arriving here share a target.
  const int target = weekday > 1 ? weekday - 1 : weekday;
  std::vector<int> candidates;
  for (size_t i = 0; i < events.minieventlist.size(); ++i) {
    const MiniEventItem& item = events.minieventlist[i];
    if (item.StudentsIndex == target && (item.EventPeriod == year || item.EventPeriod == 0)) {
      // Keeps list positions rather than records, because the pick must report its place in the
      // full list.
      candidates.push_back(static_cast<int>(i));
    }
  }
  // Without this exit the draw below would get an upper bound of -1.
  if (candidates.empty()) {
    engine::LogError(
        engine::Format("MiniEventCheck: no mini event of student {0} in year {1}", target, year));
    return std::nullopt;
  }
  MiniEventPick pick;
  // The draw picks a place among the candidates, which then gives the list position: with
  // candidates 4, 9 and 12, a draw of 1 selects entry 9.
  pick.entry = candidates[random.Range("miniEventPick", 0, static_cast<int>(candidates.size()) - 1)];
  pick.item = events.minieventlist[pick.entry];
  pick.student = target;
  pick.mode = MiniEventMode::general;
  return pick;
}

// The pointer leads into the item's own Selections, so it must not outlive the item. Null means
// the answer is absent, which is logged here so that callers just stop.
const teacherSelections* Selection(const MiniEventItem& item, int index) {
  if (index < static_cast<int>(item.Selections.size())) return &item.Selections[index];
  engine::LogError(engine::Format("mini event \"{0}\" has no answer {1}", item.EventTitle, index));
  return nullptr;
}

// Student 2 with present 1 gives 9, where presentTrust holds 3 and PresentReaction holds her line
// about the bread.
int PresentIndex(int student, int present) { return 4 * student + present; }

// Checks student and present separately, since their combined index could look valid when they are
// not: student 0 with present 5 would give 5, which belongs to student 1.
bool IsPresentFor(const MiniEventItem& item, int present) {
  if (IsStudentIndex(item.EventPeriod) && present >= 0 &&
      present < static_cast<int>(birthday::presents.size())) {
    return true;
  }
  engine::LogError(engine::Format("birthday of {0} with present {1}: no such student or present",
                                  item.EventPeriod, present));
  return false;
}

}  // namespace

std::optional<MiniEventPick> MiniEventCheck(const MiniEventList& events, const std::array<int, 6>& dayinfo,
                                            int dday, int classOrder, engine::Random& random) {
  if (classOrder != 0) return std::nullopt;
  const int weekday = dayinfo[day::kDay];
  // Tested before the countdown, so fixed dates pop even while dday is 0 or more. A date without a
  // row returns no event and does not fall through to the random draw.
  if (weekday == kFixedDateWeekday) {
    return FixedDateEvent(events, 10 * dayinfo[day::kMonth] + dayinfo[day::kWeek], random);
  }
  if (dday >= 0) return std::nullopt;
  return RandomEvent(events, weekday, dayinfo[day::kYear], random);
}

// The fallback is returned unchecked, so EventPeriod may still name no student;
// ApplyMiniEventRefusal and StudentName test for that themselves.
int MiniEventStudent(const MiniEventItem& item) {
  return IsStudentIndex(item.StudentsIndex) ? item.StudentsIndex : item.EventPeriod;
}

// In year 1 both penalties are equally likely; later the trust penalty has one chance in three and
// the interest penalty two.
int DrawPenaltyIndex(int year, engine::Random& random) {
  if (year <= 1) return random.Range("penalty", 0, 1);
  return random.Range("penalty", 0, 2) == 0 ? 0 : 1;
}

// An item without a first answer leaves the data untouched.
void ApplyMiniEventAccept(GameData& data, const MiniEventItem& item) {
  const teacherSelections* accept = Selection(item, 0);
  if (accept == nullptr) return;
  switch (accept->eventType) {
    case MiniEventType::stress:
      ReduceStressValues(data);
      break;
    case MiniEventType::like:
      IncreaseLikeValues(data);
      break;
    case MiniEventType::trust:
      for (int s = 0; s < kStudentCount; ++s)
        data.afterParaValuecheckAndChange(para::Trust(s), kMiniEventTrust);
      break;
    case MiniEventType::subject:
      // For this type EventPeriod is a subject number, not a year or a student.
      IncreaseSubjectValue(data, item.EventPeriod);
      break;
    case MiniEventType::poten:
      IncreasePotentValues(data, MiniEventStudent(item));
      break;
    case MiniEventType::none:
      break;
  }
}

// The amounts are written into the lines, not read from the table, so a changed effect in
// ApplyMiniEventAccept needs its line changed here too.
std::string MiniEventAcceptText(const MiniEventItem& item) {
  const teacherSelections* accept = Selection(item, 0);
  if (accept == nullptr) return {};
  std::string text = accept->EventDesc;
  switch (accept->eventType) {
    case MiniEventType::stress:
      text += "\n모든 학생의 스트레스가 50 감소하였습니다";
      break;
    case MiniEventType::like:
      text += "\n모든 학생의 전과목 흥미도가 3 상승하였습니다";
      break;
    case MiniEventType::trust:
      text += "\n모든 학생의 신뢰도가 3 상승하였습니다";
      break;
    case MiniEventType::subject:
      // The subject's name is the first two characters of the title, so such a title must begin
      // with it. Counting code points matters because a Hangul syllable takes three bytes in
      // UTF-8.
      text += engine::Format("\n모든 학생의 [{0}]이/가 10 상승하였습니다",
                             engine::CodePointSubstring(item.EventTitle, 0, 2));
      break;
    case MiniEventType::poten:
      text +=
          engine::Format("\n{0}의 잠재력1, 잠재력2가 15 상승하였습니다", StudentName(MiniEventStudent(item)));
      break;
    case MiniEventType::none:
      break;
  }
  return text;
}

void ApplyMiniEventRefusal(GameData& data, const MiniEventItem& item, int penaltyIndex) {
  const int student = MiniEventStudent(item);
  // Checked before either penalty, because the student number selects which parameters change.
  if (!IsStudentIndex(student)) {
    engine::LogError(engine::Format("mini event \"{0}\" names no student to refuse", item.EventTitle));
    return;
  }
  if (penaltyIndex == 0) {
    data.afterParaValuecheckAndChange(para::Trust(student), kRefusalLoss);
  } else {
    IncreaseLikeValues(data, student, kRefusalLoss);
  }
}

std::string MiniEventRefusalText(const MiniEventItem& item, int penaltyIndex) {
  const std::string_view name = StudentName(MiniEventStudent(item));
  if (penaltyIndex == 0) return engine::Format("제안을 거절당해 {0}의 신뢰도가 3 감소하였습니다", name);
  return engine::Format("제안을 거절당해 {0}의 전과목 흥미도가 3 감소하였습니다", name);
}

namespace birthday {
// Four replies per student, in the order of presents, so the rows must stay aligned with
// presentTrust.
const std::array<std::string_view, 16> PresentReaction{
    "정말 좋아하는 거예요! 제가 받아도 될까요? 너무 기뻐요!",
    "맛있게 잘 먹을게요. 감사합니다.",
    "음..마음만 받고 싶네요. 그래도 준비해주셔서 감사합니다.",
    "멋진 선물이에요. 감사합니다 선생님!",
    "와아..!...귀여워요. 감사합니다.",
    "이…이건..!...제가 좋아하는 빵집의 빵이군요! 어떻게 구하신 거죠? 정말 기뻐요!",
    "오오..특이한 가면이군요. Halloween Day에 잘 쓰겠습니다.",
    "감사합니다만...저는 따로 쓰는 노트가 있어요..",
    "우와! 귀여운 인형이네요! 방에 잘 가져다 둘게요!",
    "오~ 빵이군요! 이따 친구들이랑 나눠 먹을게요.",
    "우와! 선생님! 진짜 최고예요!! 한정판 외계인 가면이라니! 이제 우주로 갈 일만 남았군요!",
    "헤헤~ 저 공부 열심히 하라는 선물인 거죠? 잘 쓸게요!",
    "인형은 별로 흥미 없지만 못 받는 것보다는 낫죠.",
    "이거 구하기 힘든 빵인데 구하셨네요? 잘 먹을게요.",
    "한정판 가면이네요. 이건 집에 없는 거니까 잘 보관해둘게요.",
    "수첩은 차고 넘치지만 이런 작은 수첩이 필요했어요. 마음에 들어요. 잘 쓸게요.",
};
const std::array<std::string_view, 4> Nopresent{
    "축하해주셔서 감사합니다",
    "감사합니다...선생님께서 축하해주시니 조금 쑥스러워요..",
    "헤헤~ 선생님과 친구들이 축하해줘서 기분이 좋아요!",
    "쌤 입으로 대충 때우는 게 어딨어요. 다음부터는 선물 꼭 주세요.",
};
}  // namespace birthday

// A missing key is a normal case and passes silently; only a stored number outside the presents is
// logged.
std::optional<int> BirthdayPresent(std::optional<int> stored) {
  if (!stored) return std::nullopt;
  if (*stored >= 0 && *stored < static_cast<int>(birthday::presents.size())) return *stored;
  engine::LogWarning(engine::Format("Birthday holds {0}, not a present (0-3); read as no present", *stored));
  return std::nullopt;
}

std::string PresentButtonText(int present) {
  if (present < 0 || present >= static_cast<int>(birthday::presents.size())) return {};
  return engine::Format("{0}을 선물한다", birthday::presents[present]);
}

void ApplyBirthdayPresent(GameData& data, const MiniEventItem& item, int present) {
  if (!IsPresentFor(item, present)) return;
  data.afterParaValuecheckAndChange(para::Trust(item.EventPeriod),
                                    birthday::presentTrust[PresentIndex(item.EventPeriod, present)]);
}

std::string BirthdayPresentText(const MiniEventItem& item, int present) {
  if (!IsPresentFor(item, present)) return {};
  // Reads the same table entry as ApplyBirthdayPresent, so the announced number follows the table.
  return engine::Format("{0}의 신뢰도가 {1} 상승하였습니다", StudentName(item.EventPeriod),
                        birthday::presentTrust[PresentIndex(item.EventPeriod, present)]);
}

void ApplyBirthdayNoPresent(GameData& data, const MiniEventItem& item) {
  // The relief is kept positive and negated here, because the call takes a signed change. The text
  // below has its own literal 5.
  ReduceStressTargetValue(data, item.EventPeriod, -birthday::kNoPresentRelief);
}

std::string BirthdayNoPresentText(const MiniEventItem& item) {
  if (!IsStudentIndex(item.EventPeriod)) return {};
  return engine::Format("{0}의 스트레스가 5 감소하였습니다", StudentName(item.EventPeriod));
}

std::optional<ActionPop> RollActionPop(const std::array<int, kStudentCount>& classParticipate,
                                       engine::Random& random) {
  // A roll equal to regevnetPro still pops, so 91 of the 101 outcomes do.
  if (random.Range("actionPop", 0, kRollTop) > regevnetPro) return std::nullopt;
  const int student = random.Range("actionPopStudent", 0, kStudentCount - 1);
  return ActionPop{student,
                   classParticipate[student] == 1 ? ActionPopKind::raisedHand : ActionPopKind::warning};
}

}  // namespace game
