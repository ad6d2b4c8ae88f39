/*
 * Plays one talk as a chain of sequences: the student's line is typed, then either two answers
 * open or the single answer's result is set at once. A click on an answer fixes the result and
 * starts the reply, and both ways end in ShowReward, which brings up the reward text and the end
 * button. The talk is copied into the box because the sequences go on reading it after the opening
 * call returns. result_ and answersOffered_ carry the state between the steps.
 */
#include "game/classhours/screens/TalkBoxPopSetting.h"

#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Widgets.h"
#include "game/classhours/TalkRules.h"
#include "game/core/screens/HouseStyle.h"
#include "game/events/MiniEvents.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

// Size of the card; the rects in Build are relative to it. The talk text, for example, starts at x
// 44 and is 552 wide, so it ends at 596 and leaves 44 on the right too.
constexpr float kCardW = 640;
constexpr float kCardH = 800;
constexpr const char* kCardPicture = "classroom/talk/talk_box.svg";
constexpr const char* kFramePicture = "classroom/talk/portrait_frame.svg";

// The file names of the talk sets, in student order, and of the five moods, in picture order.
constexpr std::array<std::string_view, kStudentCount> kTalkSetNames{"daon", "yeseul", "chanran", "tari"};
constexpr std::array<std::string_view, talkpicture::kCount> kMoodNames{"calm", "happy", "worried",
                                                                       "surprised", "tired"};

constexpr house::TextLook kTopLeft{.align = engine::HorizontalAlignment::Left,
                                   .vertical = engine::VerticalAlignment::Top};

}  // namespace

// Student 1 with picture 2 gives "talk/yeseul_worried.svg". The two indexes fall back separately,
// so student 7 with picture 1 gives "talk/daon_happy.svg".
std::string TalkBoxPopSetting::TalkPicture(int student, int imageIndex) {
  // Authored indexes are checked by the talk file's loader; a stray one still shows her calm face.
  const size_t s = student >= 0 && student < kStudentCount ? static_cast<size_t>(student) : 0;
  const size_t mood =
      imageIndex >= 0 && imageIndex < talkpicture::kCount ? static_cast<size_t>(imageIndex) : 0;
  return "talk/" + std::string(kTalkSetNames[s]) + "_" + std::string(kMoodNames[mood]) + ".svg";
}

void TalkBoxPopSetting::TalkPopInitilizeSetting(const StudentTalkItem& talkitem, int index) {
  talk_ = talkitem;
  student_ = index;
  result_ = -1;
  answersOffered_ = false;
  const size_t s = index >= 0 && index < kStudentCount ? static_cast<size_t>(index) : 0;
  if (NameText) NameText->SetText(minievent::namelist[s]);
  if (TalkImage) TalkImage->sprite = TalkPicture(index, talkitem.TalkImageIndex);
  // Ends typing or a reply left from an earlier talk, which would otherwise write into the same
  // text while the new line is typed.
  StopAllSequences();
  if (boxTween_) boxTween_->Open();
  StartSequence(TypeLine());
}

engine::Sequence TalkBoxPopSetting::TypeLine() {
  co_await StartSequence(Type(talk_.message));
  // More than one reaction means at least two, so both buttons can index the list. A third
  // reaction would get no button, and an empty list takes the single-answer path below.
  if (talk_.teacherReactions.size() > 1) {
    for (size_t k = 0; k < SelectionButtons.size(); ++k) {
      engine::Button* button = SelectionButtons[k];
      if (button == nullptr) continue;
      button->GetNode().SetActive(true);
      button->SetInteractable(true);
      if (Node* label = button->GetNode().Find("Text"))
        label->GetComponent<engine::Text>()->SetText(talk_.teacherReactions[k].TeacherSay);
    }
    answersOffered_ = true;
    if (selectionTween) selectionTween->Open();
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
  // Withdrawn before anything else, so a second click cannot replace the result or start another
  // reply.
  answersOffered_ = false;
  for (size_t k = 0; k < SelectionButtons.size(); ++k) {
    if (engine::Button* button = SelectionButtons[k]) {
      button->SetInteractable(false);
      // The chosen answer stays in view, in the first place, as what the teacher said; the other goes.
      button->GetNode().SetActive(static_cast<int>(k) == SelectIndex);
      // The second answer moves up from y 116. The chosen one then covers y 470 to 570 of the card
      // and leaves room for the reward text at 590.
      button->GetNode().rect.position.y = 0;
    }
  }
  if (touchSound) touchSound();
  // Result() is valid from here on, but the end button appears only after the reply, so the player
  // sees the reply first.
  result_ = TalkAnswerResult(talk_.teacherReactions[static_cast<size_t>(SelectIndex)].StressReduceValue);
  StartSequence(Reply(SelectIndex));
}

engine::Sequence TalkBoxPopSetting::Reply(int selectIndex) {
  // A copy held by the sequence, which stays valid across the waits below.
  const TeacherReactions reaction = talk_.teacherReactions[static_cast<size_t>(selectIndex)];
  co_await engine::Wait(kReplyDelay);
  if (TalkImage) TalkImage->sprite = TalkPicture(student_, reaction.StuTalImageIndex);
  co_await StartSequence(Type(reaction.StudentTalk));
  ShowReward();
}

// Takes the text by value because a sequence outlives the call that starts it, and a reference
// could dangle at the first wait.
engine::Sequence TalkBoxPopSetting::Type(std::string text) {
  if (TalkText == nullptr) co_return;
  const size_t length = engine::CodePointCount(text);
  if (typingsound) {
    typingsound->SetLoop(true);
    typingsound->Play();
  }
  // Counts code points, so a multi-byte Korean character is never cut in half. Four characters
  // show 1, 2 and 3 of them with a wait after each, 0.15 s in all, and the full text follows
  // below. An empty or one-character text skips the loop.
  for (size_t shown = 1; shown < length; ++shown) {
    TalkText->SetText(engine::CodePointSubstring(text, 0, shown));
    co_await engine::Wait(kTypingStep);
  }
  TalkText->SetText(text);
  if (typingsound) typingsound->Stop();
}

void TalkBoxPopSetting::ShowReward() {
  if (RewardText) {
    RewardText->SetText(TalkRewardText(result_));
    RewardText->GetNode().SetActive(true);
  }
  if (EndButton) {
    EndButton->GetNode().SetActive(true);
    EndButton->SetInteractable(true);
  }
}

TalkBoxPopSetting& TalkBoxPopSetting::Build(Node& parent) {
  Node& root = house::Group(parent, "TalkBoxPopSetting");
  TalkBoxPopSetting& box = root.AddComponent<TalkBoxPopSetting>();
  house::Backdrop(root);

  Node& card =
      house::Card(root, "TalkBox", house::Centred(kCardW, kCardH), kCardPicture, engine::Color::kWhite);
  box.boxTween_ = &card.AddComponent<engine::Tween>();
  box.boxTween_->duration = 0.3f;
  engine::MakeImage(card, "TalkImageFrame", RectTransform::At(32, 32, 216, 216), kFramePicture);
  box.TalkImage = engine::MakeImage(card, "TalkImage", RectTransform::At(40, 40, 200, 200), TalkPicture(0, 0))
                      .GetComponent<engine::Image>();
  box.NameText = &house::Label(card, "NameText", RectTransform::At(276, 86, 330, 60), "", 44,
                               house::kChalkGreen, {.align = engine::HorizontalAlignment::Left});
  box.TalkText =
      &house::Label(card, "TalkText", RectTransform::At(44, 276, 552, 190), "", 30, house::kInk, kTopLeft);

  Node& answers = house::Group(card, "Selections", false);
  answers.rect = RectTransform::At(40, 470, 560, 216);
  box.selectionTween = &answers.AddComponent<engine::Tween>();
  box.selectionTween->duration = 0.25f;
  for (int k = 0; k < 2; ++k) {
    // The second button starts at 116, which leaves a gap of 16 under the first, and ends at 216,
    // the height of the group.
    Node& button = house::StyledButton(answers, "SelectionsOnClick:" + std::to_string(k),
                                       RectTransform::At(0, 116.0f * static_cast<float>(k), 560, 100), "",
                                       {k == 0 ? house::kSprout : house::kSky, house::ButtonShape::Wide, 24},
                                       [&box, k] { box.SelectionsOnClick(k); });
    button.Find("Text")->rect = RectTransform::Fill(24, 0, 24, house::kButtonShadow);
    box.SelectionButtons[static_cast<size_t>(k)] = button.GetComponent<engine::Button>();
  }

  box.RewardText =
      &house::Label(card, "RewardText", RectTransform::At(40, 590, 560, 60), "", 30, house::kBloom);
  box.RewardText->GetNode().SetActive(false);
  Node& end = house::StyledButton(card, "TalkEndOnClick", RectTransform::At(200, 680, 240, 88), "확인",
                                  {house::kChalkGreen, house::ButtonShape::Small, 30});
  // Hidden and switched off until ShowReward, so the box cannot be ended before its result is
  // known.
  end.SetActive(false);
  box.EndButton = end.GetComponent<engine::Button>();
  box.EndButton->SetInteractable(false);
  box.typingsound = &root.AddChild("typingsound").AddComponent<engine::AudioSource>(kTypingClip);
  return box;
}

}  // namespace game
