#include "game/classhours/screens/StudentAniControl.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Layout.h"
#include "game/classhours/StressStatus.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::Color;
using engine::Node;

constexpr std::string_view kClass = "Class";
constexpr std::string_view kSpeed = "Speed";
// The animator's own switches, set by this control: the student is marked absent; this is the class
// room (its end of day empties the desks); the student is chronically stressed; the listening pose
// takes its turn with writing (dozing, for a stressed student).
constexpr std::string_view kAway = "Away";
constexpr std::string_view kClassRoom = "ClassRoom";
constexpr std::string_view kTired = "Tired";
constexpr std::string_view kAlternate = "Alternate";

constexpr int kDayEnd = -20;
constexpr int kWarnedOrAbsent = -10;

struct ClassPose {
  int classValue;
  std::string_view pose;
};
// "Class" value → what the seat shows.
constexpr std::array<ClassPose, 17> kClassPoses{{
    {0, "listen"},
    {1, "happy"},
    {-1, "sad"},
    {-5, "raise"},
    {-10, "warned"},
    {-20, "away"},
    {11, "recreation"},
    {12, "meditate"},
    {13, "stretch"},
    {21, "nature"},
    {22, "sports"},
    {23, "art"},
    {24, "debate"},
    {25, "band"},
    {26, "coding"},
    {27, "reading"},
    {28, "choir"},
}};

struct CodeValue {
  std::string_view code;
  int classValue;
};
constexpr int kOtherCodeValue = 11;
constexpr std::array<CodeValue, 10> kCodeValues{{
    {"rm", 12},
    {"re", 13},
    {"na", 21},
    {"lj", 22},
    {"ca", 23},
    {"ni", 24},
    {"lm", 25},
    {"cs", 26},
    {"lb", 27},
    {"nu", 28},
}};

constexpr int kOutfitCount = 12;
constexpr std::string_view kSports = "sports";

struct RoomSkin {
  std::string_view name;
  Color floor;  // the floor below the room picture on a canvas taller than it
};
// By "nowSkin" + 1: the default room, then skins 0–4.
constexpr std::array<RoomSkin, 6> kSkins{{
    {"default", Color{0xEB, 0xD3, 0xAE}},
    {"pink", Color{0xF3, 0xDC, 0xCF}},
    {"sky", Color{0xDD, 0xE6, 0xEC}},
    {"green", Color{0xE3, 0xE6, 0xCF}},
    {"red", Color{0xEF, 0xD9, 0xC6}},
    {"brown", Color{0xC9, 0xA5, 0x7E}},
}};

// The poses that hop twice when they begin (a good result, a raised hand): frames alternate between
// lifted ("^") and seated over the clip, which ends seated, so the hop costs frames only while it runs.
constexpr float kHopSeconds = 0.9f;
constexpr float kHopLift = 7;
constexpr char kLiftedMark = '^';
// How long a student listens before she writes (a little longer for each seat, so the four do not
// bend over their desks together), and how long she writes; seconds at speed 1.
constexpr float kListenSeconds = 2.6f;
constexpr float kListenStagger = 0.45f;
constexpr float kWriteSeconds = 1.7f;

constexpr std::array<int, kStudentCount> kInOrder{0, 1, 2, 3};

constexpr std::string_view kChick = "classroom/marker/chick.svg";
constexpr std::string_view kChickDark = "classroom/marker/chick_dark.svg";

// The room picture of a skin; a rainy day has its own picture with rain at the window.
std::string BackgroundOf(std::string_view skin, Weather weather) {
  return "classroom/room/background_" + std::string(skin) + (weather == Weather::rain ? "_rain" : "") +
         ".svg";
}

Color FloorOf(std::string_view skin) {
  for (const RoomSkin& s : kSkins) {
    if (s.name == skin) return s.floor;
  }
  return kSkins[0].floor;
}

bool Hops(std::string_view pose) { return pose == "happy" || pose == "raise"; }

AnimationClip PoseClip(std::string_view pose) {
  const std::string seated(pose);
  if (!Hops(pose)) return AnimationClip{0, false, {seated}};
  const std::string lifted = seated + kLiftedMark;
  return AnimationClip{kHopSeconds, false, {lifted, seated, lifted, seated}};
}

// The states of a student's animator: one per pose, entered from any state when "Class" asks for it.
void DeclareStudentMachine(engine::Animator& animator) {
  animator.speedParameter = std::string(kSpeed);
  animator.AddState("listen", PoseClip("listen"));
  for (std::string_view pose : {"write", "tired", "asleep"})
    animator.AddState(std::string(pose), PoseClip(pose));
  for (const ClassPose& p : kClassPoses) {
    if (!animator.HasState(p.pose)) animator.AddState(std::string(p.pose), PoseClip(p.pose));
  }

  auto present = [](std::vector<AnimatorCondition> conditions) {
    conditions.push_back(AnimatorCondition::IsFalse(std::string(kAway)));
    return conditions;
  };
  auto classIs = [](int value) {
    return AnimatorCondition::Equals(std::string(kClass), static_cast<float>(value));
  };
  // An absent student keeps her empty desk whatever "Class" says; the class room empties every desk at
  // the end of the day, the exam hall keeps its students seated.
  animator.AddAnyStateTransition("away", {AnimatorCondition::IsTrue(std::string(kAway))});
  animator.AddAnyStateTransition("away",
                                 {classIs(kDayEnd), AnimatorCondition::IsTrue(std::string(kClassRoom))});
  animator.AddAnyStateTransition(
      "listen", present({classIs(kDayEnd), AnimatorCondition::IsFalse(std::string(kClassRoom))}));
  // The default pose: listening and writing by turns, or sitting tired and dozing off by turns. The
  // conditions of any two states exclude each other, or the animator would swing between them.
  using C = AnimatorCondition;
  animator.AddAnyStateTransition(
      "tired", present({classIs(0), C::IsTrue(std::string(kTired)), C::IsFalse(std::string(kAlternate))}));
  animator.AddAnyStateTransition(
      "asleep", present({classIs(0), C::IsTrue(std::string(kTired)), C::IsTrue(std::string(kAlternate))}));
  animator.AddAnyStateTransition(
      "listen", present({classIs(0), C::IsFalse(std::string(kTired)), C::IsFalse(std::string(kAlternate))}));
  animator.AddAnyStateTransition(
      "write", present({classIs(0), C::IsFalse(std::string(kTired)), C::IsTrue(std::string(kAlternate))}));
  for (const ClassPose& p : kClassPoses) {
    if (p.classValue == 0 || p.classValue == kDayEnd) continue;
    animator.AddAnyStateTransition(p.pose, present({classIs(p.classValue)}));
  }
  // A value without a pose of its own sits the student down in the default pose.
  std::vector<AnimatorCondition> unknown;
  for (const ClassPose& p : kClassPoses)
    unknown.push_back(AnimatorCondition::NotEquals(std::string(kClass), static_cast<float>(p.classValue)));
  animator.AddAnyStateTransition("listen", present(std::move(unknown)));
  animator.SetInteger(kClass, 0);
  for (std::string_view flag : {kAway, kClassRoom, kTired, kAlternate}) animator.SetBool(flag, false);
}

void DeclareClassMachine(engine::Animator& animator) {
  animator.AddState("day", AnimationClip{0, false, {}});
  animator.AddState("dayEnd", AnimationClip{0, false, {}});
  animator.AddAnyStateTransition("dayEnd", {AnimatorCondition::Equals(std::string(kClass), kDayEnd)});
  animator.AddAnyStateTransition("day", {AnimatorCondition::NotEquals(std::string(kClass), kDayEnd)});
  animator.SetInteger(kClass, 0);
}

}  // namespace

std::string_view PoseOfClassValue(int classValue) {
  for (const ClassPose& p : kClassPoses) {
    if (p.classValue == classValue) return p.pose;
  }
  return "listen";
}

int ClassValueOfCode(std::string_view subcode) {
  for (const CodeValue& c : kCodeValues) {
    if (c.code == subcode) return c.classValue;
  }
  return kOtherCodeValue;
}

std::array<int, kStudentCount> MarkerOrderOfCode(std::string_view subcode) {
  if (subcode == "lj" || subcode == "na") return {2, 1, 0, 3};
  if (subcode == "ni") return {0, 2, 1, 3};
  return kInOrder;
}

std::string OutfitFolder(int antmsdht, int student) {
  if (antmsdht < 0 || antmsdht > kOutfitCount) {
    engine::LogWarning(
        engine::Format("antmsdht {0} names no outfit; the students wear their own uniforms", antmsdht));
    antmsdht = 0;
  }
  if (antmsdht == 0) return "basic_" + std::string(StudentArtName(student));
  return engine::Format(antmsdht < 10 ? "outfit0{0}" : "outfit{0}", antmsdht);
}

std::string_view SkinName(int nowSkin) {
  if (nowSkin < -1 || nowSkin >= static_cast<int>(kSkins.size()) - 1) {
    engine::LogWarning(
        engine::Format("nowSkin {0} names no classroom skin; the default room is shown", nowSkin));
    return kSkins[0].name;
  }
  return kSkins[static_cast<size_t>(nowSkin + 1)].name;
}

// ---- the control ----

StudentAniControl& StudentAniControl::Build(engine::Node& parent) {
  Node& root = parent.AddChild("StudentAniControl");
  root.rect = engine::RectTransform::Fill();
  engine::BuildLayout(root, "classhours/seats");
  // The control is put on here rather than named in the layout: the exam hall builds the seats too,
  // without the class room's controllers.
  return root.AddComponent<StudentAniControl>();
}

void StudentAniControl::Awake() {
  for (int s = 0; s < kStudentCount; ++s) {
    outfits_[s] = OutfitFolder(0, s);
    figures_[s].emplace(seats_[s], s);
    auto& animator = seats_[s].AddComponent<engine::Animator>();
    DeclareStudentMachine(animator);
    animator.SetSpriteTarget([this, s](const std::string& frame) { ShowFrame(s, frame); });
    StudentAnimator[s] = &animator;
  }
  ClassAnimator = &classAnimatorNode_->AddComponent<engine::Animator>();
  DeclareClassMachine(*ClassAnimator);
  ShowRoom();
  RefreshMarkers();
}

void StudentAniControl::Setup(const StudentInts& storedStressStatus, int antmsdht, int nowSkin,
                              bool classRoom) {
  for (int s = 0; s < kStudentCount; ++s) stressStatus[s] = StressStatusFromStored(storedStressStatus[s], s);
  antmsdht_ = antmsdht;
  isitClassRoom = classRoom;
  // The exam hall is not the class room: its desks keep the default look.
  skin_ = classRoom ? SkinName(nowSkin) : kSkins[0].name;
  sportsOn_ = false;
  for (int s = 0; s < kStudentCount; ++s) {
    outfits_[s] = OutfitFolder(antmsdht_, s);
    StudentAnimator[s]->SetBool(kClassRoom, classRoom);
    StudentAnimator[s]->SetBool(kTired, stressStatus[s] == kChronicStress);
  }
  ShowRoom();
  for (int s = 0; s < kStudentCount; ++s) Redress(s);
  RefreshMarkers();
}

void StudentAniControl::AnimatorSpeedSetting(float speed) {
  // The room sets the speed before every try; only a new speed changes the turns.
  const bool changed =
      !StudentAnimator[0]->HasParameter(kSpeed) || StudentAnimator[0]->GetFloat(kSpeed) != speed;
  for (auto* animator : StudentAnimator) animator->SetFloat(kSpeed, speed);
  // The turns under way were timed at the old speed.
  if (!changed || !started_ || !CanStartSequences()) return;
  StopAllSequences();
  StartTurns();
}

void StudentAniControl::ExtraClassInSchoool(const std::array<bool, kStudentCount>& extraIn) {
  for (int s = 0; s < kStudentCount; ++s) {
    if (extraIn[s]) continue;
    extraInSchool[s] = false;
    StudentAnimator[s]->SetBool(kAway, true);
    StudentAnimator[s]->SetInteger(kClass, kWarnedOrAbsent);
  }
}

void StudentAniControl::ClassFinish() {
  SetClassOnAll(kDayEnd);
  ClassAnimator->SetInteger(kClass, kDayEnd);
}

void StudentAniControl::RestActivityClassAnimation(std::string_view subcode) {
  if (subcode == "re") WearingExercise();
  markerOrder_ = MarkerOrderOfCode(subcode);
  RefreshMarkers();
  SetClassOnAll(ClassValueOfCode(subcode));
}

void StudentAniControl::RegularClassPointResult(const StudentInts& GetPoint, int teacherpoint) {
  for (int s = 0; s < kStudentCount; ++s) SetResult(s, GetPoint[s] - teacherpoint >= 1);
}

void StudentAniControl::ExtraClassPointResult(const StudentInts& SubjectPoint) {
  for (int s = 0; s < kStudentCount; ++s) {
    if (extraInSchool[s]) SetResult(s, SubjectPoint[s] >= 1);
  }
}

void StudentAniControl::InClassDefaultAnimation() {
  SetClassOnAll(0);
  if (markerOrder_ != kInOrder) {
    markerOrder_ = kInOrder;
    RefreshMarkers();
  }
  if (sportsOn_) {
    sportsOn_ = false;
    for (int s = 0; s < kStudentCount; ++s) RefreshDefaultCloth(s);
  }
}

void StudentAniControl::ExamGradeWaitTime() { SetClassOnAll(0); }

void StudentAniControl::ExamGradeResult(const StudentInts& Gradelist, int order) {
  // The grade a student must beat at each step of the results: the top eight, the top six, the top three.
  constexpr std::array<int, 3> kBelow{9, 7, 4};
  if (order < 0 || order >= static_cast<int>(kBelow.size())) {
    engine::LogWarning(engine::Format("exam result step {0} does not exist", order));
    return;
  }
  for (int s = 0; s < kStudentCount; ++s) SetResult(s, Gradelist[s] < kBelow[static_cast<size_t>(order)]);
}

void StudentAniControl::RefreshDefaultCloth(int index) {
  if (index < 0 || index >= kStudentCount) return;
  outfits_[index] = OutfitFolder(antmsdht_, index);
  Redress(index);
}

void StudentAniControl::WearingExercise() {
  sportsOn_ = true;
  for (int s = 0; s < kStudentCount; ++s) {
    outfits_[s] = std::string(kSports);
    Redress(s);
  }
}

std::string_view StudentAniControl::PoseOf(int s) const { return poses_[s]; }

const std::string& StudentAniControl::OutfitOf(int s) const { return outfits_[s]; }

// ---- inside ----

void StudentAniControl::Start() {
  started_ = true;
  StartTurns();
}

void StudentAniControl::StartTurns() {
  for (int s = 0; s < kStudentCount; ++s) StartSequence(TakeTurns(s));
}

engine::Sequence StudentAniControl::TakeTurns(int s) {
  // A timed wait, not a clip end: between the turns the animator asks for no frames at all.
  bool writing = StudentAnimator[s]->GetBool(kAlternate);
  while (true) {
    const float speed = StudentAnimator[s]->EffectiveSpeed();
    const float seconds = writing ? kWriteSeconds : kListenSeconds + kListenStagger * static_cast<float>(s);
    co_await engine::Wait(speed > 0 ? seconds / speed : seconds);
    if (speed <= 0) continue;
    writing = !writing;
    StudentAnimator[s]->SetBool(kAlternate, writing);
  }
}

void StudentAniControl::SetClassOnAll(int value) {
  for (auto* animator : StudentAnimator) animator->SetInteger(kClass, value);
}

void StudentAniControl::SetResult(int s, bool good) { StudentAnimator[s]->SetInteger(kClass, good ? 1 : -1); }

void StudentAniControl::ShowFrame(int s, std::string_view frame) {
  const bool lifted = !frame.empty() && frame.back() == kLiftedMark;
  if (lifted) frame.remove_suffix(1);
  const bool changed = poses_[s] != frame;
  poses_[s] = frame;
  if (changed) Redress(s);
  figures_[s]->SetLift(lifted ? kHopLift : 0);
  if (changed) RefreshMarkers();
}

void StudentAniControl::Redress(int s) { figures_[s]->Dress(poses_[s], outfits_[s], skin_); }

void StudentAniControl::ShowRoom() {
  background_->sprite = BackgroundOf(skin_, weather_);
  floor_->color = FloorOf(skin_);
}

void StudentAniControl::SetWeather(Weather weather) {
  weather_ = weather;
  ShowRoom();
}

void StudentAniControl::RefreshMarkers() {
  for (int k = 0; k < kStudentCount; ++k) {
    const int shown = markerOrder_[k];
    chicks[k].sprite = std::string(stressStatus[shown] == kChronicStress ? kChickDark : kChick);
    // A marker stands over its seat's student; an empty desk has none.
    chicks[k].GetNode().SetActive(poses_[k] != kAwayPose);
  }
}

}  // namespace game
