// The class room's student-quest panel: a card over a dimmed backdrop that shows a student's request
// (her picture, name, title, line, deadline, three level tabs and the chosen level's objective, reward,
// penalty and item icons) or the result of her quest (the stamp, the success count, the reward or the
// penalty with the values before and after, and her line). It only shows what the rules composed
// (game/quests/StudentQuests.h); StudentQuestmanager decides what to show and binds the buttons
// "QuestLevelTabOnClick:0…2", "OKButtonOnClick" and "ClosePanel" through Build's handlers. Owned by the
// node "StudentQuestPanel"; its widgets are declared in data/quests/layouts/student_quest_panel.json.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/GameData.h"
#include "game/quests/StudentQuests.h"

namespace game {

class StudentQuestPanelManager : public engine::ComponentOf<StudentQuestPanelManager> {
 public:
  static constexpr int kItemSlots = 5;
  // Tab colours: [0] the other tabs, [1] the chosen one.
  static constexpr std::array<engine::Color, 2> inactivecolor{engine::Color{226, 218, 204},
                                                              engine::Color{236, 150, 172}};

  // What an item icon shows: its picture and its effect text.
  struct ItemLook {
    std::string sprite;
    std::string text;
  };
  // The buttons' handlers, given by the controller.
  struct Handlers {
    std::function<void(int)> tab;
    std::function<void()> ok;
    std::function<void()> close;
  };

  // ---- the panel's widgets ----
  engine::LinkArray<engine::Image, studentquest::kLevelCount> TabImages{links, "QuestLevelTabOnClick:{i}"};
  // [0] objective, [1] reward, [2] penalty.
  engine::LinkArray<engine::Text, 3> ObjRewdPenText{links, "ObjRewdPenText:{i}"};
  // [0] title, [1] the student's line, [2] deadline or success count.
  engine::LinkArray<engine::Text, 3> TitleChatDescText{links, "TitleChatDescText:{i}"};
  engine::LinkArray<engine::Node, kItemSlots> RewardItems{links, "RewardItems:{i}"};
  engine::Link<engine::Image> ProfileImage{links, "ProfileImage"};
  engine::Link<engine::Text> StampText{links, "StampText"};
  engine::Link<engine::Image> StampImage{links, "StampImage"};
  // [0] the reward block, [1] the penalty block.
  engine::LinkArray<engine::Node, 2> RewardPenaltyObj{links, "RewardPenaltyObj:{i}"};
  // [0] before, [1] after.
  engine::LinkArray<engine::Text, 2> BeforeAfterText{links, "BeforeAfterText:{i}"};
  engine::Link<engine::Text> OKButtonText{links, "OKButtonText"};
  engine::Link<engine::Text> StudentNametext{links, "StudentNametext"};
  engine::Link<engine::Node> QuestRequestObj{links, "QuestRequestObj"};
  engine::Link<engine::Node> QuestFinishobj{links, "QuestFinishobj"};
  engine::Link<engine::Tween> backdropTween{links, "QuestPanelBackdrop"};
  engine::Link<engine::Tween> card{links, "QuestPanelCard"};

  // ---- state of this visit ----
  // True: the request panel; false: the result panel.
  bool QuestRequestMode = true;
  // The result texts are built once per visit of the screen.
  bool finishwindowsSetting = false;
  // The icon of catalogue item r; items outside it show no icon.
  std::vector<ItemLook> itemLooks;

  // Request mode with the offer's texts (SetupQuestPopupPanel's first steps).
  void QuestRequestSetup(const OfferView& view);
  // The chosen tab in inactivecolor[1], the others in [0].
  void SelectTab(int level);
  void LevelContentsSetting(const LevelContents& contents);
  // Result mode: the title, name and measured objective every time, the rest only the first time.
  void QuestFinishSettup(const ResultView& view);

  void Show();
  void Hide();
  bool IsShown() const;

  // The panel under `parent` (over everything built before it), hidden.
  static StudentQuestPanelManager& Build(engine::Node& parent, Handlers handlers);

  // Reads where the layout places the blocks.
  void Awake() override;

 private:
  void ShowItems(const std::vector<int>& items);
  // Moves the reward and penalty blocks to their places in the request or the result layout.
  void LayOutBlocks(bool request);
  void Tab(int level);
  void Ok();
  void Close();

  engine::Link<engine::Node> objectiveBlock{links, "ObjectiveBlock"};
  engine::Link<engine::Node> compareBlock{links, "BeforeAfterBlock"};
  engine::Phrase confirmLabel{links, "confirm"};
  engine::OnPressEach<StudentQuestPanelManager> tabs{
      links, "QuestLevelTabOnClick:{i}", studentquest::kLevelCount, &StudentQuestPanelManager::Tab};
  engine::OnPress<StudentQuestPanelManager> ok{links, "OKButtonOnClick", &StudentQuestPanelManager::Ok};
  engine::OnPress<StudentQuestPanelManager> close{links, "ClosePanel", &StudentQuestPanelManager::Close};

  Handlers handlers_;
  // Where the objective block stands in a request (below the tabs) and in a result (where the tabs stand),
  // and the gap between the blocks.
  float requestObjectiveY_ = 0;
  float resultObjectiveY_ = 0;
  float blockGap_ = 0;
};

// The pictures `characterminimi` by index: s normal, s + 4 happy, s + 8 sad.
std::string StudentQuestPicture(int picture);

}  // namespace game
