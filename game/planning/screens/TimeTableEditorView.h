// Builds the widgets of the timetable editor for a controller: the day's plan card (six regular cells
// "timeTableitems:0…5" with period labels, the two extra cells "timeTableitems:6/7" and the two rows of
// four student positions "StudentButtonOnClick:12…19" under the students' names), the selection frame,
// and the editing panels that slide up from the bottom (tabs "GeneralPanelOpen:0…3" for regular, activity,
// rest and after-school classes; class buttons named by their code — "k1" … "lm" for periods 1–6 and
// "extra:k" "extra:m" "extra:e" "extra:p" "extra:g" for the extra periods; the preview panel
// "DescriptionPanel" with its student pictures, five bars and text line; the selected-cell button
// "MainTargetOnclick"; and "EditFinishOnClick", "RandomFilling", "DeleteAll", "DeleteSeleted"). Every
// widget is wired into the controller's fields and its handlers call the controller, so the timetable
// screen and the tutorial's copy share one editor. The view keeps nothing; the returned handles let a
// caller highlight or rearrange parts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/planning/ClassCode.h"
#include "game/planning/screens/TimeTableController.h"

namespace game {

// The preview card's corner radius (timetable/preview.svg, drawn at its own size): its texts keep clear of
// corners this round.
inline constexpr float kPreviewCornerRadius = 20;

// The node name of the class button of an extra-period code ("extra:k").
std::string ExtraClassButtonName(std::string_view code);

struct TimeTableEditorView {
  // The card holding the day's plan (all cells and the student rows).
  engine::Node* planCard = nullptr;
  // The editing panels (tabs, class buttons, preview, action buttons), hidden until editing opens.
  engine::Node* editPanels = nullptr;
  // The tab buttons and the page of class buttons each shows.
  std::array<engine::Node*, TimeTableController::kTabCount> tabs{};
  std::array<engine::Node*, TimeTableController::kTabCount> tabPages{};
  // Every class button with its code, in the order of the tabs.
  std::vector<std::pair<std::string, engine::Node*>> classButtons;
  engine::Node* previewPanel = nullptr;
  engine::Node* mainTarget = nullptr;
  engine::Node* editFinish = nullptr;
  engine::Node* randomFill = nullptr;
  engine::Node* deleteAll = nullptr;
  engine::Node* deleteSelected = nullptr;

  // The class button of a code ("k1", or "k" for the extra periods' button), or null.
  engine::Node* ClassButton(std::string_view code, bool extra = false) const;
};

// Builds the editor under `parent` (a screen-sized node: the plan card "PlanCard" lies at x 20–700,
// y 340–900 and rises by TimeTableController::kPlanRise while editing; the panels "EditPanels", 580 high,
// stand on the bottom edge and wait below it while closed) with the catalogue's colours, icons and names,
// and wires it into `controller`. It also adds the negative sound's source "negativesound". A catalogue
// shorter than the positions the rules read gets no class buttons (logged).
TimeTableEditorView BuildTimeTableEditorView(engine::Node& parent, TimeTableController& controller,
                                             const ClassCodeList& catalogue);

}  // namespace game
