/*
 * Fills the student detail panel for one student. StduentPaenlInitilize finds the store, reads the
 * student's state into shown_, and then writes the subject lines, gauges, status messages and
 * grade graph from that one snapshot. The picture, name and notes come from the panel's own
 * per-student arrays instead.
 */
#include "game/exams/screens/SubpanelManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/DataManager.h"
#include "game/core/ParaItems.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/exams/screens/ExamPanels.h"

namespace game {
namespace {

// Hides the message part inside the line if there is one, and otherwise the whole line.
void HideMessage(engine::Node& line) {
  engine::Node* message = line.FindDescendant(StatusMessageControl::kMessageItself);
  (message != nullptr ? *message : line).SetActive(false);
}

}  // namespace

engine::Color DetailBarColor(detail::BarColor color) {
  // A default-constructed palette, so colours changed in another ParaColorList don't reach these
  // bars.
  const ParaColorList colors;
  switch (color) {
    case detail::BarColor::Red:
      return colors.red;
    case detail::BarColor::Yellow:
      return colors.yellow;
    case detail::BarColor::Green:
      return colors.green;
    case detail::BarColor::Blue:
      return colors.blue;
  }
  // Reached only by a value outside the four cases, which then shows as green.
  return colors.green;
}

void SubpanelManager::StduentPaenlInitilize(int studentindex) {
  // A store set on the panel takes precedence; the engine's data object is asked only without one,
  // so a panel can also be filled outside an engine.
  DataManager* data = store;
  if (data == nullptr && GetNode().HasEngine()) {
    if (const DataStoreObject* object = DataStoreObject::Find(GetNode().GetEngine())) data = object->Store();
  }
  // Checked before anything is written: on a bad call the panel and shown_ keep their earlier
  // contents.
  if (data == nullptr || studentindex < 0 || studentindex >= kStudentCount) {
    engine::LogWarning(engine::Format("student detail: no store or no student {0}", studentindex));
    return;
  }
  const auto s = static_cast<size_t>(studentindex);
  shown_ = detail::ReadStudentDetail(*data, studentindex, detail::LoadGradeRecord(*data, studentindex),
                                     lastdelta, detail::LoadStressStatus(*data, studentindex));

  picture_->sprite = profilePictures[s];
  name_->SetText(names_[s]);
  middleSchool_->SetText(middleSchoolNotes_[s]);
  specialNote_->SetText(specialNotes_[s]);

  for (size_t j = 0; j < subjectLines_.size(); ++j) {
    const detail::SubjectLine& line = shown_.subjects[j];
    subjectLines_[j].SettingStudentRegularParaLine(line.value, line.reference, line.acquisition,
                                                   line.interest, line.arrow, line.change,
                                                   DetailBarColor(line.color));
  }
  // The order decides which gauge widget shows what: 0 and 1 the potentials, 2 trust, 3 stress.
  // The pointers lead into shown_, so it must not be reassigned before the loop ends.
  const std::array<const detail::GaugeLine*, 4> gauges{&shown_.potentials[0], &shown_.potentials[1],
                                                       &shown_.trust, &shown_.stress};
  for (size_t g = 0; g < gauges.size(); ++g) {
    gauges_[g].SettingStudentGeneralParaLine(gauges[g]->label, gauges[g]->value, gauges[g]->maximum,
                                             DetailBarColor(gauges[g]->color));
  }

  for (size_t k = 0; k < messages_.size(); ++k) {
    StatusMessageControl& control = messages_[k];
    const detail::StatusLine& message = shown_.messages[k];
    // Three cases: a message not shown is hidden, one shown without text only has its object
    // activated, and one with text passes that text to the control.
    if (!message.shown) {
      HideMessage(control.GetNode());
    } else if (message.text.empty()) {
      control.SetActiveMessageObj();
    } else {
      control.SettingStatusMessage(message.text);
    }
  }

  // The node is switched on before the graph is generated. Without a graph to draw it is only
  // hidden, and the gradeRecord is not used.
  graph_->GetNode().SetActive(shown_.drawGraph);
  if (shown_.drawGraph) graph_->GenerateGradeGraph(shown_.gradeRecord);
}

SubpanelManager& SubpanelManager::Build(engine::Node& parent) {
  RegisterExamPanels(parent.GetEngine());
  engine::BuildLayout(parent, "exams/student_detail");
  // The layout builds one widget, the panel itself, as the last child of `parent`.
  return *parent.Children().back()->GetComponent<SubpanelManager>();
}

}  // namespace game
