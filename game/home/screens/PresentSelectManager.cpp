/*
 * Runs the birthday-present panel from offer to choice to closing. Opening and choosing both look
 * up the session afresh and let the town rules work on the preferences; the text these return is
 * shown, and no text means the panel stays as it was. The two finish buttons swap as the panel
 * moves from offer to result.
 */
#include "game/home/screens/PresentSelectManager.h"

#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/screens/ScreenSession.h"
#include "game/town/Presents.h"

namespace game {
namespace {

engine::Preferences* Prefs(const ScreenSession& session) {
  return session.store != nullptr ? &session.store->Prefs() : nullptr;
}

}  // namespace

void PresentSelectManager::InitilizePresentPanel(int student) {
  const ScreenSession session = ScreenSession::Find(GetEngine());
  engine::Preferences* prefs = Prefs(session);
  if (prefs == nullptr) return;
  const std::optional<std::string> text = town::InitilizePresentPanel(*prefs, student);
  // Without a text the panel is not opened, and nothing on it has been touched yet.
  if (!text) return;
  birthdaytext->SetText(*text);
  // The presents' names are authored content, so the buttons are labelled when the panel opens.
  if (const GameContent* content = session.content) {
    for (size_t p = 0; p < PresentButtons.size(); ++p) {
      if (engine::Node* label = PresentButtons[p].GetNode().Find("Text"))
        label->GetComponent<engine::Text>()->SetText(content->town.presents[p].name);
    }
  }
  Resultobj->SetActive(false);
  // The result and the closing button may still be showing from an earlier choice, so both are
  // reset before the panel is shown.
  finishButtons[1].GetNode().SetActive(false);
  finishButtons[0].GetNode().SetActive(true);
  GetNode().SetActive(true);
}

void PresentSelectManager::PresentSelect(int present) {
  const ScreenSession session = ScreenSession::Find(GetEngine());
  engine::Preferences* prefs = Prefs(session);
  const GameContent* content = session.content;
  // A choice needs the authored content as well as the preferences, while opening manages without
  // it and just leaves the labels alone.
  if (prefs == nullptr || content == nullptr) return;
  const std::optional<std::string> text = town::PresentSelect(*prefs, content->town, present);
  if (!text) return;
  resulttext->SetText(*text);
  Resultobj->SetActive(true);
  // Once a present is ready the panel is closed with its confirmation instead of declined.
  finishButtons[0].GetNode().SetActive(false);
  finishButtons[1].GetNode().SetActive(true);
}

void PresentSelectManager::Finish() { GetNode().SetActive(false); }

}  // namespace game
