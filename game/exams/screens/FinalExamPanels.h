// The farewell before the final exam (quarter index 10): one panel per student in turn with her profile,
// her four subject values against the reference and her farewell line; "다음" stamps her entry and closes
// the panel, and the next one opens when it has closed. After the fourth the question of the final exam is
// asked: start fades the screen to white and, once it is white, hands the exam to its controller; cancel
// returns to the timetable. Owned by the node that Build returns; the exam's controller begins it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/GameData.h"

namespace game {

class StudentParaLineSetting;
namespace exam {
struct ExamContent;
}

class FinalExamPanels : public engine::BehaviourOf<FinalExamPanels> {
 public:
  static constexpr const char* kTimeTableScreen = "1TimeTable";
  static constexpr const char* kBackgroundSprite = "exam/final_background.svg";
  static constexpr engine::Color kFloorColor{228, 233, 236};
  static constexpr const char* kEnterClip = "paper";

  engine::Node* panelGroup = nullptr;
  engine::Tween* studentTween = nullptr;
  engine::Image* StudentProfile = nullptr;
  engine::Text* StudentName = nullptr;
  std::array<StudentParaLineSetting*, kSubjectCount> SubjectLines{};
  engine::Text* FarewellText = nullptr;
  engine::Node* EntryStamp = nullptr;
  engine::Button* NextButton = nullptr;  // "NextStudentOnClick"
  engine::Tween* questionTween = nullptr;
  engine::Text* QuestionText = nullptr;
  engine::Button* StartButton = nullptr;   // "FinalExamStartOnClick"
  engine::Button* CancelButton = nullptr;  // "FinalExamCancelOnClick"
  engine::Tween* whiteOutTween = nullptr;
  engine::AudioSource* entersound = nullptr;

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

  // Opens the panel of student 0.
  void Begin();
  void NextStudentOnClick();
  void FinalExamStartOnClick();
  void FinalExamCancelOnClick();
  int StudentIndex() const { return studentindex_; }

  static FinalExamPanels& Build(engine::Node& parent);

 private:
  void OpenStudent(int s);
  void StudentPanelClosed();
  void WhiteReached();

  int studentindex_ = 0;
  bool wired_ = false;
};

}  // namespace game
