// The in-class action pop of a regular period: over one student a raised hand (touching it gives a small
// bonus) or a sign that she is not paying attention (touching it warns her), and the effect text that
// rises over her after the touch. The class room's controller decides when it opens and what a touch does
// (InRegulaClassPopOnClick); this widget only shows the pop, makes its button touchable once its opening
// has played, and shows the text. Its widgets, the places it takes by each student and its texts are
// declared in data/classhours/layouts/action_pop.json; it lives on the node that layout is built under.
#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/GameData.h"

namespace game {

class PresentWarningManager : public engine::BehaviourOf<PresentWarningManager> {
 public:
  // The pop's button "InRegulaClassPopOnClick": its press calls onTouched, only while Touchable().
  engine::Link<engine::Button> button{links, "InRegulaClassPopOnClick"};
  engine::Link<engine::Image> popImage{links, "InRegulaClassPopOnClick"};
  engine::Link<engine::Text> effectText{links, "effectText"};
  std::function<void()> onTouched;

  // Opens the raised-hand pop (action picture 0 for students 0 and 3, 1 for students 1 and 2) or the
  // warning pop (pictures 2 and 3 likewise) over student `index`, with the pop sound; the button becomes
  // touchable when the opening has played (ClickPossible).
  void PopPrsentButton(int index);
  void PopWarningButton(int index);
  // Closes the pop; the button is untouchable until the next pop has opened.
  void PopDisappear();
  void ClickPossible();
  bool Touchable() const;
  bool Shown() const;
  // The effect text over the pop's student: the warning's "스트레스+3\n수업태도주의", or the raised hand's
  // "스트레스+1\n{0}+{1}" with the class's value name and the gain; it rises and fades, then
  // TextTweenFinished puts it back (closed, at its place).
  void TextEffectStart();
  void TextEffectStart(std::string_view subjectname, int Subjectvalue);
  void TextTweenFinished();

  // The pop and its text stand by student 0 until a pop opens; the tweens report back here.
  void Awake() override;

  static constexpr const char* kPopClip = "pop";

 private:
  void Pop(int index, int picture);
  void Pressed();
  void StartText(std::string_view text, engine::Color color);
  void SetTextAlpha(float alpha);

  engine::OnPress<PresentWarningManager> press_{links, "InRegulaClassPopOnClick",
                                                &PresentWarningManager::Pressed};
  engine::Link<engine::Node> popHolder_{links, "ActionPop"};
  engine::Link<engine::Node> textHolder_{links, "ActionText"};
  // Where the holders stand by each student.
  engine::LinkArray<engine::Node, kStudentCount> popPlaces_{links, "ActionPopAt:{i}"};
  engine::LinkArray<engine::Node, kStudentCount> textPlaces_{links, "ActionTextAt:{i}"};
  engine::Link<engine::Tween> popTween_{links, "InRegulaClassPopOnClick"};
  engine::Link<engine::Tween> textTween_{links, "TextEffect"};
  engine::Link<engine::Image> textBack_{links, "TextEffect"};
  engine::Link<engine::AudioSource> popsound_{links, "popsound"};
  engine::Phrase warningText_{links, "warning"};
  engine::Phrase raisedHandText_{links, "raisedHand"};
  int student_ = 0;
  bool touchable_ = false;
};

}  // namespace game
