/*
 * Turns a class code or an after-school position into bars and a text line for the timetable
 * screen. SettingUpValues must run first: it copies the catalogue and resolves its parameter
 * indices into values, names and tags held in that copy. The lookups then find an entry by its
 * code, and the entry's type picks the builder that reads those copies. Until the copy is filled,
 * or when no entry matches, the default text comes back instead.
 */
#include "game/planning/TimetablePreview.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"

namespace game {
namespace {

constexpr float kLowShare = 0.3f;
constexpr float kHighShare = 0.7f;
// The student codes the parameter tags start with, in student order.
constexpr std::array<std::string_view, 4> kStudentTagCodes{"do", "ys", "cl", "tl"};

// value / reference within 0–1. A reference that is not positive (a calendar record without its
// reference value yet) shows any positive value as full rather than dividing by zero.
float Share(int value, int reference) {
  if (reference <= 0) return value > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(reference), 0.0f, 1.0f);
}

// Subject values: red while low, green once high.
engine::Color SubjectColor(const ParaColorList& colors, float share) {
  // The lower bound belongs to yellow and the upper one to green: against 250, a value of 74 is
  // red, 75 yellow and 175 green.
  if (share < kLowShare) return colors.red;
  return share >= kHighShare ? colors.green : colors.yellow;
}

// Stress: green while low, red once high.
engine::Color StressColor(const ParaColorList& colors, float share) {
  // The same thresholds with the colours swapped: against 100, a stress of 29 is green, 30 yellow
  // and 70 red.
  if (share < kLowShare) return colors.green;
  return share >= kHighShare ? colors.red : colors.yellow;
}

// Only the fill is clamped; value and reference are stored as given, so 300 against 250 fills the
// bar yet still reads "300/250".
PreviewBar Bar(std::string label, int value, int reference, engine::Color color, int picture = -1) {
  return PreviewBar{std::move(label), Share(value, reference), color, picture, value, reference};
}

// `student` indexes the tag array unchecked, so callers pass 0 to 3. DescriptionController reads
// the student back from this leading tag when a bar has no picture.
std::string Label(int student, std::string_view name) {
  return std::string(kStudentLabelTags[static_cast<size_t>(student)]) + " " + std::string(name);
}

// Compares only the first two characters; a shorter tag matches nothing and gives -1.
int PictureOfTag(std::string_view tag) {
  for (size_t s = 0; s < kStudentTagCodes.size(); ++s) {
    if (tag.substr(0, 2) == kStudentTagCodes[s]) return static_cast<int>(s);
  }
  return -1;
}

// Picks the first reference above the value, so the bar starts low again on reaching a step: 99 is
// measured against 100, but 100 against 500, a fill of 0.2. From 1000 on, the bar stays full.
int PotentialReference(int value) {
  if (value < TimetablePreview::kPotentialFirstRef) return TimetablePreview::kPotentialFirstRef;
  if (value < TimetablePreview::kPotentialSecondRef) return TimetablePreview::kPotentialSecondRef;
  return TimetablePreview::kPotentialThirdRef;
}

// Slots skipped by the resize hold default values, which keeps an index meaning the same student
// or parameter even when earlier entries did not resolve.
template <class T>
T& Grown(std::vector<T>& list, size_t index) {
  if (list.size() <= index) list.resize(index + 1);
  return list[index];
}

bool IsStudent(int s) { return s >= 0 && s < kStudentCount; }

// The reading counterpart of Grown: a slot that was never filled reads as 0 or an empty string.
template <class T>
T At(const std::vector<T>& list, size_t index) {
  return index < list.size() ? list[index] : T{};
}

}  // namespace

void TimetablePreview::SettingUpValues(const ClassCodeList& catalogue, const GameData& data) {
  if (!NeedValueUpdate) return;
  NeedValueUpdate = false;
  catalogue_ = catalogue;
  colors_ = data.colorlist;
  // Both lists run parallel to ClassList, so one catalogue position indexes all three.
  tags_.assign(catalogue_.ClassList.size(), {});
  activityCounts_.assign(catalogue_.ClassList.size(), 0);
  // The pointer refers into `data`, so it is used only within this call. A negative or too large
  // index gives null, and the callers then leave the slot as it was.
  const auto entry = [&data](int index) -> const ParaItems* {
    if (index < 0 || index >= static_cast<int>(data.StudentParaList.size())) return nullptr;
    return &data.StudentParaList[static_cast<size_t>(index)];
  };
  // Copies one parameter entry into slot `slot` of the entry's working copies.
  const auto take = [&](size_t position, ClassCodeItem& item, size_t slot) -> const ParaItems* {
    const ParaItems* source =
        slot < item.RelatedParaIndex.size() ? entry(item.RelatedParaIndex[slot]) : nullptr;
    if (source == nullptr) return nullptr;
    Grown(item.RelatedParaValue, slot) = source->ParaValue;
    Grown(item.paraname, slot) = source->ParaName;
    Grown(tags_[position], slot) = source->ParaTag;
    return source;
  };

  for (size_t position = 0; position < catalogue_.ClassList.size(); ++position) {
    ClassCodeItem& item = catalogue_.ClassList[position];
    switch (item.classtype) {
      case ClassType::regular:
        for (size_t s = 0; s < static_cast<size_t>(kStudentCount); ++s) {
          // The value and the level are resolved separately, so a student's level is copied even
          // when the subject value is not found.
          take(position, item, s);
          if (s < item.ParaLevelIndex.size()) {
            if (const ParaItems* level = entry(item.ParaLevelIndex[s]))
              Grown(item.ParaLevelValue, s) = level->ParaValue;
          }
        }
        break;
      case ClassType::Activity:
        // An activity class lists its two students in ParaLevelIndex; the working copies are kept at
        // those students' places, and ParaLevelValue holds each potential bar's reference.
        for (size_t j = 0; j < 2 && j < item.ParaLevelIndex.size(); ++j) {
          const int s = item.ParaLevelIndex[j];
          if (!IsStudent(s)) continue;
          // The student number doubles as the slot in RelatedParaIndex, so value, name, tag and
          // reference all land at the same index.
          if (const ParaItems* potential = take(position, item, static_cast<size_t>(s))) {
            Grown(item.ParaLevelValue, static_cast<size_t>(s)) = PotentialReference(potential->ParaValue);
          }
        }
        if (const ParaItems* count = entry(item.ClassCountIndex))
          activityCounts_[position] = count->ParaValue;
        break;
      case ClassType::Rest:
      case ClassType::student:
        for (size_t slot = 0; slot < item.RelatedParaIndex.size(); ++slot) take(position, item, slot);
        break;
      default:
        break;
    }
  }
  // A shorter Dayinfo leaves RefRegValue as it was, 250 unless someone has set it.
  if (data.Dayinfo.size() > static_cast<size_t>(day::kReference)) RefRegValue = data.Dayinfo[day::kReference];
}

ClassDescription TimetablePreview::DefaultDescription() const {
  ClassDescription description;
  description.text = defaultdesc;
  return description;
}

ClassDescription TimetablePreview::FindoutDescTypes(std::string_view code) {
  const auto& list = catalogue_.ClassList;
  const auto found = std::find_if(list.begin(), list.end(),
                                  [code](const ClassCodeItem& item) { return item.ClassCode == code; });
  // Student entries share the catalogue but fall to the default text here; they are reached
  // through ExtraPositionDescription.
  if (NeedValueUpdate || found == list.end()) return DefaultDescription();
  switch (found->classtype) {
    case ClassType::regular:
      return RegularDescription(*found, code);
    case ClassType::Activity:
      return ActivityDescription(*found, static_cast<int>(found - list.begin()));
    case ClassType::Rest:
      return RestDescription(*found);
    default:
      return DefaultDescription();
  }
}

ClassDescription TimetablePreview::RegularDescription(const ClassCodeItem& item, std::string_view code) {
  // Stored in the member as well as used below, which is why this builder is not const.
  classlevel = RegularClassLevel(code);
  ClassDescription description;
  description.kind = PreviewKind::regular;
  for (size_t s = 0; s < static_cast<size_t>(kStudentCount); ++s) {
    // A student gets a bar only when their copied level equals the class's, so the number of bars
    // varies. The size check comes first because a missing level must not be read as 0.
    if (s >= item.ParaLevelValue.size() || item.ParaLevelValue[s] != classlevel) continue;
    const int value = At(item.RelatedParaValue, s);
    description.bars.push_back(Bar(Label(static_cast<int>(s), At(item.paraname, s)), value, RefRegValue,
                                   SubjectColor(colors_, Share(value, RefRegValue))));
  }
  description.text = item.ClassDescripting;
  return description;
}

ClassDescription TimetablePreview::ActivityDescription(const ClassCodeItem& item, int position) const {
  ClassDescription description;
  description.kind = PreviewKind::activity;
  const std::vector<std::string>& tags = tags_[static_cast<size_t>(position)];
  for (const int order : ActParaOrder) {
    if (order < 0 || static_cast<size_t>(order) >= item.ParaLevelIndex.size()) continue;
    const int s = item.ParaLevelIndex[static_cast<size_t>(order)];
    const auto slot = static_cast<size_t>(s);
    // IsStudent is tested before the slot is used, since a negative number would have become a
    // huge index in the cast. An empty tag also drops the bar.
    if (!IsStudent(s) || slot >= tags.size() || tags[slot].empty()) continue;
    const int value = At(item.RelatedParaValue, slot);
    // A potential not yet discovered is shown by its number only ("잠재력1"), from its tag.
    const std::string name = value < kPotentialFirstRef
                                 ? "잠재력" + tags[slot].substr(std::min<size_t>(5, tags[slot].size()), 1)
                                 : At(item.paraname, slot);
    // The reference was fixed during setup from the same value, so 40 shows as 40/100 and 1200 as
    // a full 1200/1000. If the tag gives no picture, the panel falls back to the label's student.
    description.bars.push_back(
        Bar(Label(s, name), value, At(item.ParaLevelValue, slot), colors_.blue, PictureOfTag(tags[slot])));
  }
  description.text = engine::Format("{0} (수업횟수 {1}회)", item.ClassDescripting,
                                    activityCounts_[static_cast<size_t>(position)]);
  return description;
}

ClassDescription TimetablePreview::RestDescription(const ClassCodeItem& item) const {
  ClassDescription description;
  description.kind = PreviewKind::rest;
  // Slots are taken in student order. An entry that was not resolved still gets a bar, with At
  // supplying 0 and an empty name where nothing was copied.
  for (size_t s = 0; s < static_cast<size_t>(kStudentCount) && s < item.RelatedParaIndex.size(); ++s) {
    const int value = At(item.RelatedParaValue, s);
    description.bars.push_back(Bar(Label(static_cast<int>(s), At(item.paraname, s)), value, otherref,
                                   StressColor(colors_, Share(value, otherref))));
  }
  description.text = item.ClassDescripting;
  return description;
}

ClassDescription TimetablePreview::ExtraPositionDescription(int position) const {
  // Both after-school periods of a student preview the same student entry ("12" … "15").
  const int clamped = std::clamp(position, kFirstExtraCharacter, kLastExtraCharacter);
  // 16 becomes 12 and 19 becomes 15, while 12 to 15 stay as they are.
  const int studentPosition = clamped > 15 ? clamped - 4 : clamped;
  const std::string code = std::to_string(studentPosition);
  const auto& list = catalogue_.ClassList;
  const auto found = std::find_if(list.begin(), list.end(), [&code](const ClassCodeItem& item) {
    return item.classtype == ClassType::student && item.ClassCode == code;
  });
  if (NeedValueUpdate || found == list.end()) return DefaultDescription();
  const int s = StudentOfExtraPosition(studentPosition);
  ClassDescription description;
  description.kind = PreviewKind::student;
  // The bound is inclusive because the entry right after the subjects is the stress, which has its
  // own reference and the reversed colours.
  for (size_t k = 0; k < found->RelatedParaIndex.size() && k <= static_cast<size_t>(kSubjectCount); ++k) {
    const bool stress = k == static_cast<size_t>(kSubjectCount);
    const int value = At(found->RelatedParaValue, k);
    const int reference = stress ? otherref : RefRegValue;
    const float share = Share(value, reference);
    const engine::Color color = stress ? StressColor(colors_, share) : SubjectColor(colors_, share);
    description.bars.push_back(Bar(Label(s, At(found->paraname, k)), value, reference, color));
  }
  description.text = found->ClassDescripting;
  return description;
}

}  // namespace game
