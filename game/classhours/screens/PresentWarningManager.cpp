#include "game/classhours/screens/PresentWarningManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/classhours/screens/ClassRoomLayout.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

// The action pictures: the raised hand and the warning, each facing the student's side of the room (0 and
// 2 for the right-hand column, students 0 and 3; 1 and 3 for the left-hand one).
constexpr std::array<const char*, 4> kActionPictures{
    "classroom/talk/action_0.svg", "classroom/talk/action_1.svg", "classroom/talk/action_2.svg",
    "classroom/talk/action_3.svg"};
constexpr const char* kTextNote = "classroom/talk/effect_note.svg";
constexpr engine::Color kRaisedHandInk = house::kChalkGreen;
constexpr engine::Color kWarningInk = house::kAlarm;

int SidePicture(int student) { return student == 0 || student == 3 ? 0 : 1; }

}  // namespace

void PresentWarningManager::PopPrsentButton(int index) { Pop(index, SidePicture(index)); }

void PresentWarningManager::PopWarningButton(int index) { Pop(index, 2 + SidePicture(index)); }

void PresentWarningManager::Pop(int index, int picture) {
  if (button == nullptr || index < 0 || index >= kStudentCount) return;
  student_ = index;
  touchable_ = false;
  button->SetInteractable(false);
  popHolder_->rect = classroom::ActionPopRect(index);
  if (popImage) popImage->sprite = kActionPictures[static_cast<size_t>(picture)];
  // A pop still up from before starts its opening again, so ClickPossible always follows an opening.
  popTween_->Snap(false);
  popTween_->Open();
  if (popsound_) popsound_->PlayOneShot(kPopClip);
}

void PresentWarningManager::ClickPossible() {
  if (!Shown()) return;
  touchable_ = true;
  button->SetInteractable(true);
}

void PresentWarningManager::PopDisappear() {
  touchable_ = false;
  if (button == nullptr) return;
  button->SetInteractable(false);
  if (button->GetNode().ActiveSelf()) popTween_->Close();
}

bool PresentWarningManager::Shown() const {
  return button != nullptr && button->GetNode().ActiveSelf() && popTween_->IsOpen();
}

bool PresentWarningManager::Touchable() const { return touchable_ && Shown(); }

void PresentWarningManager::Pressed() {
  if (!Touchable()) return;
  // One touch, one effect: the button is spent before the controller hears of it.
  touchable_ = false;
  button->SetInteractable(false);
  if (onTouched) onTouched();
}

void PresentWarningManager::TextEffectStart() { StartText("스트레스+3\n수업태도주의", kWarningInk); }

void PresentWarningManager::TextEffectStart(std::string_view subjectname, int Subjectvalue) {
  StartText(engine::Format("스트레스+1\n{0}+{1}", subjectname, Subjectvalue), kRaisedHandInk);
}

void PresentWarningManager::StartText(std::string_view text, engine::Color color) {
  if (effectText == nullptr) return;
  textHolder_->rect = classroom::ActionTextRect(student_);
  effectText->SetText(text);
  effectText->color = color;
  textTween_->Snap(false);
  textTween_->Open();
  SetTextAlpha(1);
}

void PresentWarningManager::SetTextAlpha(float alpha) {
  effectText->color.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
  if (textBack_) textBack_->SetAlpha(alpha * 0.92f);
}

void PresentWarningManager::TextTweenFinished() {
  if (textTween_ == nullptr) return;
  textTween_->Snap(false);
  textTween_->GetNode().rect.position = {0, 0};
  SetTextAlpha(1);
}

PresentWarningManager& PresentWarningManager::Build(Node& parent) {
  Node& root = house::Group(parent, "PresentWarningManager");
  PresentWarningManager& manager = root.AddComponent<PresentWarningManager>();

  // Each part stands in a holder placed over the student, so its tween always works at rest.
  Node& popHolder = root.AddChild("ActionPop");
  popHolder.rect = classroom::ActionPopRect(0);
  manager.popHolder_ = &popHolder;
  Node& pop = engine::MakeButton(popHolder, "InRegulaClassPopOnClick", RectTransform::Fill(), "",
                                 [&manager] { manager.Pressed(); });
  manager.popImage = pop.GetComponent<engine::Image>();
  manager.popImage->sprite = kActionPictures[0];
  manager.popImage->color = engine::Color::kWhite;
  manager.button = pop.GetComponent<engine::Button>();
  manager.button->SetInteractable(false);
  manager.popTween_ = &pop.AddComponent<engine::Tween>();
  manager.popTween_->duration = 0.3f;
  manager.popTween_->OnOpened([&manager] { manager.ClickPossible(); });
  pop.SetActive(false);

  Node& textHolder = root.AddChild("ActionText");
  textHolder.rect = classroom::ActionTextRect(0);
  manager.textHolder_ = &textHolder;
  Node& rising = engine::MakeImage(textHolder, "TextEffect", RectTransform::Fill(), kTextNote);
  manager.textBack_ = rising.GetComponent<engine::Image>();
  // The text floats over the students and the pop: it never takes a press.
  manager.textBack_->raycastTarget = false;
  manager.effectText =
      &house::Label(rising, "effectText", RectTransform::Fill(8, 4, 8, 4), "", 30, kWarningInk);
  engine::Tween& tween = rising.AddComponent<engine::Tween>();
  tween.duration = kTextSeconds;
  tween.animateScale = false;
  tween.animatePosition = true;
  // It rises from below its place; the second half of the rise fades it out.
  tween.closedOffset = {0, kTextRise};
  tween.openEase = engine::Ease::OutQuad;
  tween.closeEase = engine::Ease::Linear;
  tween.SetAlphaTarget(
      [&manager](float openness) { manager.SetTextAlpha(std::min(1.0f, 2.0f * (1.0f - openness))); });
  tween.OnOpened([&manager] { manager.TextTweenFinished(); });
  rising.SetActive(false);
  manager.textTween_ = &tween;
  manager.popsound_ = &root.AddChild("popsound").AddComponent<engine::AudioSource>(kPopClip);
  return manager;
}

}  // namespace game
