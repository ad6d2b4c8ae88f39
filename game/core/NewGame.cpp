#include "game/core/NewGame.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/ParameterTable.h"
#include "game/core/StoredKeys.h"
#include "game/core/StoredRanges.h"

namespace game {
namespace {

constexpr int kEndingCount = 66;
constexpr int kGraduateInfoCount = 60;
// The last entry of the block of student values that a restart sets back to its definition.
constexpr int kLastStudentEntry = 97;
// Give-ups allowed per device; the offer stops once "ResetTime" passes this.
constexpr int kMostGiveUps = 3;
// The consistency token's range, both ends included.
constexpr int kTokenLow = -99999;
constexpr int kTokenHigh = 999999;

// Where a restart places the next run's students: the calendar's year and quarter counter, what every
// subject value gains, and how many leading elements of each grade report count as already graded (9).
struct RunStart {
  int year = 1;
  int quarter = 0;
  int subjectBonus = 0;
  int gradedElements = 0;
};
constexpr RunStart kSecondYear{2, 4, 200, 16};
constexpr RunStart kThirdYear{3, 8, 450, 32};

// Element `element` of the definition of entry `index`, or 0 (logged) when the definitions lack it.
// The content check guarantees every element read here, so the fallback only keeps a broken install
// from reading past a list.
int AuthoredValue(const GameData& data, int index, int element) {
  const ParameterList* definitions = data.StudentsParaAsset;
  if (definitions != nullptr && index >= 0 &&
      static_cast<size_t>(index) < definitions->Parameterlist.size()) {
    const std::vector<int>& values = definitions->Parameterlist[static_cast<size_t>(index)].FixedValue;
    if (element >= 0 && static_cast<size_t>(element) < values.size())
      return values[static_cast<size_t>(element)];
  }
  engine::LogError(
      engine::Format("the parameter definitions have no value {1} for entry {0}", index, element));
  return 0;
}

int QuarterReference(const GameData& data, int quarter) {
  return AuthoredValue(data, para::kReferenceTable, quarter);
}

void SetPara(GameData& data, int index, int value) {
  if (data.HasEntry(index, "title")) data.StudentParaList[static_cast<size_t>(index)].ParaValue = value;
}

void StartCalendar(GameData& data, int year, int quarter) {
  data.Dayinfo = {year, quarter, 0, 0, 0, QuarterReference(data, quarter)};
}

// The run's preference keys at the start of a run.
void ResetRunPreferences(engine::Preferences& prefs) {
  keys::PlusOneDay.Set(prefs, 0);
  keys::DDay.Set(prefs, -1);
  keys::ClassOrder.Set(prefs, 0);
  keys::BusCount.Set(prefs, keys::BusCount.Default());
  keys::PeroidCheck.Set(prefs, -1);
  for (int s = 0; s < kStudentCount; ++s) keys::Stress.At(s).Set(prefs, kNormalStress);
}

// A new run never inherits the previous run's pending ending: without this the next continue would
// open the ending sequence of a run that no longer exists.
void ForgetPendingEnding(DataManager& store) {
  keys::FinalExam.Delete(store.Prefs());
  store.Saves().DeleteFile(keys::kEndingTempFile);
}

// The five grade reports, each 44 ints whose first `gradedElements` are 9 and the rest 0.
void WriteGradeReports(DataManager& store, int gradedElements) {
  std::vector<int> report(kGradeReportLength, 0);
  for (int i = 0; i < gradedElements && i < kGradeReportLength; ++i) report[static_cast<size_t>(i)] = 9;
  for (int r = 0; r < kGradeReportCount; ++r) keys::GradeReport.At(r).Save(store, report);
}

// The students start again (InitilizeParaValue): their entries take the authored initial values and
// kinds, the activity counts are cleared, the calendar starts in year 1 and the ending flag drops.
void InitilizeParaValue(DataManager& store) {
  for (int i = 0; i <= kLastStudentEntry && i < static_cast<int>(store.StudentParaList.size()); ++i) {
    const ParameterList* definitions = store.StudentsParaAsset;
    if (definitions == nullptr || static_cast<size_t>(i) >= definitions->Parameterlist.size()) break;
    const Parameter& definition = definitions->Parameterlist[static_cast<size_t>(i)];
    ParaItems& entry = store.StudentParaList[static_cast<size_t>(i)];
    entry.ParaValue = AuthoredValue(store, i, 0);
    entry.paratype = ParaTypeFromMaxValueType(definition.maxValueType);
  }
  for (int a = 0; a < 8; ++a) SetPara(store, para::ActivityCount(a), 0);
  StartCalendar(store, 1, 0);
  store.GetLevelValueCalculate();
  store.PrevoiusRegularValue();
  SetPara(store, para::kEndingFlag, 0);
  store.SaveStudentList();
  store.SaveDayInfo();
}

// The quests start again (InitilizeQuestInfoNCount): empty slots, each given by its own slot's owner, and
// no pending offer; the counters of quests already met go back to 0 while the never-met ones stay -1.
void InitilizeQuestInfoNCount(DataManager& store) {
  store.CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  for (int i = 0; i < kQuestSlotCount; ++i) store.CurrentQuestList[static_cast<size_t>(i)].QuestGiver = i;
  store.selectedQuest = QuestData{};
  for (HiddenCount& hidden : store.hiddencount) {
    if (hidden.hiddenCount != -1) hidden.hiddenCount = 0;
  }
  for (int& count : store.qcount) {
    if (count != -1) count = 0;
  }
  store.SaveCurrentQuestList();
  // The emptied offer is written too: a reload must not bring back the previous run's offer.
  store.SaveSelectedQuest();
  store.SaveQCount();
  store.SaveHiddenQuestCount();
}

// Steps shared by every restart: everything but the placement in a later year. Each step sets what it
// writes from what a restart keeps (the definitions, the teacher, the items), never from what it writes
// itself, so doing them again over a restart a kill cut off ends exactly where the whole restart ends.
void RestartRun(DataManager& store) {
  SetPara(store, para::kLastPointGrantDay, -1);
  InitilizeParaValue(store);
  InitilizeQuestInfoNCount(store);
  ResetRunPreferences(store.Prefs());
  WriteGradeReports(store, 0);
  store.CurrentTimeTable = kEmptyTimeTable;
  store.SaveTimeTable();
  keys::WeeklyStrings.Delete(store);
  keys::WeeklyDelta.Delete(store);
  store.RefreshClothUptoSeason();
  engine::Preferences& prefs = store.Prefs();
  for (int v = 0; v < keys::Visit.Describe().indexCount; ++v) keys::Visit.At(v).Delete(prefs);
  ForgetPendingEnding(store);
}

// A restart whose students begin a later school year, as if the earlier years had been played.
void RestartInLaterYear(DataManager& store, const RunStart& start) {
  RestartRun(store);
  StartCalendar(store, start.year, start.quarter);
  store.SaveDayInfo();
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k)
      store.afterParaValuecheckAndChange(para::SubjectValue(s, k), start.subjectBonus);
  }
  store.PrevoiusRegularValue();
  WriteGradeReports(store, start.gradedElements);
  std::vector<int> lastValues;
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      const int index = para::LastWeekValue(s, k);
      lastValues.push_back(store.HasEntry(index, keys::LastValues.DeclaredName()) ? store.Para(index) : 0);
    }
  }
  keys::LastValues.Save(store, lastValues);
  store.GetLevelValueCalculate();
  store.SaveStudentList();
}

// Writes the next run's records for a restart into school year `year` (1-3).
void WriteNextRun(DataManager& store, int year) {
  if (year == kSecondYear.year)
    RestartInLaterYear(store, kSecondYear);
  else if (year == kThirdYear.year)
    RestartInLaterYear(store, kThirdYear);
  else
    RestartRun(store);
}

// A restart rewrites a dozen records one by one, and a kill between two of them would leave the next
// start a mix of the finished run and the new one. So before the first of them the restart is noted with
// the next run's number (and, for a give-up, its count) in one flush of the preferences; the note is
// dropped after the last, and the frame's flush writes that with the run's last preference keys. A title
// that opens on a note finishes the restart (OpenTitle): the next start shows the whole old run or the
// whole new one.
void Restart(DataManager& store, int year, std::optional<int> giveUps = std::nullopt) {
  engine::Preferences& prefs = store.Prefs();
  keys::Restarting.Set(prefs, year);
  keys::PlayCount.Set(prefs, std::min(RunNumber(prefs) + 1, kLastRunNumber));
  // The give-up's count is an encrypted entry, whose write flushes the preferences: with the note.
  if (giveUps) keys::ResetTime.Save(store, *giveUps);
  if (!prefs.Flush())
    engine::LogWarning("the restart's note did not reach the disk; it is written next frame");
  WriteNextRun(store, year);
  keys::Restarting.Delete(prefs);
}

// The give-ups used so far, "ResetTime", within 0 … kMostGiveUps (nothing when none was counted yet).
std::optional<int> GiveUpsUsed(DataManager& store) {
  const std::optional<int> used = keys::ResetTime.Load(store);
  if (!used) return std::nullopt;
  return ClampStoredValue(*used, 0, kMostGiveUps, "the entry \"ResetTime\"");
}

}  // namespace

bool ConsistencyCheckPasses(DataManager& store) {
  if (store.StudentParaList.size() != static_cast<size_t>(kParameterCount)) return false;
  std::optional<int> token = keys::ConsistencyToken.Load(store);
  return token && *token == store.Para(para::kConsistencyToken);
}

bool SaveOutlivedItsSettings(DataManager& store) {
  return !keys::PlayCount.Has(store.Prefs()) && keys::StudentList.Exists(store);
}

void ReplaceUnusableGame(DataManager& store, engine::Random& random) {
  InitializeListSetting(store, random);
  engine::Preferences& prefs = store.Prefs();
  keys::AllEndings.Delete(prefs);
  keys::HiddenOpen.Delete(prefs);
  keys::CoverIndex.Set(prefs, 0);
}

TitleState OpenTitle(DataManager& store, engine::Random& random) {
  engine::Preferences& prefs = store.Prefs();
  TitleState state = TitleState::InProgress;
  if (!keys::Player.Has(prefs) && SaveOutlivedItsSettings(store)) {
    // Building the first start's new game here would write over the only copy of the player's game
    // just because the title opened; the player is told instead and chooses.
    engine::LogWarning("a saved game exists but this device's settings were lost; it is left untouched");
    state = TitleState::SettingsLost;
  } else if (!keys::Player.Has(prefs)) {
    InitializeListSetting(store, random);
    state = TitleState::NoGame;
  } else if (!ConsistencyCheckPasses(store)) {
    engine::LogWarning("the saved game does not belong to this device's settings; a new game is built");
    ReplaceUnusableGame(store, random);
    state = TitleState::Inconsistent;
  } else if (const std::optional<int> year = keys::Restarting.Find(prefs)) {
    engine::LogWarning("the last start ended in the middle of a restart; the restart is finished now");
    WriteNextRun(store, *year);
    keys::Restarting.Delete(prefs);
  } else if (store.Para(para::kEndingFlag) == 1) {
    state = TitleState::RunFinished;
  }
  // An old save may carry a reference value of quarter 0 that the definitions have since changed; it
  // is written with the next calendar save.
  if (state != TitleState::NoGame && state != TitleState::SettingsLost && store.Dayinfo[day::kQuarter] == 0) {
    store.Dayinfo[day::kReference] = QuarterReference(store, 0);
  }
  // A store that holds no game has no table to set the capacity in.
  if (state != TitleState::SettingsLost)
    SetPara(store, para::kItemCapacity, AuthoredValue(store, para::kItemCapacity, 0));
  if (!keys::Showday.Exists(store)) keys::Showday.Save(store, 0);
  return state;
}

void InitializeListSetting(DataManager& store, engine::Random& random) {
  if (store.StudentsParaAsset != nullptr)
    store.StudentParaList = BuildStudentParaList(*store.StudentsParaAsset);
  store.PrevoiusRegularValue();
  StartCalendar(store, 1, 0);
  ResetRunPreferences(store.Prefs());
  store.CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  store.qcount.assign(kQuestCounterCount, -1);
  store.hiddencount.assign(kHiddenQuestCount, HiddenCount{-1, 0});
  store.CurrentTimeTable = kEmptyTimeTable;
  WriteGradeReports(store, 0);
  store.GetLevelValueCalculate();
  store.selectedQuest = QuestData{};
  const int token = random.Range("consistencyToken", kTokenLow, kTokenHigh);
  SetPara(store, para::kConsistencyToken, token);
  keys::ConsistencyToken.Save(store, token);
  store.SaveDataAllInOne();
  keys::EDList.Save(store, std::vector<int>(kEndingCount, -1));
  keys::GRInfo.Save(store, std::vector<std::string>(kGraduateInfoCount, "None"));
  ForgetPendingEnding(store);
  // A new game replaces whatever run a cut-off restart was building.
  keys::Restarting.Delete(store.Prefs());
  // The mark that a game exists comes last: the token's write above flushes the preferences at once, and
  // a mark written with it would tell the next start to load records that a kill kept from the disk.
  keys::PlayCount.Set(store.Prefs(), 1);
}

void ReStartSetting(DataManager& store) { Restart(store, 1); }
void SecondYearReStart(DataManager& store) { Restart(store, kSecondYear.year); }
void ThirdYearRestart(DataManager& store) { Restart(store, kThirdYear.year); }

int RunNumber(const engine::Preferences& prefs) { return keys::PlayCount.Get(prefs); }

void ForgiveRestart(DataManager& store) {
  std::optional<int> used = GiveUpsUsed(store);
  Restart(store, 1, used ? *used + 1 : 1);
}

std::optional<std::string> ForgiveOfferText(DataManager& store, TitleState state) {
  if (state != TitleState::InProgress || keys::FinalExam.Has(store.Prefs())) return std::nullopt;
  std::optional<int> used = GiveUpsUsed(store);
  if (used && *used >= kMostGiveUps) return std::nullopt;
  const int run = RunNumber(store.Prefs());
  if (used) {
    return engine::Format("{0}기 제자육성을 포기하고\n{1}기 제자육성으로 재시작합니까?\n({2}회 가능)", run,
                          run + 1, kMostGiveUps - *used);
  }
  return engine::Format("{0}기 제자육성을 포기하고\n{1}기 제자육성으로 재시작합니까?\n(3회 가능)", run,
                        run + 1);
}

std::optional<std::string> ContinueTarget(const engine::Preferences& prefs) {
  const std::optional<int> finalExam = keys::FinalExam.Find(prefs);
  if (!finalExam) return "1TimeTable";
  if (*finalExam > 0) return "3Ending";
  return std::nullopt;
}

}  // namespace game
