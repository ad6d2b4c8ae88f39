#include "game/planning/screens/DescriptionController.h"

#include <cmath>
#include <string>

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
    StudentParaSimpleLine* line = lines[i];
    if (line == nullptr) continue;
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
  if (StudentParaSimpleLine* text = lines[kLineCount - 1]) text->ExplainSimpleLineSetting(description.text);
  // The pictures of the students the preview speaks of are lit; with no bars all four are.
  const bool any = description.bars.size() > 0;
  for (int s = 0; s < 4; ++s) {
    if (studentPictures[s] != nullptr) studentPictures[s]->SetAlpha(!any || lit[s] ? 1.0f : kDimmedPicture);
  }
}

}  // namespace game
