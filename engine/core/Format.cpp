#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Plain decimals are used for decimal exponents in [kFixedMinExponent, kFixedMaxExponent]; outside
// that range a number prints with an exponent ("1E+15", "1E-05") so it never turns into a long row
// of zeros on screen.
constexpr int kFixedMinExponent = -4;
constexpr int kFixedMaxExponent = 14;

// Lays out the shortest round-trip digits in plain or exponent form. `scientific` is what
// std::to_chars gives in scientific form: "-d.ddde+XX".
std::string_view LayOutFloat(std::string_view scientific, std::span<char> out) {
  size_t length = 0;
  auto put = [&](char c) { out[length++] = c; };

  size_t position = 0;
  if (scientific[position] == '-') {
    put('-');
    ++position;
  }
  const size_t exponentMark = scientific.find('e');
  char digits[24];
  size_t digitCount = 0;
  for (size_t i = position; i < exponentMark; ++i) {
    if (scientific[i] != '.') digits[digitCount++] = scientific[i];
  }
  int exponent = 0;
  const std::string_view exponentText = scientific.substr(exponentMark + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);

  if (exponent >= kFixedMinExponent && exponent <= kFixedMaxExponent) {
    if (exponent < 0) {
      put('0');
      put('.');
      for (int i = -1; i > exponent; --i) put('0');
      for (size_t i = 0; i < digitCount; ++i) put(digits[i]);
    } else {
      const auto integerDigits = static_cast<size_t>(exponent) + 1;
      for (size_t i = 0; i < integerDigits; ++i) put(i < digitCount ? digits[i] : '0');
      if (digitCount > integerDigits) {
        put('.');
        for (size_t i = integerDigits; i < digitCount; ++i) put(digits[i]);
      }
    }
  } else {
    put(digits[0]);
    if (digitCount > 1) {
      put('.');
      for (size_t i = 1; i < digitCount; ++i) put(digits[i]);
    }
    put('E');
    put(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude >= 100) put(static_cast<char>('0' + magnitude / 100));
    put(static_cast<char>('0' + magnitude / 10 % 10));
    put(static_cast<char>('0' + magnitude % 10));
  }
  return {out.data(), length};
}

template <typename Float>
std::string_view FloatText(Float value, std::span<char> out) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char scientific[32];
  const auto result =
      std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
  return LayOutFloat(std::string_view(scientific, result.ptr), out);
}

// Reads a placeholder index at `position` (just after '{'). Returns the index and moves `position`
// past the closing '}', or returns npos and leaves `position` alone when the braces are malformed.
size_t ParsePlaceholder(std::string_view pattern, size_t& position) {
  // More digits than this cannot name an argument and would overflow.
  constexpr size_t kMaxIndexDigits = 6;
  size_t index = 0;
  size_t end = position;
  while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' &&
         end - position < kMaxIndexDigits) {
    index = index * 10 + static_cast<size_t>(pattern[end] - '0');
    ++end;
  }
  if (end == position || end >= pattern.size() || pattern[end] != '}') {
    return std::string_view::npos;
  }
  position = end + 1;
  return index;
}

}  // namespace

FormatArg::FormatArg(float value) { SetText(FloatText(value, inline_)); }

FormatArg::FormatArg(double value) { SetText(FloatText(value, inline_)); }

void FormatArg::SetInteger(long long value) {
  inlineLength_ = static_cast<size_t>(
      std::to_chars(inline_.data(), inline_.data() + inline_.size(), value).ptr - inline_.data());
}

void FormatArg::SetUnsigned(unsigned long long value) {
  inlineLength_ = static_cast<size_t>(
      std::to_chars(inline_.data(), inline_.data() + inline_.size(), value).ptr - inline_.data());
}

void FormatArg::SetText(std::string_view text) {
  // The float printer writes either into inline_ or returns a literal such as "NaN".
  if (text.data() == inline_.data()) {
    inlineLength_ = text.size();
  } else {
    external_ = text;
  }
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t position = 0;
  while (position < pattern.size()) {
    const size_t brace = pattern.find_first_of("{}", position);
    if (brace == std::string_view::npos) {
      out.append(pattern.substr(position));
      break;
    }
    out.append(pattern.substr(position, brace - position));
    position = brace + 1;
    const char c = pattern[brace];
    if (position < pattern.size() && pattern[position] == c) {
      out.push_back(c);  // "{{" or "}}"
      ++position;
      continue;
    }
    if (c == '}') {
      out.push_back(c);  // a lone closing brace is kept as written
      continue;
    }
    const size_t start = brace;
    const size_t index = ParsePlaceholder(pattern, position);
    if (index < args.size()) {
      out.append(args[index].View());
    } else if (index != std::string_view::npos) {
      out.append(pattern.substr(start, position - start));  // no such argument: keep "{n}"
    } else {
      out.push_back('{');  // malformed: keep the brace and read on after it
    }
  }
  return out;
}

}  // namespace engine
