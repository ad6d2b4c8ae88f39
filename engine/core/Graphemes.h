// A text split into grapheme clusters, the characters a reader sees: a letter with the marks stacked on
// it, a Hangul syllable spelt out in conjoining jamo, an emoji joined from several, a flag. It follows
// the extended grapheme cluster rules of Unicode Standard Annex #29 (without the rule for Indic
// conjuncts, which joins consonants across a virama into one cluster; here they stay apart). Free
// functions with no state; anyone may use them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// The clusters of `codePoints` in order, as views into it; together they are the whole text.
std::vector<std::u32string_view> GraphemeClusters(std::u32string_view codePoints);

}  // namespace engine
