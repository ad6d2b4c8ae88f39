/*
 * Runs the weekend home screen from its opening to the change of scene. Start opens the session,
 * keeps the arrival's result in arrival_ and passes its panels to OpenPanel; the later steps read
 * arrival_ instead of working it out again. Pop-ups are coroutines that wait before they show, and
 * their buttons get listeners when the panel is prepared and lose them when pressed. Whichever
 * path is taken, the side menu comes out after the weekly report has been filled and before its
 * panels are activated.
 */
#include "game/home/screens/TeacherPointManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/RewardItem.h"
#include "game/core/screens/ScreenSession.h"
#include "game/core/screens/ShortNotice.h"
#include "game/exams/QuarterReport.h"
#include "game/exams/screens/QuaterReportManager.h"
#include "game/home/TeacherLevels.h"
#include "game/home/screens/PresentSelectManager.h"
#include "game/home/screens/SideMenuControl.h"
#include "game/home/screens/WeeklyItemsControl.h"
#include "game/town/Workshop.h"

namespace game {
namespace {

// The banner stays a second before it folds away; every pop-up of the arrival waits the same second, so
// the screen is seen before it is covered.
constexpr float kArrivalWait = 1.0f;
// Waited before each package row, so five rows add 5 × 0.5 = 2.5 seconds to the arrival's one.
constexpr float kPackageRowWait = 0.5f;

}  // namespace

void TeacherPointManager::Start() {
  const std::optional<ScreenSession> session =
      ScreenSession::Open(GetEngine(), "home", ScreenSession::HasCalendar);
  // Without a session datamanager_ and content_ stay null and no panel opens. Methods that can
  // still be called then, such as Teacherpoint or GoSchoolOnClick, test the pointer themselves.
  if (!session) return;
  datamanager_ = session->store;
  content_ = session->content;
  arrival_ = home::ArriveHome(*datamanager_, content_->weeklyMentions, *session->random);
  if (!arrival_.saved) engine::LogWarning("home: the weekend's records did not all reach the disk");
  dayinfoText->SetText(arrival_.dayinfoText);
  ExplainText->SetText(arrival_.ExplainText);
  // The banner has to start open, because HideExplain folds it with a plain Toggle; from the
  // closed state the same call would open it.
  ExplainTween->Snap(true);
  GoSchoolText->SetText(town::WorkshopUpdate());
  // Must follow ArriveHome, which works on the same table, or the counter would show the balance
  // from before the arrival.
  RefreshPointText();
  StartSequence(HideExplain());
  for (home::HomePanel panel : arrival_.panels) OpenPanel(panel);
}

// QuaterReportClosed and PackageOKButtonOnClick bring the side menu out themselves, so the
// SideMenu case must stay idle when either panel came, or the menu would be started twice. A
// quaterindex of -1 stands for no report.
void TeacherPointManager::OpenPanel(home::HomePanel panel) {
  switch (panel) {
    case home::HomePanel::Birthday:
      CheckBirthday(arrival_.birthdayStudent.value_or(0));
      break;
    case home::HomePanel::QuarterReport:
      QuaterReportUpdate();
      break;
    case home::HomePanel::MonthlyPackage:
      ShowPackage();
      break;
    case home::HomePanel::SideMenu:
      // The side menu waits for the report's or the package's OK when one of them came.
      if (arrival_.quaterindex == -1 && !arrival_.package) SideMenuPopStart();
      break;
  }
}

engine::Sequence TeacherPointManager::HideExplain() {
  co_await engine::Wait(kArrivalWait);
  ExplainTween->Toggle();
}

// ---- spending ----

int TeacherPointManager::Teacherpoint() const {
  return datamanager_ != nullptr ? datamanager_->Para(para::kResearchPoints) : 0;
}

// Reads the live entry, so a capacity changed during the visit counts at once. The copy in
// arrival_ serves when there is no store; ArriveHome has not run then and the field holds its
// default.
int TeacherPointManager::Itemmax() const {
  return datamanager_ != nullptr ? datamanager_->Para(para::kItemCapacity) : arrival_.itemmax;
}

void TeacherPointManager::RefreshPointText() { pointText->SetText(std::to_string(Teacherpoint())); }

// A failed save is logged and the counter still follows the table in memory, so it can be ahead of
// what is on disk.
void TeacherPointManager::TableChanged() {
  if (datamanager_ == nullptr) return;
  if (!datamanager_->SaveStudentList()) engine::LogWarning("home: the parameter table was not saved");
  RefreshPointText();
}

void TeacherPointManager::UseTeacherPointOne() {
  if (datamanager_ == nullptr) return;
  home::UseTeacherPointOne(*datamanager_);
  TableChanged();
}

// ---- the arrival's pop-ups ----

void TeacherPointManager::CheckBirthday(int student) {
  // The handlers carry no argument: whichever present button is pressed, BuyPresent spends the
  // same one point.
  presentPanel->InitilizePresentPanel(student);
  for (engine::Button* button : presentPanel->PresentButtons) button->AddListener([this] { BuyPresent(); });
  for (engine::Button* button : presentPanel->finishButtons) button->AddListener([this] { BuyCancel(); });
}

void TeacherPointManager::BuyPresent() {
  TouchSoundPlay();
  // The balance is not checked: a present is bought even on the last point, or below it.
  UseTeacherPointOne();
  // All present buttons lose their listeners, not just the pressed one, so one offer costs at most
  // one point. RemoveAllListeners also drops listeners added elsewhere.
  for (engine::Button* button : presentPanel->PresentButtons) button->RemoveAllListeners();
}

void TeacherPointManager::BuyCancel() {
  TouchSoundPlay();
  for (engine::Button* button : presentPanel->finishButtons) button->RemoveAllListeners();
}

void TeacherPointManager::QuaterReportUpdate() {
  // The previous "LastValues" are read before the new ones are written, so the report compares two
  // different quarters.
  const quarter::Visit visit = quarter::ReadQuarterReport(*datamanager_, arrival_.quaterindex);
  if (!quarter::SaveLastValues(*datamanager_, visit.lastValuesToSave))
    engine::LogWarning("home: \"LastValues\" was not saved");
  // Shown even after a failed save, since visit was read in full beforehand.
  quarterReport->Show(visit.report);
  quarterReport->OKButton().GetComponent<engine::Button>()->AddListener([this] { QuaterReportClosed(); });
  StartSequence(OpenQuarterReport());
}

engine::Sequence TeacherPointManager::OpenQuarterReport() {
  co_await engine::Wait(kArrivalWait);
  quarterReport->QuaterTween().Toggle();
  PlayPopup();
}

void TeacherPointManager::QuaterReportClosed() {
  // Undoes the Toggle of OpenQuarterReport. The two calls must stay paired, which is also why the
  // listener is removed below: a second press would open the report again.
  quarterReport->QuaterTween().Toggle();
  PlayPopup();
  quarterReport->OKButton().GetComponent<engine::Button>()->RemoveAllListeners();
  weeklyItems->SettingWeeklyItemsInPanel(arrival_.report, arrival_.subjects,
                                         datamanager_->Dayinfo[day::kReference], datamanager_->colorlist);
  sideMenu->SubTweenSideMenuGoSchool();
  // The panels are activated here too: without it the menu would come out with entries that open
  // nothing after a quarter report.
  sideMenu->PanelInitilizeAcitive();
}

void TeacherPointManager::ShowPackage() {
  if (!arrival_.package) return;
  const auto& list = content_->items.list.ItemList;
  for (size_t i = 0; i < home::kPackageSize; ++i) {
    const size_t position = static_cast<size_t>((*arrival_.package)[i]);
    // A negative position becomes a huge size_t in the cast, so this one test covers both ends:
    // with ten items 9 passes, while 10 and -1 are skipped. A skipped row gets no new content but
    // still pops in OpenPackage.
    if (position >= list.size()) continue;
    packageRows[i].ItemSetting(list[position].iconImage, list[position].itemEffectText);
  }
  // Locked until OpenPackage has popped the last row, so that a press cannot close the panel while
  // rows are still appearing.
  packageOKButton->SetInteractable(false);
  packageOKButton->AddListener([this] { PackageOKButtonOnClick(); });
  StartSequence(OpenPackage());
}

engine::Sequence TeacherPointManager::OpenPackage() {
  co_await engine::Wait(kArrivalWait);
  Play(kPositiveClip);
  PackagePanel->SetActive(true);
  packageTween->Open();
  for (RewardItempop* row : packageRows) {
    co_await engine::Wait(kPackageRowWait);
    Play(kPopClip);
    row->ItemsPop();
  }
  packageOKButton->SetInteractable(true);
}

void TeacherPointManager::PackageOKButtonOnClick() {
  TouchSoundPlay();
  // Keeps a second press from starting another side menu coroutine.
  packageOKButton->RemoveAllListeners();
  PackagePanel->SetActive(false);
  SideMenuPopStart();
}

void TeacherPointManager::SideMenuPopStart() { StartSequence(SideMenuPopCorotine()); }

// Ends with the same three calls as QuaterReportClosed, which makes them without the wait; a
// change to one sequence usually belongs in the other too.
engine::Sequence TeacherPointManager::SideMenuPopCorotine() {
  co_await engine::Wait(kArrivalWait);
  PlayPopup();
  weeklyItems->SettingWeeklyItemsInPanel(arrival_.report, arrival_.subjects,
                                         datamanager_->Dayinfo[day::kReference], datamanager_->colorlist);
  sideMenu->SubTweenSideMenuGoSchool();
  sideMenu->PanelInitilizeAcitive();
}

// ---- leaving ----

void TeacherPointManager::GoSchoolOnClick() {
  // leaving_ is never reset: after the first accepted press the scene is changing, and a repeated
  // press must not run town::GoSchoolOnClick on the preferences again.
  if (leaving_ || datamanager_ == nullptr) return;
  TouchSoundPlay();
  leaving_ = true;
  MovingScene(town::GoSchoolOnClick(datamanager_->Prefs()));
}

void TeacherPointManager::Goingoutonclick() {
  TouchSoundPlay();
  MovingScene(kGoOutScreen);
}

void TeacherPointManager::ItemsOnClick() {
  TouchSoundPlay();
  MovingScene(kItemsScreen);
}

void TeacherPointManager::MovingScene(std::string_view name) { GetEngine().LoadScene(name); }

// ---- sounds ----

void TeacherPointManager::TouchSoundPlay() {
  // The touch sound is played by the DataStoreObject, not by this screen's own source; when none
  // is found the press is silent.
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

void TeacherPointManager::Play(const char* clip) { sounds->PlayOneShot(clip); }

void TeacherPointManager::PlayFail() { Play(kFailClip); }

void TeacherPointManager::Refuse(std::string_view reason) {
  PlayFail();
  notice->Show(reason, ShortNotice::Tone::Refusal);
}
void TeacherPointManager::PlayUp() { Play(kUpClip); }
void TeacherPointManager::PlayPopup() { Play(kPopupClip); }

}  // namespace game
