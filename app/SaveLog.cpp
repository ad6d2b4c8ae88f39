#include "app/SaveLog.h"

#include "app/StateDump.h"

namespace chalkbloom {

SaveLog::SaveLog(Session& session, const std::filesystem::path& file)
    : session_(session), out_(file, std::ios::binary | std::ios::trunc) {
  session_.Engine().AddSystem(*this);
}

SaveLog::~SaveLog() { session_.Engine().RemoveSystem(*this); }

void SaveLog::EndFrame() {
  ++frame_;
  nlohmann::json saves =
      DumpSaves(session_.Preferences(), session_.SaveStore(), session_.GetConfig().savePassword);
  if (saves == last_) return;
  // Flushed line by line: the log of a run that dies is still good up to its last frame.
  out_ << nlohmann::json{{"frame", frame_}, {"saves", saves}}.dump() << std::endl;
  last_ = std::move(saves);
}

}  // namespace chalkbloom
