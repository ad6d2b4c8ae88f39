// The life-guidance panel: the head of student affairs' talk about a student who needs care (low interest
// or low trust) with the situation, the student's line, three ways to answer and the effect of the chosen
// one; when nobody needs care, his praise and a few cartons of milk. The choice and the effects come from
// game/events/LifeGuidance.h; this panel shows them, plays the sounds, keeps the timings and saves the
// parameter table. It finds the game-data store, the content and the random source through the engine.
// Its widgets are declared in data/events/layouts/life_guidance.json; owned by the panel's node, which
// Build returns. The school-day hub mounts it hidden and opens it from the visiting teacher's icon.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/events/MiniEvents.h"

namespace game {

class DataManager;

class TeacherMiniEventManager : public engine::BehaviourOf<TeacherMiniEventManager> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "TeacherMiniEventManager";
  static constexpr const char* kNotice = "SituationText";
  static constexpr const char* kChatName = "CharName";
  static constexpr const char* kChatMessage = "CharMessage";
  static constexpr const char* kChatPortrait = "CharImage";
  static constexpr const char* kAnswerGroup = "AnswerGroup";
  static constexpr const char* kMenu = "AnswerMenu";
  static constexpr const char* kOkGroup = "OkGroup";
  static constexpr const char* kResult = "ResultText";
  static constexpr const char* kClose = "PanelCloseOnClick";
  // The timings: the menu opens after kMenuDelay; after an answer it closes after kAnswerShown and the OK
  // group follows kOkDelay later.
  static constexpr float kMenuDelay = 0.5f;
  static constexpr float kAnswerShown = 1.0f;
  static constexpr float kOkDelay = 0.5f;

  // Shows the panel and runs it (PickupSelectedChatitem): a needed talk, or the praise. Without the store
  // or the content it stays hidden (and logs why).
  void Open();
  // Answer `index` (1-3): the reply, the effect and its line, the table saved; acts once per opening.
  void SelectMenuOnClick(int index);
  // The OK button: hides the panel and calls onClose.
  void PanelCloseOnClick();
  void TouchSoundPlay();

  // Called when the OK button has closed the panel.
  std::function<void()> onClose;

  // The talk held (a copy with the teacher's name in it); none for the praise or before Open.
  const std::optional<GuidanceTalkItem>& SelectedItem() const { return selected_; }

  // The panel (hidden) under a node "TeacherMiniEventManager" filling `parent`, its last child: a dimmed
  // backdrop and a card with the situation notice, the chat line, the answer menu "SelectMenuOnClick:1..3"
  // and the OK group (result line and "PanelCloseOnClick").
  static TeacherMiniEventManager& Build(engine::Node& parent);

 private:
  static constexpr int kAnswerCount = 3;

  void Awake() override;
  void PickupSelectedChatitem(DataManager& store, const LifeGuidanceList& list);
  void PerfectPanelSettings(DataManager& store, const LifeGuidanceList& list);
  // The praise's card is shorter: no notice, the chat line and the OK group move up.
  void Layout(bool praise);
  void ChatLine(const char* portrait, std::string_view name, std::string_view message);
  engine::Sequence OpenMenuLater();
  engine::Sequence FinishLater();

  engine::Link<engine::Node> card_{links, "GuidanceCard"};
  engine::Link<engine::Node> chat_{links, "StudentChatitem"};
  engine::Link<engine::Node> noticeBox_{links, "SituationNote"};
  engine::Link<engine::Text> notice_{links, kNotice};
  engine::Link<engine::Image> portrait_{links, kChatPortrait};
  engine::Link<engine::Text> name_{links, kChatName};
  engine::Link<engine::Text> message_{links, kChatMessage};
  engine::Link<engine::Node> answerGroup_{links, kAnswerGroup};
  engine::Link<engine::Tween> menu_{links, kMenu};
  engine::LinkArray<engine::Button, kAnswerCount> menuButtons_{links, "SelectMenuOnClick:{i}", 1};
  engine::Link<engine::Node> okGroup_{links, kOkGroup};
  engine::Link<engine::Text> result_{links, kResult};
  engine::Link<engine::AudioSource> flipsound_{links, "flipsound"};
  engine::Link<engine::AudioSource> risesound_{links, "risesound"};
  engine::Link<engine::AudioSource> congsound_{links, "congsound"};
  engine::OnPressEach<TeacherMiniEventManager> select_{links, "SelectMenuOnClick:{i}", kAnswerCount,
                                                       &TeacherMiniEventManager::SelectMenuOnClick, 1};
  engine::OnPress<TeacherMiniEventManager> close_{links, kClose, &TeacherMiniEventManager::PanelCloseOnClick};

  // The places of a talk, as the layout declares them; the praise's are worked out from them (Layout).
  engine::RectTransform talkCard_;
  engine::RectTransform talkChat_;
  engine::RectTransform talkOk_;
  float noticeRoom_ = 0;

  // The state of one opening.
  std::optional<GuidanceTalkItem> selected_;
  bool answered_ = false;
};

}  // namespace game
