// The quest records the game-data store keeps and saves: the live slot `QuestSaveData`, the authored
// quest `QuestData` and its `Objective`s, with their enumerations. Saved field by field in the order
// their Visit lists; enumerations as their integer values.
#pragma once

#include <string>
#include <vector>

namespace game {

// A save holds these numbers, not the names, so changing the number of an existing type would give
// stored quests another type. A new type needs a number not yet used, from 9 on.
enum class QuestType {
  OnePara = 0,
  TwoPara = 1,
  ClassOrder = 2,
  ClassGrade = 3,
  ExceptClass = 4,
  MustClass = 5,
  Event = 6,
  Free = 7,
  MultyPara = 8
};
enum class QuestStatus { none = 0, Inprogress = 1, Complete = 2, Fail = 3 };
// A default QuestData is General, which is 1, so a zeroed value here means Special and not the
// default.
enum class QuestPublishDay { Special = 0, General = 1, Exam = 2, GeneralPoten = 3, GeneralOrder = 4 };
enum class TimeLimit { OneWeek = 0, noLimit = 1 };

// One live quest slot. A default-constructed slot is the empty slot.
struct QuestSaveData {
  // QuestData::QuestID starts at 0 but this starts at -1, so a slot holding index 0 still differs
  // from the empty slot.
  int QuestIndex = -1;
  std::string questtitle = "test";
  int ObjectLevel = 0;
  // Starts with one placeholder, not empty. Code that fills a slot must replace the contents: a
  // push_back on a fresh slot would leave "test" at position 0.
  std::vector<std::string> QuestShortDesc{"test"};
  std::string RewardText = "test";
  std::string PenaltyText = "test";
  QuestType Qtype = QuestType::OnePara;
  QuestStatus Queststatus = QuestStatus::none;
  int QuestDeadLine = 0;
  int QuestGiver = 0;
  // The number lists below likewise start with a single 0, so a size of 1 doesn't tell whether a
  // list has been filled.
  std::vector<int> TargetIndex{0};
  std::vector<std::string> relatedString{"test"};
  std::vector<int> SubValues{0};
  std::vector<int> MainValues{0};
  std::vector<int> NowValues{0};
  std::vector<int> RewardItemIndex{0};
  std::vector<int> RewardParaIndex{0};
  std::vector<int> RewardDeltaValues{0};
  std::vector<int> PenaltyParaIndex{0};
  std::vector<int> PenaltyDeltaValues{0};

  // The visitor gets each field's saved name and a reference to it, so the same listing can serve
  // reading and writing. A field added to the struct but not listed here would go unsaved,
  // although operator== would compare it.
  template <class V>
  void Visit(V& v) {
    v("QuestIndex", QuestIndex);
    v("questtitle", questtitle);
    v("ObjectLevel", ObjectLevel);
    v("QuestShortDesc", QuestShortDesc);
    v("RewardText", RewardText);
    v("PenaltyText", PenaltyText);
    v("Qtype", Qtype);
    v("Queststatus", Queststatus);
    v("QuestDeadLine", QuestDeadLine);
    v("QuestGiver", QuestGiver);
    v("TargetIndex", TargetIndex);
    v("relatedString", relatedString);
    v("SubValues", SubValues);
    v("MainValues", MainValues);
    v("NowValues", NowValues);
    v("RewardItemIndex", RewardItemIndex);
    v("RewardParaIndex", RewardParaIndex);
    v("RewardDeltaValues", RewardDeltaValues);
    v("PenaltyParaIndex", PenaltyParaIndex);
    v("PenaltyDeltaValues", PenaltyDeltaValues);
  }
  // Lists compare by length and content, so a slot whose lists were cleared is not equal to the
  // empty slot, whose lists hold one element each.
  friend bool operator==(const QuestSaveData&, const QuestSaveData&) = default;
};

// One objective of an authored quest. A default-constructed objective is a new one.
struct Objective {
  QuestType qType = QuestType::OnePara;
  int Questlevel = 0;
  std::vector<std::string> QuestShortDesc{"test"};
  std::string RewardText = "test";
  std::string PenaltyText = "test";
  std::vector<int> RewardItemindex{0};
  std::vector<int> RewardParaIndex{0};
  std::vector<int> RewardDeltaValues{0};
  std::vector<int> PenaltyParaIndex{0};
  std::vector<int> PenaltyDeltaValues{0};
  std::vector<int> TargetIndex{0};
  std::vector<std::string> relatedString{"test"};
  std::vector<int> Subvalues{0};
  std::vector<int> Mainvalues{0};
  std::vector<int> NowValues{0};

  // Some names are spelled differently from their counterparts in QuestSaveData: RewardItemindex,
  // Subvalues and Mainvalues here, RewardItemIndex, SubValues and MainValues there. Data keyed by
  // name can't pass from one record to the other unchanged.
  template <class V>
  void Visit(V& v) {
    v("qType", qType);
    v("Questlevel", Questlevel);
    v("QuestShortDesc", QuestShortDesc);
    v("RewardText", RewardText);
    v("PenaltyText", PenaltyText);
    v("RewardItemindex", RewardItemindex);
    v("RewardParaIndex", RewardParaIndex);
    v("RewardDeltaValues", RewardDeltaValues);
    v("PenaltyParaIndex", PenaltyParaIndex);
    v("PenaltyDeltaValues", PenaltyDeltaValues);
    v("TargetIndex", TargetIndex);
    v("relatedString", relatedString);
    v("Subvalues", Subvalues);
    v("Mainvalues", Mainvalues);
    v("NowValues", NowValues);
  }
  friend bool operator==(const Objective&, const Objective&) = default;
};

// One authored quest. A default-constructed quest is the empty QuestData.
struct QuestData {
  int QuestID = 0;
  std::string QuestName = "test";
  // Its placeholder is -1, unlike the 0 that the index lists of the other two records start with.
  std::vector<int> RealtedQIndex{-1};
  QuestPublishDay QuestDateType = QuestPublishDay::General;
  int EventDays = 0;
  int Questgiver = 0;
  TimeLimit timelimit = TimeLimit::OneWeek;
  QuestStatus Queststatus = QuestStatus::none;
  // The one list here that starts empty, so a default quest has no element 0 to read.
  std::vector<Objective> LevelObjs;

  template <class V>
  void Visit(V& v) {
    v("QuestID", QuestID);
    v("QuestName", QuestName);
    v("RealtedQIndex", RealtedQIndex);
    v("QuestDateType", QuestDateType);
    v("EventDays", EventDays);
    v("Questgiver", Questgiver);
    v("timelimit", timelimit);
    v("Queststatus", Queststatus);
    // Hands over the whole vector, so a visitor must cope with a list of records as well as with
    // numbers, strings, enumerations and their lists.
    v("LevelObjs", LevelObjs);
  }
  // Reaches down through LevelObjs into Objective's own comparison: one changed NowValues element
  // makes two quests unequal.
  friend bool operator==(const QuestData&, const QuestData&) = default;
};

}  // namespace game
