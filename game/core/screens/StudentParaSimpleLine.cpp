/*
 * Switches one line between a value line, an explanation text and hidden. The value and
 * explanation setters first show the line, then let SetValueParts arrange its parts, then write
 * the contents. The only state kept is the name text's rectangle, saved when the line becomes an
 * explanation and put back when it shows values again, so the setters can follow each other in any
 * order.
 */
#include "game/core/screens/StudentParaSimpleLine.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {

void StudentParaSimpleLine::LineActiveSimpleLineSetting(std::string_view minimi, std::string_view subjectname,
                                                        int subValue, int Refvalue, int studentindex) {
  Line().SetActive(true);
  // The line may have been an explanation before; without this step its picture, bar and value
  // would stay hidden and the name would still cover the whole line.
  SetValueParts(true);
  if (auto* icon = FindPart<engine::Image>(GetNode(), kMiniIcon)) icon->sprite = std::string(minimi);
  SetPartText(GetNode(), kSubjectName, TaggedName(studentindex, subjectname));
  SetPartText(GetNode(), kFillValue, std::to_string(subValue));
  if (auto* bar = FindPart<engine::Image>(GetNode(), kFiller))
    bar->SetFillAmount(FillRatio(subValue, Refvalue));
}

void StudentParaSimpleLine::LineActiveSimpleLineSetting(std::string_view minimi, std::string_view subjectname,
                                                        int subValue, int Refvalue, engine::Color fillercolor,
                                                        int studentindex) {
  // The plain form does all the work except the colour. The colour stays on the bar, so a later
  // call without one shows the colour given here.
  LineActiveSimpleLineSetting(minimi, subjectname, subValue, Refvalue, studentindex);
  if (auto* bar = FindPart<engine::Image>(GetNode(), kFiller)) bar->color = fillercolor;
}

void StudentParaSimpleLine::ExplainSimpleLineSetting(std::string_view Description) {
  Line().SetActive(true);
  // The hidden parts keep their old picture, fill and number; the next value call overwrites them
  // as it shows them again.
  SetValueParts(false);
  SetPartText(GetNode(), kSubjectName, Description);
}

// Only visibility changes. A line hidden while it is an explanation keeps its saved name
// rectangle, and the next value call still restores it.
void StudentParaSimpleLine::InActiveSimleParaLine() { Line().SetActive(false); }

// Used for showing and hiding only. The parts are searched from the component's own node, which
// works with or without the inner node.
engine::Node& StudentParaSimpleLine::Line() const {
  engine::Node* line = GetNode().FindDescendant(kLineGameobj);
  return line != nullptr ? *line : GetNode();
}

void StudentParaSimpleLine::SetValueParts(bool shown) {
  const engine::Node& root = GetNode();
  SetPartActive(root, kMiniIcon, shown);
  // The bar goes with its track, or alone in a layout that has none.
  if (root.FindDescendant(kFillerBack) != nullptr) {
    SetPartActive(root, kFillerBack, shown);
  } else {
    SetPartActive(root, kFiller, shown);
  }
  SetPartActive(root, kFillValue, shown);

  engine::Node* name = root.FindDescendant(kSubjectName);
  if (name == nullptr) return;
  // Saves only on the first of several explanations in a row. A second save would store the
  // full-line rectangle as the name's own place, and the value line could never get its layout
  // back.
  if (!shown && !nameRect_) {
    nameRect_ = name->rect;
    name->rect = engine::RectTransform::Fill();
  } else if (shown && nameRect_) {
    // Clearing the saved rectangle afterwards lets the next explanation save afresh. On a line
    // that was never an explanation nothing is saved, so the name stays where the layout put it.
    name->rect = *nameRect_;
    nameRect_.reset();
  }
}

engine::Node& MakeStudentParaSimpleLine(engine::Node& parent, std::string name,
                                        const engine::RectTransform& rect) {
  engine::Node& root = parent.AddChild(std::move(name));
  root.rect = rect;
  engine::Node& line = root.AddChild(std::string(StudentParaSimpleLine::kLineGameobj));
  line.rect = engine::RectTransform::Fill();
  // The small picture keeps its square shape at the left end of the line, whatever the line's width.
  engine::Node& icon = line.AddChild(std::string(StudentParaSimpleLine::kMiniIcon));
  icon.rect = LineSpan(0, 0, 0.05f, 0.95f);
  icon.rect.size = {50, 0};
  icon.AddComponent<engine::Image>().raycastTarget = false;
  engine::Node& label = MakeLineLabel(line, std::string(StudentParaSimpleLine::kSubjectName),
                                      LineSpan(0, 0.45f), kLineTextSize, engine::HorizontalAlignment::Left);
  // The name starts 58 from the left, clear of the 50 wide picture with a gap of 8, and gives up
  // the same 58 in width so that it does not reach into the bar.
  label.rect.position = {58, 0};
  label.rect.size = {-58, 0};
  MakeValueBar(line, std::string(StudentParaSimpleLine::kFiller), LineSpan(0.46f, 0.84f, 0.28f, 0.72f),
               ParaColorList{}.green);
  MakeLineLabel(line, std::string(StudentParaSimpleLine::kFillValue), LineSpan(0.85f, 1), kLineTextSize,
                engine::HorizontalAlignment::Right);
  // The line stays hidden until a screen sets it up.
  line.SetActive(false);
  // The component sits on the outer node, not on the inner one that is hidden, so hiding the line
  // leaves the component's node active.
  root.AddComponent<StudentParaSimpleLine>();
  return root;
}

}  // namespace game
