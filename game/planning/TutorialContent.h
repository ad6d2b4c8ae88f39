// The tutorial's authored content (data/planning/tutorial.json): the colleague's talk, chapter by
// chapter, and the four student cards shown while the player meets the class.
#pragma once

#include <string>
#include <vector>

#include "game/quests/ChatScript.h"

namespace game {

// One student card, in student order.
struct StudentCard {
  std::string name;
  // The grade the student entered school with, as shown on the card.
  std::string entryGrade;
  // The portrait, a sprite path below assets/art/.
  std::string picture;
  // The two texts under the portrait: who the student is, and what the teacher should know.
  std::string introduction;
  std::string advice;
};

struct TutorialContent {
  ChatItemListScript script;
  std::vector<StudentCard> cards;
};

}  // namespace game
