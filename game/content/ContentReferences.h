// The pass over what the content files name in one another, run by LoadGameContent once every file has
// loaded. A loader checks its own file; a number or code that names something of another file (a quest's
// parameter entries, items and class codes, the exam subjects' catalogue entries, the briefing chats' free
// weeks) is looked up here in what that file actually loaded, not in a constant of the code. A file that
// failed to load is not looked in: the checks that need it are skipped and said once to be not checked,
// instead of a cascade of problems that are only its own failure seen from elsewhere.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameContent;

struct ReferenceCheck {
  // Every reference that names nothing loaded: "file: record: field: what is wrong".
  std::vector<std::string> errors;
  // One line per file and failed file it needs: "data/quests/quests.json: not checked: data/items/items.json
  // failed".
  std::vector<std::string> notChecked;
};

// Whether the file `file` (a path below the installation's root, such as kItemCatalogueFile) loaded.
using FileLoaded = std::function<bool(std::string_view file)>;

// Checks the references between the files of `content`; files are named in the report as
// `installRoot / file`, as their loaders name them.
ReferenceCheck CheckContentReferences(const GameContent& content, const FileLoaded& loaded,
                                      const std::filesystem::path& installRoot);

}  // namespace game
