// Device facts of a desktop or headless run. The model is the firmware's product name (on Linux the
// DMI file below), or "Desktop" when there is none; the operating system is what uname reports
// ("Linux 6.1.0-18-amd64 x86_64"); the display size is asked of the platform each time, because a window
// can be resized. Owned by the app (or a test); the platform must outlive it.
#pragma once

#include <filesystem>

#include "engine/services/IDeviceInfo.h"

namespace engine {

class LocalDeviceInfo : public IDeviceInfo {
 public:
  static constexpr const char* kProductNameFile = "/sys/class/dmi/id/product_name";
  static constexpr const char* kFallbackModel = "Desktop";

  // Tests pass another product-name file to see the fallback and the trimming.
  explicit LocalDeviceInfo(const IPlatform& platform,
                           std::filesystem::path productNameFile = kProductNameFile);

  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  DisplaySize Display() const override { return platform_.Display(); }

 private:
  const IPlatform& platform_;
  std::filesystem::path productNameFile_;
};

}  // namespace engine
