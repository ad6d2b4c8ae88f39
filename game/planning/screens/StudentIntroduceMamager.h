// The tutorial's student cards: the four students one by one (portrait, name, entry grade and the two
// texts of the authored card), the counter "{0} / 4", and previous and next. Next after the last card
// closes the cards and tells the guide, which resumes the talk. Owned by the cards' panel node, as the
// tutorial's layout declares; the guide starts it when its chapter begins.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/planning/TutorialContent.h"

namespace game {

class StudentIntroduceMamager : public engine::BehaviourOf<StudentIntroduceMamager> {
 public:
  static constexpr const char* kPaperClip = "paper";

  // The authored cards, in student order; read from the content when the screen is built.
  std::vector<StudentCard> cards;

  // ---- the cards' widgets ----
  engine::Link<engine::Image> profileImage{links, "ProfileImage"};
  engine::Link<engine::Text> nameText{links, "StudentNameText"};
  engine::Link<engine::Text> gradeText{links, "EntryGradeText"};
  engine::Link<engine::Text> introductionText{links, "IntroductionText"};
  engine::Link<engine::Text> adviceText{links, "AdviceText"};
  engine::Link<engine::Text> countText{links, "CardCountText"};
  engine::Link<engine::Button> previousButton{links, "PreviousClick"};
  engine::Link<engine::AudioSource> papersound{links, "papersound"};

  void Awake() override;

  // The card shown.
  int nowindex = 0;

  // Shows the cards from card 0; `finished` runs once, when next is pressed on the last card.
  void StartIntroduce(std::function<void()> finished);
  void PreviousClick();
  void NextOnClick();

 private:
  void ShowCard();
  void PaperSoundPlay();

  engine::OnPress<StudentIntroduceMamager> previous{links, "PreviousClick",
                                                    &StudentIntroduceMamager::PreviousClick};
  engine::OnPress<StudentIntroduceMamager> next{links, "NextOnClick", &StudentIntroduceMamager::NextOnClick};

  std::function<void()> finished_;
};

}  // namespace game
