// The school-day hub on the timetable screen "1TimeTable": it shows the date and the exam countdown,
// decides which room the day leads to and offers it through one button (blocking the timetable with a
// notice when the day is not a normal class day), turns the fixed event days into pending principal's
// notices and shows a visiting teacher's icon on some Tuesdays. Every decision comes from the pure rules
// in game/planning/SchoolDayHub.h; this component reads the store and the preferences, draws and loads.
// Owned by the screen root's node, as its layout (data/planning/layouts/hub.json) declares; the timetable
// screen mounts it with Build and calls it after a day advance, when the screen opens and after edits.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/endings/screens/NewsIconManager.h"
#include "game/events/screens/TeacherAdvertisement.h"
#include "game/events/screens/TeacherMiniEventManager.h"
#include "game/planning/SchoolDayHub.h"

namespace game {

class DataManager;

class EnterRoomManager : public engine::BehaviourOf<EnterRoomManager> {
 public:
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

  // Marks the notice's glow with its tag, as the notice's blinking is known by it.
  void Awake() override;
  // Brings the blocking panel and the notice card in front of whatever the screen built after the hub.
  void Start() override;

  // Builds the hub on the screen root (its layout, which adds the manager to the root, then the notice
  // card and the two visiting teachers' panels of their own domains). The manager is bound to its widgets
  // once the whole screen stands.
  static EnterRoomManager& Build(engine::Node& root);
  // Registers the manager for the hub's layout.
  static void Register(engine::Engine& engine);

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

  // ---- the hub's widgets (data/planning/layouts/hub.json) ----
  engine::Link<engine::Button> roomButton{links, kRoomButton};
  engine::Link<engine::Text> roomLabel{links, std::string(kRoomButton) + "/Text"};
  engine::Link<engine::Node> blockPanel{links, kBlockPanel};
  engine::Link<engine::Text> StatusText{links, kStatusText};
  engine::Link<engine::Text> DayText{links, kDayText};
  engine::Link<engine::Text> DDayText{links, kDDayText};
  engine::Link<engine::Node> noticeButton{links, kNoticeButton};
  engine::Link<engine::Image> noticeBlink{links, std::string(kNoticeButton) + "/" + kNoticeBlink};
  engine::Link<engine::Node> teacherIcon{links, kTeacherIcon};
  engine::Link<engine::Image> teacherBlink{links, kTeacherBlink};
  engine::Link<engine::Image> teacherPortrait{links, kTeacherPortrait};
  engine::Link<NewsIconManager> newsCard{links, kNewsCard};
  // The head of student affairs' life-guidance panel, opened by the visiting teacher's icon.
  engine::Link<TeacherMiniEventManager> guidancePanel{links, TeacherMiniEventManager::kRootName};
  engine::Link<TeacherAdvertisement> snackOffer{links, TeacherAdvertisement::kRootName};

 private:
  DataManager* Store();
  void RefreshDate();
  void ShowOffer();
  void ShowDDay();
  void RefreshNotice();
  void RefreshTeacher();
  void SetBlinking(engine::Image& image, bool blinking, engine::SequenceHandle& handle);
  engine::Sequence Blink(engine::Image& image);

  engine::OnPress<EnterRoomManager> enterRoom{links, kRoomButton,
                                              &EnterRoomManager::ClassRoomButtonOnClickCheckValid};
  engine::OnPress<EnterRoomManager> readNotice{links, kNoticeButton, &EnterRoomManager::StudyGuideOnClick};
  engine::OnPress<EnterRoomManager> meetTeacher{links, kTeacherIcon,
                                                &EnterRoomManager::TeacherMiniIconOnClick};

  bool editing_ = false;
  int noticeIndex_ = -1;
  engine::SequenceHandle noticeBlinkRun_;
  engine::SequenceHandle teacherBlinkRun_;
};

}  // namespace game
