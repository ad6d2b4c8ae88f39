// What the script runner asks of the game itself: the game-data store's commands (`set para`,
// `set dayinfo`, `set nowday`, `set timetable`, `set quest`, `call`) and its fields in a dump. The game
// layer installs one when its store exists; until then those commands fail with a clear message and the
// dump leaves the game's fields out.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace chalkbloom {

struct ScriptLine;

class IGameBridge {
 public:
  virtual ~IGameBridge() = default;
  // Whether the game-data store exists right now (it is created by the title screen).
  virtual bool StoreAvailable() const = 0;
  // `set para|dayinfo|nowday|timetable|quest ...`: returns false and sets `error` on a bad line.
  virtual bool Set(const ScriptLine& line, std::string& error) = 0;
  // `call NAME [ARGS]`.
  virtual bool Call(const ScriptLine& line, std::string& error) = 0;
  // Adds the store's fields (nowday, para, paraTypes, dayinfo, timetable, quests ...) to the dump.
  virtual void Dump(nlohmann::json& out) const = 0;
};

}  // namespace chalkbloom
