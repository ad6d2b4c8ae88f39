// The controller of the exam hall "1Exam": one exam day of the class. At the opening it reads the quarter,
// the reference value, "ClassOrder" (the next subject, so an exam closed half-way goes on with the first
// subject whose steps had not begun) and the five grade records, and scores the four students; then each
// subject in turn draws its difficulty, grades all five rows, saves the records and plays its three timed
// steps (the students' reactions, the teacher lights, the exam message); after the fourth come the results,
// the grade-quest verdicts and the grade report, and its confirm leaves the hall — to the teacher room with
// the calendar a week on, or, after the final exam of quarter 10, through a white fade to the ending. The
// final exam opens with the students' farewell panels. The rules are in game/exams/ExamRules.h; this
// behaviour runs their timing and drives the widgets of data/exams/layouts/exam_hall.json. One per visit,
// on the root.
#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "game/exams/ExamRules.h"
#include "game/exams/screens/FinalExamPanels.h"
#include "game/exams/screens/GradeReportElement.h"
#include "game/planning/screens/ClassPanelItemSetting.h"

namespace game {

class DataManager;
class DataStoreObject;
struct GameContent;

class ExamManager : public engine::BehaviourOf<ExamManager> {
 public:
  static constexpr const char* kTeacherRoomScreen = "1TeacherRoom";
  static constexpr const char* kEndingScreen = "3Ending";
  static constexpr const char* kTripClip = "trip";

  // ---- the screen's widgets ----
  engine::Link<StudentAniControl> aniControl{links, "StudentAniControl"};
  engine::Link<TeacherSignCotroller> signCotroller{links, "TeacherSignCotroller"};
  engine::Link<ClassPanelItemSetting> nowClassSetting{links, "nowClassSetting"};
  engine::Link<engine::Tween> headerTween{links, "nowClassSetting"};
  engine::Link<GradeReportElement> gradeReport{links, "GradeReportElement"};
  engine::Link<FinalExamPanels> finalPanels{links, "FinalExamPanels"};
  engine::Link<engine::Button> ExamStartButton{links, "ExamStartOnClick"};
  engine::OnPress<ExamManager> examStart{links, "ExamStartOnClick", &ExamManager::ExamStartOnClick};
  // The sign that takes the start button's place while the exam runs.
  engine::Link<engine::Node> ExamInProgress{links, "ExamInProgress"};
  // The exam's title over the hall and on the grade report.
  engine::LinkArray<engine::Text, 2> examTitleTexts{links, "examTitleTexts:{i}"};
  engine::Link<engine::Text> ExamMessageText{links, "ExamMessageText"};
  engine::Link<engine::Tween> examMessageTween{links, "ExamMessage"};
  engine::Link<engine::Node> GradePanel{links, "GradePanel"};
  engine::Link<engine::Node> EndingPanel{links, "EndingPanel"};
  engine::Link<engine::Image> WhiteImage{links, "WhiteImage"};
  engine::Link<engine::AudioSource> tripsound{links, "tripsound"};
  engine::Link<engine::AudioSource> sparklesound{links, "sparklesound"};
  engine::Phrase periodText{links, "period"};
  engine::Phrase resultsMessage{links, "results"};
  engine::Phrase leaveMessage{links, "leave"};

  // The start button: touch sound, the button hidden, the dispatcher.
  void ExamStartOnClick();
  // The step dispatcher: the subject `classindex` while below 4, the results at 4, leaving from 5 on.
  void MainExamCotroller();
  // The grade report's confirm: "ClassOrder" and the subject counter ← 5, then the dispatcher.
  void ReportConfirmed();
  void TouchSoundPlay();

  // ---- read by tests and the pieces ----
  int QuaterIndex() const { return QuaterIndex_; }
  int ClassIndex() const { return classindex_; }
  int TryOrder() const { return tryorder_; }
  const exam::GradeReportList& Reports() const { return gradereportlist_; }
  const exam::GradeBoundaries& SubjectSectionValue() const { return subjectSectionValue_; }
  DataManager* Store() const { return datamanager_; }

  void Start() override;

 private:
  engine::Sequence SubExamCotrol();
  engine::Sequence StudentExamReslutShow();
  engine::Sequence MoveTeachersRoomToCheckQuest();
  engine::Sequence EndingWhtiteInd();
  void NowClassSetting(const std::string& name, int classorder);
  void IconReset();
  void OpenMessage(const std::string& text);
  void PlayTrip();
  // The start button gives way to the exam-in-progress sign.
  void HideStartButton();

  DataStoreObject* carrier_ = nullptr;
  DataManager* datamanager_ = nullptr;
  const GameContent* content_ = nullptr;
  exam::GradeReportList gradereportlist_;
  exam::RelatedParaIndexes related_{};
  exam::GradeBoundaries subjectSectionValue_{};
  exam::SubjectInts gradeshort_{9, 9, 9, 9};
  int refRef_ = 250;
  int QuaterIndex_ = 0;
  int classindex_ = 0;
  int tryorder_ = 0;
  bool leaving_ = false;
};

}  // namespace game
