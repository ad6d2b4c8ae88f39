// The students' own quests in the class room before the first period: the compact quest lines, the request
// button over today's student (a new request, or the result of her quest waiting to be collected) and the
// request/result panel (StudentQuestPanelManager) with its three level tabs, accepting an offer and
// collecting a result. The class room's controller hands it the store when the screen opens and asks it
// to refresh the lines before every later period; the start panel reads QuestRewardIsdone and hides the
// request button when the classes start. Owned by the node that Build returns.
#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/core/DataManager.h"
#include "game/quests/StudentQuests.h"

namespace game {

class CurrentQuestSimpleShowing;
class QuestAlarm;
class StudentQuestPanelManager;

class StudentQuestmanager : public engine::BehaviourOf<StudentQuestmanager> {
 public:
  StudentQuestDay day;
  // Level chosen in the panel (0, 1, 2).
  int QLevel = 0;
  // False while a finished quest of today's student waits to be collected: the start is refused.
  bool QuestRewardIsdone = true;

  // Keeps the store, reads the day facts, builds the quest lines with the status check, and 0.3 s later
  // refreshes the request button.
  void DataManagerSetting(DataManager& store);
  void RefreshQuestRequestButton();
  // Before every period but the first of a visit: the lines' values.
  void InClassUpdateQuestSimpleView();
  // Hides the request button (the day's classes start).
  void QuestRequestButtonInactive();

  // The request button "QuestRequestOnClick" and the panel's "QuestLevelTabOnClick:l", "OKButtonOnClick",
  // "ClosePanel".
  void QuestRequestOnClick();
  void QuestLevelTabOnClick(int level);
  void OKButtonOnClick();
  void ClosePanel();

  // The quest lines at `questLines`, the request button (placed for today's student s at
  // `requestButtons[s]`, the room's seats being the room's business) and the panel (hidden), under a node
  // "StudentQuestmanager" filling `parent`.
  static StudentQuestmanager& Build(engine::Node& parent, const engine::RectTransform& questLines,
                                    const std::array<engine::RectTransform, kStudentCount>& requestButtons);

 private:
  engine::Sequence RefreshAfterOpening();
  // QuestStatusDifferentWindow: the result, the offer held today or a new draw.
  void OpenRequestOrResult();
  // SetupQuestPopupPanel: the held offer at the stored level.
  void SetupQuestPopupPanel();
  void ShowLevel(int level);
  void AcceptNewStudentQuest();
  void QuestFinishOnClick();
  // The count entries of the catalogue items a student quest can give (the general items).
  std::array<int, studentquest::kGeneralItemCount> ItemCountEntries() const;
  // Shows the panel over everything else in the room.
  void ShowPanel();
  void Play(const char* clip);
  void TouchSoundPlay();

  DataManager* store_ = nullptr;
  CurrentQuestSimpleShowing* lines_ = nullptr;
  QuestAlarm* alarm_ = nullptr;
  StudentQuestPanelManager* panel_ = nullptr;
  engine::AudioSource* sound_ = nullptr;
  std::array<engine::RectTransform, kStudentCount> requestButtons_{};
};

}  // namespace game
