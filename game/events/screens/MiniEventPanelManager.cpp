/*
 * Shows one class-day event and takes one answer to it. InitilizePanles copies the event, resets
 * the flags and fills the widgets; a press then goes through MenuseSelectionOnClick to Show, which
 * writes the reply and result, and onAnswer is called afterwards. The finish button works only
 * once an answer is in. answered_ and finished_ make both steps happen once per opening, and
 * PackButtons closes the gap whenever an answer button is hidden.
 */
#include "game/events/screens/MiniEventPanelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Layout.h"
#include "game/core/StoredKeys.h"
#include "game/core/TeacherNameText.h"
#include "game/events/screens/EventPanels.h"

namespace game {
namespace {

// The event pictures name their file below the installation's root; sprites are named below the art
// folder.
constexpr std::string_view kArtRoot = "assets/art/";
constexpr std::array<const char*, kStudentCount> kPortraits{"students/daon.svg", "students/yeseul.svg",
                                                            "students/chanran.svg", "students/tari.svg"};

// A path without the art folder's prefix passes through unchanged; "assets/art/a.svg" becomes
// "a.svg".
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
  // Drawn once per opening and kept, so the refusal text in Show and whoever reads the field in
  // onAnswer go by the same penalty.
  penaltyindex = DrawPenaltyIndex(year, random);
  // Copied because Show reads the event later, when the caller's item may be gone.
  item_ = item;
  mode_ = type;
  present_ = present;
  answered_ = false;
  finished_ = false;

  // General events belong to StudentsIndex; a birthday, a lecture or a school event to EventPeriod.
  const int student = type == MiniEventMode::general ? item.StudentsIndex : item.EventPeriod;
  // An index outside the students is only logged: the panel still opens, with portrait and name
  // left empty.
  if (!IsStudent(student)) engine::LogError("the mini-event panel was opened for no student");
  title_->SetText(item.EventTitle);
  picture_->sprite = Sprite(item.EventMain);
  portrait_->sprite = IsStudent(student) ? kPortraits[static_cast<size_t>(student)] : "";
  name_->SetText(IsStudent(student) ? minievent::namelist[static_cast<size_t>(student)] : "");
  line_->SetText(ReplaceTeacherName(item.StudentsMessage, keys::Player.Get(store.Prefs())));
  resultNote_->SetActive(false);
  finishButton->GetNode().SetActive(false);

  const auto say = [&item](size_t index) -> std::string_view {
    return index < item.Selections.size() ? std::string_view(item.Selections[index].TeacherSay) : "";
  };
  // A birthday shows just one of the two buttons: the present button if there is a present, else
  // the second one.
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

void MiniEventPanelManager::Awake() {
  // PackButtons overwrites the buttons' rects, so the layout's own places are saved here, before
  // they are lost.
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i] = MenuSelections[i].GetNode().rect;
}

void MiniEventPanelManager::SetButton(int index, std::string_view label, bool shown) {
  engine::Button& button = MenuSelections[static_cast<size_t>(index)];
  button.GetNode().Find("Text")->GetComponent<engine::Text>()->SetText(label);
  // Undoes the greying that Show left on the chosen button of an earlier opening.
  button.SetInteractable(true);
  button.GetNode().SetActive(shown);
}

void MiniEventPanelManager::PackButtons() {
  size_t slot = 0;
  for (engine::Button* button : MenuSelections) {
    // The slot advances only for shown buttons: with button 0 hidden, button 1 moves into
    // slots_[0].
    if (button->GetNode().ActiveSelf()) button->GetNode().rect = slots_[slot++];
  }
}

void MiniEventPanelManager::MenuseSelectionOnClick(int index) {
  // Other indices must stop here, since Show uses both `index` and `1 - index` to reach into the
  // two buttons.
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
  engine::Button& chosen = MenuSelections[static_cast<size_t>(index)];
  chosen.GetNode().SetActive(true);
  chosen.SetInteractable(false);
  MenuSelections[static_cast<size_t>(1 - index)].GetNode().SetActive(false);
  PackButtons();

  const auto reply = [this](size_t selection) {
    return selection < item_.Selections.size() ? item_.Selections[selection].StudentTalk : std::string{};
  };
  // Only the two birthday answers read this, and a birthday's student stands in EventPeriod.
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
      // The reactions lie four to a student: student 2 with present 3 reads entry 4 * 2 + 3 = 11.
      // present_ holds a value here, because MenuseSelectionOnClick picks this answer only when it
      // does.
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
  resultNote_->SetActive(true);
  finishButton->GetNode().SetActive(true);
  finishButton->SetInteractable(true);
}

void MiniEventPanelManager::FinishButtonOnClick() {
  if (!answered_ || finished_) return;
  // Set before onFinish runs, so a further press during the callback does nothing. The panel does
  // not hide itself; that is left to the callback.
  finished_ = true;
  finishButton->SetInteractable(false);
  if (onFinish) onFinish();
}

// The controllers have to be registered before the layout is built, because the result of
// GetComponent is dereferenced at once.
MiniEventPanelManager& MiniEventPanelManager::Build(engine::Node& parent) {
  RegisterEventPanels(parent.GetEngine());
  return *engine::BuildPanel(parent, "events/mini_event").GetComponent<MiniEventPanelManager>();
}

}  // namespace game
