/*
 * Plays one talk as a chain of sequences: the student's line is typed, then either two answers are
 * offered or the talk goes straight to its reward. A chosen answer leads through a pause and a
 * typed reply to that same reward step. The outcome is held in result_, which is -1 until it is
 * settled and is what the box's owner reads through Result(). The end button is opened last, so
 * the owner's handler can count on a settled result.
 */
#include "game/classhours/screens/TalkBoxPopSetting.h"

#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/core/YieldInstructionCache.h"
#include "game/classhours/TalkRules.h"
#include "game/events/MiniEvents.h"

namespace game {
namespace {

// The file names of the talk sets, in student order, and of the five moods, in picture order.
constexpr std::array<std::string_view, kStudentCount> kTalkSetNames{"daon", "yeseul", "chanran", "tari"};
constexpr std::array<std::string_view, talkpicture::kCount> kMoodNames{"calm", "happy", "worried",
                                                                       "surprised", "tired"};

}  // namespace

// Student 1 with picture 2 gives "talk/yeseul_worried.svg"; student 9 with picture -1 falls back
// to entry 0 in both tables and gives "talk/daon_calm.svg".
std::string TalkBoxPopSetting::TalkPicture(int student, int imageIndex) {
  // Authored indexes are checked by the talk file's loader; a stray one still shows her calm face.
  const size_t s = student >= 0 && student < kStudentCount ? static_cast<size_t>(student) : 0;
  const size_t mood =
      imageIndex >= 0 && imageIndex < talkpicture::kCount ? static_cast<size_t>(imageIndex) : 0;
  return "talk/" + std::string(kTalkSetNames[s]) + "_" + std::string(kMoodNames[mood]) + ".svg";
}

void TalkBoxPopSetting::TalkPopInitilizeSetting(const StudentTalkItem& talkitem, int index) {
  // The talk is copied because the sequences go on reading it after this call has returned.
  talk_ = talkitem;
  student_ = index;
  result_ = -1;
  answersOffered_ = false;
  const size_t s = index >= 0 && index < kStudentCount ? static_cast<size_t>(index) : 0;
  NameText->SetText(minievent::namelist[s]);
  TalkImage->sprite = TalkPicture(index, talkitem.TalkImageIndex);
  // An earlier line still being typed would otherwise write into TalkText alongside the new one.
  StopAllSequences();
  boxTween_->Open();
  StartSequence(TypeLine());
}

engine::Sequence TalkBoxPopSetting::TypeLine() {
  co_await StartSequence(Type(talk_.message));
  // More than one reaction guarantees an entry for both buttons. With three, the third is not
  // offered; with one or none, the talk takes the single-answer path below.
  if (talk_.teacherReactions.size() > 1) {
    for (size_t k = 0; k < SelectionButtons.size(); ++k) {
      engine::Button& button = SelectionButtons[k];
      button.GetNode().SetActive(true);
      button.SetInteractable(true);
      button.GetNode().Find("Text")->GetComponent<engine::Text>()->SetText(
          talk_.teacherReactions[k].TeacherSay);
    }
    answersOffered_ = true;
    selectionTween->Open();
    co_return;
  }
  // A talk with one answer gives the single answer's relief without a choice.
  result_ = kSingleAnswerResult;
  ShowReward();
}

void TalkBoxPopSetting::SelectionsOnClick(int SelectIndex) {
  if (!answersOffered_ || SelectIndex < 0 || SelectIndex >= static_cast<int>(SelectionButtons.size()) ||
      static_cast<size_t>(SelectIndex) >= talk_.teacherReactions.size())
    return;
  // Cleared before anything else happens, so a second press cannot replace the result or start
  // another reply.
  answersOffered_ = false;
  for (size_t k = 0; k < SelectionButtons.size(); ++k) {
    engine::Button& button = SelectionButtons[k];
    button.SetInteractable(false);
    // The chosen answer stays in view, in the first place, as what the teacher said; the other goes.
    button.GetNode().SetActive(static_cast<int>(k) == SelectIndex);
    button.GetNode().rect.position.y = 0;
  }
  if (touchSound) touchSound();
  // The result is settled here, before the reply is typed, but the end button stays closed until
  // ShowReward.
  result_ = TalkAnswerResult(talk_.teacherReactions[static_cast<size_t>(SelectIndex)].StressReduceValue);
  StartSequence(Reply(SelectIndex));
}

engine::Sequence TalkBoxPopSetting::Reply(int selectIndex) {
  const TeacherReactions reaction = talk_.teacherReactions[static_cast<size_t>(selectIndex)];
  co_await engine::Wait(kReplyDelay);
  TalkImage->sprite = TalkPicture(student_, reaction.StuTalImageIndex);
  co_await StartSequence(Type(reaction.StudentTalk));
  ShowReward();
}

// The text is taken by value so that the sequence owns it across its waits.
engine::Sequence TalkBoxPopSetting::Type(std::string text) {
  // Lengths are counted in code points, not bytes, so a character of several bytes is never cut in
  // half.
  const size_t length = engine::CodePointCount(text);
  typingsound->SetLoop(true);
  typingsound->Play();
  // The loop stops one short of the full text, which is set after it. Four characters show 1, 2
  // and 3 with a wait after each, then all 4 after 0.15 s; an empty text skips the loop and is set
  // at once.
  for (size_t shown = 1; shown < length; ++shown) {
    TalkText->SetText(engine::CodePointSubstring(text, 0, shown));
    co_await engine::Wait(kTypingStep);
  }
  TalkText->SetText(text);
  typingsound->Stop();
}

void TalkBoxPopSetting::ShowReward() {
  // The reward text is made from result_, so callers must set it first, as TypeLine and
  // SelectionsOnClick do.
  RewardText->SetText(TalkRewardText(result_));
  RewardText->GetNode().SetActive(true);
  EndButton->GetNode().SetActive(true);
  EndButton->SetInteractable(true);
}

void TalkBoxPopSetting::Awake() { EndButton->SetInteractable(false); }

}  // namespace game
