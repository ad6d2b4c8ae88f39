#include "app/ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/TuneLoader.h"
#include "engine/ui/Layout.h"
#include "game/content/GameContent.h"

namespace chalkbloom {
namespace {

// Whether `file` is a regular file. A name the file system cannot look up at all (longer than it
// allows, say) is not one: the error-code form reports that instead of throwing out of the check.
bool IsFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Every picture a layout's widgets name (their "sprite" fields) must be among the art.
void CheckSprites(const std::vector<engine::WidgetSpec>& widgets, const std::string& file,
                  const std::filesystem::path& art, std::vector<std::string>& problems) {
  for (const engine::WidgetSpec& widget : widgets) {
    const auto sprite = widget.fields.find("sprite");
    if (sprite != widget.fields.end() && sprite->is_string() && !sprite->get<std::string>().empty() &&
        !IsFile(art / sprite->get<std::string>())) {
      problems.push_back(file + ": " + widget.name + ": sprite \"" + sprite->get<std::string>() +
                         "\" has no file in assets/art");
    }
    CheckSprites(widget.children, file, art, problems);
  }
}

// Every screen's layout file reads (docs/layouts.md), and names only pictures that exist. What its kinds
// read is checked when the screen is built, which the screen sweep of the tests does for every screen.
void CheckLayouts(const std::filesystem::path& installRoot, const std::filesystem::path& assets, int& checked,
                  std::vector<std::string>& problems) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& domain : std::filesystem::directory_iterator(installRoot / "data", ec)) {
    std::error_code inner;
    for (const auto& entry : std::filesystem::directory_iterator(domain.path() / "layouts", inner)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  if (ec) problems.push_back((installRoot / "data").string() + ": " + ec.message());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    ++checked;
    const std::string name = std::filesystem::relative(file, installRoot).generic_string();
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      const engine::LayoutSpec layout = engine::ParseLayout(text, name);
      CheckSprites(layout.widgets, name, assets / "art", problems);
    } catch (const engine::LayoutError& error) {
      problems.push_back(error.what());
    }
  }
}

}  // namespace

bool CheckContent(const std::filesystem::path& assets, const std::filesystem::path& installRoot) {
  std::vector<std::string> problems;
  int checked = 0;

  for (const char* required : {"fonts/NanumGothic.ttf", "fonts/OFL.txt"}) {
    ++checked;
    if (!IsFile(assets / required)) problems.push_back(std::string(required) + ": missing");
  }

  std::vector<std::filesystem::path> tunes;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "audio", ec)) {
    if (entry.path().extension() == ".json") tunes.push_back(entry.path());
  }
  if (ec) problems.push_back((assets / "audio").string() + ": " + ec.message());
  std::sort(tunes.begin(), tunes.end());
  for (const auto& tune : tunes) {
    ++checked;
    engine::Loaded<engine::Tune> loaded = engine::LoadTuneFile(tune);
    if (!loaded.Ok()) problems.push_back(loaded.error);
  }

  // Every data file, through the same loading the game does at start, with its references to the others.
  ++checked;
  game::GameContentLoadResult content = game::LoadGameContent(installRoot);
  problems.insert(problems.end(), content.errors.begin(), content.errors.end());

  // Every background tune the list offers exists among the tunes checked above.
  for (const game::BGMTune& tune : content.content.tunes.tunes) {
    if (!IsFile(assets / "audio" / (tune.tune + ".json")))
      problems.push_back(std::string(game::kTuneListFile) + ": tune \"" + tune.tune +
                         "\" has no file in assets/audio");
  }

  CheckLayouts(installRoot, assets, checked, problems);

  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  // A check skipped for a failed file is no problem of its own: the failure is already counted.
  for (const std::string& skipped : content.notChecked) std::fprintf(stderr, "%s\n", skipped.c_str());
  std::printf("content check: %d files, %zu problems", checked, problems.size());
  if (!content.notChecked.empty()) std::printf(", %zu reference checks skipped", content.notChecked.size());
  std::printf("\n");
  return problems.empty();
}

}  // namespace chalkbloom
