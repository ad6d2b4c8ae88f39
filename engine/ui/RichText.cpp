#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// No recognised tag is longer than this ("color=#RRGGBBAA" is 15), so the search for '>' stops
// early and a text full of '<' stays linear.
constexpr size_t kMaxTagLength = 24;
constexpr int kMaxSize = 999;

std::optional<int> ParseSize(std::string_view value) {
  int size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (size < 1 || size > kMaxSize) return std::nullopt;
  return size;
}

class RichTextParser {
 public:
  RichTextParser(Color baseColor, int baseSize) : colors_{baseColor}, sizes_{baseSize} {}

  std::vector<TextRun> Parse(std::string_view text) {
    size_t position = 0;
    while (position < text.size()) {
      const size_t open = text.find('<', position);
      AppendText(text.substr(position, open == std::string_view::npos ? open : open - position));
      if (open == std::string_view::npos) break;
      const size_t close = text.substr(open + 1, kMaxTagLength + 1).find('>');
      if (close != std::string_view::npos && ApplyTag(text.substr(open + 1, close))) {
        position = open + close + 2;
      } else {
        AppendText("<");  // not a tag: keep the '<' and read on after it
        position = open + 1;
      }
    }
    Flush();
    return std::move(runs_);
  }

 private:
  // Returns false when `tag` (the text between '<' and '>') is not one we understand.
  bool ApplyTag(std::string_view tag) {
    if (tag == "/color") return Pop(colors_);
    if (tag == "/size") return Pop(sizes_);
    if (tag.starts_with("color=")) return Push(colors_, ParseColor(tag.substr(6)));
    if (tag.starts_with("size=")) return Push(sizes_, ParseSize(tag.substr(5)));
    return false;
  }

  template <typename T>
  bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (!value) return false;
    Flush();
    stack.push_back(*value);
    return true;
  }

  // The bottom of each stack is the component's own style, which no closing tag removes.
  template <typename T>
  bool Pop(std::vector<T>& stack) {
    if (stack.size() <= 1) return false;
    Flush();
    stack.pop_back();
    return true;
  }

  void AppendText(std::string_view text) { AppendValidUtf8(pending_, text); }

  // Closes the text gathered under the current style. A style change that leaves the style as it
  // was (a red inside a red) continues the previous run instead of starting a new one.
  void Flush() {
    if (pending_.empty()) return;
    const Color color = colors_.back();
    const int size = sizes_.back();
    if (!runs_.empty() && runs_.back().color == color && runs_.back().size == size) {
      runs_.back().text += pending_;
    } else {
      runs_.push_back({pending_, color, size});
    }
    pending_.clear();
  }

  std::vector<Color> colors_;
  std::vector<int> sizes_;
  std::string pending_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize) {
  if (text.find('<') == std::string_view::npos) {
    if (text.empty()) return {};
    return {TextRun{ToValidUtf8(text), baseColor, baseSize}};
  }
  return RichTextParser(baseColor, baseSize).Parse(text);
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text, Color(), 1)) plain += run.text;
  return plain;
}

}  // namespace engine
