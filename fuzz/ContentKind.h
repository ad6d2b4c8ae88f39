// The one content file kind a content fuzz target feeds to its loader. Each target's build defines it
// in a one-line source of its own, so all kinds share ContentTarget.cpp compiled once.
#pragma once

#include <string_view>

namespace fuzz {

extern const std::string_view kContentKind;

}  // namespace fuzz
