// The mini-event panel: the little event that takes a class day instead of its lessons — a general event,
// a student's birthday or a special lecture or school event — with its title, picture, the student's
// line, two answers (go ahead or cancel; give the prepared present or not), the student's reply, the
// result text and the finish button. The class room's talk manager builds it when the event's pop is
// touched, fills it with InitilizePanles and applies the effects the result texts announce through
// onAnswer; the panel itself only shows. Its widgets are declared in data/events/layouts/mini_event.json;
// owned by the panel's node, which Build returns.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/classhours/MiniEventRules.h"
#include "game/core/DataManager.h"

namespace game {

class MiniEventPanelManager : public engine::BehaviourOf<MiniEventPanelManager> {
 public:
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

 private:
  // What an answer of the shown event means.
  enum class Answer { accept, refuse, present, noPresent };
  void Awake() override;
  void Show(Answer answer, int index);
  void SetButton(int index, std::string_view label, bool shown);
  void PackButtons();

  // The two answer buttons "MenuseSelectionOnClick:0/1" and the finish button "FinishButtonOnClick".
  engine::LinkArray<engine::Button, minievent::kSelectionCount> MenuSelections{links,
                                                                               "MenuseSelectionOnClick:{i}"};
  engine::Link<engine::Button> finishButton{links, kFinish};
  engine::Link<engine::Tween> menu_{links, "MiniEventCard"};
  engine::Link<engine::Text> title_{links, kTitle};
  engine::Link<engine::Image> picture_{links, "EventMain"};
  engine::Link<engine::Image> portrait_{links, "StudentPortrait"};
  engine::Link<engine::Text> name_{links, "StudentName"};
  engine::Link<engine::Text> line_{links, kLine};
  engine::Link<engine::Text> result_{links, kResult};
  engine::Link<engine::Node> resultNote_{links, "ResultNote"};
  engine::Link<engine::AudioSource> congsound_{links, "congsound"};
  engine::Link<engine::AudioSource> negativesound_{links, "negativesound"};
  engine::OnPressEach<MiniEventPanelManager> select_{links, "MenuseSelectionOnClick:{i}",
                                                     minievent::kSelectionCount,
                                                     &MiniEventPanelManager::MenuseSelectionOnClick};
  engine::OnPress<MiniEventPanelManager> finish_{links, kFinish, &MiniEventPanelManager::FinishButtonOnClick};
  // The answers' places as the layout declares them, in order: the shown buttons take them from the first.
  std::array<engine::RectTransform, minievent::kSelectionCount> slots_{};

  // The event of this opening.
  MiniEventItem item_;
  MiniEventMode mode_ = MiniEventMode::general;
  std::optional<int> present_;
  bool answered_ = false;
  bool finished_ = false;
};

}  // namespace game
