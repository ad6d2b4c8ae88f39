// Resolves an asset name from the content (a sprite path such as "ui/panel.svg") to a file under the
// asset folder. A name can never point outside that folder: absolute names, ".." steps and embedded
// NUL bytes are refused, so authored or edited data cannot make the game open arbitrary files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// `folder` / `name`, or nothing when the name is empty or would leave the folder.
std::optional<std::filesystem::path> ResolveAssetPath(const std::filesystem::path& folder,
                                                      std::string_view name);

}  // namespace engine
