/*
 * Writes a parameter's values into the named parts of a line, and supplies the lookups, rectangles
 * and small builders that such lines are made from. The public setters work out or receive their
 * texts and fill, then pass them to SetTexts, SetBar and SetExtra, which find the part at the time
 * of the call and skip an absent one. A setter touches just the parts it has values for, so
 * whatever an earlier setter left in the others stays visible when a line is reused.
 */
#include "game/core/screens/StudentParaLineSetting.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"

namespace game {

void StudentParaLineSetting::SettingStudentRegularParaLine(std::string_view subjectname, int subjectvalue,
                                                           int subjectRef, int getvalue, int likevalue) {
  SetTexts(subjectname, std::to_string(subjectvalue));
  // No colour is passed, so the bar keeps the one it was built with or last given.
  SetBar(FillRatio(subjectvalue, subjectRef));
  SetExtra(AcquisitionInterestText(getvalue, likevalue));
}

// Leaves `extraText` alone: on a line that showed a student's subject before, the acquisition and
// interest text remains.
void StudentParaLineSetting::SettingStudentGeneralParaLine(std::string_view subjectname, int subjectvalue,
                                                           int subjectRef, engine::Color fillcolor) {
  SetTexts(subjectname, std::to_string(subjectvalue));
  SetBar(FillRatio(subjectvalue, subjectRef), fillcolor);
}

void StudentParaLineSetting::SettingRegularTeacherParaLine(std::string_view subjectname, int levelValue,
                                                           int expvalue) {
  // Level 3 gives 3 and level 12 gives 10. The activity setter does not update this field, so
  // after an activity line it still holds the value of the last regular one, or the initial 1.
  maxexp = RegularTeacherMaxExperience(levelValue);
  const TeacherLineTexts line = RegularTeacherLine(subjectname, levelValue, expvalue);
  SetTexts(line.title, line.value);
  SetBar(line.fill);
  SetExtra(line.info);
}

void StudentParaLineSetting::SettingAcitivityTeacherParaLine(std::string_view subjectname, int levelValue,
                                                             int expvalue) {
  const TeacherLineTexts line = ActivityTeacherLine(subjectname, levelValue, expvalue);
  SetTexts(line.title, line.value);
  SetBar(line.fill);
  SetExtra(line.info);
}

void StudentParaLineSetting::SettingFreeMentParaLine(std::string_view subjectname,
                                                     std::string_view subjectvalue, float fillamount,
                                                     std::string_view extrainfo, engine::Color fillcolor) {
  SetTexts(subjectname, subjectvalue);
  // The fill is passed on as it comes, so the caller must supply a ratio such as 0.5 for half, not
  // a percentage.
  SetBar(fillamount, fillcolor);
  SetExtra(extrainfo);
}

void StudentParaLineSetting::ShortStudentInfoLine(std::string_view subjectName, int subjectValue,
                                                  float fillamount, engine::Color fillcolor) {
  // Name and value share the name part, so "Math" with 70 reads "Math 70". `SubjectValue` is not
  // written and keeps its earlier text.
  SetPartText(GetNode(), kSubjectname, NameWithValue(subjectName, subjectValue));
  SetBar(fillamount, fillcolor);
}

void StudentParaLineSetting::SetTexts(std::string_view name, std::string_view value) const {
  SetPartText(GetNode(), kSubjectname, name);
  SetPartText(GetNode(), kSubjectValue, value);
}

void StudentParaLineSetting::SetBar(float fill) const {
  if (auto* bar = FindPart<engine::Image>(GetNode(), kFillimage)) bar->SetFillAmount(fill);
}

void StudentParaLineSetting::SetBar(float fill, engine::Color color) const {
  if (auto* bar = FindPart<engine::Image>(GetNode(), kFillimage)) {
    bar->SetFillAmount(fill);
    bar->color = color;
  }
}

void StudentParaLineSetting::SetExtra(std::string_view extra) const {
  SetPartText(GetNode(), kExtraText, extra);
}

engine::Node& MakeStudentParaLineSetting(engine::Node& parent, std::string name,
                                         const engine::RectTransform& rect) {
  engine::Node& line = parent.AddChild(std::move(name));
  line.rect = rect;
  // The columns are fractions, so they scale with `rect`. At 680 wide the name takes 0 to about
  // 184, the bar 190 to 408, the value 415 to 510 and the extra text the last 170.
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectname), LineSpan(0, 0.27f), kLineTextSize,
                engine::HorizontalAlignment::Left);
  MakeValueBar(line, std::string(StudentParaLineSetting::kFillimage), LineSpan(0.28f, 0.6f, 0.28f, 0.72f),
               ParaColorList{}.green);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectValue), LineSpan(0.61f, 0.75f),
                kLineTextSize, engine::HorizontalAlignment::Center);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kExtraText), LineSpan(0.75f, 1), kLineSmallTextSize,
                engine::HorizontalAlignment::Right);
  // The component comes last so that it is attached to a line whose parts already exist.
  line.AddComponent<StudentParaLineSetting>();
  return line;
}

void SetPartText(const engine::Node& root, std::string_view name, std::string_view text) {
  if (auto* part = FindPart<engine::Text>(root, name)) part->SetText(text);
}

void SetPartActive(const engine::Node& root, std::string_view name, bool active) {
  // Looks up the node itself and not a component, so it also works for a part that only groups
  // others.
  if (engine::Node* part = root.FindDescendant(name)) part->SetActive(active);
}

engine::RectTransform LineSpan(float fromX, float toX, float fromY, float toY) {
  // Starting from Fill leaves no insets, so the edges lie exactly on the given fractions. Equal
  // `fromX` and `toX` give a rectangle of no width, which a caller can use as an anchor point and
  // then size itself.
  engine::RectTransform rect = engine::RectTransform::Fill();
  rect.anchorMin = {fromX, fromY};
  rect.anchorMax = {toX, toY};
  return rect;
}

engine::Node& MakeLineLabel(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                            int size, engine::HorizontalAlignment align) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.rect = rect;
  auto& text = node.AddComponent<engine::Text>();
  text.fontSize = size;
  text.color = kLineTextColor;
  text.alignment = align;
  text.verticalAlignment = engine::VerticalAlignment::Middle;
  return node;
}

engine::Node& MakeValueBar(engine::Node& parent, const std::string& fillName,
                           const engine::RectTransform& rect, engine::Color color) {
  constexpr engine::Color kTrackColor{226, 226, 226};
  // The suffix keeps the two names apart: looking up "Fillimage" reaches the coloured fill and not
  // the track "FillimageBack" that holds it.
  engine::Node& track = parent.AddChild(fillName + "Back");
  track.rect = rect;
  track.AddComponent<engine::Image>("", kTrackColor).raycastTarget = false;
  engine::Node& fill = track.AddChild(fillName);
  // The fill always covers the whole track; the length that shows comes from the fill amount, so
  // 0.5 colours half of it. Resizing this rectangle to show a value would distort that.
  fill.rect = engine::RectTransform::Fill();
  auto& image = fill.AddComponent<engine::Image>("", color);
  image.fillMethod = engine::FillMethod::Horizontal;
  image.raycastTarget = false;
  // Starts empty, so a line that has not been set shows the bare track instead of a full bar.
  image.SetFillAmount(0);
  return fill;
}

}  // namespace game
