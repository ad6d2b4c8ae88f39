/*
 * Turns outfit numbers into picture paths and decides who wears what. OutfitClothes and
 * BasicClothes both build their record through FromFolder, which joins paths without looking for
 * the files. StudentClothControl and WearingClothesTest deal with 0 before they ask OutfitClothes,
 * which would answer it with nothing.
 */
#include "game/items/Clothes.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/StoredKeys.h"

namespace game::items {
namespace {

// Indexed by student number, so the order must match the student order used elsewhere.
constexpr std::array<std::string_view, kStudentCount> kStudentFolders{"daon", "yeseul", "chanran", "tari"};

ClotheItem FromFolder(const std::string& folder, std::string clothCode) {
  ClotheItem item;
  item.clothCode = std::move(clothCode);
  const std::string base = "classroom/clothes/" + folder + "/";
  item.Body = base + "body.svg";
  for (size_t i = 0; i < kArmPoses.size(); ++i) {
    item.Arms[i] = base + "arms_" + std::string(kArmPoses[i]) + ".svg";
    item.Hands[i] = "classroom/figure/hands_" + std::string(kArmPoses[i]) + ".svg";
  }
  return item;
}

}  // namespace

std::optional<ClotheItem> OutfitClothes(int number) {
  if (number < 1 || number > kOutfitCount) return std::nullopt;
  // Folder numbers have two digits: 7 gives "outfit07" and 12 gives "outfit12".
  const std::string folder = engine::Format(number < 10 ? "outfit0{0}" : "outfit{0}", number);
  return FromFolder(folder, folder);
}

ClotheItem BasicClothes(int student) {
  const size_t s = student >= 0 && student < kStudentCount ? static_cast<size_t>(student) : 0;
  return FromFolder("basic_" + std::string(kStudentFolders[s]), "None");
}

StudentClothes StudentClothControl(const engine::Preferences& prefs) {
  StudentClothes clothes;
  for (int s = 0; s < kStudentCount; ++s)
    clothes.darkMarker[static_cast<size_t>(s)] = keys::Stress.At(s).Get(prefs) == kChronicStress;
  const int number = keys::Outfit.Get(prefs);
  if (number == 0) return clothes;
  // The result is empty both for 0 and for an unknown number; returning early on 0 keeps the
  // warning for the second case.
  clothes.outfit = OutfitClothes(number);
  if (!clothes.outfit)
    engine::LogWarning(
        engine::Format("antmsdht {0} names no outfit; the students keep their own uniforms", number));
  return clothes;
}

std::optional<std::array<ClotheItem, kStudentCount>> WearingClothesTest(int number) {
  std::array<ClotheItem, kStudentCount> figures;
  if (number == 0) {
    for (int s = 0; s < kStudentCount; ++s) figures[static_cast<size_t>(s)] = BasicClothes(s);
    return figures;
  }
  const std::optional<ClotheItem> outfit = OutfitClothes(number);
  if (!outfit) return std::nullopt;
  figures.fill(*outfit);
  return figures;
}

}  // namespace game::items
