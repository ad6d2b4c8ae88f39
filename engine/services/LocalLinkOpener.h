// Opens links on a desktop through the desktop's opener program (xdg-open), started directly with the
// link as its only argument: no shell ever reads the link, so nothing in it can become a command. Only
// links that IsOpenableLink accepts are handed on. The opener runs as a grandchild that is reparented to
// the system at once, so the game waits only for the start of the program, never for the browser, and
// leaves no unreaped child behind. Owned by the app (or a test).
#pragma once

#include <string>

#include "engine/services/ILinkOpener.h"

namespace engine {

class LocalLinkOpener : public ILinkOpener {
 public:
  static constexpr const char* kDefaultProgram = "xdg-open";

  // `program` is looked up in PATH; tests pass a stand-in that records its arguments.
  explicit LocalLinkOpener(std::string program = kDefaultProgram) : program_(std::move(program)) {}

  // False for a refused link and when the program could not be started (the reason goes to the log).
  bool Open(std::string_view link) override;

 private:
  std::string program_;
};

}  // namespace engine
