// The student detail panel of the teacher room's student list: the student's picture and notes, her four
// subject lines (value against the reference, acquisition and interest, the week's change and its arrow),
// the two potentials, trust and stress, four status messages and her grade graph. What it shows comes
// from game/exams/StudentDetail.h. The owning list panel sets `store` and `lastdelta` (the weekly
// changes, or a single −1) before StduentPaenlInitilize; without a store set the panel uses the live
// game-data store. Owned by the node Build returns, its widgets and the students' notes declared in
// data/exams/layouts/student_detail.json; the list panel mounts it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/screens/StatusMessageControl.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/core/screens/StudentParaLineSettingWithArrow.h"
#include "game/exams/StudentDetail.h"
#include "game/exams/screens/ExamGraphManager.h"

namespace game {

class DataManager;

class SubpanelManager : public engine::ComponentOf<SubpanelManager> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "SubpanelManager";
  static constexpr const char* kProfileImage = "ProfileImage";
  static constexpr const char* kStudentName = "StudentName";
  static constexpr const char* kTrustLine = "TrustLine";
  static constexpr const char* kStressLine = "StressLine";

  // Set by the owning list panel.
  DataManager* store = nullptr;
  std::vector<int> lastdelta{-1};

  // The students' pictures, by student index.
  std::array<std::string, kStudentCount> profilePictures{"students/daon.svg", "students/yeseul.svg",
                                                         "students/chanran.svg", "students/tari.svg"};

  // Fills the panel for student `studentindex` (0–3).
  void StduentPaenlInitilize(int studentindex);
  // What the panel shows now (after StduentPaenlInitilize).
  const detail::StudentDetail& Shown() const { return shown_; }
  ExamGraphManager& Graph() const { return *graph_; }

  // The panel (shown) over the whole of `parent`.
  static SubpanelManager& Build(engine::Node& parent);

 private:
  engine::Link<engine::Image> picture_{links, kProfileImage};
  engine::Link<engine::Text> name_{links, kStudentName};
  engine::Link<engine::Text> middleSchool_{links, "MiddleSchoolText"};
  engine::Link<engine::Text> specialNote_{links, "SpecialNoteText"};
  engine::LinkArray<StudentParaLineSettingWithArrow, kSubjectCount> subjectLines_{links, "SubjectLines:{i}"};
  // The potentials 0 and 1, trust and stress.
  engine::LinkArray<StudentParaLineSetting, 4> gauges_{
      links, {"PotentialLines:0", "PotentialLines:1", kTrustLine, kStressLine}};
  engine::LinkArray<StatusMessageControl, 4> messages_{links, "StatusMessages:{i}"};
  engine::Link<ExamGraphManager> graph_{links, "ExamGraphManager"};
  engine::PhraseArray<kStudentCount> names_{links, "name:{i}"};
  engine::PhraseArray<kStudentCount> middleSchoolNotes_{links, "middleSchool:{i}"};
  engine::PhraseArray<kStudentCount> specialNotes_{links, "specialNote:{i}"};
  detail::StudentDetail shown_;
};

// The colour of a detail bar.
engine::Color DetailBarColor(detail::BarColor color);

}  // namespace game
