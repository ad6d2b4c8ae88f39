// The student detail panel of the teacher room's student list: the student's picture and notes, her four
// subject lines (value against the reference, acquisition and interest, the week's change and its arrow),
// the two potentials, trust and stress, four status messages and her grade graph. What it shows comes
// from game/exams/StudentDetail.h. The owning list panel sets `store` and `lastdelta` (the weekly
// changes, or a single −1) before StduentPaenlInitilize; without a store set the panel uses the live
// game-data store. Owned by the node Build returns; the list panel mounts it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "game/core/GameData.h"
#include "game/exams/StudentDetail.h"

namespace game {

class DataManager;
class ExamGraphManager;

class SubpanelManager : public engine::ComponentOf<SubpanelManager> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "SubpanelManager";
  static constexpr const char* kProfileImage = "ProfileImage";
  static constexpr const char* kStudentName = "StudentName";
  static constexpr const char* kMiddleSchoolText = "MiddleSchoolText";
  static constexpr const char* kSpecialNoteText = "SpecialNoteText";
  static constexpr const char* kSubjectLines = "SubjectLines";      // :0…3
  static constexpr const char* kPotentialLines = "PotentialLines";  // :0|1
  static constexpr const char* kTrustLine = "TrustLine";
  static constexpr const char* kStressLine = "StressLine";
  static constexpr const char* kStatusMessages = "StatusMessages";  // :0…3

  // Set by the owning list panel.
  DataManager* store = nullptr;
  std::vector<int> lastdelta{-1};

  // Authored per student: the picture, the middle-school note and the special note.
  std::array<std::string, kStudentCount> profilePictures{"students/daon.svg", "students/yeseul.svg",
                                                         "students/chanran.svg", "students/tari.svg"};
  std::array<std::string, kStudentCount> middleSchoolNotes{
      "새별중 졸업 · 3년 내내 반장, 입학 성적 최상위권",
      "다른 도시의 중학교 졸업 · 입학 직전 겨울에 이사",
      "시장 골목 옆 중학교 졸업 · 육상부 에이스",
      "새별중 졸업 · 수학 경시 입상, 무단 지각은 없음",
  };
  std::array<std::string, kStudentCount> specialNotes{
      "부탁을 거절하지 못함. 수학 질문을 어려워함",
      "발표를 힘들어함. 관찰 노트를 늘 지니고 다님",
      "우주 이야기를 좋아함. 수업이 지루하면 집중이 흐트러짐",
      "어른의 빈말을 싫어함. 언니와 둘이 생활",
  };
  // The chronic-stress line's authored text.
  std::string chronicStressMessage = "스트레스가 쌓여 정규 수업에 참여하지 못하고 있어요";

  // Fills the panel for student `studentindex` (0–3).
  void StduentPaenlInitilize(int studentindex);
  // What the panel shows now (after StduentPaenlInitilize).
  const detail::StudentDetail& Shown() const { return shown_; }
  ExamGraphManager& Graph() const;

  // The panel (shown) over the whole of `parent`.
  static SubpanelManager& Build(engine::Node& parent);

 private:
  detail::StudentDetail shown_;
};

// The colour of a detail bar.
engine::Color DetailBarColor(detail::BarColor color);

}  // namespace game
