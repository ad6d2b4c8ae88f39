#include "game/town/screens/GoOutScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/ShortNotice.h"
#include "game/town/screens/GoOutManager.h"
#include "game/town/screens/LibraryPanelManager.h"
#include "game/town/screens/SkipShopManager.h"
#include "game/town/screens/VisitPresentsManager.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

constexpr float kCanvasW = 720;
constexpr float kArtH = 1280;
constexpr const char* kTownMap = "town/screen/town_map.svg";
// Below the pictures on a tall phone the pavement goes on.
constexpr Color kPavement{242, 226, 198};
constexpr Color kCounterPaper{255, 253, 248, 235};
constexpr float kSubPanelTop = 340;
constexpr float kSubPanelH = 660;

// The places' buttons on the map, in `shopindex` order: under the terminal, the book shop and the
// furniture shop.
struct Spot {
  float x;
  float y;
};
constexpr std::array<Spot, town::kPlaceCount> kPlaceButtons{{{60, 496}, {410, 496}, {235, 1050}}};
constexpr float kPlaceButtonW = 250;
constexpr float kPlaceButtonH = 84;
constexpr std::array<const char*, town::kPlaceCount> kPlaceLabels{"버스터미널", "문고", "가구점"};
constexpr std::array<Color, town::kPlaceCount> kPlaceColors{house::kChalkGreen, Color{168, 118, 28},
                                                           house::kLilac};

Node& Picture(Node& parent, std::string name, const RectTransform& rect, std::string sprite) {
  Node& node = engine::MakeImage(parent, std::move(name), rect, std::move(sprite));
  node.GetComponent<engine::Image>()->raycastTarget = false;
  return node;
}

void BuildTown(Node& root, GoOutManager& manager) {
  Node& town = root.AddChild("Town");
  town.rect = RectTransform::Fill();
  engine::MakePanel(town, "Pavement", RectTransform::Fill(), kPavement);
  Picture(town, "TownMap", RectTransform::At(0, 0, kCanvasW, kArtH), kTownMap);
  Node& counter = house::Card(town, "PointCounter", RectTransform::At(30, 30, 660, 96), house::kPanelCard,
                              kCounterPaper);
  counter.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(counter, "TownTitle", RectTransform::At(24, 0, 260, 96), "주말 외출", 36, house::kChalkGreen,
               {.align = engine::HorizontalAlignment::Left});
  Picture(counter, "PointIcon", RectTransform::At(392, 24, 48, 48), "home/icon_research.svg");
  manager.pointText = &house::Label(counter, "pointText", RectTransform::At(444, 0, 196, 96), "", 30, house::kInk,
                                    {.align = engine::HorizontalAlignment::Left});
  for (int i = 0; i < town::kPlaceCount; ++i) {
    house::StyledButton(town, engine::Format("ShopsOnClick:{0}", i), RectTransform::At(kPlaceButtons[static_cast<size_t>(i)].x,
                                          kPlaceButtons[static_cast<size_t>(i)].y, kPlaceButtonW, kPlaceButtonH),
                        kPlaceLabels[static_cast<size_t>(i)],
                        {kPlaceColors[static_cast<size_t>(i)], house::ButtonShape::Small, 32},
                        [&manager, i] { manager.ShopsOnClick(i); });
  }
  house::StyledButton(town, "GoHomeOnClick", RectTransform::AtBottom(210, 40, 300, 96), "집으로",
                      {house::kQuiet, house::ButtonShape::Small, 34}, [&manager] { manager.GoHomeOnClick(); });
}

void BuildBusTicket(Node& panel, GoOutManager& manager) {
  Node& card = house::Card(panel, "TicketCard", RectTransform::At(110, 90, 500, 320), house::kPanelCard);
  card.GetComponent<engine::Image>()->raycastTarget = false;
  house::Label(card, "TicketTitle", RectTransform::At(20, 24, 460, 56), "고향 가는 버스표", 34, house::kChalkGreen);
  house::Label(card, "TicketNote", RectTransform::At(20, 82, 460, 70),
               "다녀오면 한 주가 지나갑니다.\n부모님이 선물을 챙겨주십니다.", 22, house::kQuiet);
  Node& ticket = house::StyledButton(card, "BusTicketBuy", RectTransform::At(60, 170, 380, 120), "",
                                     {house::kBloom, house::ButtonShape::Wide, 28}, [&manager] { manager.BusTicketBuy(); });
  manager.TicketButton = ticket.GetComponent<engine::Button>();
  Node* label = ticket.Find("Text");
  label->SetName("TicketText");
  manager.TicketText = label->GetComponent<engine::Text>();
}

void BuildShopPanel(Node& root, GoOutManager& manager) {
  Node& panel = house::Group(root, "ShopMainPanel", false);
  engine::MakePanel(panel, "ShopFloor", RectTransform::Fill(), kPavement);
  manager.ShopMainPanel = &panel;
  manager.ShopBackground = engine::MakeImage(panel, "ShopBackground", RectTransform::At(0, 0, kCanvasW, kArtH), "")
                               .GetComponent<engine::Image>();
  manager.ShopBackground->raycastTarget = false;

  Node& ribbon = house::Card(panel, "TitleRibbon", RectTransform::At(170, 18, 380, 80), house::kPanelCard);
  ribbon.GetComponent<engine::Image>()->raycastTarget = false;
  manager.ShopTitle = &house::Label(ribbon, "ShopTitle", RectTransform::Fill(10, 0, 10, 4), "", 36, house::kChalkGreen);
  house::StyledButton(panel, "CloseSopMainPanel", RectTransform::At(570, 24, 130, 70), "닫기",
                      {house::kQuiet, house::ButtonShape::Small, 28}, [&manager] { manager.CloseSopMainPanel(); });

  Node& chat = house::Card(panel, "StudentChatitem", RectTransform::At(30, 112, 660, 214), house::kPopupCard);
  chat.GetComponent<engine::Image>()->raycastTarget = false;
  manager.CharImage = Picture(chat, "CharImage", RectTransform::At(22, 22, 128, 128), "").GetComponent<engine::Image>();
  manager.CharName = &house::Label(chat, "CharName", RectTransform::At(6, 152, 160, 44), "", 22, house::kChalkGreen,
                                   {.lineSpacing = 1});
  Node& bubble = house::Card(chat, "ChatBubble", RectTransform::At(176, 22, 462, 170), house::kNoteCard, house::kNote);
  bubble.GetComponent<engine::Image>()->raycastTarget = false;
  manager.CharMessage = &house::Label(bubble, "CharMessage", RectTransform::Fill(20, 12, 20, 12), "", 26, house::kInk,
                                      {.align = engine::HorizontalAlignment::Left});

  for (int i = 0; i < town::kPlaceCount; ++i) {
    Node& sub = panel.AddChild(engine::Format("SubPanels:{0}", i));
    sub.rect = RectTransform::At(0, kSubPanelTop, kCanvasW, kSubPanelH);
    sub.SetActive(false);
    manager.SubPanels[static_cast<size_t>(i)] = &sub;
  }
  BuildBusTicket(*manager.SubPanels[0], manager);
  manager.library = &LibraryPanelManager::Build(*manager.SubPanels[1], manager);
  manager.skinShop = &SkipShopManager::Build(*manager.SubPanels[2], manager);
}

}  // namespace

void BuildGoOutScreen(Node& root) {
  GoOutManager& manager = root.AddComponent<GoOutManager>();
  BuildTown(root, manager);
  BuildShopPanel(root, manager);
  manager.presents = &VisitPresentsManager::Build(root);
  manager.negativesound =
      &root.AddChild("negativesound").AddComponent<engine::AudioSource>(GoOutManager::kNegativeClip);
  manager.risesound = &root.AddChild("risesound").AddComponent<engine::AudioSource>(GoOutManager::kRiseClip);
  // Over the shop's sub-panel, just below the clerk's line.
  manager.notice = &ShortNotice::Build(root, kSubPanelTop + 10);
}

void RegisterGoOutScreen(engine::Engine& engine) { RegisterScreen(engine, kGoOutScreen, BuildGoOutScreen); }

}  // namespace game
