/*
 * Shows one principal's notice over the hub and loads the screen it leads to. MakeNewsIconManager
 * builds the card hidden; Settings then stores the notice's index, writes the text and reveals the
 * card. A go-ahead press looks the notice up again from the stored index, so it follows whichever
 * notice Settings was given last.
 */
#include "game/endings/screens/NewsIconManager.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/endings/PrincipalNotices.h"

namespace game {

void NewsIconManager::Settings(int index) {
  index_ = index;
  const std::optional<PrincipalNotice> notice = FindPrincipalNotice(index);
  // Writing an empty text for an unknown index also clears whatever an earlier call left on the
  // card.
  SetPartText(GetNode(), kMessageText, notice ? notice->text : std::string_view{});
  GetNode().SetActive(true);
}

void NewsIconManager::OnGoAheadOnClick() {
  if (const std::optional<PrincipalNotice> notice = FindPrincipalNotice(index_))
    GetEngine().LoadScene(notice->screen);
}

engine::Node& MakeNewsIconManager(engine::Node& parent, std::string name) {
  using engine::RectTransform;
  engine::Node& root = parent.AddChild(std::move(name));
  root.rect = RectTransform::Fill();
  NewsIconManager& manager = root.AddComponent<NewsIconManager>();

  // The backdrop takes every press, so the hub beneath does not react while the notice is open.
  house::Backdrop(root);
  engine::Node& card = house::Card(root, "Card", RectTransform::At(60, 380, 600, 520), house::kPanelCard);
  house::Label(card, "Title", RectTransform::At(0, 24, 600, 56), "공지사항", 32, house::kChalkGreen);
  // The notice wraps inside the card; its signature line is part of the notice text itself.
  house::Label(card, std::string(NewsIconManager::kMessageText), RectTransform::At(40, 96, 520, 280), "", 28,
               house::kInk);
  // The handlers capture references to the component and to the root; both sit above the buttons
  // in the tree.
  house::StyledButton(card, std::string(NewsIconManager::kGoAhead), RectTransform::At(50, 400, 240, 84), "바로 가기",
                      house::ButtonLook(house::kChalkGreen), [&manager] { manager.OnGoAheadOnClick(); });
  house::StyledButton(card, std::string(NewsIconManager::kCancel), RectTransform::At(310, 400, 240, 84), "닫기",
                      house::ButtonLook(house::kQuiet), [&root] { root.SetActive(false); });
  root.SetActive(false);
  return root;
}

}  // namespace game
