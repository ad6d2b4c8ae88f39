/*
 * Leads the player past the students one by one, then to a last question and through a white fade
 * into the exam. The steps follow the tweens rather than timers: a closed student card calls
 * StudentPanelClosed, which opens the next student or the question, and a fully opened white-out
 * calls WhiteReached, which hands over through onWhite. The owner sets the data, the content and
 * the callbacks before Begin, since the first card is filled at once. Each button's interactable
 * flag doubles as the guard against presses at the wrong moment.
 */
#include "game/exams/screens/FinalExamPanels.h"

#include <string_view>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/exams/ExamRules.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

// Pictures and names are read with the same student index as the parameters and the farewell line,
// so both lists must keep that order.
constexpr std::array<std::string_view, kStudentCount> kProfiles{"students/daon.svg", "students/yeseul.svg",
                                                                "students/chanran.svg", "students/tari.svg"};
constexpr std::array<std::string_view, kStudentCount> kNames{"김다온", "이예슬", "박찬란", "정태리"};
constexpr const char* kStampSprite = "exam/entry_stamp.svg";
constexpr float kPanelW = 620;
constexpr float kPanelH = 900;

// Build calls this before Begin registers any callback, so closing the tween here cannot set off
// the student chain.
engine::Tween& PopTween(Node& node, float duration) {
  engine::Tween& tween = node.AddComponent<engine::Tween>();
  tween.duration = duration;
  tween.Snap(false);
  node.SetActive(false);
  return tween;
}

}  // namespace

// wired_ keeps the callbacks from being registered again if Begin is called twice; the panels then
// simply start over at the first student.
void FinalExamPanels::Begin() {
  if (!wired_) {
    wired_ = true;
    if (studentTween != nullptr) studentTween->OnClosed([this] { StudentPanelClosed(); });
    if (studentTween != nullptr)
      studentTween->OnOpened([this] {
        if (NextButton != nullptr) NextButton->SetInteractable(true);
      });
    if (whiteOutTween != nullptr) whiteOutTween->OnOpened([this] { WhiteReached(); });
  }
  if (panelGroup != nullptr) panelGroup->SetActive(true);
  OpenStudent(0);
}

// Expects s from 0 to kStudentCount − 1, as the lists are indexed unchecked. The card is filled
// while it is closed, so the change from one student to the next is not seen.
void FinalExamPanels::OpenStudent(int s) {
  studentindex_ = s;
  const auto i = static_cast<size_t>(s);
  if (StudentProfile != nullptr) StudentProfile->sprite = std::string(kProfiles[i]);
  if (StudentName != nullptr) StudentName->SetText(kNames[i]);
  // Takes away the stamp left by the previous student's confirm.
  if (EntryStamp != nullptr) EntryStamp->SetActive(false);
  if (data != nullptr) {
    for (int j = 0; j < kSubjectCount; ++j) {
      StudentParaLineSetting* line = SubjectLines[static_cast<size_t>(j)];
      const int index = para::SubjectValue(s, j);
      // HasEntry comes before the direct index into StudentParaList below. A subject without a
      // line or an entry is skipped and the others are still drawn.
      if (line == nullptr || !data->HasEntry(index, "FinalExamPanels")) continue;
      const int value = data->Para(index);
      line->SettingStudentGeneralParaLine(data->StudentParaList[static_cast<size_t>(index)].ParaName, value,
                                          reference,
                                          exam::FarewellGaugeColor(data->colorlist, value, reference));
    }
  }
  if (FarewellText != nullptr && content != nullptr)
    FarewellText->SetText(exam::FarewellLine(*content, s, playerName));
  // Off while the card opens; the OnOpened callback turns it on, so a press cannot close a card
  // that is still opening.
  if (NextButton != nullptr) NextButton->SetInteractable(false);
  if (studentTween != nullptr) studentTween->Open();
}

// Does not open the next student itself: it stamps the card and closes it, and the closing tween's
// callback goes on from there. The button is switched off first, so one card takes one press.
void FinalExamPanels::NextStudentOnClick() {
  if (NextButton == nullptr || !NextButton->IsInteractable()) return;
  NextButton->SetInteractable(false);
  if (entersound != nullptr) entersound->PlayOneShot(kEnterClip);
  if (EntryStamp != nullptr) EntryStamp->SetActive(true);
  if (studentTween != nullptr) studentTween->Close();
}

// Runs inside studentTween's own OnClosed callback and may reopen that same tween. With four
// students, closing index 2 opens index 3; closing index 3 fails the test 4 < 4 and brings the
// question.
void FinalExamPanels::StudentPanelClosed() {
  if (studentindex_ + 1 < kStudentCount) {
    OpenStudent(studentindex_ + 1);
    return;
  }
  // One past the last index: no student is on show any more.
  studentindex_ = kStudentCount;
  if (QuestionText != nullptr) QuestionText->SetText(exam::FinalExamQuestion(playCount));
  if (StartButton != nullptr) StartButton->SetInteractable(true);
  if (CancelButton != nullptr) CancelButton->SetInteractable(true);
  if (questionTween != nullptr) questionTween->Open();
}

// Both buttons go off before the fade, so a cancel cannot load another scene while the exam is
// about to start.
void FinalExamPanels::FinalExamStartOnClick() {
  if (StartButton == nullptr || !StartButton->IsInteractable()) return;
  if (onStartPressed) onStartPressed();
  StartButton->SetInteractable(false);
  if (CancelButton != nullptr) CancelButton->SetInteractable(false);
  if (entersound != nullptr) entersound->PlayOneShot(kEnterClip);
  if (whiteOutTween != nullptr) {
    whiteOutTween->Open();
  } else {
    // Without a white-out the handover happens at once, as no tween would call it.
    WhiteReached();
  }
}

void FinalExamPanels::WhiteReached() {
  // The hall shows again behind the fading white, and the exam begins.
  if (questionTween != nullptr) questionTween->Snap(false);
  // The question and the group are hidden while the white is still opaque, so they vanish unseen;
  // only then does the white begin to clear.
  if (questionTween != nullptr) questionTween->GetNode().SetActive(false);
  if (panelGroup != nullptr) panelGroup->SetActive(false);
  if (whiteOutTween != nullptr) whiteOutTween->Close();
  if (onWhite) onWhite();
}

// No exam order has been stored at this point, so the next visit to the final exam begins with the
// farewells again.
void FinalExamPanels::FinalExamCancelOnClick() {
  if (CancelButton == nullptr || !CancelButton->IsInteractable()) return;
  CancelButton->SetInteractable(false);
  if (StartButton != nullptr) StartButton->SetInteractable(false);
  if (touchSound) touchSound();
  GetEngine().LoadScene(kTimeTableScreen);
}

FinalExamPanels& FinalExamPanels::Build(Node& parent) {
  Node& root = parent.AddChild("FinalExamPanels");
  root.rect = RectTransform::Fill();
  FinalExamPanels& panels = root.AddComponent<FinalExamPanels>();
  Node& group = house::Group(root, "FarewellGroup", false);
  panels.panelGroup = &group;
  house::Backdrop(group);

  Node& card =
      house::Card(group, "StudentPanel", RectTransform::At(50, 170, kPanelW, kPanelH), house::kWindowCard);
  house::Label(card, "PanelTitle", RectTransform::At(20, 24, kPanelW - 40, 44), "수능 고사장 입실", 28,
               house::kQuiet);
  panels.StudentProfile =
      engine::MakeImage(card, "StudentProfile", RectTransform::At((kPanelW - 220) / 2, 76, 220, 220), "")
          .GetComponent<engine::Image>();
  panels.StudentName = &house::Label(card, "StudentName", RectTransform::At(20, 304, kPanelW - 40, 52), "",
                                     36, house::kChalkGreen);
  // Rows are 56 high and 62 apart, at y = 368, 430, 492 and 554; the last ends at 610, just above
  // the bubble at 628.
  for (int j = 0; j < kSubjectCount; ++j) {
    Node& line = MakeStudentParaLineSetting(card, engine::Format("SubjectLines:{0}", j),
                                            RectTransform::At(10, 368 + j * 62, kPanelW - 20, 56));
    panels.SubjectLines[static_cast<size_t>(j)] = line.GetComponent<StudentParaLineSetting>();
  }
  Node& bubble = house::Card(card, "FarewellBubble", RectTransform::At(30, 628, kPanelW - 60, 132),
                             house::kNoteCard, house::kNote);
  panels.FarewellText =
      &house::Label(bubble, "FarewellText", RectTransform::Fill(20, 10, 20, 10), "", 26, house::kInk);
  // Added after the portrait, the name and the lines, so the stamp lies over them where they
  // overlap.
  Node& stamp =
      engine::MakeImage(card, "EntryStamp", RectTransform::At(kPanelW - 210, 200, 180, 180), kStampSprite);
  stamp.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(stamp, "StampText", RectTransform::Fill(20, 50, 20, 40), "입실", 44, house::kAlarm);
  stamp.SetActive(false);
  panels.EntryStamp = &stamp;
  Node& next = house::StyledButton(
      card, "NextStudentOnClick", RectTransform::At((kPanelW - 260) / 2, 780, 260, 92), "입실 확인",
      {house::kBloom, house::ButtonShape::Wide, 32}, [&panels] { panels.NextStudentOnClick(); });
  panels.NextButton = next.GetComponent<engine::Button>();
  panels.studentTween = &PopTween(card, 0.3f);

  Node& question =
      house::Card(group, "FinalQuestion", RectTransform::At(70, 470, 580, 340), house::kPopupCard);
  panels.QuestionText =
      &house::Label(question, "QuestionText", RectTransform::At(30, 40, 520, 150), "", 32, house::kInk);
  Node& start = house::StyledButton(question, "FinalExamStartOnClick", RectTransform::At(50, 218, 220, 88),
                                    "시작", {house::kSprout, house::ButtonShape::Small, 32},
                                    [&panels] { panels.FinalExamStartOnClick(); });
  panels.StartButton = start.GetComponent<engine::Button>();
  Node& cancel = house::StyledButton(question, "FinalExamCancelOnClick", RectTransform::At(310, 218, 220, 88),
                                     "취소", {house::kQuiet, house::ButtonShape::Small, 32},
                                     [&panels] { panels.FinalExamCancelOnClick(); });
  panels.CancelButton = cancel.GetComponent<engine::Button>();
  panels.questionTween = &PopTween(question, 0.3f);

  // The white-out over everything, fading in on the start and out as the exam begins.
  Node& white = engine::MakePanel(root, "WhiteOut", RectTransform::Fill(), engine::Color::kWhite);
  // The white hangs on the root, not in the group, so it can go on fading after WhiteReached has
  // hidden the group.
  engine::Image* whiteImage = white.GetComponent<engine::Image>();
  engine::Tween& whiteTween = white.AddComponent<engine::Tween>();
  // Only the opacity moves; a scaled panel would leave the edges of the screen uncovered during
  // the fade.
  whiteTween.animateScale = false;
  whiteTween.duration = 0.8f;
  whiteTween.openEase = engine::Ease::Linear;
  whiteTween.closeEase = engine::Ease::Linear;
  // Set before the Snap below, so that the closed state can reach the image as opacity 0. The
  // captured image sits on the same node as the tween.
  whiteTween.SetAlphaTarget([whiteImage](float alpha) { whiteImage->SetAlpha(alpha); });
  whiteTween.Snap(false);
  white.SetActive(false);
  panels.whiteOutTween = &whiteTween;
  panels.entersound = &root.AddChild("entersound").AddComponent<engine::AudioSource>(kEnterClip);
  return panels;
}

}  // namespace game
