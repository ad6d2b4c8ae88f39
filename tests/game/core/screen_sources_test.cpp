// The screens' widgets are declared in their layout files (data/<domain>/layouts/): a screen's C++ holds
// neither a pixel rectangle nor a Korean text, only the house style's own builders do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The house style itself: the builders the layout kinds are made of, with the style's own insets.
const std::set<std::string> kTheStyle = {"game/core/screens/HouseStyle.cpp",
                                         "game/core/screens/HouseKinds.cpp"};

// The code of a file without its comments (a "//" outside a string literal ends the line's code).
std::string CodeOf(const fs::path& file) {
  std::ifstream in(file);
  std::string code;
  std::string line;
  while (std::getline(in, line)) {
    bool inString = false;
    size_t cut = line.size();
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      if (line[i] == '\\') {
        ++i;
        continue;
      }
      if (line[i] == '"') inString = !inString;
      if (!inString && line[i] == '/' && line[i + 1] == '/') {
        cut = i;
        break;
      }
    }
    code += line.substr(0, cut) + "\n";
  }
  return code;
}

// Whether a string literal of the code holds a Hangul letter.
bool HoldsKoreanLiteral(const std::string& code) {
  bool inString = false;
  for (size_t offset = 0; offset < code.size();) {
    const char c = code[offset];
    if (inString && c == '\\') {
      offset += 2;
      continue;
    }
    if (c == '"') inString = !inString;
    if (c == '\n') inString = false;
    const engine::DecodedCodePoint decoded = engine::DecodeCodePoint(code, offset);
    if (inString && engine::IsHangul(decoded.codePoint)) return true;
    offset += std::max<size_t>(decoded.length, 1);
  }
  return false;
}

// Whether the code places a widget by a number of pixels (a number or a k-constant as the first
// argument of a rectangle).
bool HoldsPixelRectangle(const std::string& code) {
  for (const std::string_view call :
       {"RectTransform::At(", "RectTransform::AtBottom(", "RectTransform::Fill(", "Centred("}) {
    for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
      size_t next = at + call.size();
      while (next < code.size() && (code[next] == ' ' || code[next] == '\n')) ++next;
      if (next < code.size() && (std::isdigit(static_cast<unsigned char>(code[next])) || code[next] == '-' ||
                                 code[next] == '.' || code[next] == 'k')) {
        return true;
      }
    }
  }
  return false;
}

TEST(ScreenSources, HoldNoRectanglesAndNoKoreanTexts) {
  const fs::path root = CHALKBLOOM_SOURCE_DIR;
  std::vector<std::string> holding;
  for (const auto& domain : fs::directory_iterator(root / "game")) {
    const fs::path screens = domain.path() / "screens";
    if (!fs::is_directory(screens)) continue;
    for (const auto& entry : fs::directory_iterator(screens)) {
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      if (kTheStyle.contains(relative)) continue;
      const std::string code = CodeOf(entry.path());
      if (HoldsKoreanLiteral(code) || HoldsPixelRectangle(code)) holding.push_back(relative);
    }
  }
  std::sort(holding.begin(), holding.end());
  EXPECT_TRUE(holding.empty()) << "declare these widgets and texts in a layout file: "
                               << ::testing::PrintToString(holding);
}

TEST(ScreenSources, TheCheckSeesWhatItLooksFor) {
  EXPECT_TRUE(HoldsKoreanLiteral("Label(root, \"Title\", \"분필꽃\");"));
  EXPECT_FALSE(HoldsKoreanLiteral("Label(root, \"Title\", text);"));
  EXPECT_TRUE(HoldsPixelRectangle("RectTransform::At(60, 70, 600, 400)"));
  EXPECT_TRUE(HoldsPixelRectangle("RectTransform::Fill(kInset, 0, 0, 0)"));
  EXPECT_FALSE(HoldsPixelRectangle("RectTransform::Fill()"));
  EXPECT_FALSE(HoldsPixelRectangle("node.rect = spec.rect;"));
}

}  // namespace
}  // namespace game
