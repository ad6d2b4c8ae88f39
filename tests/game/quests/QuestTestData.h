// Small builders shared by the quest-rule tests: a full parameter table with the clamping kinds of the
// index map, five empty quest slots, and a catcher of the engine log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameData.h"

namespace game::testdata {

// 150 entries, all 0, with the kinds the index map gives (subject values and potentials unclamped,
// acquisition, interest and trust 0–100, stress never below 0), five empty slots, 80 unmet counters.
inline GameData Table() {
  GameData data;
  for (int index = 0; index < kParameterCount; ++index) {
    ParaType kind = ParaType::noLimit;
    if (index < 16 * kStudentCount) {
      const int offset = index % 16;
      if (offset == 15) {
        kind = ParaType::stress;
      } else if (offset == 14 || (offset < 12 && offset % 3 != 0)) {
        kind = ParaType::hundred;
      }
    }
    data.StudentParaList.push_back({"tag", "이름", 0, kind});
  }
  data.CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  data.qcount.assign(kQuestCounterCount, -1);
  data.Dayinfo = {1, 0, 0, 0, 0, 100};
  return data;
}

inline void Set(GameData& data, int index, int value) {
  data.StudentParaList[static_cast<size_t>(index)].ParaValue = value;
}

// Catches the engine log for the length of a test.
class LogCapture {
 public:
  LogCapture()
      : previous_(engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { engine::SetLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};

}  // namespace game::testdata
