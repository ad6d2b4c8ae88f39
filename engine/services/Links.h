// Links the game hands to the device: which ones it may open at all, and how a support mail is written as a
// mailto: link. Free functions with no state; the link openers and the settings screens use them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether `link` may be opened: an http:// or https:// link with a host, or a mailto: link with something
// after the colon (schemes in any letter case). Only printable ASCII is accepted, so control characters,
// spaces and raw non-ASCII bytes are refused; such text must be percent-encoded first.
bool IsOpenableLink(std::string_view link);

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~), so UTF-8 text such as Korean
// becomes "%ED%95%9C..." and spaces become "%20" (mail apps do not read '+' as a space).
std::string PercentEncode(std::string_view text);

// "mailto:<address>?subject=...&body=..." with the subject and body percent-encoded; a line break in the
// body is written as CR LF, as mail expects. The address is percent-encoded too, except for its '@'.
std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace engine
