// Facts about the device the game runs on, for the settings screen and for support mails: the device
// model, the operating system and the display size. The app owns one implementation and provides it
// through Engine::Provide<IDeviceInfo>.
#pragma once

#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual DisplaySize Display() const = 0;
};

}  // namespace engine
