// The birthday-present panel of the home screen: the offer before a student's birthday, four present
// buttons and two finish buttons ("선물 안 함" before a choice, "확인" after it). A present's press keeps
// the choice in the preference "Birthday" (game/town/Presents.h) and shows the result; the home screen's
// controller adds its own handlers to the same buttons, which spend the point once. Owned by the node
// Build returns; hidden until the arrival opens it.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PresentSelectManager : public engine::BehaviourOf<PresentSelectManager> {
 public:
  static constexpr int kPresentCount = 4;
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "PresentSelectManager";
  static constexpr const char* kPresentButton = "PresentSelect";  // :0…3
  static constexpr const char* kFinishButton = "finishButtons";   // :0 no present, :1 done
  static constexpr const char* kBirthdayText = "birthdaytext";
  static constexpr const char* kResultText = "resulttext";
  static constexpr const char* kResultObj = "Resultobj";

  std::array<engine::Button*, kPresentCount> PresentButtons{};
  std::array<engine::Button*, 2> finishButtons{};
  engine::Text* birthdaytext = nullptr;
  engine::Text* resulttext = nullptr;
  engine::Node* Resultobj = nullptr;

  PresentSelectManager() = default;
  PresentSelectManager(const PresentSelectManager& other);

  // Shows the panel for the student whose birthday is next week; forgets an earlier choice.
  void InitilizePresentPanel(int student);
  // A present's press: the choice kept and shown.
  void PresentSelect(int present);
  // A finish button's press: the panel closes.
  void Finish();

  static PresentSelectManager& Build(engine::Node& parent);
};

}  // namespace game
