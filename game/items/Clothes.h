// The students' clothes: the outfit list (ClothesList, by outfit number), which outfit the preference
// "antmsdht" dresses the figures in on screens that show the students (StudentClothControl), with the
// stress markers of "Stress{0}", and the four preview figures of the clothing panel
// (ClotheWearingControl). The pictures are the folders of assets/art/classroom/clothes
// (docs/art-classroom.md): outfit 0 is each student's own uniform, 1–12 dress all four alike. Plain rules;
// the screens show the pictures they return.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"
#include "game/core/GameData.h"

namespace game::items {

inline constexpr int kOutfitCount = 12;
// The arm poses every outfit has sleeves for, and the shared hands drawn over them.
inline constexpr std::array<std::string_view, 9> kArmPoses{"desk", "write", "raise", "cheer",  "chin",
                                                           "head", "fold",  "hold",  "gesture"};

// One outfit: its code (the folder, "None" for the authored basic outfit), the body picture and, by
// arm pose in kArmPoses order, the sleeves and the hands. Paths below assets/art.
struct ClotheItem {
  std::string clothCode = "None";
  std::string Body;
  std::array<std::string, kArmPoses.size()> Arms;
  std::array<std::string, kArmPoses.size()> Hands;
  bool operator==(const ClotheItem&) const = default;
};

// The outfit `number` dresses every student in (1–12); nothing for 0 (each keeps her own uniform) and
// for a number that names no outfit.
std::optional<ClotheItem> OutfitClothes(int number);
// Student s's own uniform, outfit 0 (student 0's for a number that names no student).
ClotheItem BasicClothes(int student);

// What a screen with the students' figures puts on when it opens: the dark stress marker for every
// student whose "Stress{0}" is 0 (a missing key reads as 0, chronic), and the outfit "antmsdht" names
// when it exists and is not 0. Without an outfit the figures keep their authored pictures.
struct StudentClothes {
  std::array<bool, kStudentCount> darkMarker{};
  std::optional<ClotheItem> outfit;
  bool operator==(const StudentClothes&) const = default;
};
StudentClothes StudentClothControl(const engine::Preferences& prefs);

// WearingClothesTest(n): the four preview figures wear sample n (0: each her own uniform). Nothing for a
// number that names no outfit: the preview stays hidden (TurnOffSampleWearing).
std::optional<std::array<ClotheItem, kStudentCount>> WearingClothesTest(int number);

}  // namespace game::items
