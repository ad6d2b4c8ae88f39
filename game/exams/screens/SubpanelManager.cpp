/*
 * Fills the detail card of one student. StduentPaenlInitilize reads all the student's details from
 * the store into shown_, then copies them to the subject lines, gauges, status lines and grade
 * graph, which it finds by the names Build gave them. It can be called again for another student,
 * since it rewrites or hides what the last one left. Values and colour choices come from the
 * detail functions; this code only places them.
 */
#include "game/exams/screens/SubpanelManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/ParaItems.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/StatusMessageControl.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/core/screens/StudentParaLineSettingWithArrow.h"
#include "game/exams/screens/ExamGraphManager.h"

namespace game {
namespace {

constexpr std::array<const char*, kStudentCount> kNames{"다온", "예슬", "찬란", "태리"};
constexpr float kCardWidth = 700;
// The sections are stacked by fixed numbers: subjects from 150 to 382, gauges from 384 to 576,
// status lines from 580 to 748 and the graph from 756. A change in one height means moving all
// that follows.
constexpr float kCardHeight = 1240;

std::string Row(const char* prefix, int i) { return engine::Format("{0}:{1}", prefix, i); }

// Gives null both when the node is missing and when it lacks the component, so one test at the
// caller covers both.
template <class T>
T* PartOn(const engine::Node& root, const std::string& name) {
  engine::Node* node = root.FindDescendant(name);
  return node != nullptr ? node->GetComponent<T>() : nullptr;
}

// Hides just the message inside the line and leaves the rest of the line in place; a line without
// such a child is hidden whole.
void HideMessage(engine::Node& line) {
  engine::Node* message = line.FindDescendant(StatusMessageControl::kMessageItself);
  (message != nullptr ? *message : line).SetActive(false);
}

// The lamps of the four status lines: interest falling, rising, chronic stress, a discovered potential.
const std::array<engine::Color, 4> kLampColors{ParaColorList{}.red, ParaColorList{}.green, ParaColorList{}.red,
                                               ParaColorList{}.blue};

}  // namespace

// The return after the switch answers for a value outside the four enumerators, which then shows
// as green.
engine::Color DetailBarColor(detail::BarColor color) {
  const ParaColorList colors;
  switch (color) {
    case detail::BarColor::Red: return colors.red;
    case detail::BarColor::Yellow: return colors.yellow;
    case detail::BarColor::Green: return colors.green;
    case detail::BarColor::Blue: return colors.blue;
  }
  return colors.green;
}

// Neither lookup is checked, and StduentPaenlInitilize calls this even when no graph is to be
// drawn, so the tree must contain the graph that Build adds.
ExamGraphManager& SubpanelManager::Graph() const {
  return *GetNode().FindDescendant(ExamGraphManager::kRootName)->GetComponent<ExamGraphManager>();
}

void SubpanelManager::StduentPaenlInitilize(int studentindex) {
  // A store set on the component wins; otherwise the scene's data object is asked. The result
  // stays local, so the search is repeated on each call while the member is null.
  DataManager* data = store;
  if (data == nullptr && GetNode().HasEngine()) {
    if (const DataStoreObject* object = DataStoreObject::Find(GetNode().GetEngine())) data = object->Store();
  }
  // Checked before anything is written: on failure the card and shown_ keep the previous student.
  // It also protects the casts below, where a negative index would become a huge one.
  if (data == nullptr || studentindex < 0 || studentindex >= kStudentCount) {
    engine::LogWarning(engine::Format("student detail: no store or no student {0}", studentindex));
    return;
  }
  const int s = studentindex;
  // The stored record and stress status are loaded first and passed in with lastdelta, which is
  // used as it stands and so has to be up to date before this call.
  shown_ = detail::ReadStudentDetail(*data, s, detail::LoadGradeRecord(*data, s), lastdelta,
                                     detail::LoadStressStatus(*data, s));
  const engine::Node& root = GetNode();

  if (auto* picture = PartOn<engine::Image>(root, kProfileImage)) picture->sprite = profilePictures[static_cast<size_t>(s)];
  SetPartText(root, kStudentName, kNames[static_cast<size_t>(s)]);
  SetPartText(root, kMiddleSchoolText, middleSchoolNotes[static_cast<size_t>(s)]);
  SetPartText(root, kSpecialNoteText, specialNotes[static_cast<size_t>(s)]);

  // Only the values are rewritten; the subject names beside them are the same for every student
  // and were set in Build.
  for (int j = 0; j < kSubjectCount; ++j) {
    const detail::SubjectLine& line = shown_.subjects[static_cast<size_t>(j)];
    if (auto* widget = PartOn<StudentParaLineSettingWithArrow>(root, Row(kSubjectLines, j))) {
      widget->SettingStudentRegularParaLine(line.value, line.reference, line.acquisition, line.interest, line.arrow,
                                            line.change, DetailBarColor(line.color));
    }
  }
  // Potentials, trust and stress share one shape of label, value and maximum, so one helper fills
  // them all and passes over a widget that isn't there.
  const auto gauge = [&root](const std::string& name, const detail::GaugeLine& line) {
    if (auto* widget = PartOn<StudentParaLineSetting>(root, name)) {
      widget->SettingStudentGeneralParaLine(line.label, line.value, line.maximum, DetailBarColor(line.color));
    }
  };
  gauge(Row(kPotentialLines, 0), shown_.potentials[0]);
  gauge(Row(kPotentialLines, 1), shown_.potentials[1]);
  gauge(kTrustLine, shown_.trust);
  gauge(kStressLine, shown_.stress);

  for (int k = 0; k < 4; ++k) {
    engine::Node* lineNode = root.FindDescendant(Row(kStatusMessages, k));
    if (lineNode == nullptr) continue;
    auto* control = lineNode->GetComponent<StatusMessageControl>();
    const detail::StatusLine& message = shown_.messages[static_cast<size_t>(k)];
    // Three cases: a line not shown is hidden, a shown line with empty text displays the message
    // it already holds, and any other text is written in. The control is used unchecked, so a node
    // with this name must carry a StatusMessageControl.
    if (!message.shown) {
      HideMessage(*lineNode);
    } else if (message.text.empty()) {
      control->SetActiveMessageObj();
    } else {
      control->SettingStatusMessage(message.text);
    }
  }

  ExamGraphManager& graph = Graph();
  // Switched on every call, so a student without a graph doesn't keep the previous one's on
  // screen. It is made active before it is drawn.
  graph.GetNode().SetActive(shown_.drawGraph);
  if (shown_.drawGraph) graph.GenerateGradeGraph(shown_.gradeRecord);
}

// The student texts start empty and the picture is that of student 0; the card describes nobody
// until StduentPaenlInitilize has run.
SubpanelManager& SubpanelManager::Build(engine::Node& parent) {
  engine::Node& root = house::Group(parent, kRootName);
  auto& manager = root.AddComponent<SubpanelManager>();
  engine::Node& card = house::Card(root, "SubpanelCard", house::Centred(kCardWidth, kCardHeight), house::kPanelCard);

  engine::MakeImage(card, kProfileImage, engine::RectTransform::At(24, 20, 120, 120), manager.profilePictures[0]);
  house::Label(card, kStudentName, engine::RectTransform::At(160, 18, 300, 46), "", 34, house::kChalkGreen,
               {engine::HorizontalAlignment::Left});
  house::Label(card, kMiddleSchoolText, engine::RectTransform::At(160, 66, 520, 36), "", 20, house::kInk,
               {engine::HorizontalAlignment::Left});
  house::Label(card, kSpecialNoteText, engine::RectTransform::At(160, 104, 520, 36), "", 20, house::kQuiet,
               {engine::HorizontalAlignment::Left});

  for (int j = 0; j < kSubjectCount; ++j) {
    // Rows step by 58 with a height of 56: the last one, j = 3, starts at 324 and ends at 380,
    // just above the first gauge.
    const float y = 150 + 58 * static_cast<float>(j);
    house::Label(card, Row("SubjectName", j), engine::RectTransform::At(20, y, 90, 56),
                 detail::kSubjectNames[static_cast<size_t>(j)], kLineTextSize, house::kInk,
                 {engine::HorizontalAlignment::Left});
    MakeStudentParaLineSettingWithArrow(card, Row(kSubjectLines, j), engine::RectTransform::At(100, y, 580, 56));
  }
  // The same four names that StduentPaenlInitilize looks up, in order from the top: they land at
  // 384, 432, 480 and 528.
  const std::array<std::string, 4> gauges{Row(kPotentialLines, 0), Row(kPotentialLines, 1), kTrustLine, kStressLine};
  for (size_t g = 0; g < gauges.size(); ++g) {
    MakeStudentParaLineSetting(card, gauges[g], engine::RectTransform::At(20, 384 + 48 * static_cast<float>(g), 660, 48));
  }
  for (int k = 0; k < 4; ++k) {
    engine::Node& line =
        MakeStatusMessageControl(card, Row(kStatusMessages, k), engine::RectTransform::At(10, 580 + 42 * static_cast<float>(k), 680, 42));
    // Only the chronic-stress line keeps an authored text; the others are written when shown.
    line.GetComponent<StatusMessageControl>()->LightNdMessageAlarmSetting(
        k == 2 ? manager.chronicStressMessage : std::string(), kLampColors[static_cast<size_t>(k)]);
  }
  // The graph is drawn a little smaller than its own size so that it sits inside the card's border.
  constexpr float kGraphScale = 0.95f;
  // The rect keeps the graph's full size because the scale below shrinks it, while x is worked out
  // from the shrunken width: for a width W the left margin is (700 - 0.95 W) / 2. Changing the
  // scale in only one of the two places would put the graph off centre.
  engine::RectTransform graphRect = engine::RectTransform::At(
      (kCardWidth - ExamGraphManager::kWidth * kGraphScale) / 2, 756, ExamGraphManager::kWidth,
      ExamGraphManager::kGraphHeight + ExamGraphManager::kButtonRowHeight);
  graphRect.scale = {kGraphScale, kGraphScale};
  ExamGraphManager::Build(card, graphRect);
  return manager;
}

}  // namespace game
