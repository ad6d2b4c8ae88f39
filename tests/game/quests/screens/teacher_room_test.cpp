// The staff meeting "1TeacherRoom" on the headless session with a small authored content of its own
// (quests, chats, week kinds and talk-event conditions made here), so every kind of week can be reached
// whatever the shipped data holds: the general draw, the exam week's grade targets, the talk-event week
// with nobody, one or two students qualifying, the quiz festival, the week without classes, the grade
// results on a later weekday, the chat's bubbles, timings and speed, and the screen without a store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/quests/WeeklyQuest.h"
#include "game/quests/screens/TalkEventSettingPanel.h"
#include "game/quests/screens/TeacherChatControl.h"
#include "game/quests/screens/TeacherQuestManager.h"
#include "game/quests/screens/TeacherRoomScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Week kinds of the fixture's table, by week index (month 0 and 1 of year 1; all other weeks general).
constexpr int kGeneralWeek = 0;
constexpr int kExamWeek = 1;
constexpr int kTalkWeek = 2;
constexpr int kQuizWeek = 3;
constexpr int kNoClassWeek = 4;
constexpr int kFreeWeek = 5;

Objective Line(std::string text, QuestType type = QuestType::Free) {
  Objective objective;
  objective.qType = type;
  objective.QuestShortDesc = {std::move(text)};
  objective.RewardText = "없음";
  objective.PenaltyText = "없음";
  return objective;
}

QuestDataList MakeQuests() {
  QuestDataList list;
  for (int id = 0; id < questid::kCount; ++id) {
    QuestData quest;
    quest.QuestID = id;
    quest.QuestName = "퀘스트" + std::to_string(id);
    quest.Questgiver = id < 20 ? 0 : (id < 80 ? 1 + (id - 20) / 15 : 0);
    quest.QuestDateType = id < 80 ? QuestPublishDay::General : QuestPublishDay::Special;
    quest.LevelObjs.push_back(Line("지침 " + std::to_string(id), QuestType::MustClass));
    list.QuestList.push_back(quest);
  }
  QuestData& grade = list.QuestList[questid::kGradeQuest];
  grade.QuestDateType = QuestPublishDay::Exam;
  grade.LevelObjs.clear();
  for (int s = 0; s < kQuestSlotCount; ++s) {
    Objective objective = Line(s == 0 ? "반 평균" : "평균", QuestType::ClassGrade);
    objective.Mainvalues = {5};
    if (s == 0) {
      objective.RewardItemindex = {-1, -1, -1, -1, -1};
    } else {
      objective.RewardParaIndex.clear();
      for (int k = 0; k < kSubjectCount; ++k)
        objective.RewardParaIndex.push_back(para::SubjectValue(s - 1, k));
      objective.RewardDeltaValues = {0, 0, 0, 0};
    }
    grade.LevelObjs.push_back(objective);
  }
  list.QuestList[questid::kFreeWeek].LevelObjs[0] = Line("자유 주간");
  list.QuestList[questid::kTalkEvent].LevelObjs[0] = Line("상담 주간", QuestType::Event);
  list.QuestList[questid::kQuizFestival].LevelObjs[0] = Line("Q 퀴즈대회 준비", QuestType::Event);
  list.QuestList[questid::kNoClasses].LevelObjs[0] = Line("수업 없는 주간");
  return list;
}

ChatItemList Chat(ChatType type, std::vector<int> keys, std::vector<ChatItmes> lines) {
  ChatItemList chat;
  chat.chattitle = "chat";
  chat.ChatType = type;
  chat.EventDayQustID = std::move(keys);
  chat.chatStroy = std::move(lines);
  return chat;
}

ChatItmes Say(WhoSay who, std::string text) { return {who, std::move(text), 0}; }

// Positions 0…37 as the meeting reads them (8 and 31…37 fixed), the quest chat of id 8 after them.
ChatItemListScript MakeChats() {
  ChatItemListScript script;
  for (int p = 0; p < 38; ++p) {
    std::vector<ChatItmes> lines{Say(WhoSay::leader, "위치 " + std::to_string(p))};
    if (p < 20 && p != chatpos::kTalkEventWithStudent) {
      // Quest chats: three leader lines with the teacher's name, then the colleague.
      lines = {Say(WhoSay::leader, "P 선생님, 이번 주 지침은 " + std::to_string(p) + "번입니다."),
               Say(WhoSay::leader, "P, P 모두 확인해 주세요."), Say(WhoSay::leader, "부탁드립니다."),
               Say(WhoSay::Friend, "후후~ 알겠어요.")};
      script.chatlist.push_back(Chat(ChatType::Quest, {p}, lines));
      continue;
    }
    if (p == 20) {
      script.chatlist.push_back(
          Chat(ChatType::Quest, {questid::kGradeQuest}, {Say(WhoSay::leader, "P 선생님, 시험 주간입니다.")}));
      continue;
    }
    if (p == 21) {
      script.chatlist.push_back(Chat(ChatType::Free, {kFreeWeek}, {Say(WhoSay::leader, "자유 주간입니다.")}));
      continue;
    }
    if (p == chatpos::kQuizFestival) lines = {Say(WhoSay::leader, "이번 퀴즈는 Subject 과목입니다.")};
    if (p == chatpos::kTalkEventWithStudent) lines = {Say(WhoSay::leader, "상담할 학생이 있습니다.")};
    if (p == chatpos::kTalkEventNobody) lines = {Say(WhoSay::leader, "이번 주 상담 대상은 없습니다.")};
    script.chatlist.push_back(Chat(ChatType::festival, {}, lines));
  }
  script.chatlist.push_back(Chat(ChatType::Quest, {8}, {Say(WhoSay::leader, "8번 지침입니다.")}));
  return script;
}

std::vector<EventCondition> MakeConditions() {
  constexpr std::array<const char*, kStudentCount> kNames{"다온", "예슬", "찬란", "태리"};
  std::vector<EventCondition> conditions;
  for (int s = 0; s < kStudentCount; ++s) {
    EventCondition condition;
    condition.studentname = kNames[static_cast<size_t>(s)];
    condition.paraindex = {para::Potential1(s), para::Potential2(s), para::Trust(s)};
    condition.GradeConditionsLower = {90, 90, 90, 90, 90};
    condition.GradeConditionsUpper = {10, 10, 10, 10, 10};
    conditions.push_back(condition);
  }
  return conditions;
}

// One launch of the app with the game's title, the teacher room and a stand-in timetable screen, the
// fixture's content provided in place of the shipped one, and a new game created by the title.
class TeacherRoomTest : public ::testing::Test {
 protected:
  TeacherRoomTest() {
    config_.savePassword = "teacher-room-test";
    const auto prepare = [this](chalkbloom::Session& session) {
      content_.weeks.periodlist.assign(weeks::kSchoolWeeks, periodType::general);
      content_.weeks.periodlist[kExamWeek] = periodType::exam;
      content_.weeks.periodlist[kTalkWeek] = periodType::TalkEvent;
      content_.weeks.periodlist[kQuizWeek] = periodType::Quiz;
      content_.weeks.periodlist[kNoClassWeek] = periodType::school;
      content_.weeks.periodlist[kFreeWeek] = periodType::Free;
      content_.quests = MakeQuests();
      content_.teacherChats = MakeChats();
      content_.eventconditions = MakeConditions();
      session.Engine().Provide<GameContent>(&content_);
      RegisterTeacherRoomScreen(session.Engine());
      session.Engine().RegisterScene("1TimeTable", [](engine::Node&) {});
    };
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_, prepare);
    Session().Preferences().SetString("Player", "김하늘");
  }
  ~TeacherRoomTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  DataManager& Store() { return *DataManager::instance; }
  void Run(const std::string& script) { launch_->Run(script); }
  // Opens the teacher room on the Monday (or `weekday`) of week `week` of year 1 (months of four weeks).
  void Open(int week, int quarter = 0, int weekday = 0) {
    Store().Dayinfo = {1, quarter, week / 4, week % 4, weekday, 100};
    Store().SaveDayInfo();
    Run("load 1TeacherRoom\n");
  }
  engine::Node* Find(const std::string& name) const { return launch_->Find(name); }
  std::string TextOf(const std::string& name) const { return launch_->TextOf(name); }
  bool Shown(const std::string& name) const { return launch_->Shown(name); }
  bool Press(const std::string& name) { return Session().Ui().FindButtons(name).at(0)->Click(); }
  std::vector<QuestSaveData> SavedSlots() {
    return Store()
        .Saves()
        .Load<std::vector<QuestSaveData>>("CurrentQuestList", Store().settingpre)
        .value_or(std::vector<QuestSaveData>{});
  }
  // The chat's bubbles in order: their message and whether the speaker's name is shown.
  std::vector<std::pair<std::string, bool>> Bubbles() const {
    std::vector<std::pair<std::string, bool>> out;
    engine::Node* content =
        Find("TeacherChatControl")->GetComponent<TeacherChatControl>()->ContentsTrans.get();
    for (const auto& child : content->Children()) {
      if (child->Destroyed()) continue;
      out.emplace_back(child->FindDescendant("MessageText")->GetComponent<engine::Text>()->GetText(),
                       child->Find("NameText")->ActiveSelf());
    }
    return out;
  }
  void WriteGradeReport(int s, int quarter, std::array<int, 4> grades) {
    std::vector<int> report(44, 9);
    for (int k = 0; k < 4; ++k)
      report[static_cast<size_t>(4 * quarter - 4 + k)] = grades[static_cast<size_t>(k)];
    Store().Saves().Save(engine::Format("GradeReport{0}", s), report, Store().settingpre);
  }

  chalkbloom::Session& Session() { return launch_->GetSession(); }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-teacherroom");
  chalkbloom::Config config_;
  GameContent content_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_F(TeacherRoomTest, GeneralWeekDrawsCountsPlaysThePolicyAndMovesOn) {
  Store().qcount[7] = -1;
  Store().qcount[12] = 3;
  Run("rng 7\n");
  Open(kGeneralWeek);
  EXPECT_EQ(TextOf("DayText"), "1학년 1학기 3월 1째주");
  Run("wait 12\n");
  const QuestSaveData& slot = Store().CurrentQuestList[0];
  EXPECT_EQ(slot.QuestIndex, 7);
  EXPECT_EQ(slot.QuestShortDesc, std::vector<std::string>{"지침 7"});
  EXPECT_EQ(slot.Queststatus, QuestStatus::Inprogress);
  EXPECT_EQ(slot.QuestDeadLine, 9999);
  EXPECT_EQ(Store().qcount[7], 1);
  EXPECT_EQ(Store().qcount[12], 3);
  EXPECT_EQ(SavedSlots().at(0), slot);
  EXPECT_EQ(Store().Saves().Load<std::vector<int>>("QCount", Store().settingpre).value().at(7), 1);
  // The quest's chat, with the teacher's name put in for the first "P" of each line.
  const auto bubbles = Bubbles();
  ASSERT_EQ(bubbles.size(), 4u);
  EXPECT_EQ(bubbles[0].first, "김하늘 선생님, 이번 주 지침은 7번입니다.");
  // Every "P" of a line is the teacher, not only the first one.
  EXPECT_EQ(bubbles[1].first, "김하늘, 김하늘 모두 확인해 주세요.");
  // Three leader lines, then the colleague: a full bubble, two follow-ups, a full bubble.
  EXPECT_TRUE(bubbles[0].second);
  EXPECT_FALSE(bubbles[1].second);
  EXPECT_FALSE(bubbles[2].second);
  EXPECT_TRUE(bubbles[3].second);
  EXPECT_EQ(TextOf("policyText"), "지침 7");
  EXPECT_TRUE(Shown("PolicyPanel"));
  ASSERT_TRUE(Shown("MoveScene:1TimeTable"));
  // The move-on button acts once: a second press in the same frame does nothing more.
  EXPECT_TRUE(Press("MoveScene:1TimeTable"));
  EXPECT_FALSE(Press("MoveScene:1TimeTable"));
  Run("frames 1\nexpect screen 1TimeTable\n");
}

// When each bubble of a quest chat appears, at the normal and the fast speed, counted from the opening
// (the chat starts 0.5 s after it): 0.5·speed before the first line, speed before each other, and the
// call to the meeting 0.1·speed + 0.5·speed after the last one, which opens the policy 0.5 s later.
struct ChatTiming {
  const char* name;
  float speed;
  double before;        // seconds after the opening with no bubble yet
  double firstBubble;   // the first bubble is out
  double allBubbles;    // all four are out
  double policyOpened;  // the policy panel is shown
};

class ChatTimingTest : public TeacherRoomTest, public ::testing::WithParamInterface<ChatTiming> {};

TEST_P(ChatTimingTest, BubblesFollowTheChatSpeed) {
  const ChatTiming& row = GetParam();
  Session().Preferences().SetFloat("ChatSpeed", row.speed);
  Run("rng 3\n");
  Open(kGeneralWeek);
  auto at = [this](double seconds) {
    Run("wait " + std::to_string(seconds) + "\n");
    return Bubbles().size();
  };
  double elapsed = 0;
  auto until = [&](double t) {
    const size_t n = at(t - elapsed);
    elapsed = t;
    return n;
  };
  EXPECT_EQ(until(row.before), 0u);
  EXPECT_EQ(until(row.firstBubble), 1u);
  EXPECT_EQ(until(row.allBubbles), 4u);
  EXPECT_FALSE(Shown("PolicyPanel"));
  until(row.policyOpened);
  EXPECT_TRUE(Shown("PolicyPanel"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChatTimingTest,
                         ::testing::Values(
                             // 0.5 + 0.4 = 0.9 first; 0.9 + 3 × 0.88 = 3.54 last; finish 3.54 + 0.08 + 0.4
                             // = 4.02; policy 4.52.
                             ChatTiming{"Normal", 0.8f, 0.85, 0.95, 3.6, 4.6},
                             // 0.5 + 0.05 first; 0.55 + 3 × 0.11 = 0.88 last; finish 0.94; policy 1.44.
                             ChatTiming{"Fast", 0.1f, 0.52, 0.6, 0.92, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherRoomTest, SpeedButtonTogglesAndKeepsTheSpeed) {
  Open(kGeneralWeek);
  Run("press ChatSpeedUpOnClick\n");
  EXPECT_FLOAT_EQ(Session().Preferences().GetFloat("ChatSpeed"), 0.1f);
  EXPECT_EQ(TextOf("ChatSpeedUpOnClick/Text"), "천천히");
  Run("press ChatSpeedUpOnClick\n");
  EXPECT_FLOAT_EQ(Session().Preferences().GetFloat("ChatSpeed"), 0.8f);
  EXPECT_EQ(TextOf("ChatSpeedUpOnClick/Text"), "빠르게");
  // A kept fast speed is read when the screen opens again.
  Run("press ChatSpeedUpOnClick\n");
  Open(kGeneralWeek);
  EXPECT_FLOAT_EQ(Find("TeacherChatControl")->GetComponent<TeacherChatControl>()->chatspeed, 0.1f);
}

TEST_F(TeacherRoomTest, ExamWeekTargetsAreClampedConfirmedOnceAndFillAllFiveSlots) {
  Open(kExamWeek);
  Run("wait 3\n");
  ASSERT_TRUE(Shown("GradeRequestPanel"));
  EXPECT_EQ(TextOf("gradeQuestname:0"), "담 임 : 김하늘");
  // Before the targets are set the slots already hold the grade quest at the authored target.
  EXPECT_EQ(Store().CurrentQuestList[3].MainValues, std::vector<int>{5});
  EXPECT_EQ(TextOf("GradeQuestItems:2/TargetGradeText"), "5등급 이하");
  for (int i = 0; i < 6; ++i) Run("press GradeDownButtonOnClick:0\n");
  for (int i = 0; i < 5; ++i) Run("press GradeUpButtonOnClick:1\n");
  Run("press GradeDownButtonOnClick:2\npress GradeUpButtonOnClick:3\n");
  EXPECT_EQ(TextOf("GradeQuestItems:0/TargetGradeText"), "1등급 이하");
  EXPECT_EQ(TextOf("GradeQuestItems:0/RewardText"), "고급아이템5");
  EXPECT_EQ(TextOf("GradeQuestItems:1/TargetGradeText"), "8등급 이하");
  EXPECT_EQ(TextOf("GradeQuestItems:1/RewardText"), "전과목+10");
  // A double tap on confirm: the second press in the same frame finds the button untouchable, so the
  // class's item draws happen once (five scripted draws, none left over from a second save).
  for (int o = 0; o < 5; ++o) Session().Engine().Rng().Script(136 + o % 3);
  EXPECT_TRUE(Press("TargetGradeRequestOnClick"));
  EXPECT_FALSE(Press("TargetGradeRequestOnClick"));
  EXPECT_EQ(Session().Engine().Rng().ScriptedLeft(), 0u);
  Run("wait 3\n");
  const std::vector<QuestSaveData>& slots = Store().CurrentQuestList;
  const std::array<int, 5> targets{1, 8, 4, 6, 5};
  for (int s = 0; s < kQuestSlotCount; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(slots[static_cast<size_t>(s)].QuestIndex, 80);
    EXPECT_EQ(slots[static_cast<size_t>(s)].Qtype, QuestType::ClassGrade);
    EXPECT_EQ(slots[static_cast<size_t>(s)].QuestGiver, s);
    EXPECT_EQ(slots[static_cast<size_t>(s)].MainValues, std::vector<int>{targets[static_cast<size_t>(s)]});
  }
  EXPECT_EQ(slots[0].RewardItemIndex, (std::vector<int>{136, 137, 138, 136, 137}));
  EXPECT_EQ(slots[0].RewardText, "고급아이템5");
  EXPECT_EQ(slots[2].RewardText, "전과목+30");
  EXPECT_EQ(slots[0].QuestShortDesc, std::vector<std::string>{"반 평균 1등급 이하"});
  EXPECT_EQ(SavedSlots(), slots);
  EXPECT_FALSE(Shown("GradeRequestPanel"));
  EXPECT_EQ(TextOf("policyText"), "반 평균 1등급 이하");
  EXPECT_TRUE(Shown("MoveScene:1TimeTable"));
}

// A talk-event week with nobody, one or two students qualifying: trust and potentials set per student,
// the last exam's grades in the report record (quarter 2: elements 4…7).
struct TalkCase {
  const char* name;
  std::vector<int> qualifying;
  std::string firstLine;  // of the chat shown
  int panelChoice;        // the student pressed on the panel; -1 without a panel
  int chosen;             // NowValues[0] of the talk event, -1 when slot 0 stays the free week
};

class TalkEventTest : public TeacherRoomTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(TalkEventTest, QualifyingStudentsDecideChatPanelAndSlot) {
  const TalkCase& row = GetParam();
  for (int s = 0; s < kStudentCount; ++s) {
    const bool qualifies = std::find(row.qualifying.begin(), row.qualifying.end(), s) != row.qualifying.end();
    // Stage 0 (quarter 2): trust at least 55, both potentials at least 9. A non-qualifying student
    // misses by one potential point only, with grades in the band.
    Store().StudentParaList[static_cast<size_t>(para::Trust(s))].ParaValue = 60;
    Store().StudentParaList[static_cast<size_t>(para::Potential1(s))].ParaValue = 20;
    Store().StudentParaList[static_cast<size_t>(para::Potential2(s))].ParaValue = qualifies ? 9 : 8;
    WriteGradeReport(s, 2, {2, 2, 3, 3});
  }
  Open(kTalkWeek, 2);
  Run("wait 3\n");
  ASSERT_FALSE(Bubbles().empty());
  EXPECT_EQ(Bubbles()[0].first, row.firstLine);
  Run("wait 3\n");
  EXPECT_EQ(Find(TalkEventSettingPanel::kConfirmName) != nullptr, row.panelChoice >= 0);
  if (row.panelChoice >= 0) {
    TalkEventSettingPanel& panel = *Find("TalkEventSettingPanel")->GetComponent<TalkEventSettingPanel>();
    for (int s = 0; s < kStudentCount; ++s) {
      const bool qualifies =
          std::find(row.qualifying.begin(), row.qualifying.end(), s) != row.qualifying.end();
      EXPECT_EQ(Shown("StudentSelectOnclick:" + std::to_string(s)), qualifies) << s;
    }
    EXPECT_EQ(panel.studentindex, row.qualifying.back()) << "the last qualifying student starts selected";
    EXPECT_EQ(Store().CurrentQuestList[0].QuestIndex, questid::kFreeWeek) << "free until a student is chosen";
    Run("press StudentSelectOnclick:" + std::to_string(row.panelChoice) + "\n");
    EXPECT_TRUE(Shown("SelectImage:" + std::to_string(row.panelChoice)));
    EXPECT_FALSE(Shown("SelectImage:" + std::to_string(row.qualifying.back())));
    // Confirm acts once: the second press of the same frame finds every button untouchable.
    EXPECT_TRUE(Press(TalkEventSettingPanel::kConfirmName));
    EXPECT_FALSE(Press(TalkEventSettingPanel::kConfirmName));
    EXPECT_FALSE(Press("StudentSelectOnclick:" + std::to_string(row.qualifying.front())));
    Run("frames 1\n");
    EXPECT_FALSE(Shown("TalkEventSettingPanel"));
  }
  Run("wait 3\n");
  const QuestSaveData& slot = Store().CurrentQuestList[0];
  if (row.chosen < 0) {
    EXPECT_EQ(slot.QuestIndex, questid::kFreeWeek);
    EXPECT_EQ(TextOf("policyText"), "자유 주간");
  } else {
    EXPECT_EQ(slot.QuestIndex, questid::kTalkEvent);
    EXPECT_EQ(slot.NowValues, std::vector<int>{row.chosen});
    EXPECT_EQ(slot.TargetIndex, std::vector<int>{0});
    const std::string line =
        "상담 주간(" + content_.eventconditions[static_cast<size_t>(row.chosen)].studentname + ")";
    EXPECT_EQ(slot.QuestShortDesc, std::vector<std::string>{line});
    EXPECT_EQ(TextOf("policyText"), line);
  }
  EXPECT_EQ(SavedSlots().at(0), slot);
  EXPECT_TRUE(Shown("MoveScene:1TimeTable"));
}

INSTANTIATE_TEST_SUITE_P(Weeks, TalkEventTest,
                         ::testing::Values(TalkCase{"Nobody", {}, "이번 주 상담 대상은 없습니다.", -1, -1},
                                           TalkCase{"OneStudent", {1}, "상담할 학생이 있습니다.", -1, 1},
                                           TalkCase{"TwoStudents", {0, 2}, "상담할 학생이 있습니다.", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherRoomTest, TalkEventReadsTheLastExamFromTheGradeReport) {
  // Everyone has the potentials and the trust; only 예슬's last exam lies inside the band of stage 0.
  for (int s = 0; s < kStudentCount; ++s) {
    Store().StudentParaList[static_cast<size_t>(para::Trust(s))].ParaValue = 80;
    Store().StudentParaList[static_cast<size_t>(para::Potential1(s))].ParaValue = 50;
    Store().StudentParaList[static_cast<size_t>(para::Potential2(s))].ParaValue = 50;
  }
  content_.eventconditions[1].GradeConditionsLower = {30, 30, 30, 30, 30};
  content_.eventconditions[1].GradeConditionsUpper = {20, 20, 20, 20, 20};
  for (int s : {0, 2, 3})
    content_.eventconditions[static_cast<size_t>(s)].GradeConditionsLower = {20, 20, 20, 20, 20};
  for (int s = 0; s < kStudentCount; ++s) WriteGradeReport(s, 2, {2, 2, 3, 3});  // average 25
  Open(kTalkWeek, 2);
  Run("wait 6\n");
  EXPECT_EQ(Store().CurrentQuestList[0].QuestIndex, questid::kTalkEvent);
  EXPECT_EQ(Store().CurrentQuestList[0].NowValues, std::vector<int>{1});
}

struct QuizCase {
  const char* name;
  int quarter;
  std::string subject;
  int quizIndex;
};

class QuizWeekTest : public TeacherRoomTest, public ::testing::WithParamInterface<QuizCase> {};

TEST_P(QuizWeekTest, SubjectGoesIntoTheRecordAndTheChat) {
  const QuizCase& row = GetParam();
  Open(kQuizWeek, row.quarter);
  Run("wait 5\n");
  const QuestSaveData& slot = Store().CurrentQuestList[0];
  EXPECT_EQ(slot.QuestIndex, questid::kQuizFestival);
  EXPECT_EQ(slot.NowValues, std::vector<int>{row.quizIndex});
  EXPECT_EQ(slot.QuestShortDesc, std::vector<std::string>{row.subject + " 퀴즈대회 준비"});
  ASSERT_EQ(Bubbles().size(), 1u);
  EXPECT_EQ(Bubbles()[0].first, "이번 퀴즈는 " + row.subject + " 과목입니다.");
  EXPECT_EQ(SavedSlots().at(0), slot);
}

INSTANTIATE_TEST_SUITE_P(Quarters, QuizWeekTest,
                         ::testing::Values(QuizCase{"English", 2, "영어", 2},
                                           QuizCase{"LastQuarter", 10, "전과목", 4},
                                           // No subject of its own: the festival covers every subject.
                                           QuizCase{"WithoutSubject", 3, "전과목", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherRoomTest, WeekWithoutClassesLetsTheSchoolDaysPass) {
  QuestSaveData student;
  student.QuestIndex = 25;
  student.Queststatus = QuestStatus::Inprogress;
  student.QuestDeadLine = 40;
  student.QuestGiver = 1;
  Store().CurrentQuestList[1] = student;
  Open(kNoClassWeek);
  Run("wait 2\n");
  EXPECT_EQ(Store().CurrentQuestList[0].QuestIndex, questid::kNoClasses);
  EXPECT_EQ(Store().Dayinfo[day::kDay], 5) << "Monday to Friday passed at once";
  EXPECT_EQ(Store().CurrentQuestList[1].QuestDeadLine, 47);
  EXPECT_EQ(SavedSlots().at(1).QuestDeadLine, 47);
  ASSERT_FALSE(Bubbles().empty());
  EXPECT_EQ(Bubbles()[0].first, "위치 34");
}

TEST_F(TeacherRoomTest, FreeWeekFindsItsChatByTheWeek) {
  Open(kFreeWeek);
  Run("wait 4\n");
  EXPECT_EQ(Store().CurrentQuestList[0].QuestIndex, questid::kFreeWeek);
  ASSERT_EQ(Bubbles().size(), 1u);
  EXPECT_EQ(Bubbles()[0].first, "자유 주간입니다.");
}

TEST_F(TeacherRoomTest, MissingChatCountsAsNoConversation) {
  content_.teacherChats.chatlist.clear();
  Run("rng 4\n");
  Open(kGeneralWeek);
  Run("wait 2.5\n");
  EXPECT_TRUE(Bubbles().empty());
  EXPECT_EQ(TextOf("policyText"), "지침 4");
  EXPECT_TRUE(Shown("MoveScene:1TimeTable"));
}

TEST_F(TeacherRoomTest, LaterWeekdayOnlyOffersTheWayOn) {
  Store().CurrentQuestList[0] = MakeQuestSaveData(content_.quests.QuestList[3]);
  const std::vector<int> countsBefore = Store().qcount;
  Open(kGeneralWeek, 0, 2);
  Run("wait 0.9\n");
  EXPECT_FALSE(Shown("MoveScene:1TimeTable"));
  Run("wait 0.2\n");
  EXPECT_TRUE(Shown("MoveScene:1TimeTable"));
  EXPECT_TRUE(Bubbles().empty());
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_EQ(Store().qcount, countsBefore);
}

TEST_F(TeacherRoomTest, GradeResultsApplyTheMetTargetsAndEmptyTheSlots) {
  std::vector<QuestSaveData>& slots = Store().CurrentQuestList;
  for (int s = 0; s < kQuestSlotCount; ++s) {
    QuestSaveData slot;
    slot.QuestIndex = 80;
    slot.Qtype = QuestType::ClassGrade;
    slot.QuestGiver = s;
    slot.MainValues = {3};
    slot.NowValues = {s == 2 ? 31 : 27};
    slot.Queststatus = s == 2 ? QuestStatus::Fail : QuestStatus::Complete;
    slot.RewardDeltaValues = {20, 20, 20, 20};
    slots[static_cast<size_t>(s)] = slot;
  }
  slots[0].RewardItemIndex = {136, 136, 137, 133, -1};
  slots[0].RewardText = "고급아이템3 일반아이템2";
  const std::array<int, 6> counts{14, 0, 0, 3, 0, 0};
  for (int i = 0; i < 6; ++i)
    Store().StudentParaList[static_cast<size_t>(133 + i)].ParaValue = counts[static_cast<size_t>(i)];
  Store().StudentParaList[para::kItemCapacity].ParaValue = 15;
  const std::array<int, 4> subjects{95, 100, 60, 70};
  for (int k = 0; k < 4; ++k) {
    Store().StudentParaList[static_cast<size_t>(para::SubjectValue(0, k))].ParaValue =
        subjects[static_cast<size_t>(k)];
    Store().StudentParaList[static_cast<size_t>(para::SubjectValue(1, k))].ParaValue = 50;
  }
  Open(kExamWeek, 0, 3);
  Run("wait 0.9\n");
  EXPECT_FALSE(Shown("GradeResultPanel"));
  Run("wait 0.5\n");
  ASSERT_TRUE(Shown("GradeResultPanel"));
  // The group chat still holds the exam week's briefing from its Monday, whole and already read.
  const std::vector<std::pair<std::string, bool>> heldChat{{"김하늘 선생님, 시험 주간입니다.", true}};
  EXPECT_EQ(Bubbles(), heldChat);
  EXPECT_EQ(TextOf("gradeQuestname:1"), "담 임 : 김하늘");
  EXPECT_EQ(TextOf("GradeRewardItems:1/ResultText"), "목표\n3.0등급\n결과\n2.7등급");
  EXPECT_EQ(TextOf("GradeRewardItems:1/beforText"), "국어 95\n수학 100\n영어 60\n탐구 70");
  EXPECT_EQ(TextOf("GradeRewardItems:1/AfterText"), "국어 115\n수학 120\n영어 80\n탐구 90");
  EXPECT_EQ(TextOf("GradeRewardItems:1/RewardList"), "전과목+20");
  EXPECT_EQ(TextOf("GradeRewardItems:0/RewardList"), "고급아이템3 일반아이템2");
  EXPECT_EQ(TextOf("GradeRewardItems:2/ResultText"), "목표\n3.0등급\n결과\n3.1등급");
  EXPECT_EQ(TextOf("GradeRewardItems:2/AfterText"), "");
  // Each row says whether its target was met; a missed one says it brings no reward.
  EXPECT_EQ(TextOf("GradeRewardItems:1/VerdictText"), "달성");
  EXPECT_FALSE(Shown("GradeRewardItems:1/NoRewardText"));
  EXPECT_EQ(TextOf("GradeRewardItems:2/VerdictText"), "미달");
  EXPECT_TRUE(Shown("GradeRewardItems:2/NoRewardText"));
  EXPECT_EQ(Store().Para(para::SubjectValue(0, 1)), 120);
  EXPECT_EQ(Store().Para(para::SubjectValue(1, 0)), 50) << "a missed target gives nothing";
  EXPECT_EQ(Store().Para(133), 15);
  EXPECT_EQ(Store().Para(136), 5);
  EXPECT_EQ(Store().Para(137), 1);
  for (const QuestSaveData& slot : Store().CurrentQuestList) EXPECT_EQ(slot.Queststatus, QuestStatus::none);
  EXPECT_EQ(SavedSlots(), Store().CurrentQuestList);
  const auto savedTable = Store().Saves().Load<std::vector<ParaItems>>("StudentList", Store().settingpre);
  ASSERT_TRUE(savedTable.has_value());
  EXPECT_EQ(savedTable->at(static_cast<size_t>(para::SubjectValue(0, 1))).ParaValue, 120);
  EXPECT_FALSE(Shown("MoveScene:1TimeTable"));
  EXPECT_TRUE(Press("GradeFinishClosed"));
  EXPECT_FALSE(Press("GradeFinishClosed"));
  Run("wait 1\n");
  EXPECT_FALSE(Shown("GradeResultPanel"));
  EXPECT_TRUE(Shown("MoveScene:1TimeTable"));
  // Showing the held chat started no meeting: no policy, and the lines were not played again.
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_EQ(Bubbles(), heldChat);
}

// Without the game-data store the screen sends the player to the first screen and does nothing else.
TEST(TeacherRoomWithoutStore, LoadsScreenZero) {
  engine::HeadlessPlatform platform;
  engine::Engine engine(platform);
  chalkbloom::testing::TestLayouts layouts(engine);
  engine::HeadlessRunner runner(engine, platform);
  engine.RegisterScene("First", [](engine::Node&) {});
  RegisterTeacherRoomScreen(engine);
  engine.LoadScene(kTeacherRoomScreen);
  runner.Frame();
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "First");
}

}  // namespace
}  // namespace game
