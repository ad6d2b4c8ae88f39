/*
 * Shows a quarter's subject values as pairs of bars on a card. Both settings turn their values
 * into a quarter::Report and pass it to Show, which finds the bars and texts by name and
 * overwrites them, so a later report can reuse the same card. Build creates those parts under the
 * same names; a name changed on one side only makes Show skip that part silently. Opening the card
 * and reacting to its button are left to the caller, through QuaterTween and OKButton.
 */
#include "game/exams/screens/QuaterReportManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {
namespace {

// Names and portraits are both indexed by student number s, so the two lists must keep the same
// order.
constexpr std::array<const char*, kStudentCount> kNames{"다온", "예슬", "찬란", "태리"};
constexpr std::array<const char*, kStudentCount> kPortraits{"students/daon.svg", "students/yeseul.svg",
                                                            "students/chanran.svg", "students/tari.svg"};
// Shared by the legend and the past bars so that the two match. Show recolours only the parts that
// follow the season.
constexpr engine::Color kPastColor{196, 188, 176, 255};
constexpr const char* kNowLegendFill = "NowLegendFill";

constexpr float kCardWidth = 680;
constexpr float kCardHeight = 1120;
constexpr float kBandHeight = 120;
// Four blocks of 222 from 136 end at 1024, above the button at 1120 - 88 = 1032. Inside a block,
// four rows of 50 starting at 8 end at 208, within its height of 222 - 12 = 210.
constexpr float kBlockTop = 136;
constexpr float kBlockHeight = 222;
constexpr float kRowHeight = 50;

// Makes the indexed widget names, such as "PastBar:6". Build and Show both go through it, which
// keeps their names in step.
std::string Row(const char* prefix, int i) { return engine::Format("{0}:{1}", prefix, i); }

}  // namespace

// Without an engine, a data object, a store or its parameter asset, the starting values are worked
// out from an empty definition list instead of failing. That list is a named local because the
// reference below may bind to it.
void QuaterReportManager::SubjectValueSettingInitilize(const quarter::Values& nowvaluelist) {
  const DataStoreObject* data = GetNode().HasEngine() ? DataStoreObject::Find(GetNode().GetEngine()) : nullptr;
  const DataManager* store = data != nullptr ? data->Store() : nullptr;
  const ParameterList empty;
  const ParameterList& definitions =
      store != nullptr && store->StudentsParaAsset != nullptr ? *store->StudentsParaAsset : empty;
  Show(quarter::InitialReport(nowvaluelist, quarter::StartingValues(definitions)));
}

// Both value sets have the same type, so swapping past and now would compile and turn the
// comparison round.
void QuaterReportManager::SubjectValueSettingContinus(int Quaterindex, const quarter::Values& pastvalue,
                                                      const quarter::Values& nowvalues) {
  Show(quarter::ContinuedReport(Quaterindex, pastvalue, nowvalues));
}

// The season indexes the colour and picture arrays unchecked, so it must lie within 0 to 3. Parts
// that can't be found are skipped, and the rest of the report still shows.
void QuaterReportManager::Show(const quarter::Report& report) {
  season_ = report.season;
  const engine::Node& root = GetNode();
  const engine::Color base = seasonColors[static_cast<size_t>(season_)];
  if (auto* band = FindPart<engine::Image>(root, kSeasonBand)) band->color = base;
  if (auto* legend = FindPart<engine::Image>(root, kNowLegendFill)) legend->color = base;
  if (auto* picture = FindPart<engine::Image>(root, kSeasonImage)) picture->sprite = seasonPictures[static_cast<size_t>(season_)];
  const quarter::Bars bars = quarter::ComputeBars(report);
  // Slot i stands for one student and subject in all three arrays: i = 6 is student 1, subject 2,
  // and fills "PastBar:6", "NowBar:6" and "SubjectText:6".
  for (int i = 0; i < quarter::kValueCount; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (auto* past = FindPart<engine::Image>(root, Row(kPastBar, i))) past->SetFillAmount(bars.pastFill[slot]);
    if (auto* now = FindPart<engine::Image>(root, Row(kNowBar, i))) {
      now->SetFillAmount(bars.nowFill[slot]);
      now->color = base;
    }
    SetPartText(root, Row(kSubjectText, i), bars.texts[slot]);
  }
}

// An index outside the table gives -1, so callers have to check for it before using the result as
// a parameter index.
int QuaterReportManager::RecalculateIndex(int index) const {
  if (index < 0 || index >= quarter::kValueCount) return -1;
  return subjectIndex[static_cast<size_t>(index)];
}

// Dereferences both lookups unchecked, as OKButton does with its own, so it needs the tree that
// Build made.
engine::Tween& QuaterReportManager::QuaterTween() const {
  return *GetNode().FindDescendant(kTween)->GetComponent<engine::Tween>();
}

engine::Node& QuaterReportManager::OKButton() const { return *GetNode().FindDescendant(kOKButton); }

QuaterReportManager& QuaterReportManager::Build(engine::Node& parent) {
  engine::Node& root = house::Group(parent, kRootName);
  auto& manager = root.AddComponent<QuaterReportManager>();
  engine::Node& card = house::Card(root, kTween, house::Centred(kCardWidth, kCardHeight), house::kPanelCard);
  auto& tween = card.AddComponent<engine::Tween>();
  tween.Snap(false);
  // Only the card is hidden; the root with this component stays active. The parts below are added
  // to the hidden card.
  card.SetActive(false);

  // The colour and picture of season 0 are only a starting state; Show replaces them with those of
  // the report's season.
  house::Card(card, kSeasonBand, engine::RectTransform::At(16, 16, kCardWidth - 32, kBandHeight - 16), house::kNoteCard,
              manager.seasonColors[0]);
  engine::MakeImage(card, kSeasonImage, engine::RectTransform::At(36, 28, 80, 80), manager.seasonPictures[0]);
  house::Label(card, "TitleText", engine::RectTransform::At(130, 24, 500, 54), "분기 성적표", 40,
               engine::Color::kWhite, {engine::HorizontalAlignment::Left});
  house::Label(card, "SubtitleText", engine::RectTransform::At(130, 72, 340, 34), "지난 분기와 비교한 과목별 변화",
               22, engine::Color::kWhite, {engine::HorizontalAlignment::Left});
  // The legend: the grey bar is the last report, the season's bar is now.
  engine::MakePanel(card, "PastLegend", engine::RectTransform::At(486, 80, 18, 18), kPastColor);
  house::Label(card, "PastLegendText", engine::RectTransform::At(510, 72, 70, 34), "지난번", 20, engine::Color::kWhite,
               {engine::HorizontalAlignment::Left});
  // The white panel is a 3-wide frame around the fill. Show gives the band and this fill the same
  // season colour, so without the frame the swatch would vanish into the band.
  engine::Node& nowLegend = engine::MakePanel(card, "NowLegend", engine::RectTransform::At(578, 78, 22, 22), engine::Color::kWhite);
  engine::MakePanel(nowLegend, kNowLegendFill, engine::RectTransform::Fill(3, 3, 3, 3), manager.seasonColors[0]);
  house::Label(card, "NowLegendText", engine::RectTransform::At(604, 72, 50, 34), "지금", 20, engine::Color::kWhite,
               {engine::HorizontalAlignment::Left});

  for (int s = 0; s < kStudentCount; ++s) {
    const float top = kBlockTop + kBlockHeight * static_cast<float>(s);
    engine::Node& block = house::Card(card, Row("StudentBlock", s), engine::RectTransform::At(16, top, kCardWidth - 32, kBlockHeight - 12),
                                      house::kNoteCard, house::kCard);
    block.GetComponent<engine::Image>()->raycastTarget = false;
    engine::MakeImage(block, Row("Portrait", s), engine::RectTransform::At(14, 20, 96, 96), kPortraits[static_cast<size_t>(s)]);
    house::Label(block, Row("StudentName", s), engine::RectTransform::At(10, 120, 104, 40), kNames[static_cast<size_t>(s)], 28,
                 house::kInk);
    for (int j = 0; j < kSubjectCount; ++j) {
      // Numbers the rows student by student, as the values are stored: s = 2, j = 3 gives 11. The
      // 4 is the number of subjects and has to agree with kSubjectCount.
      const int i = 4 * s + j;
      const float y = 8 + kRowHeight * static_cast<float>(j);
      house::Label(block, Row(kSubjectText, i), engine::RectTransform::At(124, y, 150, kRowHeight), "", 24, house::kInk,
                   {engine::HorizontalAlignment::Left});
      // The past bar covers y + 8 to y + 22 and the now bar y + 26 to y + 40, so the pair fits one
      // row of 50 with a gap of 4 between them.
      MakeValueBar(block, Row(kPastBar, i), engine::RectTransform::At(280, y + 8, 340, 14), kPastColor);
      MakeValueBar(block, Row(kNowBar, i), engine::RectTransform::At(280, y + 26, 340, 14), manager.seasonColors[0]);
    }
  }
  // No handler is attached here; whoever opens the report adds one through OKButton().
  house::StyledButton(card, kOKButton, engine::RectTransform::At((kCardWidth - 240) / 2, kCardHeight - 88, 240, 72), "확인",
                      house::ButtonLook(house::kChalkGreen, house::ButtonShape::Small));
  return manager;
}

}  // namespace game
