// The draws table of docs/script-runner.md lists exactly the draw names the game's rules use, so a script
// author finds every name there and a new draw cannot be added without saying where it is drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kSource = CHALKBLOOM_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string GameSources() {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "game")) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h") all += ReadFile(entry.path()) + "\n";
  }
  return all;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifier that ends just before `at` (spaces skipped); empty when there is none.
std::string WordBefore(const std::string& text, size_t at) {
  while (at > 0 && text[at - 1] == ' ') --at;
  size_t begin = at;
  while (begin > 0 && IsWordCharacter(text[begin - 1])) --begin;
  return text.substr(begin, at - begin);
}

// The names written at the draw sites: the first argument of Range, and of every function or lambda that
// takes a draw's name and passes it on (ClassEffects::Roll, the timetable's filling).
std::set<std::string> NamesDrawnByTheGame() {
  const std::string sources = GameSources();
  std::set<std::string> callees{"Range"};
  const std::string parameter = "(engine::DrawName";
  for (size_t at = sources.find(parameter); at != std::string::npos; at = sources.find(parameter, at + 1)) {
    size_t before = at;
    // A lambda, `draw = [&random](engine::DrawName name, ...)`, is named by the variable it is kept in.
    if (before > 0 && sources[before - 1] == ']') {
      before = sources.rfind('[', before);
      while (before > 0 && (sources[before - 1] == ' ' || sources[before - 1] == '=')) --before;
    }
    callees.insert(WordBefore(sources, before));
  }
  std::set<std::string> names;
  const std::string opening = "(\"";
  for (size_t at = sources.find(opening); at != std::string::npos; at = sources.find(opening, at + 1)) {
    const size_t close = sources.find('"', at + 2);
    if (callees.count(WordBefore(sources, at))) names.insert(sources.substr(at + 2, close - at - 2));
  }
  return names;
}

// The first column of the table under "## Draws".
std::set<std::string> NamesInTheTable() {
  const std::string doc = ReadFile(kSource / "docs" / "script-runner.md");
  const size_t start = doc.find("\n## Draws\n");
  if (start == std::string::npos) return {};
  const size_t stop = doc.find("\n## ", start + 1);
  std::istringstream section(doc.substr(start, stop == std::string::npos ? std::string::npos : stop - start));
  std::set<std::string> names;
  for (std::string line; std::getline(section, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    const size_t close = line.find('`', 3);
    if (close != std::string::npos) names.insert(line.substr(3, close - 3));
  }
  return names;
}

TEST(DrawNames, TheScriptRunnerPageListsEveryDrawOfTheGame) {
  const std::set<std::string> drawn = NamesDrawnByTheGame();
  // The scan finds the draws made through both forwarders, or it would miss names without noticing.
  ASSERT_TRUE(drawn.count("participation") && drawn.count("timetableExtra") && drawn.count("bookStock"));
  EXPECT_EQ(NamesInTheTable(), drawn);
}

}  // namespace
