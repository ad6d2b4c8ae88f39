// The mini-event panel: the little event that takes a class day instead of its lessons — a general event,
// a student's birthday or a special lecture or school event — with its title, picture, the student's
// line, two answers (go ahead or cancel; give the prepared present or not), the student's reply, the
// result text and the finish button. The class room's talk manager builds it when the event's pop is
// touched, fills it with InitilizePanles and applies the effects the result texts announce through
// onAnswer; the panel itself only shows. Owned by the node that Build returns.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/classhours/MiniEventRules.h"
#include "game/core/DataManager.h"

namespace game {

class MiniEventPanelManager : public engine::BehaviourOf<MiniEventPanelManager> {
 public:
  // The two answer buttons "MenuseSelectionOnClick:0/1" and the finish button "FinishButtonOnClick".
  std::array<engine::Button*, 2> MenuSelections{};
  engine::Button* finishButton = nullptr;
  // 0: a refusal costs trust, 1: it costs the four interests. Drawn when the panel opens.
  int penaltyindex = 0;
  // Called with the answer's index (0 or 1) after the panel has shown it, once per panel: the talk
  // manager applies the effect there. onFinish is called once, by the finish button.
  std::function<void(int)> onAnswer;
  std::function<void()> onFinish;

  // Opens the panel for `item` shown as `type` in school year `year`: writes "PlusOneDay" ← 1, draws
  // penaltyindex (DrawPenaltyIndex), fills the texts, and for a birthday shows only the present button
  // ("{0}을 선물한다") when `present` is one of the four presents, else only the other button.
  void InitilizePanles(const MiniEventItem& item, MiniEventMode type, int year, std::optional<int> present,
                       DataManager& store, engine::Random& random);
  // An answer: the reply, the result text and the finish button; the other button hides. Acts once.
  void MenuseSelectionOnClick(int index);
  void FinishButtonOnClick();

  // The panel (hidden until InitilizePanles) under a node "MiniEventPanelManager" filling `parent`.
  static MiniEventPanelManager& Build(engine::Node& parent);

  // Widget names (the script runner's interface).
  static constexpr const char* kTitle = "EventTitle";
  static constexpr const char* kLine = "StudentsMessage";
  static constexpr const char* kResult = "EventDesc";
  static constexpr const char* kFinish = "FinishButtonOnClick";
  static constexpr const char* kCongratulationClip = "fanfare";
  static constexpr const char* kNegativeClip = "fail";

 private:
  // What an answer of the shown event means.
  enum class Answer { accept, refuse, present, noPresent };
  void Show(Answer answer, int index);
  void SetButton(int index, std::string_view label, bool shown);
  void PackButtons();

  // Filled by Build.
  engine::Tween* menu_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Image* picture_ = nullptr;
  engine::Image* portrait_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* line_ = nullptr;
  engine::Text* result_ = nullptr;
  engine::AudioSource* congsound_ = nullptr;
  engine::AudioSource* negativesound_ = nullptr;

  // The event of this opening.
  MiniEventItem item_;
  MiniEventMode mode_ = MiniEventMode::general;
  std::optional<int> present_;
  bool answered_ = false;
  bool finished_ = false;
};

}  // namespace game
