#include "game/items/screens/ItemScreen.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/ShortNotice.h"
#include "game/items/screens/AdsRewardManager.h"
#include "game/items/screens/ClotheWearingControl.h"
#include "game/items/screens/ItemManagers.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kCanvasW = 720;
constexpr float kHeaderH = 110;
constexpr int kTileColumns = 5;
constexpr float kTileW = 128;
constexpr float kTileH = 164;
constexpr float kTileGap = 10;
constexpr float kTilesTop = 128;
constexpr float kEffectTop = kTilesTop + 2 * kTileH + kTileGap + 12;
constexpr float kRowsTop = kEffectTop + 64;
constexpr float kRowH = 112;
constexpr float kRowStep = 122;
constexpr float kRowW = 680;
constexpr float kBarW = 400;

constexpr engine::Color kBackground{246, 241, 230, 255};
constexpr const char* kTileSprite = "items/screen/item_tile.svg";
constexpr const char* kRowSprite = "items/screen/student_row.svg";
// The highlights are drawn at their widget's shape, so the frame's line keeps one width all round.
constexpr const char* kFrameSprite = "items/screen/select_frame.svg";
constexpr const char* kRowFrameSprite = "items/screen/row_frame.svg";
constexpr const char* kGiftIcon = "items/screen/gift.svg";
constexpr const char* kClosetIcon = "items/screen/closet.svg";
constexpr std::array<const char*, kStudentCount> kNames{"다온", "예슬", "찬란", "태리"};
constexpr std::array<const char*, kStudentCount> kPortraits{"students/daon.svg", "students/yeseul.svg",
                                                            "students/chanran.svg", "students/tari.svg"};

std::string Indexed(const char* name, int i) { return engine::Format("{0}:{1}", name, i); }

engine::Image& Picture(Node& parent, std::string name, const RectTransform& rect, std::string sprite,
                       engine::Color color = engine::Color::kWhite) {
  Node& node = engine::MakeImage(parent, std::move(name), rect, std::move(sprite), color);
  auto& image = *node.GetComponent<engine::Image>();
  image.raycastTarget = false;
  return image;
}

Node& Highlight(Node& parent, std::string name, const char* sprite) {
  Node& node = Picture(parent, std::move(name), RectTransform::Fill(), sprite, house::kBloom).GetNode();
  node.SetActive(false);
  return node;
}

void BuildHeader(Node& root, ItemManagers& manager) {
  Node& band = engine::MakePanel(root, "Header", RectTransform::At(0, 0, kCanvasW, kHeaderH), house::kChalkGreen);
  house::Label(band, "TitleText", RectTransform::At(160, 0, 400, kHeaderH), "복지 물품", 40, engine::Color::kWhite);
  const std::string home = ItemManagers::kHomeScreen;
  house::StyledButton(band, "MovingScene:" + home, RectTransform::At(16, 18, 150, 74),
                      "집으로", {house::kQuiet, house::ButtonShape::Small, 26},
                      [&manager, home] { manager.MovingScene(home); });
}

void BuildItemTiles(Node& root, ItemManagers& manager, const items::ItemDetailList* catalogue) {
  for (int i = 0; i < items::kItemKindCount; ++i) {
    const float x = 20 + (kTileW + kTileGap) * static_cast<float>(i % kTileColumns);
    const float y = kTilesTop + (kTileH + kTileGap) * static_cast<float>(i / kTileColumns);
    Node& tile = engine::MakeButton(root, Indexed("ItemOnClick", i), RectTransform::At(x, y, kTileW, kTileH), "",
                                    [&manager, i] { manager.ItemOnClick(i); });
    tile.Find("Text")->SetActive(false);
    ItemDetailSetting& row = manager.ItemDetailList[static_cast<size_t>(i)];
    row.backImage = tile.GetComponent<engine::Image>();
    row.backImage->sprite = kTileSprite;
    row.itemButton = tile.GetComponent<engine::Button>();
    const items::ItemDetail* item = catalogue != nullptr && static_cast<size_t>(i) < catalogue->ItemList.size()
                                        ? &catalogue->ItemList[static_cast<size_t>(i)]
                                        : nullptr;
    row.iconimage =
        &Picture(tile, "iconimage", RectTransform::At(24, 10, 80, 80), item != nullptr ? item->iconImage : "");
    house::Label(tile, "ItemName", RectTransform::At(4, 92, kTileW - 8, 32), item != nullptr ? item->itemname : "",
                 20, house::kInk);
    row.countText = &house::Label(tile, "countText", RectTransform::At(4, 124, kTileW - 8, 32), "", 24,
                                  house::kChalkGreen);
    row.Select = &Highlight(tile, "Select", kFrameSprite);
  }
}

void BuildStudentRows(Node& root, ItemManagers& manager) {
  for (int s = 0; s < kStudentCount; ++s) {
    const float y = kRowsTop + kRowStep * static_cast<float>(s);
    Node& rowNode = engine::MakeButton(root, Indexed("StudentOnClick", s), RectTransform::At(20, y, kRowW, kRowH),
                                       "", [&manager, s] { manager.StudentOnClick(s); });
    rowNode.Find("Text")->SetActive(false);
    rowNode.GetComponent<engine::Image>()->sprite = kRowSprite;
    StudentItemTarget& row = manager.studentTargetlist[static_cast<size_t>(s)];
    Picture(rowNode, "Portrait", RectTransform::At(12, 8, 96, 96), kPortraits[static_cast<size_t>(s)]);
    house::Label(rowNode, "StudentName", RectTransform::At(116, 0, 120, kRowH), kNames[static_cast<size_t>(s)], 30,
                 house::kInk);

    Node& one = rowNode.AddChild("OneValueLine");
    one.rect = RectTransform::At(250, 0, kBarW + 10, kRowH);
    row.subjectName = &house::Label(one, "subjectName", RectTransform::At(0, 14, 260, 40), "", 26, house::kInk,
                                    {engine::HorizontalAlignment::Left});
    row.subjectValue = &house::Label(one, "subjectValue", RectTransform::At(kBarW - 140, 14, 140, 40), "", 28,
                                     house::kChalkGreen, {engine::HorizontalAlignment::Right});
    Node& track = engine::MakePanel(one, "BarTrack", RectTransform::At(0, 64, kBarW, 26), house::kSand);
    track.GetComponent<engine::Image>()->raycastTarget = false;
    row.FillerImage = &Picture(track, "FillerImage", RectTransform::Fill(), "", house::kBloom);
    row.FillerImage->fillMethod = engine::FillMethod::Horizontal;
    row.paralines[0] = &one;

    Node& four = rowNode.AddChild("FourValueLine");
    four.rect = RectTransform::At(250, 0, kBarW + 10, kRowH);
    const house::TextLook compact{engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle, 1.0f};
    row.LikeNames = &house::Label(four, "LikeNames", RectTransform::At(0, 4, 260, kRowH - 8), "", 20, house::kInk,
                                  compact);
    const house::TextLook values{engine::HorizontalAlignment::Right, engine::VerticalAlignment::Middle, 1.0f};
    row.LikeValue = &house::Label(four, "LikeValue", RectTransform::At(kBarW - 140, 4, 140, kRowH - 8), "", 20,
                                  house::kChalkGreen, values);
    row.paralines[1] = &four;
    row.selectItem = &Highlight(rowNode, "selectItem", kRowFrameSprite);
  }
}

void BuildBottom(Node& root, ItemManagers& manager) {
  Node& use = house::StyledButton(root, "ItemUseOnClick", RectTransform::AtBottom(160, 150, 400, 100), "사용하기",
                                  {house::kBloom, house::ButtonShape::Wide, 36}, [&manager] { manager.ItemUseOnClick(); });
  manager.ItemUseButton = use.GetComponent<engine::Button>();

  Node& holder = root.AddChild("Ads");
  holder.rect = RectTransform::Fill();
  holder.SetTag(ItemManagers::kAdsTag);
  Node& offer = house::StyledButton(holder, "ShowAd", RectTransform::AtBottom(20, 34, 330, 92), "   광고 보고 선물 받기",
                                    {house::kSky, house::ButtonShape::Small, 24}, [&manager] { manager.ShowAd(); });
  Picture(offer, "GiftIcon", RectTransform::At(14, 16, 54, 54), kGiftIcon);
  manager.AdsObj = &offer;

  Node& cloth = house::StyledButton(root, "ClothSettingButtonOnClick", RectTransform::AtBottom(370, 34, 330, 92),
                                    "   반 옷장", {house::kLilac, house::ButtonShape::Small, 26},
                                    [&manager] { manager.ClothSettingButtonOnClick(); });
  Picture(cloth, "ClosetIcon", RectTransform::At(14, 16, 54, 54), kClosetIcon);
  cloth.SetActive(false);
  manager.clothButton = &cloth;
}

}  // namespace

void BuildItemScreen(Node& root) {
  auto& manager = root.AddComponent<ItemManagers>();
  engine::MakePanel(root, "Background", RectTransform::Fill(), kBackground).GetComponent<engine::Image>()->raycastTarget =
      false;
  BuildHeader(root, manager);
  const auto* content = root.GetEngine().Service<GameContent>();
  BuildItemTiles(root, manager, content != nullptr ? &content->items.list : nullptr);
  manager.selectedItemText =
      &house::Label(root, "selectedItemText", RectTransform::At(20, kEffectTop, kRowW, 52), "", 26, house::kChalkGreen);
  BuildStudentRows(root, manager);
  BuildBottom(root, manager);
  manager.adsReward = &AdsRewardManager::Build(root);
  manager.clothmanager = &ClotheWearingControl::Build(root);
  manager.upsound = &root.AddChild("upsound").AddComponent<engine::AudioSource>(ItemManagers::kUpClip);
  // Over the item tiles, so the chosen student's row stays readable with its new values beside the
  // notice; above every panel of the screen.
  manager.notice = &ShortNotice::Build(root, kTilesTop + 40);
}

void RegisterItemScreen(engine::Engine& engine) { RegisterScreen(engine, kItemScreen, BuildItemScreen); }

}  // namespace game
