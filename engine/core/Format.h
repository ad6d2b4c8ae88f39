// The one formatting helper of the game's texts: `Format("{0}님, 오늘 {1}교시입니다", name, hour)`.
// Texts are authored as Korean literals with numbered placeholders; arguments may repeat or come in
// any order. Game logic never throws over a text, so a placeholder without an argument and
// malformed braces stay in the output exactly as written. `{{` and `}}` give literal braces. Free
// functions with no state; anyone may use them.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Integers that print as numbers. Character types are left out on purpose: `Format("{0}", 'a')`
// would otherwise print 97, so it does not compile.
template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument already turned into text. Numbers are printed into an inline buffer so that building
// the argument list allocates nothing; strings are referenced, so an argument must not outlive the
// value it was made from (Format keeps them only for the duration of one call).
class FormatArg {
 public:
  FormatArg(std::string_view text) : external_(text) {}
  FormatArg(const std::string& text) : external_(text) {}
  // A null pointer prints as nothing rather than crashing.
  FormatArg(const char* text) : external_(text != nullptr ? std::string_view(text) : "") {}
  // Booleans print capitalised, the way the authored texts and the scenario scripts expect them.
  FormatArg(bool value) : external_(value ? "True" : "False") {}
  template <FormatInteger T>
  FormatArg(T value) {
    if constexpr (std::is_signed_v<T>) {
      SetInteger(static_cast<long long>(value));
    } else {
      SetUnsigned(static_cast<unsigned long long>(value));
    }
  }
  // Floating-point values print the shortest text that reads back as the same value.
  FormatArg(float value);
  FormatArg(double value);

  std::string_view View() const {
    return inlineLength_ > 0 ? std::string_view(inline_.data(), inlineLength_) : external_;
  }

 private:
  void SetInteger(long long value);
  void SetUnsigned(unsigned long long value);
  void SetText(std::string_view text);

  std::string_view external_;
  // Long enough for any 64-bit integer and any shortest double, sign and exponent included.
  std::array<char, 32> inline_{};
  size_t inlineLength_ = 0;
};

// Fills `{n}` with `args[n]`; see the file comment for braces and missing arguments.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

}  // namespace engine
