// The save log of a headless run (`--save-log FILE`): at the end of every frame in which what the game
// keeps on the device changed, one JSON line {"frame": N, "saves": {...}} with the dump's save part, so
// FILE lists every state the preferences and the save files went through, in order. The crash soak plays
// a script once with it as the reference, and then checks that a run killed at any instant leaves one of
// those states behind. Frames are counted from the first one the session runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Session.h"

namespace chalkbloom {

class SaveLog : public engine::IEngineSystem {
 public:
  // Registers itself with the session's engine (after the preference flush, so each line holds the
  // frame's flushed preferences) until it is destroyed. `Ok()` is false when FILE cannot be written.
  SaveLog(Session& session, const std::filesystem::path& file);
  ~SaveLog() override;
  SaveLog(const SaveLog&) = delete;
  SaveLog& operator=(const SaveLog&) = delete;

  bool Ok() const { return out_.good(); }
  void EndFrame() override;

 private:
  Session& session_;
  std::ofstream out_;
  nlohmann::json last_;
  long frame_ = 0;
};

}  // namespace chalkbloom
