/*
 * Reads the model and the system name afresh on each call, and puts fixed text in place of a
 * source that gives nothing, so a caller gets no error to handle.
 */
#include "engine/services/LocalDeviceInfo.h"

#include <sys/utsname.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  // Empty or all-whitespace text ends here; without this return, first would be npos and the
  // substr below would throw. The empty result is what leads DeviceModel to its fallback.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

LocalDeviceInfo::LocalDeviceInfo(const IPlatform& platform, std::filesystem::path productNameFile)
    : platform_(platform), productNameFile_(std::move(productNameFile)) {}

std::string LocalDeviceInfo::DeviceModel() const {
  // The firmware's text is shown and mailed as UTF-8, so broken bytes are replaced rather than passed on.
  const std::string model = ToValidUtf8(Trimmed(ReadWholeFile(productNameFile_).value_or("")));
  return model.empty() ? std::string(kFallbackModel) : model;
}

std::string LocalDeviceInfo::OperatingSystem() const {
  utsname names{};
  if (uname(&names) != 0) return "Unknown";
  return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

}  // namespace engine
