// The tutorial's timetable lesson: 21 fixed steps on the editor copy (TimeTableTutorial), one for each
// `leader` cue of the talk. A step brings parts of the editor in front of a blocking panel that dims
// everything else (the regular, activity and rest class buttons, the three class-kind tabs, one of the
// single targets, an arrow) or puts them back, moves the chat box out of their way, and then either lets
// the talk go on after a second or waits for the player to use the highlighted part; that part's handler
// puts it back and lets the talk go on. The plan the player makes becomes the first day's plan when the
// lesson ends (CloseTimeTableTutorial). Owned by the tutorial screen's lesson node, as the tutorial's
// layout (data/planning/layouts/tutorial.json) declares; the guide calls NextStep on every cue.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/core/DataManager.h"
#include "game/planning/screens/ChatBoxController.h"
#include "game/planning/screens/TimeTableTutorial.h"
#include "game/quests/QuestList.h"

namespace game {

class TutorialGuide;

class TimeTableTutorialManager : public engine::BehaviourOf<TimeTableTutorialManager> {
 public:
  static constexpr int kStepCount = 21;
  // The single targets, in the order the steps take them: 0 the "국어 기초" button, 1 the preview panel,
  // 2 the cell of period 2, 3 the "토론" button, 4 the cell of period 3, 5 the "휴식" button, 6 the cell
  // of period 7, 7 the after-school "국어 자습" button, 8 the random-filling button.
  static constexpr int kTargetCount = 9;
  static constexpr std::array<const char*, 3> kRestCodes{"re", "rm", "rr"};
  // The lesson's arrows: 0 points at the levels of the regular classes, 1 at the random filling.
  static constexpr float kArrowAnimationSeconds = 2.4f;

  // The first day's teacher quest the lesson leaves in slot 0: a week without rules.
  static constexpr int kFirstQuestIndex = questid::kFreeWeek;
  static constexpr int kNoDeadline = 9999;

  // ---- the lesson's widgets, anywhere on the tutorial screen ----
  engine::Link<TimeTableTutorial> editor{links, "/TimeTableTutorial"};
  // The node holding the editor copy, hidden until the first step.
  engine::Link<engine::Node> timetable{links, "/TimeTableTutorial"};
  engine::Link<engine::Node> blockingPanel{links, "/BlockingPanel"};
  // Highlighted parts are moved under this layer (above the blocking panel) while they are in front.
  engine::Link<engine::Node> highlightLayer{links, "/HighlightLayer"};
  engine::LinkArray<engine::Node, 2> arrows{links, "/Arrow:{i}"};
  engine::Link<ChatBoxController> chatBox{links, "/ChatBox"};
  // The editor's parts the lesson points at.
  engine::LinkArray<engine::Button, TimeTableController::kClassButtonCount> classButtons{links,
                                                                                         ClassButtonPaths()};
  // The three class-kind tabs; the after-school tab opens by itself with periods 7 and 8.
  engine::LinkArray<engine::Node, 3> tabs{links, "/GeneralPanelOpen:{i}"};
  engine::Link<engine::Node> previewPanel{links, "/DescriptionPanel"};
  engine::Link<engine::Node> randomFill{links, "/RandomFilling"};
  engine::Link<engine::Node> planCard{links, "/PlanCard"};
  // Lets the talk go on after one second.
  engine::Link<TutorialGuide> guide{links, "^"};
  // The first day's teacher quest's title and line.
  engine::Phrase firstQuestTitle{links, "firstQuestTitle"};
  engine::Phrase firstQuestLine{links, "firstQuestLine"};

  // ---- state of the lesson ----
  int lessonStep = 0;
  int currentTarget = 0;

  // Performs the next step; nothing after the last one.
  void NextStep();
  // Ends the lesson: the plan becomes the store's plan ("CurrentTable"), slot 0 the first day's quest
  // ("CurrentQuestList"), and the editor copy is hidden.
  void CloseTimeTableTutorial(DataManager& store);

  // Handlers of the lesson's parts: each acts only while its part is the one the lesson waits for.
  void ClassObjectClicked(int period);
  void ClassItemOnClick(std::string_view code);
  void ExtraClassOnClick(std::string_view code);
  void RestDobleClickCheck();
  void SubTabOnClick(int tab);
  void FinishArrowAni();
  void HideSubMenu();

  // The part the lesson waits for, or null.
  const engine::Node* Awaited() const { return awaited_; }

  void Start() override;

 private:
  struct InFront {
    engine::Node* node;
    engine::Node* parent;
    int siblingIndex;
    engine::Node* holder;
  };

  static std::array<std::string, TimeTableController::kClassButtonCount> ClassButtonPaths();
  // The class button of a code ("k1", or "k" for the extra periods' button).
  engine::Node* ClassButton(std::string_view code, bool extra = false) const;
  engine::Node* Target(int index) const;
  void BringForward(engine::Node* node);
  void BringForward(const std::vector<engine::Node*>& nodes);
  void PutBackAll();
  // Puts back what is in front and moves on to the next target.
  void PutBackTarget();
  void Await(engine::Node* node);
  // The awaited part was used: put it back and let the talk go on.
  bool TakeAwaited(const engine::Node* node);
  void Resume();
  std::vector<engine::Node*> ClassButtons(int tab) const;
  std::vector<engine::Node*> TabBoxes() const;
  void PlaceArrowOver(engine::Node& arrow, const engine::Node& target);
  engine::Sequence PlayFirstArrow();
  engine::Sequence BobArrow(int index);

  std::vector<InFront> inFront_;
  engine::Node* awaited_ = nullptr;
  // The last press of the rest button, for its double press (real time; negative: none yet).
  double lastRestPress_ = -1;
  bool arrowBobbing_ = false;
};

}  // namespace game
