/*
 * Runs a visit to the teacher room as a chain of timed sequences and callbacks. On the first day
 * of a week it picks the quest from the week table, stores it in slot 0 of CurrentQuestList and
 * plays the matching chat. The chat's end leads to the grade targets, the talk event's student or
 * straight to the policy line, and the policy line to the move-on panel. On later days it shows
 * the grade results or only that panel. nowperiod, nowQuest and eventparacondition carry the
 * choice from step to step, so the quest must be stored before the chat starts.
 */
#include "game/quests/screens/TeacherQuestManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RichText.h"
#include "game/content/GameContent.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/ScreenSession.h"
#include "game/quests/GradeResults.h"
#include "game/quests/GradeTargets.h"
#include "game/quests/TalkEvent.h"
#include "game/quests/WeeklyQuest.h"
#include "game/quests/screens/GradeQuestPopManager.h"
#include "game/quests/screens/TalkEventSettingPanel.h"
#include "game/quests/screens/TeacherChatControl.h"

namespace game {
namespace {

// The policy line is typed out within the second the panel is shown before the move-on button comes.
constexpr float kTypingStep = 0.03f;
// 30 steps of 0.03 s make 0.9 s, just under the 1.0 s that QuestPolicyTyping waits.
constexpr size_t kTypingSteps = 30;
// The quarter whose quiz festival covers every subject.
constexpr int kAllSubjectsQuarter = 10;

// The first `visible` characters of a text, with its rich-text tags kept whole so a half-typed line
// never shows a broken tag.
std::string TypedPrefix(std::string_view text, size_t visible) {
  std::string out;
  size_t shown = 0;
  size_t i = 0;
  while (i < text.size() && shown < visible) {
    // A tag is copied without counting as visible: one character of "<b>Hi</b>" gives "<b>H". A
    // '<' with no '>' after it counts as an ordinary character.
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        out.append(text.substr(i, close - i + 1));
        i = close + 1;
        continue;
      }
    }
    // Steps by whole code points so a multi-byte character is never split, and by at least one
    // byte so the scan moves on.
    const size_t length = std::max<size_t>(1, engine::DecodeCodePoint(text, i).length);
    out.append(text.substr(i, length));
    i += length;
    ++shown;
  }
  return out;
}

}  // namespace

// Without a session nothing is bound and no sequence starts. The callbacks are set before Opening
// runs because the chat may call finishTeacherChat at once when it finds no conversation.
void TeacherQuestManager::Start() {
  const std::optional<ScreenSession> session = ScreenSession::Open(GetEngine(), "teacher room");
  if (!session) return;
  carrier_ = session->carrier;
  store_ = session->store;
  content_ = session->content;
  eventparacondition = false;
  hiddenindex = -1;
  chat->QuestChatList = content_ ? &content_->teacherChats : nullptr;
  chat->finishTeacherChat = [this] { FinishTeacherChat(); };
  gradePop->onTargetsConfirmed = [this](const std::array<int, kQuestSlotCount>& targets) {
    ApplyTargets(targets);
  };
  gradePop->onResultsClosed = [this] { OnGradeResultsClosed(); };
  // DayTextSettup
  DayText->SetText(weeks::TeacherRoomDateText(store_->Dayinfo));
  StartSequence(Opening());
}

engine::Sequence TeacherQuestManager::Opening() {
  co_await engine::Wait(0.5f);
  StartSequence(GenerateOrResultCheck());
}

engine::Sequence TeacherQuestManager::GenerateOrResultCheck() {
  const std::vector<int>& dayinfo = store_->Dayinfo;
  // Day 0 opens the week with a new quest. A Dayinfo too short to hold the day is treated like a
  // later visit.
  if (dayinfo.size() > day::kDay && dayinfo[day::kDay] == 0) {
    CheckQuestType();
    co_return;
  }
  const bool gradeQuest =
      !store_->CurrentQuestList.empty() && store_->CurrentQuestList[0].Qtype == QuestType::ClassGrade;
  if (gradeQuest) {
    // The week's meeting was held on its first day: its chat is still there under the results.
    chat->ShowHeldQuestChat(store_->CurrentQuestList[0].QuestIndex);
    co_await engine::Wait(0.5f);
    OpenGradeFinishPopup();
  } else {
    // Any other quest has nothing to show on a later visit, so only the way out appears.
    MovingButtonAppearCorotine();
  }
}

// Finds a quest by its id, or logs an error and returns null. The result points into the loaded
// content and is not a copy.
const QuestData* TeacherQuestManager::Quest(int id) const {
  if (content_ != nullptr) {
    const std::vector<QuestData>& list = content_->quests.QuestList;
    // The position is tried first, but counts only if the entry there really carries this id; a
    // list in another order falls back to the search below.
    if (id >= 0 && static_cast<size_t>(id) < list.size() && list[static_cast<size_t>(id)].QuestID == id)
      return &list[static_cast<size_t>(id)];
    for (const QuestData& quest : list) {
      if (quest.QuestID == id) return &quest;
    }
  }
  engine::LogError("the teacher room finds no quest " + std::to_string(id));
  return nullptr;
}

// The chat reads the stored name in its own Start and keeps its default when none is stored, so
// the pop-ups address the teacher as the chat does.
std::string TeacherQuestManager::PlayerName() const { return chat->playername; }

// Chooses and stores the week's quest, then starts the chat. The rest of the meeting hangs on the
// chat's callback, so the paths that start no chat must bring up the move-on panel themselves.
void TeacherQuestManager::CheckQuestType() {
  nowdays = weeks::Nowdays(store_->Dayinfo);
  const std::vector<periodType>* periodlist = content_ ? &content_->weeks.periodlist : nullptr;
  if (periodlist == nullptr || nowdays < 0 || static_cast<size_t>(nowdays) >= periodlist->size()) {
    engine::LogError("the week table has no week " + std::to_string(nowdays));
    MovingButtonAppearCorotine();
    return;
  }
  nowperiod = (*periodlist)[static_cast<size_t>(nowdays)];
  // Handled apart because the chat of such a week depends on whether a student qualifies.
  if (nowperiod == periodType::TalkEvent) {
    GenerateTalkEventQuest();
    return;
  }
  const WeekMeeting meeting = MeetingForPeriod(nowperiod, nowdays);
  // What this number means depends on meeting.chat: a quest id, a list position or a week. The
  // switch at the end must read it the same way.
  int chatKey = meeting.chatKey;
  std::optional<std::string> subject;
  if (meeting.questId == weeks::kNoFixedQuest) {
    // GenerateGeneralQuest
    const QuestData* drawn =
        content_ ? GenerateGeneralQuest(*store_, content_->quests, GetEngine().Rng()) : nullptr;
    if (drawn == nullptr) {
      engine::LogError("the teacher room has no teacher quest to draw");
    } else {
      nowQuest = *drawn;
      // The chat follows the quest that was drawn; if the draw fails, the meeting's own key stays
      // in use.
      chatKey = drawn->QuestID;
      store_->SaveCurrentQuestList();
      store_->SaveQCount();
    }
  } else if (const QuestData* quest = Quest(meeting.questId)) {
    nowQuest = *quest;
    if (meeting.gradeTargets) {
      SaveExamQuest();
    } else if (meeting.chatWithSubject) {
      // A quiz festival in a quarter without a subject of its own (the week table never puts one
      // there) asks about every subject, as the last one of the school years does.
      int quarter = store_->Dayinfo[day::kQuarter];
      if (!QuizSubjectForQuarter(quarter)) quarter = kAllSubjectsQuarter;
      // Without a festival record for the quarter, the plain quest is stored, so slot 0 still
      // matches nowQuest.
      const std::optional<QuestSaveData> record = MakeQuizFestivalQuest(nowQuest, quarter);
      store_->CurrentQuestList[0] = record ? *record : MakeQuestSaveData(nowQuest);
      store_->SaveCurrentQuestList();
      subject = QuizSubjectForQuarter(quarter)->name;
    } else {
      store_->CurrentQuestList[0] = MakeQuestSaveData(nowQuest);
      store_->SaveCurrentQuestList();
    }
    // A week without classes lets its school days pass before the chat.
    if (meeting.skipsWeek) store_->MakeNextWeekDelayQuest();
  }
  switch (meeting.chat) {
    case ChatLookup::ByQuestId:
      chat->TargetQuestChatShowing(chatKey);
      break;
    case ChatLookup::ByPosition:
      // Only a quiz festival sets a subject, and only this lookup passes it on to the chat's
      // lines.
      if (subject) {
        chat->SettingTargetQuestChat(chatKey, *subject);
      } else {
        chat->SettingTargetQuestChat(chatKey);
      }
      break;
    case ChatLookup::ByWeek:
      chat->SearchFindeQuestChat(chatKey);
      break;
  }
}

void TeacherQuestManager::GenerateTalkEventQuest() {
  // SettingEventCondition: the last grade report of every student, read as the exam screen writes it.
  eventconditions = content_ ? content_->eventconditions : std::vector<EventCondition>{};
  // One entry per student, empty when no report is stored, so that the position in the list
  // remains the student's index.
  std::vector<std::vector<int>> reports;
  for (int s = 0; s < kStudentCount; ++s) {
    std::optional<std::vector<int>> report = keys::GradeReport.At(s).Load(*store_);
    reports.push_back(report ? std::move(*report) : std::vector<int>{});
  }
  // Kept in a member because it is needed twice: for choosing the chat below and in
  // FinishTeacherChat once the chat is over.
  eventparacondition = SettingEventCondition(*store_, eventconditions, reports);
  // The week counts as free until a student is chosen.
  if (const QuestData* quest = Quest(questid::kFreeWeek)) {
    nowQuest = *quest;
    store_->CurrentQuestList[0] = MakeQuestSaveData(nowQuest);
    store_->SaveCurrentQuestList();
  }
  const WeekMeeting meeting = MeetingForPeriod(nowperiod, nowdays, eventparacondition);
  chat->SettingTargetQuestChat(meeting.chatKey);
}

// Called by the chat after its last line, or at once if it had no conversation. The grade targets
// and the student choice reach the policy line later, through their own confirm steps.
void TeacherQuestManager::FinishTeacherChat() {
  if (nowperiod == periodType::exam) {
    StartSequence(ExamQuestPopWithSeconds());
  } else if (eventparacondition) {
    StartSequence(WaitPopTalkEventSetting());
  } else {
    QuestPolicyPopUp();
  }
}

// ---- grade targets ----

void TeacherQuestManager::SaveExamQuest() {
  // The namespace is spelled out because the bare name would find this member function instead of
  // the free one.
  game::SaveExamQuest(*store_, nowQuest, GetEngine().Rng());
  store_->SaveCurrentQuestList();
}

engine::Sequence TeacherQuestManager::ExamQuestPopWithSeconds() {
  co_await engine::Wait(1.5f);
  gradePop->OpenGradeQuestPopup(PlayerName());
}

// Target s becomes the first main value of the quest's level s. Targets beyond the number of
// levels are ignored.
void TeacherQuestManager::ApplyTargets(const std::array<int, kQuestSlotCount>& targets) {
  for (size_t s = 0; s < targets.size() && s < nowQuest.LevelObjs.size(); ++s) {
    std::vector<int>& mainvalues = nowQuest.LevelObjs[s].Mainvalues;
    if (mainvalues.empty()) mainvalues.push_back(0);
    mainvalues[0] = targets[s];
  }
  // Stores the quest a second time: CheckQuestType did so before the chat, and now it carries the
  // chosen targets.
  SaveExamQuest();
  QuestPolicyPopUp();
}

void TeacherQuestManager::OpenGradeFinishPopup() {
  const QuestData* quest80 = Quest(questid::kGradeQuest);
  // The results are worked out before the pop-up opens and saved right after, without waiting for
  // the player to close it.
  const std::array<GradeResultRow, kQuestSlotCount> rows =
      ApplyGradeResults(*store_, quest80 ? *quest80 : QuestData{});
  gradePop->OpenGradeFinishPopup(PlayerName(), rows);
  store_->SaveStudentList();
  store_->SaveCurrentQuestList();
}

void TeacherQuestManager::OnGradeResultsClosed() {
  // Opens the same panel as MovingButtonAppear, but without its delay and only if it is not open
  // yet.
  if (!fadeinout[1].IsOpen()) fadeinout[1].Open();
}

// ---- talk events ----

engine::Sequence TeacherQuestManager::WaitPopTalkEventSetting() {
  // With several qualifying students the player chooses, a single one is taken without asking, and
  // with none the free week stored earlier stands.
  const std::vector<int> qualifying = QualifyingStudents(eventconditions);
  co_await engine::Wait(1.5f);
  if (qualifying.size() > 1) {
    TalkEventPopSetting(qualifying);
  } else if (qualifying.size() == 1) {
    SaveTalkEventQuestData(qualifying.front());
    QuestPolicyPopUp();
  } else {
    QuestPolicyPopUp();
  }
}

void TeacherQuestManager::TalkEventPopSetting(const std::vector<int>& qualifying) {
  // Built on the screen's root, over everything else, beside the grade pop-up.
  talkeventpanel = &TalkEventSettingPanel::Build(GetNode());
  for (int s : qualifying) {
    engine::Button& button = talkeventpanel->StudentSelect[static_cast<size_t>(s)];
    button.GetNode().SetActive(true);
    // Each call replaces the one before, so the panel opens with the last qualifying student
    // selected: for students 0 and 2 that is 2.
    talkeventpanel->StudentSelectOnclick(s);
    button.AddListener([this] { TouchSoundPlay(); });
  }
  talkeventpanel->ConfirmButton->AddListener([this] { TalkEventFinishOnClick(); });
}

void TeacherQuestManager::TalkEventFinishOnClick() {
  if (talkeventpanel == nullptr) return;
  TouchSoundPlay();
  std::array<engine::Button*, kStudentCount + 1> buttons{};
  for (size_t s = 0; s < talkeventpanel->StudentSelect.size(); ++s)
    buttons[s] = &talkeventpanel->StudentSelect[s];
  buttons[kStudentCount] = talkeventpanel->ConfirmButton.get();
  // Untouchable in the frame of the first press: a double tap cannot save the event twice.
  for (engine::Button* button : buttons) button->SetInteractable(false);
  if (talkeventpanel->studentindex == -1) return;
  for (engine::Button* button : buttons) button->RemoveAllListeners();
  SaveTalkEventQuestData(talkeventpanel->studentindex);
  if (engine::Node* panel = GetEngine().FindWithTag(TalkEventSettingPanel::kTag)) panel->SetActive(false);
  QuestPolicyPopUp();
}

// Replaces the free week in slot 0 with the event of student s. If the quest is missing or s is
// out of range, the free week stays.
void TeacherQuestManager::SaveTalkEventQuestData(int s) {
  const QuestData* quest83 = Quest(questid::kTalkEvent);
  if (quest83 == nullptr || s < 0 || s >= kStudentCount) return;
  nowQuest = *quest83;
  const std::string name = static_cast<size_t>(s) < eventconditions.size()
                               ? eventconditions[static_cast<size_t>(s)].studentname
                               : "";
  store_->CurrentQuestList[0] =
      MakeTalkEventQuest(nowQuest, TalkEventStage(store_->Dayinfo[day::kQuarter]), s, name);
  store_->SaveCurrentQuestList();
}

// ---- policy and moving on ----

void TeacherQuestManager::QuestPolicyPopUp() { StartSequence(QuestPolicyTyping()); }

engine::Sequence TeacherQuestManager::QuestPolicyTyping() {
  co_await engine::Wait(0.5f);
  typingsound->Play();
  // The empty alternative makes this expression a new vector, so the reference keeps a copy alive
  // rather than pointing into the store.
  const std::vector<std::string>& lines = store_->CurrentQuestList.empty()
                                              ? std::vector<std::string>{}
                                              : store_->CurrentQuestList[0].QuestShortDesc;
  StartSequence(TypePolicyText(lines.empty() ? std::string() : lines[0]));
  fadeinout[0].Open();
  co_await engine::Wait(1.0f);
  // The hidden-quest check of the policy comes with the quest book; until then the move-on sequence
  // follows at once, as it does whenever no hidden quest is found.
  MovingButtonAppearCorotine();
}

// Takes the text by value because the sequence outlives the call that starts it.
engine::Sequence TeacherQuestManager::TypePolicyText(std::string text) {
  const size_t length = engine::CodePointCount(engine::StripRichText(text));
  // Rounded up so that long lines still fit the steps: 70 characters give 99 / 30 = 3 per step,
  // hence 23 waits or about 0.7 s. Tags are left out of the length, just as TypedPrefix does not
  // count them.
  const size_t perStep = std::max<size_t>(1, (length + kTypingSteps - 1) / kTypingSteps);
  for (size_t shown = perStep; shown < length; shown += perStep) {
    policyText->SetText(TypedPrefix(text, shown));
    co_await engine::Wait(kTypingStep);
  }
  // The loop stops short of the full length, so this line sets the rest along with any closing
  // tags, and it also covers an empty text.
  policyText->SetText(text);
}

void TeacherQuestManager::MovingButtonAppearCorotine() { StartSequence(MovingButtonAppear()); }

engine::Sequence TeacherQuestManager::MovingButtonAppear() {
  co_await engine::Wait(0.5f);
  fadeinout[1].Open();
}

void TeacherQuestManager::MoveScene(const std::string& name) {
  // The flag is set on the first press and not cleared here, so further presses cannot load the
  // scene again.
  if (moving_) return;
  moving_ = true;
  moveButton->SetInteractable(false);
  TouchSoundPlay();
  GetEngine().LoadScene(name);
}

void TeacherQuestManager::MoveOn() { MoveScene(kNextScreen); }

void TeacherQuestManager::ChatSpeedUp() {
  TouchSoundPlay();
  chat->ChatSpeedUpOnClick();
}

void TeacherQuestManager::TouchSoundPlay() {
  // Without a carrier the press is simply silent.
  if (carrier_) carrier_->TouchSoundPlay();
}

}  // namespace game
