#include "game/items/screens/ClotheWearingControl.h"

#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kCardW = 660;
constexpr float kCardH = 900;
constexpr float kFigureW = 150;
constexpr float kFigureH = 170;
constexpr float kSwatch = 120;
constexpr int kSwatchColumns = 4;
constexpr const char* kSwatchSprite = "items/screen/outfit_swatch.svg";
constexpr const char* kMarkSprite = "items/screen/select_frame.svg";
constexpr std::array<const char*, kStudentCount> kNames{"다온", "예슬", "찬란", "태리"};

std::string Indexed(const char* name, int i) { return engine::Format("{0}:{1}", name, i); }

std::string SwatchLabel(int number) { return number == 0 ? "교복" : std::to_string(number); }

}  // namespace

ClotheWearingControl::ClotheWearingControl(const ClotheWearingControl& other)
    : engine::BehaviourOf<ClotheWearingControl>(other), figures(other.figures), ClothSelect(other.ClothSelect) {}

ClotheWearingControl& ClotheWearingControl::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName, false);
  auto& panel = root.AddComponent<ClotheWearingControl>();
  house::Backdrop(root);
  Node& card = house::Card(root, "ClothCard", house::Centred(kCardW, kCardH), house::kPanelCard);
  house::Label(card, "ClothTitle", RectTransform::At(0, 28, kCardW, 56), "반 옷장", 36, house::kChalkGreen);
  Node& stage = engine::MakePanel(card, "PreviewStage", RectTransform::At(30, 96, kCardW - 60, kFigureH + 56),
                                  house::kInputPaper);
  stage.GetComponent<engine::Image>()->raycastTarget = false;
  for (int s = 0; s < kStudentCount; ++s) {
    const float x = 6 + (kFigureW + 0) * static_cast<float>(s);
    Node& figure =
        engine::MakeImage(stage, Indexed(kFigures, s), RectTransform::At(x, 8, kFigureW, kFigureH), "");
    figure.GetComponent<engine::Image>()->raycastTarget = false;
    panel.figures[static_cast<size_t>(s)] = figure.GetComponent<engine::Image>();
    house::Label(stage, Indexed("FigureName", s), RectTransform::At(x, kFigureH + 12, kFigureW, 36),
                 kNames[static_cast<size_t>(s)], 24, house::kInk);
  }
  const float gridLeft = (kCardW - kSwatchColumns * kSwatch - (kSwatchColumns - 1) * 16) / 2;
  for (int n = 0; n < kButtonCount; ++n) {
    const int column = n == 0 ? 0 : (n - 1) % kSwatchColumns;
    const int line = n == 0 ? 0 : 1 + (n - 1) / kSwatchColumns;
    // The own uniforms sit alone on the first line, the twelve series outfits below in rows of four.
    const float x = n == 0 ? (kCardW - kSwatch) / 2 : gridLeft + (kSwatch + 16) * static_cast<float>(column);
    const float y = 340 + (kSwatch * 0.75f + 12) * static_cast<float>(line);
    Node& button = engine::MakeButton(card, Indexed(kOutfitButtons, n), RectTransform::At(x, y, kSwatch, kSwatch * 0.75f),
                                      SwatchLabel(n), [&panel, n] {
                                        if (panel.touchSound) panel.touchSound();
                                        panel.WearingClothesTest(n);
                                      });
    button.GetComponent<engine::Image>()->sprite = kSwatchSprite;
    auto& label = *button.Find("Text")->GetComponent<engine::Text>();
    label.fontSize = 26;
    label.color = house::kInk;
    Node& mark = engine::MakeImage(button, Indexed(kMarks, n), RectTransform::Fill(), kMarkSprite, house::kBloom);
    mark.GetComponent<engine::Image>()->raycastTarget = false;
    mark.SetActive(false);
    panel.ClothSelect[static_cast<size_t>(n)] = &mark;
  }
  house::StyledButton(card, kClose, RectTransform::At((kCardW - 300) / 2, kCardH - 116, 300, 84), "닫기",
                      {house::kQuiet}, [&panel] { panel.closeSettingPanel(); });
  return panel;
}

void ClotheWearingControl::PanelInitilize(engine::Preferences& prefs) {
  prefs_ = &prefs;
  worn_ = keys::Outfit.Get(prefs);
  GetNode().SetActive(true);
  WearingClothesTest(worn_);
}

void ClotheWearingControl::WearingClothesTest(int number) {
  const std::optional<std::array<items::ClotheItem, kStudentCount>> outfit = items::WearingClothesTest(number);
  if (!outfit) {
    TurnOffSampleWearing();
    return;
  }
  chosen_ = number;
  for (size_t s = 0; s < figures.size(); ++s) {
    if (figures[s] == nullptr) continue;
    figures[s]->sprite = (*outfit)[s].Body;
    figures[s]->GetNode().SetActive(true);
  }
  for (int n = 0; n < kButtonCount; ++n) {
    if (engine::Node* mark = ClothSelect[static_cast<size_t>(n)]) mark->SetActive(n == number);
  }
}

void ClotheWearingControl::TurnOffSampleWearing() {
  for (engine::Image* figure : figures) {
    if (figure != nullptr) figure->GetNode().SetActive(false);
  }
}

void ClotheWearingControl::closeSettingPanel() {
  if (prefs_ != nullptr && chosen_ != worn_) {
    keys::Outfit.Set(*prefs_, chosen_);
    keys::Series.Delete(*prefs_);
    worn_ = chosen_;
  }
  GetNode().SetActive(false);
  if (onClosed) onClosed();
}

}  // namespace game
