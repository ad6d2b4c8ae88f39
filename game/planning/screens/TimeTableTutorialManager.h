// The tutorial's timetable lesson: 21 fixed steps on the editor copy (TimeTableTutorial), one for each
// `leader` cue of the talk. A step brings parts of the editor in front of a blocking panel that dims
// everything else (the regular, activity and rest class buttons, the three class-kind tabs, one of the
// single targets, an arrow) or puts them back, moves the chat box out of their way, and then either lets
// the talk go on after a second or waits for the player to use the highlighted part; that part's handler
// puts it back and lets the talk go on. The plan the player makes becomes the first day's plan when the
// lesson ends (CloseTimeTableTutorial). Owned by the tutorial screen's lesson node; the guide calls
// NextStep on every cue.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/DataManager.h"
#include "game/planning/screens/TimeTableEditorView.h"
#include "game/quests/QuestList.h"

namespace game {

class ChatBoxController;
class TimeTableTutorial;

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

  // ---- set by the builder ----
  TimeTableTutorial* editor = nullptr;
  TimeTableEditorView view;
  // The node holding the editor copy, hidden until the first step.
  engine::Node* timetable = nullptr;
  engine::Node* blockingPanel = nullptr;
  // Highlighted parts are moved under this layer (above the blocking panel) while they are in front.
  engine::Node* highlightLayer = nullptr;
  std::array<engine::Node*, 2> arrows{};
  ChatBoxController* chatBox = nullptr;
  // Lets the talk go on after one second (the guide's).
  std::function<void()> resumeTalk;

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
