/*
 * Builds the table of stored names at compile time from the header's key objects and answers
 * lookups against it. A lookup scans the table in order and compares the name with each
 * declaration, reading an index out of the name when the declaration is a pattern. The
 * preference-store check is built on that lookup. Key objects form their actual names through the
 * same pattern rule, run in the other direction.
 */
#include "game/core/StoredKeys.h"

#include <array>
#include <charconv>

#include "engine/core/Format.h"

namespace game::keys {
namespace {

constexpr std::string_view kIndexMark = "{0}";

// A key object added to the header must also be added here by hand. Without its row, lookups
// return null for its name and the preference check refuses it.
constexpr std::array kDeclarations{
    Player.Describe(),        StartDay.Describe(),      PlayCount.Describe(),
    PlusOneDay.Describe(),    FinalExam.Describe(),     ConsistencyToken.Describe(),
    ResetTime.Describe(),     Restarting.Describe(),    StudentList.Describe(),
    Dayinfo.Describe(),       CurrentTable.Describe(),  CurrentQuestList.Describe(),
    SelectedQuest.Describe(), QCount.Describe(),        HQCount.Describe(),
    DDay.Describe(),          StudyGuide.Describe(),    Award.Describe(),
    DreamCheck.Describe(),    TeacherMinis.Describe(),  ClassOrder.Describe(),
    Stress.Describe(),        TalkEventKey.Describe(),  SettingSP.Describe(),
    RainDay.Describe(),       TalkDay.Describe(),       TalkFlag.Describe(),
    QLevel.Describe(),        ChatSpeed.Describe(),     GradeReport.Describe(),
    LastValues.Describe(),    AllEndings.Describe(),    CoverIndex.Describe(),
    HiddenOpen.Describe(),    EDList.Describe(),        GRInfo.Describe(),
    BGM.Describe(),           BGMOnOff.Describe(),      BGMVolume.Describe(),
    AllSoundOff.Describe(),   Series.Describe(),        Outfit.Describe(),
    NowSkin.Describe(),       RemainWeek.Describe(),    Showday.Describe(),
    WeeklyStrings.Describe(), WeeklyDelta.Describe(),   BusCount.Describe(),
    PeroidCheck.Describe(),   AvailableBook.Describe(), Birthday.Describe(),
    BookList.Describe(),      Visit.Describe(),         Remember.Describe(),
    TempValue.Describe(),     TempInfo.Describe(),
};

// Whether `name` is `declaration`'s own name or, for a pattern, the pattern with an index in range.
bool Names(const Declaration& declaration, std::string_view name) {
  if (declaration.indexCount == 0) return declaration.name == name;
  // An indexed declaration must contain the mark, since the name is split around it:
  // "GradeReport{0}" gives the prefix "GradeReport" and an empty suffix.
  const size_t mark = declaration.name.find(kIndexMark);
  const std::string_view prefix = declaration.name.substr(0, mark);
  const std::string_view suffix = declaration.name.substr(mark + kIndexMark.size());
  // At least one character must remain for the index, so "LD" matches its own declaration and not
  // the pattern "LD{0}". The length test also keeps the subtraction below from wrapping.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return false;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // "Stress01" is not the key of index 1: the game writes indexes without leading zeros.
  if (digits.size() > 1 && digits.front() == '0') return false;
  int index = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Parsing must use up the whole remainder, so "GradeReport4x" fails. With five indexes,
  // "GradeReport4" matches and "GradeReport5" does not.
  return error == std::errc() && end == digits.data() + digits.size() && index >= 0 &&
         index < declaration.indexCount;
}

}  // namespace

std::string_view KeptName(Kept kept) {
  switch (kept) {
    case Kept::Entry:
      return "encrypted entry";
    case Kept::Record:
      return "record";
    case Kept::Plain:
      break;
  }
  return "plain";
}

std::string_view ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Float:
      return "float";
    case ValueKind::String:
      return "string";
    case ValueKind::IntList:
      return "int array";
    case ValueKind::StringList:
      return "string array";
    case ValueKind::Layout:
      return "layout";
    case ValueKind::LayoutList:
      return "layout list";
    case ValueKind::Int:
      break;
  }
  return "int";
}

// A negative index, the default of a key without At, returns the pattern unchanged; index 3 turns
// "visit{0}" into "visit3". The upper bound is not checked here.
std::string KeyName(std::string_view pattern, int index) {
  return index < 0 ? std::string(pattern) : engine::Format(pattern, index);
}

std::span<const Declaration> Declarations() { return kDeclarations; }

// The pointer refers into the static table, so it stays valid and the caller must not free it.
const Declaration* FindDeclaration(std::string_view name) {
  for (const Declaration& declaration : kDeclarations) {
    if (Names(declaration, name)) return &declaration;
  }
  return nullptr;
}

bool IsPreferenceKey(std::string_view key) {
  const Declaration* declaration = FindDeclaration(key);
  // Encrypted entries count because they live in the preference store: "random" passes, while the
  // record "StudentList" does not.
  return declaration != nullptr && declaration->kept != Kept::Record;
}

}  // namespace game::keys
