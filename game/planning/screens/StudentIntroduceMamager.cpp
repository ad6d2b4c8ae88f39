/*
 * Pages through the student cards with one index, nowindex, which ShowCard turns into pictures and
 * texts. StartIntroduce resets the index and keeps the callback that NextOnClick later runs; Awake
 * has to load the cards before that.
 */
#include "game/planning/screens/StudentIntroduceMamager.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/content/GameContent.h"

namespace game {

void StudentIntroduceMamager::Awake() {
  if (const auto* content = GetEngine().Service<GameContent>()) cards = content->tutorial.cards;
}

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
  // The callback is taken out of the member before it runs, so a further press finds nothing to
  // call, and the callback may itself start the cards again.
  if (std::function<void()> finished = std::exchange(finished_, nullptr)) finished();
}

void StudentIntroduceMamager::ShowCard() {
  if (cards.empty()) return;
  const StudentCard& card = cards[static_cast<size_t>(nowindex)];
  profileImage->sprite = card.picture;
  nameText->SetText(card.name);
  gradeText->SetText(card.entryGrade);
  introductionText->SetText(card.introduction);
  adviceText->SetText(card.advice);
  // The index counts from 0 and the counter from 1, so card 0 shows "1 / 4".
  countText->SetText(engine::Format("{0} / 4", nowindex + 1));
  previousButton->SetInteractable(nowindex > 0);
}

void StudentIntroduceMamager::PaperSoundPlay() { papersound->PlayOneShot(kPaperClip); }

}  // namespace game
