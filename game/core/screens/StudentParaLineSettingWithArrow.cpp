/*
 * Fills and builds one subject line whose parts are found by node name, so the setter and the
 * builder meet only through shared name constants and ArrowName. The builder lays out the bar, the
 * labels and the hidden arrows, then attaches the component. A later setter call writes the values
 * and turns on at most one arrow. Nothing is remembered between calls: the line's look comes from
 * the last call's arguments.
 */
#include "game/core/screens/StudentParaLineSettingWithArrow.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ParaItems.h"
#include "game/core/ParaLineFormat.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {
namespace {

// Index 1 gives "Arrows:1". The builder names the arrows through here and the setter searches
// through here, so the format can change in this one place.
std::string ArrowName(int index) {
  return engine::Format("{0}:{1}", StudentParaLineSettingWithArrow::kArrows, index);
}

}  // namespace

void StudentParaLineSettingWithArrow::SettingStudentRegularParaLine(int subjectvalue, int subjectRef,
                                                                    int getvalue, int likevalue, int arrow,
                                                                    int deltavalue, engine::Color fillcolor) {
  const engine::Node& line = GetNode();
  // A layout without the bar skips the fill and the colour and still gets its texts.
  if (auto* bar = FindPart<engine::Image>(line, StudentParaLineSetting::kFillimage)) {
    bar->SetFillAmount(FillRatio(subjectvalue, subjectRef));
    bar->color = fillcolor;
  }
  SetPartText(line, StudentParaLineSetting::kSubjectValue, std::to_string(subjectvalue));
  SetPartText(line, StudentParaLineSetting::kExtraText, AcquisitionInterestText(getvalue, likevalue));
  // Every authored arrow is visited, however many the line has, so none is left showing from before.
  for (int i = 0;; ++i) {
    // The numbering must start at 0 without a gap, because the walk ends at the first index that
    // has no node: with nodes 0, 1 and 3, node 3 would never be switched.
    engine::Node* arrowNode = line.FindDescendant(ArrowName(i));
    if (arrowNode == nullptr) break;
    arrowNode->SetActive(i == arrow);
  }
  // A rise carries no plus sign: 3 gives "3" and -3 gives "-3". The arrow is not derived from this
  // number, so the caller has to keep the two in agreement.
  SetPartText(line, kDeltaValues, std::to_string(deltavalue));
}

engine::Node& MakeStudentParaLineSettingWithArrow(engine::Node& parent, std::string name,
                                                  const engine::RectTransform& rect) {
  // Glyphs of the game's font stand for the arrow pictures: unchanged, changed, risen a lot.
  struct ArrowLook {
    std::string_view glyph;
    engine::Color color;
  };
  const ParaColorList colors;
  // The position here is the index the caller passes as `arrow`: 0 grey, 1 orange, 2 red.
  // Reordering the entries changes what existing callers show.
  const std::array<ArrowLook, 3> arrows{
      {{"→", engine::Color{150, 150, 150}}, {"↗", engine::Color{230, 140, 30}}, {"▲", colors.red}}};

  engine::Node& line = parent.AddChild(std::move(name));
  line.rect = rect;
  // The spans follow one another across the line: 0 to 0.44, 0.45 to 0.6, 0.6 to 0.84, 0.84 to
  // 0.91 and 0.91 to 1. Widening one part means moving its neighbours.
  MakeValueBar(line, std::string(StudentParaLineSetting::kFillimage), LineSpan(0, 0.44f, 0.28f, 0.72f),
               colors.green);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kSubjectValue), LineSpan(0.45f, 0.6f),
                kLineTextSize, engine::HorizontalAlignment::Center);
  MakeLineLabel(line, std::string(StudentParaLineSetting::kExtraText), LineSpan(0.6f, 0.84f),
                kLineSmallTextSize, engine::HorizontalAlignment::Center);
  for (size_t i = 0; i < arrows.size(); ++i) {
    engine::Node& arrow = MakeLineLabel(line, ArrowName(static_cast<int>(i)), LineSpan(0.84f, 0.91f),
                                        kLineTextSize, engine::HorizontalAlignment::Center);
    auto* glyph = arrow.GetComponent<engine::Text>();
    glyph->SetText(arrows[i].glyph);
    glyph->color = arrows[i].color;
    // All the arrows share one span and would draw over each other, so they stay hidden until the
    // setter picks one.
    arrow.SetActive(false);
  }
  MakeLineLabel(line, std::string(StudentParaLineSettingWithArrow::kDeltaValues), LineSpan(0.91f, 1),
                kLineSmallTextSize, engine::HorizontalAlignment::Right);
  line.AddComponent<StudentParaLineSettingWithArrow>();
  return line;
}

}  // namespace game
