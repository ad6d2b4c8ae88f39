#include "game/classhours/screens/PresentWarningManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Format.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

// The action pictures: the raised hand and the warning, each facing the student's side of the room (0 and
// 2 for the right-hand column, students 0 and 3; 1 and 3 for the left-hand one).
constexpr std::array<const char*, 4> kActionPictures{
    "classroom/talk/action_0.svg", "classroom/talk/action_1.svg", "classroom/talk/action_2.svg",
    "classroom/talk/action_3.svg"};
constexpr engine::Color kRaisedHandInk = house::kChalkGreen;
constexpr engine::Color kWarningInk = house::kAlarm;

int SidePicture(int student) { return student == 0 || student == 3 ? 0 : 1; }

}  // namespace

void PresentWarningManager::PopPrsentButton(int index) { Pop(index, SidePicture(index)); }

void PresentWarningManager::PopWarningButton(int index) { Pop(index, 2 + SidePicture(index)); }

void PresentWarningManager::Pop(int index, int picture) {
  if (index < 0 || index >= kStudentCount) return;
  student_ = index;
  touchable_ = false;
  button->SetInteractable(false);
  popHolder_->rect = popPlaces_[static_cast<size_t>(index)].rect;
  popImage->sprite = kActionPictures[static_cast<size_t>(picture)];
  // A pop still up from before starts its opening again, so ClickPossible always follows an opening.
  popTween_->Snap(false);
  popTween_->Open();
  popsound_->PlayOneShot(kPopClip);
}

void PresentWarningManager::ClickPossible() {
  if (!Shown()) return;
  touchable_ = true;
  button->SetInteractable(true);
}

void PresentWarningManager::PopDisappear() {
  touchable_ = false;
  button->SetInteractable(false);
  if (button->GetNode().ActiveSelf()) popTween_->Close();
}

bool PresentWarningManager::Shown() const { return button->GetNode().ActiveSelf() && popTween_->IsOpen(); }

bool PresentWarningManager::Touchable() const { return touchable_ && Shown(); }

void PresentWarningManager::Pressed() {
  if (!Touchable()) return;
  // One touch, one effect: the button is spent before the controller hears of it.
  touchable_ = false;
  button->SetInteractable(false);
  if (onTouched) onTouched();
}

void PresentWarningManager::TextEffectStart() { StartText(*warningText_, kWarningInk); }

void PresentWarningManager::TextEffectStart(std::string_view subjectname, int Subjectvalue) {
  StartText(engine::Format(*raisedHandText_, subjectname, Subjectvalue), kRaisedHandInk);
}

void PresentWarningManager::StartText(std::string_view text, engine::Color color) {
  textHolder_->rect = textPlaces_[static_cast<size_t>(student_)].rect;
  effectText->SetText(text);
  effectText->color = color;
  textTween_->Snap(false);
  textTween_->Open();
  SetTextAlpha(1);
}

void PresentWarningManager::SetTextAlpha(float alpha) {
  effectText->color.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
  textBack_->SetAlpha(alpha * 0.92f);
}

void PresentWarningManager::TextTweenFinished() {
  textTween_->Snap(false);
  textTween_->GetNode().rect.position = {0, 0};
  SetTextAlpha(1);
}

void PresentWarningManager::Awake() {
  popHolder_->rect = popPlaces_[0].rect;
  textHolder_->rect = textPlaces_[0].rect;
  button->SetInteractable(false);
  popTween_->OnOpened([this] { ClickPossible(); });
  textTween_->SetAlphaTarget(
      [this](float openness) { SetTextAlpha(std::min(1.0f, 2.0f * (1.0f - openness))); });
  textTween_->OnOpened([this] { TextTweenFinished(); });
}

}  // namespace game
