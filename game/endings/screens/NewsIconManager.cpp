/*
 * Shows one notice and leads to its screen. Settings keeps only the index, and the button's
 * handler looks the notice up again with it.
 */
#include "game/endings/screens/NewsIconManager.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/endings/PrincipalNotices.h"

namespace game {

void NewsIconManager::Settings(int index) {
  index_ = index;
  const std::optional<PrincipalNotice> notice = FindPrincipalNotice(index);
  // An index without a notice, say 3, clears the text but still shows the widget; going ahead then
  // loads nothing.
  message->SetText(notice ? notice->text : std::string_view{});
  GetNode().SetActive(true);
}

void NewsIconManager::OnGoAheadOnClick() {
  if (const std::optional<PrincipalNotice> notice = FindPrincipalNotice(index_))
    GetEngine().LoadScene(notice->screen);
}

void NewsIconManager::Close() { GetNode().SetActive(false); }

engine::Node& MakeNewsIconManager(engine::Node& parent, std::string name) {
  // Comes before BuildPanel, so the controller's name is known when the panel is built.
  RegisterController<NewsIconManager>(parent.GetEngine(), "NewsIconManager");
  engine::Node& root = engine::BuildPanel(parent, "endings/news");
  root.SetName(std::move(name));
  return root;
}

}  // namespace game
