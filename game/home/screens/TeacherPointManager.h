// The controller of the home screen "1Home", the weekend at home: when the screen opens it runs the
// arrival (game/home/WeekendArrival.h: the grant of research points and the weekly bookkeeping on the
// weekend's first visit), shows the date, the point counter and the explanation banner, and opens the
// arrival's panels in the order the rule returns them — the birthday offer, the quarter report (read
// before the new "LastValues" are saved), the monthly package, and last the side menu with the weekly
// report. It is also the one place the screen's panels spend points through, so the counter and the saved
// table always agree. One per visit, on the screen's root (data/home/layouts/home.json).
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/screens/RewardItem.h"
#include "game/core/screens/ShortNotice.h"
#include "game/exams/screens/QuaterReportManager.h"
#include "game/home/WeekendArrival.h"
#include "game/home/screens/PresentSelectManager.h"
#include "game/home/screens/SideMenuControl.h"
#include "game/home/screens/WeeklyItemsControl.h"

namespace game {

class DataManager;
struct GameContent;

class TeacherPointManager : public engine::BehaviourOf<TeacherPointManager> {
 public:
  static constexpr const char* kItemsScreen = "2Items";
  static constexpr const char* kGoOutScreen = "2Goout";
  static constexpr const char* kFailClip = "fail";
  static constexpr const char* kUpClip = "notice";
  static constexpr const char* kPopupClip = "paper";
  static constexpr const char* kPopClip = "pop";
  static constexpr const char* kPositiveClip = "fanfare";

  // ---- the screen's widgets (data/home/layouts/home.json) ----
  engine::Link<engine::Text> pointText{links, "pointText"};
  engine::Link<engine::Text> dayinfoText{links, "dayinfoText"};
  engine::Link<engine::Text> ExplainText{links, "ExplainText"};
  engine::Link<engine::Tween> ExplainTween{links, "ExplainBanner"};
  engine::Link<engine::Text> GoSchoolText{links, "GoSchoolOnClick/Text"};
  engine::Link<SideMenuControl> sideMenu{links, "SideMenuControl"};
  engine::Link<WeeklyItemsControl> weeklyItems{links, "WeeklyItemsControl"};
  engine::Link<QuaterReportManager> quarterReport{links, "QuaterReportManager"};
  engine::Link<PresentSelectManager> presentPanel{links, "PresentSelectManager"};
  // The monthly package: the panel with its tween, five reward slots that pop one after the other, and
  // its OK button.
  engine::Link<engine::Node> PackagePanel{links, "PackagePanel"};
  engine::Link<engine::Tween> packageTween{links, "PackageCard"};
  engine::LinkArray<RewardItempop, home::kPackageSize> packageRows{links, "PackageRow:{i}"};
  engine::Link<engine::Button> packageOKButton{links, "PackageOKButton"};
  engine::Link<engine::AudioSource> sounds{links, "sounds"};
  // Says why a panel refused a press; it lies over every panel of the screen.
  engine::Link<ShortNotice> notice{links, "ShortNoticeHolder"};

  // ---- spending, for the panels ----
  // One point less (the caller has checked the balance, or lets it go negative), the table saved.
  void UseTeacherPointOne();
  // After a rule changed the table: save it and refresh the counter.
  void TableChanged();
  void RefreshPointText();
  int Teacherpoint() const;
  int Itemmax() const;
  bool FirstEnter() const { return arrival_.firstEnter; }
  const home::WeekendArrival& Arrival() const { return arrival_; }
  DataManager* Store() const { return datamanager_; }
  const GameContent* Content() const { return content_; }

  // ---- the arrival's steps and the buttons ----
  void QuaterReportClosed();
  void PackageOKButtonOnClick();
  void SideMenuPopStart();
  void BuyPresent();
  void BuyCancel();
  void GoSchoolOnClick();
  void Goingoutonclick();
  void ItemsOnClick();
  void MovingScene(std::string_view name);

  // ---- sounds ----
  void TouchSoundPlay();
  void PlayFail();
  // A refused press of a panel: the fail sound, and `reason` in the notice for whoever plays without
  // sound.
  void Refuse(std::string_view reason);
  void PlayUp();
  void PlayPopup();

  void Start() override;

 private:
  engine::Sequence HideExplain();
  engine::Sequence OpenQuarterReport();
  engine::Sequence OpenPackage();
  engine::Sequence SideMenuPopCorotine();
  void OpenPanel(home::HomePanel panel);
  void QuaterReportUpdate();
  void ShowPackage();
  void CheckBirthday(int student);
  void Play(const char* clip);

  engine::OnPress<TeacherPointManager> goSchool{links, "GoSchoolOnClick",
                                                &TeacherPointManager::GoSchoolOnClick};
  engine::OnPress<TeacherPointManager> goOut{links, "Goingoutonclick", &TeacherPointManager::Goingoutonclick};
  engine::OnPress<TeacherPointManager> toItems{links, "ItemsOnClick", &TeacherPointManager::ItemsOnClick};

  DataManager* datamanager_ = nullptr;
  const GameContent* content_ = nullptr;
  home::WeekendArrival arrival_;
  bool leaving_ = false;
};

}  // namespace game
