// The tutorial's student cards: the four students one by one (portrait, name, entry grade and the two
// texts of the authored card), the counter "{0} / 4", and previous and next. Next after the last card
// closes the cards and tells the guide, which resumes the talk. Owned by the cards' panel node; the guide
// starts it when its chapter begins.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/planning/TutorialContent.h"

namespace game {

class StudentIntroduceMamager : public engine::BehaviourOf<StudentIntroduceMamager> {
 public:
  static constexpr const char* kPaperClip = "paper";

  // The authored cards, in student order; set by the builder from the content.
  std::vector<StudentCard> cards;

  // Widgets, set by the builder.
  engine::Image* profileImage = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* gradeText = nullptr;
  engine::Text* introductionText = nullptr;
  engine::Text* adviceText = nullptr;
  engine::Text* countText = nullptr;
  engine::Button* previousButton = nullptr;
  engine::AudioSource* papersound = nullptr;

  // The card shown.
  int nowindex = 0;

  // Shows the cards from card 0; `finished` runs once, when next is pressed on the last card.
  void StartIntroduce(std::function<void()> finished);
  void PreviousClick();
  void NextOnClick();

 private:
  void ShowCard();
  void PaperSoundPlay();

  std::function<void()> finished_;
};

}  // namespace game
