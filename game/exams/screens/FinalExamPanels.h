// The farewell before the final exam (quarter index 10): one panel per student in turn with her profile,
// her four subject values against the reference and her farewell line; "다음" stamps her entry and closes
// the panel, and the next one opens when it has closed. After the fourth the question of the final exam is
// asked: start fades the screen to white and, once it is white, hands the exam to its controller; cancel
// returns to the timetable. Its widgets are declared in data/exams/layouts/final_exam_panels.json; the exam's
// controller begins it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/GameData.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {

namespace exam {
struct ExamContent;
}

class FinalExamPanels : public engine::BehaviourOf<FinalExamPanels> {
 public:
  static constexpr const char* kTimeTableScreen = "1TimeTable";
  static constexpr const char* kBackgroundSprite = "exam/final_background.svg";
  static constexpr engine::Color kFloorColor{228, 233, 236};
  static constexpr const char* kEnterClip = "paper";

  static constexpr std::array<const char*, kStudentCount> kProfiles{
      "students/daon.svg", "students/yeseul.svg", "students/chanran.svg", "students/tari.svg"};

  engine::Link<engine::Node> panelGroup{links, "FarewellGroup"};
  engine::Link<engine::Tween> studentTween{links, "StudentPanel"};
  engine::Link<engine::Image> StudentProfile{links, "StudentProfile"};
  engine::Link<engine::Text> StudentName{links, "StudentName"};
  engine::LinkArray<StudentParaLineSetting, kSubjectCount> SubjectLines{links, "SubjectLines:{i}"};
  engine::Link<engine::Text> FarewellText{links, "FarewellText"};
  engine::Link<engine::Node> EntryStamp{links, "EntryStamp"};
  engine::Link<engine::Button> NextButton{links, "NextStudentOnClick"};
  engine::Link<engine::Tween> questionTween{links, "FinalQuestion"};
  engine::Link<engine::Text> QuestionText{links, "QuestionText"};
  engine::Link<engine::Button> StartButton{links, "FinalExamStartOnClick"};
  engine::Link<engine::Button> CancelButton{links, "FinalExamCancelOnClick"};
  engine::Link<engine::Tween> whiteOutTween{links, "WhiteOut"};
  engine::Link<engine::Image> whiteOut{links, "WhiteOut"};
  engine::Link<engine::AudioSource> entersound{links, "entersound"};
  engine::OnPress<FinalExamPanels> next{links, "NextStudentOnClick", &FinalExamPanels::NextStudentOnClick};
  engine::OnPress<FinalExamPanels> start{links, "FinalExamStartOnClick",
                                         &FinalExamPanels::FinalExamStartOnClick};
  engine::OnPress<FinalExamPanels> cancel{links, "FinalExamCancelOnClick",
                                          &FinalExamPanels::FinalExamCancelOnClick};
  engine::PhraseArray<kStudentCount> names{links, "name:{i}"};

  // What the panels read and call back: set by the exam's controller before Begin.
  const GameData* data = nullptr;
  const exam::ExamContent* content = nullptr;
  std::string playerName;
  int playCount = 0;
  int reference = 1;
  std::function<void()> touchSound;
  // The start was pressed: the exam's start button is to be hidden.
  std::function<void()> onStartPressed;
  // The screen is white: the exam begins.
  std::function<void()> onWhite;

  void Awake() override;
  // Opens the panel of student 0.
  void Begin();
  void NextStudentOnClick();
  void FinalExamStartOnClick();
  void FinalExamCancelOnClick();
  int StudentIndex() const { return studentindex_; }

 private:
  void OpenStudent(int s);
  void StudentPanelClosed();
  void WhiteReached();

  int studentindex_ = 0;
};

}  // namespace game
