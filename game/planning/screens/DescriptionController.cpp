#include "game/planning/screens/DescriptionController.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {
namespace {

// The student a bar belongs to, read from the tag its label starts with, or -1.
int StudentOfLabel(std::string_view label) {
  for (int s = 0; s < static_cast<int>(kStudentLabelTags.size()); ++s) {
    if (label.starts_with(kStudentLabelTags[s])) return s;
  }
  return -1;
}

constexpr float kDimmedPicture = 0.3f;

}  // namespace

void DescriptionController::SettingUpValues(const ClassCodeList& catalogue, const GameData& data) {
  preview.SettingUpValues(catalogue, data);
}

void DescriptionController::FindoutDescTypes(std::string_view code) { Draw(preview.FindoutDescTypes(code)); }

void DescriptionController::StudentPreview(int position) { Draw(preview.ExtraPositionDescription(position)); }

void DescriptionController::DefaultText() { Draw(preview.DefaultDescription()); }

void DescriptionController::Draw(const ClassDescription& description) {
  std::array<bool, 4> lit{};
  for (int i = 0; i < kBarCount; ++i) {
    StudentParaSimpleLine* line = &lines[static_cast<size_t>(i)];
    if (i >= static_cast<int>(description.bars.size())) {
      line->InActiveSimleParaLine();
      continue;
    }
    const PreviewBar& bar = description.bars[i];
    const int student = bar.picture >= 0 ? bar.picture : StudentOfLabel(bar.label);
    if (student >= 0 && student < 4) lit[student] = true;
    // The line's own setter shows the picture, the bar and its colour; the preview has already composed
    // the label and the fill, so those are written over what the setter derived.
    line->LineActiveSimpleLineSetting(student >= 0 ? kStudentPictures[student] : "", "", 0, 1, bar.color,
                                      student >= 0 ? student : 0);
    const engine::Node& node = line->GetNode();
    SetPartText(node, StudentParaSimpleLine::kSubjectName, bar.label);
    SetPartText(node, StudentParaSimpleLine::kFillValue,
                std::to_string(bar.value) + "/" + std::to_string(bar.reference));
    if (auto* filler = FindPart<engine::Image>(node, StudentParaSimpleLine::kFiller)) {
      filler->SetFillAmount(bar.fill);
    }
  }
  lines[kLineCount - 1].ExplainSimpleLineSetting(description.text);
  // The pictures of the students the preview speaks of are lit; with no bars all four are.
  const bool any = description.bars.size() > 0;
  for (int s = 0; s < 4; ++s) {
    studentPictures[static_cast<size_t>(s)].SetAlpha(!any || lit[s] ? 1.0f : kDimmedPicture);
  }
}

void AddPreviewLineKind(engine::WidgetKinds& kinds) {
  // The shared value line is laid out for full-width lists; the preview packs five of them and a two-line
  // description into a small card, so its picture stays square at the line's height and its texts shrink.
  kinds.AddKind("previewLine",
                [](engine::Node& parent, const engine::WidgetSpec& spec,
                   engine::WidgetFields& fields) -> engine::Node& {
                  const float side = fields.Float("iconSide");
                  const float nameAt = side + fields.Float("nameGap");
                  const int textSize = fields.Int("textSize");
                  engine::Node& line = MakeStudentParaSimpleLine(parent, spec.name, spec.rect);
                  if (engine::Node* icon = line.FindDescendant(StudentParaSimpleLine::kMiniIcon))
                    icon->rect.size = {side, 0};
                  if (engine::Node* name = line.FindDescendant(StudentParaSimpleLine::kSubjectName)) {
                    name->rect.position = {nameAt, 0};
                    name->rect.size = {-nameAt, 0};
                  }
                  for (std::string_view part :
                       {StudentParaSimpleLine::kSubjectName, StudentParaSimpleLine::kFillValue}) {
                    if (auto* text = FindPart<engine::Text>(line, part)) text->fontSize = textSize;
                  }
                  return line;
                });
}

}  // namespace game
