// The four students as they sit in the class room (and, later, the exam hall): each seat stacks the
// layers of assets/art/classroom (chair, outfit, head, face, desk, arms, prop, hands, sign) for the pose
// her animator's integer "Class" stands for, in the outfit of the season ("antmsdht") or the sports
// clothes, in the classroom skin ("nowSkin"); an absent student's seat shows the skin's empty desk. The
// stress markers above the students show the dark chick while a student is chronically stressed. The
// class room's controller drives it through the operations below; the in-class action pop sets "Class"
// on one animator directly. Its widgets are declared in data/classhours/layouts/seats.json; it lives on
// the node Build returns, and gives each seat its animator when it wakes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/classhours/ClassDay.h"
#include "game/classhours/screens/SeatFigure.h"
#include "game/core/Weather.h"

namespace game {

// What a student's "Class" value shows (docs/art-classroom.md, "Poses"): the pose's name there, or the
// empty desk for −20 and for −10 of an absent student.
std::string_view PoseOfClassValue(int classValue);
// The "Class" value of an activity or rest code: "rm" 12, "re" 13, "na" 21, "lj" 22, "ca" 23, "ni" 24,
// "lm" 25, "cs" 26, "lb" 27, "nu" 28; "rr" and every other code 11.
int ClassValueOfCode(std::string_view subcode);
// Which student's stress status marker k shows during an activity: "lj" and "na" seat them 2, 1, 0, 3,
// "ni" 0, 2, 1, 3, every other code in order.
std::array<int, kStudentCount> MarkerOrderOfCode(std::string_view subcode);
// The outfit folder a season clothes index ("antmsdht", 0 none) dresses student s in: 0 her own
// "basic_{student}", 1–12 "outfit01" … "outfit12"; an index outside 0–12 is read as 0 (logged).
std::string OutfitFolder(int antmsdht, int student);
// The skin folder suffix of "nowSkin": −1 (or a value without a skin, logged) "default", 0 "pink",
// 1 "sky", 2 "green", 3 "red", 4 "brown".
std::string_view SkinName(int nowSkin);

class StudentAniControl : public engine::BehaviourOf<StudentAniControl> {
 public:
  // Made when the control wakes, one on each seat.
  std::array<engine::Animator*, kStudentCount> StudentAnimator{};
  engine::Animator* ClassAnimator = nullptr;
  // The stress markers; marker k normally shows student k.
  engine::LinkArray<engine::Image, kStudentCount> chicks{links, "chicks:{i}"};
  StudentInts stressStatus{1, 1, 1, 1};
  std::array<bool, kStudentCount> extraInSchool{true, true, true, true};
  bool isitClassRoom = false;

  // The screen's opening: statuses from "Stress{s}" (as StressStatusFromStored reads them), the season
  // clothes (0 = each student's own uniform), the skin (−1 = default), and whether this is the class room
  // (the exam hall shows no skin and no empty desks at the end).
  void Setup(const StudentInts& storedStressStatus, int antmsdht, int nowSkin, bool classRoom);

  // "Speed" ← speed on every student.
  void AnimatorSpeedSetting(float speed);
  // Marks every absent student (for the rest of the visit): "Class" ← −10 and the empty desk.
  void ExtraClassInSchoool(const std::array<bool, kStudentCount>& extraIn);
  // "Class" ← −20 on every student and the class animator; in the class room every desk empties.
  void ClassFinish();
  // The pose of an activity or rest code on every student; "re" puts on the sports clothes; "lj", "na"
  // and "ni" reorder the stress markers.
  void RestActivityClassAnimation(std::string_view subcode);
  // "Class" ← 1 when GetPoint[s] − teacherpoint ≥ 1 (her own roll succeeded), else −1.
  void RegularClassPointResult(const StudentInts& GetPoint, int teacherpoint);
  // Present students only: "Class" ← 1 when the gain is at least 1, else −1.
  void ExtraClassPointResult(const StudentInts& SubjectPoint);
  // "Class" ← 0 (absent students stay away); markers back to their own students; the season clothes back
  // if the sports clothes were on.
  void InClassDefaultAnimation();
  // Exams: "Class" ← 0; then 1 for a grade below 9 (order 0), below 7 (order 1), below 4 (order 2), else −1.
  void ExamGradeWaitTime();
  void ExamGradeResult(const StudentInts& Gradelist, int order);
  // Dresses student `index` in the season clothes again (after a change of "antmsdht").
  void RefreshDefaultCloth(int index);
  // Everyone in the sports clothes.
  void WearingExercise();
  // The window of the room picture shows `weather` (the day's talk or mini event said it rains).
  void SetWeather(Weather weather);
  Weather ShownWeather() const { return weather_; }

  // What a seat shows now, for tests and the script runner: the pose name (or "away") and the outfit.
  std::string_view PoseOf(int s) const;
  const std::string& OutfitOf(int s) const;

  // Builds the room picture, the four seats ("StudentAnimator:s", drawn back row first) with their
  // layers, the class animator's node and the four markers ("chicks:k") under a node "StudentAniControl"
  // filling `parent`, and puts the control on it.
  static StudentAniControl& Build(engine::Node& parent);

  // Dresses the seats and gives each its animator, whose states follow "Class", and the class animator.
  void Awake() override;
  // Starts each student's turns of listening and writing.
  void Start() override;

 private:
  void StartTurns();
  engine::Sequence TakeTurns(int s);
  void SetClassOnAll(int value);
  void SetResult(int s, bool good);
  // What student s's animator shows as it enters a state: the pose, "^" at the end while she hops.
  void ShowFrame(int s, std::string_view frame);
  void Redress(int s);
  void ShowRoom();
  void RefreshMarkers();

  std::array<std::optional<SeatFigure>, kStudentCount> figures_;
  std::array<std::string, kStudentCount> poses_;
  std::array<std::string, kStudentCount> outfits_;
  std::array<int, kStudentCount> markerOrder_{0, 1, 2, 3};
  std::string_view skin_ = "default";
  Weather weather_ = Weather::clear;
  int antmsdht_ = 0;
  bool sportsOn_ = false;
  bool started_ = false;
  engine::LinkArray<engine::Node, kStudentCount> seats_{links, "StudentAnimator:{i}"};
  engine::Link<engine::Node> classAnimatorNode_{links, "ClassAnimator"};
  engine::Link<engine::Image> background_{links, "ClassBackground"};
  engine::Link<engine::Image> floor_{links, "ClassFloor"};
};

}  // namespace game
