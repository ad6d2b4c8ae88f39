/*
 * Runs the farewell as a chain of tween callbacks: a press starts a tween, and the tween's end
 * takes the next step. OpenStudent fills and opens a panel, and its closing leads to
 * StudentPanelClosed, which opens the next student or the question. The start press fades to
 * white, and WhiteReached then hands over through onWhite. studentindex_ holds the place in this
 * chain.
 */
#include "game/exams/screens/FinalExamPanels.h"

#include "engine/scene/Engine.h"
#include "game/exams/ExamRules.h"

namespace game {

void FinalExamPanels::Awake() {
  studentTween->OnClosed([this] { StudentPanelClosed(); });
  studentTween->OnOpened([this] { NextButton->SetInteractable(true); });
  // The white-out fades rather than grows, and is white once it has opened.
  engine::Image* white = whiteOut.get();
  whiteOutTween->SetAlphaTarget([white](float alpha) { white->SetAlpha(alpha); });
  whiteOutTween->Snap(false);
  whiteOutTween->OnOpened([this] { WhiteReached(); });
}

void FinalExamPanels::Begin() {
  panelGroup->SetActive(true);
  OpenStudent(0);
}

void FinalExamPanels::OpenStudent(int s) {
  studentindex_ = s;
  const auto i = static_cast<size_t>(s);
  StudentProfile->sprite = kProfiles[i];
  StudentName->SetText(names[i]);
  EntryStamp->SetActive(false);
  if (data != nullptr) {
    for (int j = 0; j < kSubjectCount; ++j) {
      const int index = para::SubjectValue(s, j);
      if (!data->HasEntry(index, "FinalExamPanels")) continue;
      const int value = data->Para(index);
      SubjectLines[static_cast<size_t>(j)].SettingStudentGeneralParaLine(
          data->StudentParaList[static_cast<size_t>(index)].ParaName, value, reference,
          exam::FarewellGaugeColor(data->colorlist, value, reference));
    }
  }
  if (content != nullptr) FarewellText->SetText(exam::FarewellLine(*content, s, playerName));
  // Locked while the panel opens; the OnOpened hook set in Awake unlocks it, so a press can't
  // close a half-open panel.
  NextButton->SetInteractable(false);
  studentTween->Open();
}

void FinalExamPanels::NextStudentOnClick() {
  if (!NextButton->IsInteractable()) return;
  // Locking here makes a second press during the closing do nothing, so one press moves on by one
  // student.
  NextButton->SetInteractable(false);
  entersound->PlayOneShot(kEnterClip);
  EntryStamp->SetActive(true);
  studentTween->Close();
}

void FinalExamPanels::StudentPanelClosed() {
  // Indexes 0 to 2 open the next panel; after index 3 the counter becomes 4 and the question
  // opens.
  if (studentindex_ + 1 < kStudentCount) {
    OpenStudent(studentindex_ + 1);
    return;
  }
  studentindex_ = kStudentCount;
  QuestionText->SetText(exam::FinalExamQuestion(playCount));
  StartButton->SetInteractable(true);
  CancelButton->SetInteractable(true);
  questionTween->Open();
}

void FinalExamPanels::FinalExamStartOnClick() {
  if (!StartButton->IsInteractable()) return;
  if (onStartPressed) onStartPressed();
  // Both buttons lock together, so cancel can't load the timetable while the white-out is running.
  StartButton->SetInteractable(false);
  CancelButton->SetInteractable(false);
  entersound->PlayOneShot(kEnterClip);
  whiteOutTween->Open();
}

void FinalExamPanels::WhiteReached() {
  // The hall shows again behind the fading white, and the exam begins.
  questionTween->Snap(false);
  questionTween->GetNode().SetActive(false);
  panelGroup->SetActive(false);
  whiteOutTween->Close();
  if (onWhite) onWhite();
}

void FinalExamPanels::FinalExamCancelOnClick() {
  if (!CancelButton->IsInteractable()) return;
  CancelButton->SetInteractable(false);
  StartButton->SetInteractable(false);
  if (touchSound) touchSound();
  GetEngine().LoadScene(kTimeTableScreen);
}

}  // namespace game
