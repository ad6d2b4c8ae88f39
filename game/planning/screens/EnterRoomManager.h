// The school-day hub on the timetable screen "1TimeTable": it shows the date and the exam countdown,
// decides which room the day leads to and offers it through one button (blocking the timetable with a
// notice when the day is not a normal class day), turns the fixed event days into pending principal's
// notices and shows a visiting teacher's icon on some Tuesdays. Every decision comes from the pure rules
// in game/planning/SchoolDayHub.h; this component reads the store and the preferences, draws and loads.
// Owned by the screen root's node; the timetable screen mounts it with Build and calls it after a day
// advance, when the screen opens and after edits.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/planning/SchoolDayHub.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class NewsIconManager;
class TeacherAdvertisement;
class TeacherMiniEventManager;

class EnterRoomManager : public engine::BehaviourOf<EnterRoomManager> {
 public:
  EnterRoomManager() = default;
  // A clone is a fresh manager: the widgets, the plan check and the state of a visit are not copied.
  EnterRoomManager(const EnterRoomManager& other) : engine::BehaviourOf<EnterRoomManager>(other) {}

  // Widget names (the script runner's interface).
  static constexpr const char* kRoomButton = "ClassRoomButtonOnClickCheckValid";
  static constexpr const char* kStatusText = "StatusText";
  static constexpr const char* kBlockPanel = "BlockPanel";
  static constexpr const char* kDayText = "DayText";
  static constexpr const char* kDDayText = "DDayText";
  static constexpr const char* kNoticeButton = "StudyGuideOnClick";
  static constexpr const char* kNoticeBlink = "Finish";
  static constexpr const char* kTeacherIcon = "TeacherMiniIconOnClick";
  static constexpr const char* kTeacherBlink = "TeacherMiniBack";
  static constexpr const char* kTeacherPortrait = "TeacherMiniPortrait";
  static constexpr const char* kNewsCard = "NewsIconManager";
  static constexpr const char* kClassRoomScreen = "1ClassRoom";
  // The blinking of the notice button and of the teacher's icon: alpha step and its period.
  static constexpr float kBlinkStep = 0.05f;
  static constexpr float kBlinkPeriod = 0.02f;

  // Brings the blocking panel and the notice card in front of whatever the screen built after the hub.
  void Start() override;

  // Builds the hub's widgets on the screen root and adds the manager to it: header band y 0–130 (date
  // text, D-day, principal's notice button, visiting teacher's icon), the room button in the bottom band
  // y 1150–1270, the blocking panel with its status line covering y 130–1140 (hidden unless blocking).
  static EnterRoomManager& Build(engine::Node& root);

  // The editor's plan check (ValidTimeTableCheck), set by the timetable screen. Without it the class
  // room opens whenever the plan is complete.
  std::function<bool()> planCheck;

  // After a day advance: refreshes the date and steps the exam countdown.
  void CheckDDayFlag();
  // After a day advance, with nowday: stores the pending notice of an event day, or marks a new day.
  void CheckStudyGuideDay(int calculateDay);
  // When the screen opens, and again after edits: date, room, offer, countdown, notice, teacher.
  void ReadyForEnterRoom();
  // The room button is not offered while the editor is open.
  void SetEditing(bool editing);

  // Button handlers.
  void ClassRoomButtonOnClickCheckValid();
  void StudyGuideOnClick();
  void TeacherMiniIconOnClick();

  // State, as the hub keeps it for this visit.
  EnterRoom NowEnterRoom = EnterRoom::Class;
  HubDate date;
  int DDay = -1;
  int classorder = 0;
  bool updateDay = false;
  bool newday = false;
  // The offer made by the last ReadyForEnterRoom.
  RoomOffer offer;
  // The teacher shown by the last refresh (none when the icon is hidden).
  VisitingTeacher teacher = VisitingTeacher::None;

  // Widgets, filled by Build.
  engine::Button* roomButton = nullptr;
  engine::Text* roomLabel = nullptr;
  engine::Node* blockPanel = nullptr;
  engine::Text* StatusText = nullptr;
  engine::Text* DayText = nullptr;
  engine::Text* DDayText = nullptr;
  engine::Node* noticeButton = nullptr;
  engine::Image* noticeBlink = nullptr;
  engine::Node* teacherIcon = nullptr;
  engine::Image* teacherBlink = nullptr;
  engine::Node* teacherPortrait = nullptr;
  NewsIconManager* newsCard = nullptr;
  // The head of student affairs' life-guidance panel, opened by the visiting teacher's icon.
  TeacherMiniEventManager* guidancePanel = nullptr;
  TeacherAdvertisement* snackOffer = nullptr;

 private:
  DataManager* Store();
  void RefreshDate();
  void ShowOffer();
  void ShowDDay();
  void RefreshNotice();
  void RefreshTeacher();
  void SetBlinking(engine::Image* image, bool blinking, engine::SequenceHandle& handle);
  engine::Sequence Blink(engine::Image& image);

  bool editing_ = false;
  int noticeIndex_ = -1;
  engine::SequenceHandle noticeBlinkRun_;
  engine::SequenceHandle teacherBlinkRun_;
};

}  // namespace game
