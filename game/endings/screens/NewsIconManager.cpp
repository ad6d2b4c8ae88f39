#include "game/endings/screens/NewsIconManager.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/endings/PrincipalNotices.h"

namespace game {

void NewsIconManager::Settings(int index) {
  index_ = index;
  const std::optional<PrincipalNotice> notice = FindPrincipalNotice(index);
  SetPartText(GetNode(), kMessageText, notice ? notice->text : std::string_view{});
  GetNode().SetActive(true);
}

void NewsIconManager::OnGoAheadOnClick() {
  if (const std::optional<PrincipalNotice> notice = FindPrincipalNotice(index_))
    GetEngine().LoadScene(notice->screen);
}

engine::Node& MakeNewsIconManager(engine::Node& parent, std::string name) {
  using engine::RectTransform;
  constexpr engine::Color kPaper{250, 248, 240};
  constexpr engine::Color kInk{51, 51, 51};
  constexpr engine::Color kHeader{70, 110, 90};
  engine::Node& root = parent.AddChild(std::move(name));
  root.rect = RectTransform::Fill();
  NewsIconManager& manager = root.AddComponent<NewsIconManager>();

  // The backdrop takes every press, so the hub beneath does not react while the notice is open.
  engine::MakePanel(root, "Backdrop", RectTransform::Fill(), engine::Color{0, 0, 0, 150});
  engine::Node& card = engine::MakePanel(root, "Card", RectTransform::At(60, 380, 600, 520), kPaper);
  engine::MakePanel(card, "Header", RectTransform::At(0, 0, 600, 70), kHeader);
  engine::Node& title = engine::MakeLabel(card, "Title", RectTransform::At(0, 0, 600, 70), "공지사항", 32,
                                          engine::Color::kWhite, engine::HorizontalAlignment::Center);
  title.GetComponent<engine::Text>()->verticalAlignment = engine::VerticalAlignment::Middle;
  // The notice wraps inside the card; its signature line is part of the notice text itself.
  engine::Node& message =
      engine::MakeLabel(card, std::string(NewsIconManager::kMessageText), RectTransform::At(40, 100, 520, 280),
                        "", 28, kInk, engine::HorizontalAlignment::Center);
  engine::Text& messageText = *message.GetComponent<engine::Text>();
  messageText.verticalAlignment = engine::VerticalAlignment::Middle;
  messageText.lineSpacing = 1.2f;
  engine::MakeButton(card, std::string(NewsIconManager::kGoAhead), RectTransform::At(40, 400, 250, 90),
                     "바로 가기", [&manager] { manager.OnGoAheadOnClick(); });
  engine::MakeButton(card, std::string(NewsIconManager::kCancel), RectTransform::At(310, 400, 250, 90), "닫기",
                     [&root] { root.SetActive(false); });
  root.SetActive(false);
  return root;
}

}  // namespace game
