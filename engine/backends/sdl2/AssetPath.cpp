/*
 * Checks the name's text alone before joining it, so a returned path may still name no existing
 * file.
 */
#include "engine/backends/sdl2/AssetPath.h"

namespace engine {

std::optional<std::filesystem::path> ResolveAssetPath(const std::filesystem::path& folder,
                                                      std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path relative(name);
  // Joining a rooted path onto `folder` would discard the folder.
  if (relative.has_root_path()) return std::nullopt;
  for (const std::filesystem::path& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return folder / relative;
}

}  // namespace engine
