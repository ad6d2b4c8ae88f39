// The preview panel of the timetable editor: what the class in the selected cell would work on. It holds
// the visit's TimetablePreview (game/planning/TimetablePreview.h: the rules of every preview) and draws
// the description it returns: up to five value bars (lines 0–4), a text line (line 5) and the four
// students' small pictures, of which an activity preview lights the two students it is for. Owned by the
// panel's node, as the editor's layout (data/planning/layouts/timetable_editor.json) declares.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/core/GameData.h"
#include "game/core/screens/StudentParaSimpleLine.h"
#include "game/planning/ClassCode.h"
#include "game/planning/TimetablePreview.h"

namespace game {

class DescriptionController : public engine::ComponentOf<DescriptionController> {
 public:
  static constexpr int kLineCount = 6;
  static constexpr int kBarCount = 5;

  // Fills the preview's working values from the parameter table, once per visit.
  void SettingUpValues(const ClassCodeList& catalogue, const GameData& data);
  // The preview of a class code of periods 1–6 (the default text for anything that is not a class).
  void FindoutDescTypes(std::string_view code);
  // The preview of an after-school position 12–19: the student's four subject values and stress.
  void StudentPreview(int position);
  void DefaultText();
  void Draw(const ClassDescription& description);

  TimetablePreview preview;
  // The bars (0–4) and the text line (5).
  engine::LinkArray<StudentParaSimpleLine, kLineCount> lines{links, "DescriptionLine:{i}"};
  engine::LinkArray<engine::Image, 4> studentPictures{links, "StudentPicture:{i}"};
};

// The preview card's corner radius (timetable/preview.svg, drawn at its own size): its texts keep clear of
// corners this round.
inline constexpr float kPreviewCornerRadius = 20;

// The student pictures' sprites, in student order.
inline constexpr std::array<const char*, 4> kStudentPictures{"students/daon.svg", "students/yeseul.svg",
                                                             "students/chanran.svg", "students/tari.svg"};

// Registers the layout kind "previewLine": a value line of the preview (MakeStudentParaSimpleLine) packed
// into the small card, its picture square at `iconSide`, its name `nameGap` after the picture and its texts
// at `textSize`.
void AddPreviewLineKind(engine::WidgetKinds& kinds);

}  // namespace game
