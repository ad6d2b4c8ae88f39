/*
 * Fills and shows notice lines by looking up their parts by name at each call, and builds default
 * lines that fit those lookups. Both makers put the visible parts under `messageItself`, so
 * activating that one node brings up the line. StatusMessageLineSetting updates the lamp, bar,
 * arrow and value texts first and ends with SettingStatusMessage, which writes the message and
 * shows the result. The components keep no pointers to their parts; a missing lamp, bar, arrow or
 * text is skipped.
 */
#include "game/core/screens/StatusMessageControl.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {
namespace {

// A square of `side` pixels whose left edge sits at the fraction `x` of the row, centred vertically in
// the row between `fromY` and `toY`.
engine::RectTransform SquareAt(float x, float fromY, float toY, float side) {
  engine::RectTransform rect = LineSpan(x, x, fromY, toY);
  // Both anchors collapse to one point, which makes `size` the square's real size instead of an
  // addition to a stretched span. For the band 0.5 to 1 the point lies at 0.75, and the pivot puts
  // the middle of the left edge on it.
  rect.anchorMin.y = rect.anchorMax.y = (fromY + toY) / 2;
  rect.pivot = {0, 0.5f};
  rect.size = {side, side};
  return rect;
}

// The hidden `messageItself` with the lamp and the message in the band between `fromY` and `toY`.
engine::Node& MakeMessageRow(engine::Node& root, float fromY, float toY) {
  constexpr float kLampSide = 22;
  engine::Node& message = root.AddChild(std::string(StatusMessageControl::kMessageItself));
  message.rect = engine::RectTransform::Fill();
  message.SetActive(false);
  engine::Node& lamp = message.AddChild(std::string(StatusMessageControl::kStatusImage));
  lamp.rect = SquareAt(0, fromY, toY, kLampSide);
  // Without a sprite the lamp is drawn as a plain box, so its colour is all that TintLamp has to
  // change.
  lamp.AddComponent<engine::Image>("", ParaColorList{}.green).raycastTarget = false;
  engine::Node& text =
      MakeLineLabel(message, std::string(StatusMessageControl::kStatusMessage), LineSpan(0, 1, fromY, toY),
                    kLineTextSize, engine::HorizontalAlignment::Left);
  text.rect.position = {kLampSide + 12, 0};
  // The label is stretched across the row, so a negative width is taken off the row's: 22 for the
  // lamp and 12 for the gap leave 646 of a row 680 wide.
  text.rect.size = {-(kLampSide + 12), 0};
  return message;
}

}  // namespace

void StatusMessageControl::SettingStatusMessage(std::string_view message) {
  SetPartText(GetNode(), kStatusMessage, message);
  MessageItself().SetActive(true);
}

void StatusMessageControl::SetActiveMessageObj() { MessageItself().SetActive(true); }

// A line still hidden by its maker needs SetActiveMessageObj as well before this message can be
// seen.
void StatusMessageControl::LightNdMessageAlarmSetting(std::string_view message, engine::Color lightcolor) {
  SetPartText(GetNode(), kStatusMessage, message);
  TintLamp(lightcolor);
}

void StatusMessageControl::TintLamp(engine::Color color) const {
  if (auto* lamp = FindPart<engine::Image>(GetNode(), kStatusImage)) lamp->color = color;
}

engine::Node& StatusMessageControl::MessageItself() const {
  // The search has to reach inactive nodes, since the makers leave `messageItself` hidden and this
  // lookup is what shows it.
  engine::Node* message = GetNode().FindDescendant(kMessageItself);
  return message != nullptr ? *message : GetNode();
}

void StatusMessageControlFullVer::StatusMessageLineSetting(std::string_view subjectname, int subjectvalue,
                                                           int refvalue, std::string_view alarmmessage,
                                                           engine::Color linecolor, std::string_view Arrow,
                                                           int deltavalue) {
  const engine::Node& line = GetNode();
  TintLamp(linecolor);
  // Stored even when the layout has no bar. A value of 30 against 40 gives 0.75, and 50 against 40
  // stops at 1.
  fillValue = FillRatio(subjectvalue, refvalue);
  if (auto* bar = FindPart<engine::Image>(line, kSubjectFill)) {
    bar->color = linecolor;
    bar->SetFillAmount(fillValue);
  }
  SetPartText(line, kSubjectValueText, NameWithValue(subjectname, subjectvalue));
  // An image without a sprite would draw a plain box, so a line without an arrow hides the picture.
  if (engine::Node* arrowNode = line.FindDescendant(kArrowImage)) {
    if (auto* arrow = arrowNode->GetComponent<engine::Image>()) arrow->sprite = std::string(Arrow);
    // Set in both directions, so an arrow hidden by one update comes back with the next one that
    // names a picture.
    arrowNode->SetActive(!Arrow.empty());
  }
  // A fall carries its minus sign but a rise gets no plus: -3 shows as "-3" and 3 as "3".
  SetPartText(line, kSubjectDeltaText, std::to_string(deltavalue));
  SettingStatusMessage(alarmmessage);
}

engine::Node& MakeStatusMessageControl(engine::Node& parent, std::string name,
                                       const engine::RectTransform& rect) {
  engine::Node& root = parent.AddChild(std::move(name));
  root.rect = rect;
  MakeMessageRow(root, 0, 1);
  // Sits on the root and not on `messageItself`, so hiding the message does not deactivate the
  // component's own node.
  root.AddComponent<StatusMessageControl>();
  return root;
}

engine::Node& MakeStatusMessageControlFullVer(engine::Node& parent, std::string name,
                                              const engine::RectTransform& rect) {
  constexpr float kArrowSide = 32;
  engine::Node& root = parent.AddChild(std::move(name));
  root.rect = rect;
  // Fractions run from the top, so 0 to 0.5 is the upper half. The parts added below go under the
  // same node and show and hide with the message.
  engine::Node& message = MakeMessageRow(root, 0, 0.5f);
  MakeLineLabel(message, std::string(StatusMessageControlFullVer::kSubjectValueText),
                LineSpan(0, 0.3f, 0.5f, 1), kLineTextSize, engine::HorizontalAlignment::Left);
  MakeValueBar(message, std::string(StatusMessageControlFullVer::kSubjectFill),
               LineSpan(0.31f, 0.76f, 0.62f, 0.88f), ParaColorList{}.green);
  engine::Node& arrow = message.AddChild(std::string(StatusMessageControlFullVer::kArrowImage));
  arrow.rect = SquareAt(0.78f, 0.5f, 1, kArrowSide);
  arrow.AddComponent<engine::Image>().raycastTarget = false;
  // Has its own flag because SetActiveMessageObj may show the line before any arrow picture is
  // set.
  arrow.SetActive(false);
  MakeLineLabel(message, std::string(StatusMessageControlFullVer::kSubjectDeltaText),
                LineSpan(0.84f, 1, 0.5f, 1), kLineTextSize, engine::HorizontalAlignment::Right);
  root.AddComponent<StatusMessageControlFullVer>();
  return root;
}

}  // namespace game
