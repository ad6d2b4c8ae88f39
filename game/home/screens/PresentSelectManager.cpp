#include "game/home/screens/PresentSelectManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"
#include "game/town/Presents.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr const char* kCardSprite = "home/birthday_card.svg";

engine::Preferences* Prefs(engine::Engine& engine) {
  DataManager* store = ScreenSession::Find(engine).store;
  return store != nullptr ? &store->Prefs() : nullptr;
}

}  // namespace

PresentSelectManager::PresentSelectManager(const PresentSelectManager& other)
    : engine::BehaviourOf<PresentSelectManager>(other),
      PresentButtons(other.PresentButtons),
      finishButtons(other.finishButtons),
      birthdaytext(other.birthdaytext),
      resulttext(other.resulttext),
      Resultobj(other.Resultobj) {}

void PresentSelectManager::InitilizePresentPanel(int student) {
  engine::Preferences* prefs = Prefs(GetEngine());
  if (prefs == nullptr) return;
  const std::optional<std::string> text = town::InitilizePresentPanel(*prefs, student);
  if (!text) return;
  birthdaytext->SetText(*text);
  // The presents' names are authored content, so the buttons are labelled when the panel opens.
  if (const GameContent* content = GetEngine().Service<GameContent>()) {
    for (size_t p = 0; p < PresentButtons.size(); ++p) {
      if (engine::Node* label = PresentButtons[p]->GetNode().Find("Text"))
        label->GetComponent<engine::Text>()->SetText(content->town.presents[p].name);
    }
  }
  Resultobj->SetActive(false);
  finishButtons[1]->GetNode().SetActive(false);
  finishButtons[0]->GetNode().SetActive(true);
  GetNode().SetActive(true);
}

void PresentSelectManager::PresentSelect(int present) {
  engine::Preferences* prefs = Prefs(GetEngine());
  const GameContent* content = GetEngine().Service<GameContent>();
  if (prefs == nullptr || content == nullptr) return;
  const std::optional<std::string> text = town::PresentSelect(*prefs, content->town, present);
  if (!text) return;
  resulttext->SetText(*text);
  Resultobj->SetActive(true);
  // Once a present is ready the panel is closed with "확인" instead of declined.
  finishButtons[0]->GetNode().SetActive(false);
  finishButtons[1]->GetNode().SetActive(true);
}

void PresentSelectManager::Finish() { GetNode().SetActive(false); }

PresentSelectManager& PresentSelectManager::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName, false);
  auto& panel = root.AddComponent<PresentSelectManager>();
  house::Backdrop(root);
  Node& card = house::Card(root, "PresentCard", house::Centred(600, 640), kCardSprite);
  panel.birthdaytext = &house::Label(card, kBirthdayText, RectTransform::At(30, 40, 540, 130), "", 28,
                                     house::kChalkGreen);
  for (int p = 0; p < kPresentCount; ++p) {
    const float x = 40 + static_cast<float>(p % 2) * 270;
    const float y = 190 + static_cast<float>(p / 2) * 120;
    Node& button = house::StyledButton(card, engine::Format("{0}:{1}", kPresentButton, p),
                                       RectTransform::At(x, y, 250, 100), "",
                                       house::ButtonLook(house::kBloom, house::ButtonShape::Small, 26),
                                       [&panel, p] { panel.PresentSelect(p); });
    panel.PresentButtons[static_cast<size_t>(p)] = button.GetComponent<engine::Button>();
  }
  Node& result = card.AddChild(kResultObj);
  result.rect = RectTransform::At(30, 440, 540, 70);
  panel.resulttext = &house::Label(result, kResultText, RectTransform::Fill(), "", 28, house::kBloom);
  panel.Resultobj = &result;
  constexpr std::array<const char*, 2> kFinishLabels{"선물 안 함", "확인"};
  for (int f = 0; f < 2; ++f) {
    Node& button = house::StyledButton(card, engine::Format("{0}:{1}", kFinishButton, f),
                                       RectTransform::At(180, 530, 240, 84), kFinishLabels[static_cast<size_t>(f)],
                                       house::ButtonLook(f == 0 ? house::kQuiet : house::kChalkGreen),
                                       [&panel] { panel.Finish(); });
    panel.finishButtons[static_cast<size_t>(f)] = button.GetComponent<engine::Button>();
  }
  return panel;
}

}  // namespace game
