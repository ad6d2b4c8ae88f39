#include "game/events/screens/MiniEventPanelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/core/StoredKeys.h"
#include "game/core/TeacherNameText.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

constexpr float kCardWidth = 640;
constexpr float kCardHeight = 1070;
// The shown answer buttons stand one under the other from the first slot, so a single button (a
// birthday's, or the one chosen) leaves no gap; the result takes the second slot's place once answered.
constexpr float kFirstSlot = 668;
constexpr float kSlotStep = 96;
engine::RectTransform SlotRect(int slot) {
  return engine::RectTransform::At(60, kFirstSlot + kSlotStep * static_cast<float>(slot), 520, 84);
}
// The event pictures name their file below the installation's root; sprites are named below the art
// folder.
constexpr std::string_view kArtRoot = "assets/art/";
constexpr std::array<const char*, kStudentCount> kPortraits{"students/daon.svg", "students/yeseul.svg",
                                                            "students/chanran.svg", "students/tari.svg"};
// The panel's ribbon red and the paper of the student's bubble and the result note.
constexpr Color kRibbon{214, 112, 96};
constexpr Color kBubble{244, 239, 228};
constexpr house::TextLook kBubbleText{.align = engine::HorizontalAlignment::Left};

std::string Sprite(std::string_view path) {
  if (path.starts_with(kArtRoot)) path.remove_prefix(kArtRoot.size());
  return std::string(path);
}

bool IsStudent(int s) { return s >= 0 && s < kStudentCount; }

}  // namespace

void MiniEventPanelManager::InitilizePanles(const MiniEventItem& item, MiniEventMode type, int year,
                                            std::optional<int> present, DataManager& store,
                                            engine::Random& random) {
  keys::PlusOneDay.Set(store.Prefs(), 1);
  penaltyindex = DrawPenaltyIndex(year, random);
  item_ = item;
  mode_ = type;
  present_ = present;
  answered_ = false;
  finished_ = false;

  // General events belong to StudentsIndex; a birthday, a lecture or a school event to EventPeriod.
  const int student = type == MiniEventMode::general ? item.StudentsIndex : item.EventPeriod;
  if (!IsStudent(student)) engine::LogError("the mini-event panel was opened for no student");
  title_->SetText(item.EventTitle);
  picture_->sprite = Sprite(item.EventMain);
  portrait_->sprite = IsStudent(student) ? kPortraits[static_cast<size_t>(student)] : "";
  name_->SetText(IsStudent(student) ? minievent::namelist[static_cast<size_t>(student)] : "");
  line_->SetText(ReplaceTeacherName(item.StudentsMessage, keys::Player.Get(store.Prefs())));
  result_->GetNode().Parent()->SetActive(false);
  finishButton->GetNode().SetActive(false);

  const auto say = [&item](size_t index) -> std::string_view {
    return index < item.Selections.size() ? std::string_view(item.Selections[index].TeacherSay) : "";
  };
  if (type == MiniEventMode::birthday) {
    SetButton(0, present ? PresentButtonText(*present) : "", present.has_value());
    SetButton(1, say(1), !present.has_value());
  } else {
    SetButton(0, say(0), true);
    SetButton(1, say(1), true);
  }
  PackButtons();
  GetNode().SetActive(true);
  menu_->Open();
}

void MiniEventPanelManager::SetButton(int index, std::string_view label, bool shown) {
  engine::Button& button = *MenuSelections[static_cast<size_t>(index)];
  button.GetNode().Find("Text")->GetComponent<engine::Text>()->SetText(label);
  button.SetInteractable(true);
  button.GetNode().SetActive(shown);
}

void MiniEventPanelManager::PackButtons() {
  int slot = 0;
  for (engine::Button* button : MenuSelections) {
    if (button->GetNode().ActiveSelf()) button->GetNode().rect = SlotRect(slot++);
  }
}

void MiniEventPanelManager::MenuseSelectionOnClick(int index) {
  if (answered_ || (index != 0 && index != 1)) return;
  answered_ = true;
  if (mode_ == MiniEventMode::birthday) {
    Show(index == 0 && present_ ? Answer::present : Answer::noPresent, index);
  } else {
    Show(index == 0 ? Answer::accept : Answer::refuse, index);
  }
  if (onAnswer) onAnswer(index);
}

void MiniEventPanelManager::Show(Answer answer, int index) {
  // The chosen button stays, greyed; the other one goes.
  engine::Button& chosen = *MenuSelections[static_cast<size_t>(index)];
  chosen.GetNode().SetActive(true);
  chosen.SetInteractable(false);
  MenuSelections[static_cast<size_t>(1 - index)]->GetNode().SetActive(false);
  PackButtons();

  const auto reply = [this](size_t selection) {
    return selection < item_.Selections.size() ? item_.Selections[selection].StudentTalk : std::string{};
  };
  const int student = item_.EventPeriod;
  std::string says;
  std::string result;
  switch (answer) {
    case Answer::accept:
      says = reply(0);
      result = MiniEventAcceptText(item_);
      break;
    case Answer::refuse:
      says = reply(1);
      result = MiniEventRefusalText(item_, penaltyindex);
      break;
    case Answer::present:
      if (IsStudent(student)) says = birthday::PresentReaction[static_cast<size_t>(4 * student + *present_)];
      result = BirthdayPresentText(item_, *present_);
      break;
    case Answer::noPresent:
      if (IsStudent(student)) says = birthday::Nopresent[static_cast<size_t>(student)];
      result = BirthdayNoPresentText(item_);
      break;
  }
  (answer == Answer::refuse ? negativesound_ : congsound_)->Play();
  line_->SetText(says);
  result_->SetText(result);
  result_->GetNode().Parent()->SetActive(true);
  finishButton->GetNode().SetActive(true);
  finishButton->SetInteractable(true);
}

void MiniEventPanelManager::FinishButtonOnClick() {
  if (!answered_ || finished_) return;
  finished_ = true;
  finishButton->SetInteractable(false);
  if (onFinish) onFinish();
}

MiniEventPanelManager& MiniEventPanelManager::Build(Node& parent) {
  Node& root = house::Group(parent, "MiniEventPanelManager", false);
  MiniEventPanelManager& panel = root.AddComponent<MiniEventPanelManager>();
  house::Backdrop(root);

  Node& card = house::Card(root, "MiniEventCard", house::Centred(kCardWidth, kCardHeight), house::kPopupCard);
  engine::Tween& pop = card.AddComponent<engine::Tween>();
  pop.duration = 0.3f;
  pop.deactivateWhenClosed = false;
  panel.menu_ = &pop;

  engine::MakeImage(card, "TitleRibbon", RectTransform::At(20, 20, 600, 80), "events/panel/ribbon.svg", kRibbon);
  panel.title_ = &house::Label(card, kTitle, RectTransform::At(60, 24, 520, 64), "", 32, Color::kWhite,
                               {.lineSpacing = 1});
  panel.picture_ =
      engine::MakeImage(card, "EventMain", RectTransform::At(70, 116, 500, 283), "").GetComponent<engine::Image>();

  panel.portrait_ = engine::MakeImage(card, "StudentPortrait", RectTransform::At(30, 420, 140, 140), "")
                        .GetComponent<engine::Image>();
  panel.name_ = &house::Label(card, "StudentName", RectTransform::At(30, 564, 140, 40), "", 28, house::kChalkGreen,
                              {.lineSpacing = 1});
  engine::MakeImage(card, "StudentBubble", RectTransform::At(184, 414, 430, 236), "events/panel/bubble.svg",
                    kBubble);
  panel.line_ = &house::Label(card, kLine, RectTransform::At(224, 426, 376, 212), "", 23, house::kInk, kBubbleText);

  for (int i = 0; i < minievent::kSelectionCount; ++i) {
    Node& button = house::StyledButton(
        card, "MenuseSelectionOnClick:" + std::to_string(i),
        SlotRect(i), "",
        {i == 0 ? house::kSprout : house::kSky, house::ButtonShape::Wide, 28},
        [&panel, i] { panel.MenuseSelectionOnClick(i); });
    panel.MenuSelections[static_cast<size_t>(i)] = button.GetComponent<engine::Button>();
  }

  Node& note = engine::MakeImage(card, "ResultNote", RectTransform::At(30, kFirstSlot + kSlotStep, 580, 190),
                                 "events/panel/note.svg",
                                 house::kNote);
  panel.result_ = &house::Label(note, kResult, RectTransform::At(24, 10, 532, 170), "", 23, house::kInk);
  note.SetActive(false);

  Node& finish = house::StyledButton(card, kFinish, RectTransform::At(190, kFirstSlot + kSlotStep + 206, 260, 78), "확인",
                                     {house::kChalkGreen, house::ButtonShape::Small, 30},
                                     [&panel] { panel.FinishButtonOnClick(); });
  panel.finishButton = finish.GetComponent<engine::Button>();
  finish.SetActive(false);

  panel.congsound_ = &root.AddChild("congsound").AddComponent<engine::AudioSource>(kCongratulationClip);
  panel.negativesound_ = &root.AddChild("negativesound").AddComponent<engine::AudioSource>(kNegativeClip);
  return panel;
}

}  // namespace game
