/*
 * Checks a link's characters first, then splits it at the first ':' and applies the rule of its
 * scheme, so the host check sees printable ASCII alone. The encoding half works byte by byte with
 * one set of unreserved characters. The mail builder passes each part through it and adds the
 * separators itself, so an '&' or '?' inside a subject cannot start a new field.
 */
#include "engine/services/Links.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPrintableAscii(unsigned char c) { return c > 0x20 && c < 0x7f; }

// Spelled out rather than std::isalnum, whose answer for bytes above 0x7f depends on the locale.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendEscaped(std::string& out, unsigned char c) {
  out += '%';
  out += kHexDigits[c >> 4];
  out += kHexDigits[c & 0xf];
}

// The scheme in lower case, or nothing usable when the link has no ':'.
std::string LowerScheme(std::string_view link) {
  const size_t colon = link.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(link.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return scheme;
}

// "//host..." with a non-empty host: the authority runs up to the first '/', '?' or '#', may start with
// "user@" and may end with ":port".
bool HasHost(std::string_view rest) {
  if (!rest.starts_with("//")) return false;
  // With no '/', '?' or '#' the count is still huge after the subtraction, and substr stops at the
  // end. For "//u@host:80/x" the authority is "u@host:80", then "host:80", and the part tested is
  // "host".
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // A bracketed IPv6 host has colons of its own, so it is cut at ']' rather than at the last
  // colon.
  const size_t port = authority.starts_with('[') ? authority.find(']') : authority.rfind(':');
  return !authority.substr(0, port).empty();
}

}  // namespace

bool IsOpenableLink(std::string_view link) {
  if (!std::all_of(link.begin(), link.end(),
                   [](char c) { return IsPrintableAscii(static_cast<unsigned char>(c)); }))
    return false;
  const std::string scheme = LowerScheme(link);
  // For an empty link, scheme.size() + 1 is 1, past the end, and substr would throw; the min holds
  // it to 0.
  const std::string_view rest = link.substr(std::min(link.size(), scheme.size() + 1));
  if (scheme == "http" || scheme == "https") return HasHost(rest);
  if (scheme == "mailto") return !rest.empty();
  return false;
}

std::string PercentEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte))
      out += c;
    else
      AppendEscaped(out, byte);
  }
  return out;
}

std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
  std::string link = "mailto:";
  const size_t at = address.rfind('@');
  if (at == std::string_view::npos) {
    link += PercentEncode(address);
  } else {
    link += PercentEncode(address.substr(0, at)) + "@" + PercentEncode(address.substr(at + 1));
  }
  std::string mailBody;
  for (size_t i = 0; i < body.size(); ++i) {
    // Only a bare '\n' gains a '\r': "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is. This
    // must come before the encoding, which turns the pair into "%0D%0A".
    if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) mailBody += '\r';
    mailBody += body[i];
  }
  link += "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(mailBody);
  return link;
}

}  // namespace engine
