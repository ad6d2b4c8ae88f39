/*
 * Moves one index through the cards and redraws the widgets from the card it points at.
 * StartIntroduce keeps the callback and shows the first card, and the button handlers then step
 * the index within the list. A next press on the last card hides the node and runs the callback.
 */
#include "game/planning/screens/StudentIntroduceMamager.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Node.h"

namespace game {

void StudentIntroduceMamager::StartIntroduce(std::function<void()> finished) {
  finished_ = std::move(finished);
  nowindex = 0;
  GetNode().SetActive(true);
  PaperSoundPlay();
  ShowCard();
}

void StudentIntroduceMamager::PreviousClick() {
  if (nowindex == 0) return;
  --nowindex;
  ShowCard();
}

void StudentIntroduceMamager::NextOnClick() {
  if (nowindex + 1 < static_cast<int>(cards.size())) {
    ++nowindex;
    PaperSoundPlay();
    ShowCard();
    return;
  }
  // The last card: the cards close and the talk goes on, once.
  GetNode().SetActive(false);
  // The callback leaves the member before it runs: a second press finds null, and a callback that
  // calls StartIntroduce again keeps the new one it sets.
  if (std::function<void()> finished = std::exchange(finished_, nullptr)) finished();
}

void StudentIntroduceMamager::ShowCard() {
  if (cards.empty()) return;
  const StudentCard& card = cards[static_cast<size_t>(nowindex)];
  if (profileImage != nullptr) profileImage->sprite = card.picture;
  if (nameText != nullptr) nameText->SetText(card.name);
  if (gradeText != nullptr) gradeText->SetText(card.entryGrade);
  if (introductionText != nullptr) introductionText->SetText(card.introduction);
  if (adviceText != nullptr) adviceText->SetText(card.advice);
  if (countText != nullptr) countText->SetText(engine::Format("{0} / 4", nowindex + 1));
  if (previousButton != nullptr) previousButton->SetInteractable(nowindex > 0);
}

void StudentIntroduceMamager::PaperSoundPlay() {
  if (papersound != nullptr) papersound->PlayOneShot(kPaperClip);
}

}  // namespace game
