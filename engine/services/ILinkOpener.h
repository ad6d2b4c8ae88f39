// What the game asks of the device to leave it for a moment: open a web page in the browser or a mailto:
// link in the mail app. The app owns one implementation and provides it through
// Engine::Provide<ILinkOpener>.
#pragma once

#include <string_view>

namespace engine {

class ILinkOpener {
 public:
  virtual ~ILinkOpener() = default;
  // Returns whether the link was handed on; a link that IsOpenableLink refuses is never handed on.
  virtual bool Open(std::string_view link) = 0;
};

}  // namespace engine
