#include "game/home/screens/StudentsPanelCotrol.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/exams/StudentDetail.h"
#include "game/exams/screens/SubpanelManager.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr const char* kTabSprite = "home/tab.svg";
constexpr const char* kStarSprite = "home/star.svg";
constexpr const char* kStarBadgeSprite = "home/star_badge.svg";
constexpr std::array<const char*, StudentsPanelCotrol::kTabCount> kTabLabels{"선생님", "다온", "예슬", "찬란",
                                                                             "태리"};

// The tab row, the teacher page's information card and its level lines.
// Everything stands in a centred column of this width, so the panel fits a frame a little narrower than
// the canvas.
constexpr float kColumnWidth = 680;
constexpr float kTabWidth = 132;
constexpr float kTabHeight = 64;
constexpr float kTabStep = 137;
constexpr float kPageTop = 72;
constexpr float kInfoHeight = 196;
constexpr float kLineTop = kInfoHeight + 16;
constexpr float kLineHeight = 64;
constexpr float kLineStep = 70;
// The student page is drawn for a 700 × 1240 card; the page below the tabs is a little shorter.
constexpr float kStudentPageScale = 0.86f;

// A node of the column's width, centred, `top` below the top of the panel.
RectTransform TopColumn(float top, float height) {
  RectTransform rect;
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  rect.pivot = {0.5f, 0};
  rect.position = {0, top};
  rect.size = {kColumnWidth, height};
  return rect;
}

std::string Indexed(const char* name, int i) { return engine::Format("{0}:{1}", name, i); }

// Line i of the teacher page: the regular subjects first, then the activities.
std::string TeacherLineName(int line) {
  return line < StudentsPanelCotrol::kRegularLineCount
             ? Indexed(StudentsPanelCotrol::kRegularTeacherLines, line)
             : Indexed(StudentsPanelCotrol::kActivityTeacherLines,
                       line - StudentsPanelCotrol::kRegularLineCount);
}

// A teacher line in two rows, so the long activity names and the effect text keep their room: the
// title and the effect above, the bar and the experience below. The parts carry the names the line
// component looks for.
Node& MakeTeacherLine(Node& parent, std::string name, const RectTransform& rect) {
  Node& line = parent.AddChild(std::move(name));
  line.rect = rect;
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectname), RectTransform::At(0, 0, 340, 32), 24,
                engine::HorizontalAlignment::Left);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kExtraText), RectTransform::At(310, 0, 250, 32),
                kLineSmallTextSize, engine::HorizontalAlignment::Right);
  MakeValueBar(line, std::string(StudentParaLineSetting::kFillimage), RectTransform::At(0, 40, 440, 16),
               ParaColorList{}.green);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectValue), RectTransform::At(446, 32, 114, 32),
                kLineSmallTextSize, engine::HorizontalAlignment::Center);
  line.AddComponent<StudentParaLineSetting>();
  return line;
}

void BuildTeacherPage(Node& page, const StudentsPanelCotrol& panel) {
  Node& info =
      house::Card(page, "TeacherInfo", RectTransform::At(0, 0, kColumnWidth, kInfoHeight), house::kPanelCard);
  const house::TextLook left{engine::HorizontalAlignment::Left};
  house::Label(info, StudentsPanelCotrol::kPlayerName, RectTransform::At(28, 18, 640, 50), "", 36,
               house::kChalkGreen, left);
  house::Label(info, StudentsPanelCotrol::kStartDayText, RectTransform::At(28, 72, 640, 34), "", 22,
               house::kQuiet, left);
  house::Label(info, StudentsPanelCotrol::kPlayCountText, RectTransform::At(28, 112, 640, 34), "", 24,
               house::kInk, left);
  house::Label(info, StudentsPanelCotrol::kGraduateText, RectTransform::At(28, 148, 640, 34), "", 24,
               house::kInk, left);

  for (int line = 0; line < StudentsPanelCotrol::kTeacherLineCount; ++line) {
    const float y = kLineTop + kLineStep * static_cast<float>(line);
    Node& row = house::Card(page, Indexed("TeacherRow", line),
                            RectTransform::At(0, y, kColumnWidth, kLineHeight), house::kPanelCard);
    engine::MakeImage(row, Indexed(StudentsPanelCotrol::kStars, line), RectTransform::At(10, 14, 36, 36),
                      kStarSprite, panel.starColor);
    MakeTeacherLine(row, TeacherLineName(line), RectTransform::At(54, 4, 560, 56));
    Node& badge = engine::MakeImage(row, Indexed("StarBadge", line), RectTransform::At(626, 10, 44, 44),
                                    kStarBadgeSprite);
    engine::MakeImage(badge,
                      Indexed(StudentsPanelCotrol::kStars, StudentsPanelCotrol::kTeacherLineCount + line),
                      RectTransform::At(5, 4, 34, 34), kStarSprite, panel.dimStarColor);
  }
}

}  // namespace

std::string CurrentClassText(int playCount) { return engine::Format("현재 제자 : {0}기", playCount); }

std::string GraduateCountText(int playCount) {
  return engine::Format("졸업한 제자 수 : {0}명", playCount > 1 ? 4 * (playCount - 1) : 0);
}

SubpanelManager& StudentsPanelCotrol::StudentPage() const {
  return *GetNode().FindDescendant(SubpanelManager::kRootName)->GetComponent<SubpanelManager>();
}

void StudentsPanelCotrol::Start() {
  started_ = true;
  PanelOpenSetting();
}

void StudentsPanelCotrol::OnEnable() {
  // The first opening is Start's; OnEnable also runs before it when the node is shown.
  if (started_) PanelOpenSetting();
}

DataManager* StudentsPanelCotrol::FindStore() const { return ScreenSession::Find(GetEngine()).store; }

void StudentsPanelCotrol::PanelOpenSetting() {
  DataManager* store = FindStore();
  // A store without a game yet has no parameter table to show.
  if (store == nullptr || store->StudentParaList.size() < static_cast<size_t>(kParameterCount)) {
    engine::LogWarning("students panel: no game-data store or no parameter table");
    return;
  }
  ShowTeacherLines(*store);
  lastdelta = detail::LoadWeeklyDelta(*store);
  SubpanelManager& studentPage = StudentPage();
  studentPage.store = store;
  studentPage.lastdelta = lastdelta;
  ShowTeacherInformation(*store);
  // A student page left open shows that student again with what was read now.
  if (shownTab_ > 0) studentPage.StduentPaenlInitilize(shownTab_ - 1);
}

void StudentsPanelCotrol::ShowTeacherLines(const GameData& data) const {
  const Node& root = GetNode();
  for (int line = 0; line < kTeacherLineCount; ++line) {
    const bool regular = line < kRegularLineCount;
    const int levelIndex =
        regular ? para::TeacherLevel(line) : para::TeacherActivityLevel(line - kRegularLineCount);
    const int expIndex =
        regular ? para::TeacherExperience(line) : para::TeacherActivityExperience(line - kRegularLineCount);
    const std::string& name = data.StudentParaList[static_cast<size_t>(levelIndex)].ParaName;
    const int level = data.Para(levelIndex);
    const int experience = data.Para(expIndex);
    if (auto* widget = FindPart<StudentParaLineSetting>(root, TeacherLineName(line))) {
      if (regular) {
        widget->SettingRegularTeacherParaLine(name, level, experience);
      } else {
        widget->SettingAcitivityTeacherParaLine(name, level, experience);
      }
    }
    const bool atTop = level >= (regular ? kTeacherSubjectTopLevel : kTeacherActivityTopLevel);
    if (auto* star = FindPart<engine::Image>(root, Indexed(kStars, line))) {
      star->color = atTop ? ParaColorList{}.blue : starColor;
    }
    if (auto* second = FindPart<engine::Image>(root, Indexed(kStars, kTeacherLineCount + line))) {
      second->color = atTop ? engine::Color::kWhite : dimStarColor;
    }
  }
}

void StudentsPanelCotrol::ShowTeacherInformation(DataManager& store) const {
  const engine::Preferences& prefs = store.Prefs();
  const int playCount = keys::PlayCount.Get(prefs);
  const Node& root = GetNode();
  SetPartText(root, kPlayerName, keys::Player.Get(prefs));
  SetPartText(root, kStartDayText, keys::StartDay.Get(prefs));
  SetPartText(root, kPlayCountText, CurrentClassText(playCount));
  SetPartText(root, kGraduateText, GraduateCountText(playCount));
}

void StudentsPanelCotrol::SideMenuOnClick(int tabindex) {
  if (tabindex < 0 || tabindex >= kTabCount) return;
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  shownTab_ = tabindex;
  const Node& root = GetNode();
  SetPartActive(root, Indexed(kPages, 0), tabindex == 0);
  SetPartActive(root, Indexed(kPages, 1), tabindex != 0);
  if (tabindex != 0) StudentPage().StduentPaenlInitilize(tabindex - 1);
  PaintTabs();
}

void StudentsPanelCotrol::PaintTabs() const {
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (auto* image = FindPart<engine::Image>(GetNode(), Indexed(kTabButton, tab))) {
      image->color = tabColors[tab == shownTab_ ? 0 : 1];
    }
    // The label stays readable on both tab colours.
    if (Node* tabNode = GetNode().FindDescendant(Indexed(kTabButton, tab))) {
      if (auto* label = FindPart<engine::Text>(*tabNode, "Text")) {
        label->color = tab == shownTab_ ? engine::Color::kWhite : house::kInk;
      }
    }
  }
}

StudentsPanelCotrol& StudentsPanelCotrol::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName);
  auto& panel = root.AddComponent<StudentsPanelCotrol>();

  Node& tabs = root.AddChild(kTabs);
  tabs.rect = TopColumn(0, kTabHeight);
  const float tabsLeft = (kColumnWidth - kTabStep * (kTabCount - 1) - kTabWidth) / 2;
  for (int tab = 0; tab < kTabCount; ++tab) {
    Node& button = engine::MakeButton(
        tabs, Indexed(kTabButton, tab),
        RectTransform::At(tabsLeft + kTabStep * static_cast<float>(tab), 0, kTabWidth, kTabHeight),
        kTabLabels[static_cast<size_t>(tab)], [&panel, tab] { panel.SideMenuOnClick(tab); });
    button.GetComponent<engine::Image>()->sprite = kTabSprite;
    button.Find("Text")->GetComponent<engine::Text>()->fontSize = 26;
  }

  Node& teacherPage = root.AddChild(Indexed(kPages, 0));
  teacherPage.rect = TopColumn(kPageTop, kInfoHeight + 16 + kLineStep * kTeacherLineCount);
  BuildTeacherPage(teacherPage, panel);

  Node& studentPage = root.AddChild(Indexed(kPages, 1));
  studentPage.rect.anchorMin = studentPage.rect.anchorMax = {0.5f, 0};
  studentPage.rect.pivot = {0.5f, 0};
  studentPage.rect.position = {0, kPageTop};
  studentPage.rect.size = {700, 1240};
  studentPage.rect.scale = {kStudentPageScale, kStudentPageScale};
  SubpanelManager::Build(studentPage);
  studentPage.SetActive(false);

  panel.PaintTabs();
  return panel;
}

}  // namespace game
