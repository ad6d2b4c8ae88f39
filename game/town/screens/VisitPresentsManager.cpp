/*
 * Fills the presents panel from catalogue positions, fades it in and leads on to the screen after
 * the trip. The slots are filled before the fade starts, so they are ready when the panel appears.
 */
#include "game/town/screens/VisitPresentsManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "game/core/screens/DataStoreObject.h"

namespace game {

void VisitPresentsManager::Awake() {
  // The panel fades rather than grows: the tween's opening lights the backdrop up to its own dimness.
  engine::Image* dim = backdrop.get();
  const float dimness = static_cast<float>(dim->color.a) / 255.0f;
  // With a declared alpha of 128 (about 0.5), a tween alpha of 0.5 gives about 0.25 and a full 1
  // stops at 0.5.
  fadeTween->SetAlphaTarget([dim, dimness](float alpha) { dim->SetAlpha(alpha * dimness); });
  fadeTween->Snap(false);
}

void VisitPresentsManager::ShowPresents(const std::array<int, town::kPresentsFromHome>& presents,
                                        const items::ItemDetailList& catalogue) {
  for (size_t i = 0; i < items.size(); ++i) {
    const int position = presents[i];
    // A position outside the catalogue, such as -1, hides its slot.
    if (position < 0 || position >= static_cast<int>(catalogue.ItemList.size())) {
      items[i].ItemInActive();
      continue;
    }
    const items::ItemDetail& item = catalogue.ItemList[static_cast<size_t>(position)];
    items[i].ItemActive(item.iconImage, engine::Format("{0}\n{1}", item.itemname, item.itemEffectText));
  }
  GoHomePop();
}

// Opens the panel from the hidden state Awake sets; being a toggle, a second call would fade it
// out.
void VisitPresentsManager::GoHomePop() { fadeTween->Toggle(); }

void VisitPresentsManager::MovingSceneOnClick() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  GetEngine().LoadScene(std::string(town::kAfterTripScreen));
}

}  // namespace game
