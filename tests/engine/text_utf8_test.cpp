// Counting, slicing and decoding the game's UTF-8 texts by code point.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// The UTF-8 form of U+FFFD, three bytes long. A single invalid byte comes back as these three, so
// repaired text can be longer than its source.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// `start` and `count` are in code points, while the text is stored in bytes: in "안녕하세요" a start of
// 1 skips three bytes and a count of 2 takes the next six.
struct SliceCase {
  const char* name;
  std::string text;
  size_t start;
  size_t count;
  std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SliceCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SliceCase& c, std::ostream* out) { *out << c.name; }

class CodePointSlicing : public testing::TestWithParam<SliceCase> {};

TEST_P(CodePointSlicing, TakesWholeCodePoints) {
  const SliceCase& c = GetParam();
  EXPECT_EQ(CodePointSubstring(c.text, c.start, c.count), c.expected);
}

// An invalid byte takes up an index of its own: in "가\xFF나" 가 is 0, the bad byte 1 and 나 2. A
// start at or past the end gives an empty string, not an exception as std::string::substr would
// for a start past the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePointSlicing,
    testing::Values(SliceCase{"HangulMiddle", "안녕하세요", 1, 2, "녕하"},
                    SliceCase{"HangulFirst", "안녕하세요", 0, 1, "안"},
                    SliceCase{"MixedAsciiAndHangul", "A반 1등!", 1, 3, "반 1"},
                    SliceCase{"EmojiIsOneCodePoint", "선생님😀최고", 3, 2, "😀최"},
                    SliceCase{"CountPastEndGivesTheRest", "가나다", 1, 10, "나다"},
                    SliceCase{"DefaultCountGivesTheRest", "가나다", 1, std::string_view::npos, "나다"},
                    SliceCase{"StartAtEndGivesNothing", "가나", 2, 1, ""},
                    SliceCase{"StartPastEndGivesNothing", "가나", 7, 3, ""},
                    SliceCase{"ZeroCount", "가나", 0, 0, ""}, SliceCase{"EmptyText", "", 0, 3, ""},
                    SliceCase{"InvalidByteCountsAsOne", "가\xFF나", 2, 1, "나"},
                    SliceCase{"InvalidByteComesBackReplaced", "가\xFF나", 1, 1, std::string(kReplacement)},
                    SliceCase{"TruncatedHangulAtEnd", "가\xEA\xB0", 1, 5, std::string(kReplacement)},
                    SliceCase{"StrayContinuationBytes", "\x80\x80가", 2, 1, "가"}),
    [](const testing::TestParamInfo<SliceCase>& info) { return info.param.name; });

struct CountCase {
  const char* name;
  std::string text;
  size_t expected;
};
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CodePointCounting : public testing::TestWithParam<CountCase> {};

// Counting and decoding must agree on what one character is, broken input included, or an index
// taken from one would be wrong in the other.
TEST_P(CodePointCounting, CountsCodePointsNotBytes) {
  const CountCase& c = GetParam();
  EXPECT_EQ(CodePointCount(c.text), c.expected);
  EXPECT_EQ(ToCodePoints(c.text).size(), c.expected);
}

// E0 must be followed by A0 to BF, ED by 80 to 9F and F4 by 80 to 8F. In the last three cases the
// second byte breaks that rule, so the lead byte counts alone and each byte after it is a stray:
// 3, 3 and 4. The literal before "a" is split because a hex escape would swallow the letter as
// another digit.
INSTANTIATE_TEST_SUITE_P(Texts, CodePointCounting,
                         testing::Values(CountCase{"Empty", "", 0}, CountCase{"Ascii", "abc", 3},
                                         CountCase{"Hangul", "안녕", 2}, CountCase{"EmojiAndAscii", "😀a", 2},
                                         CountCase{"TwoInvalidBytes", "\xFF\xFE", 2},
                                         // A broken sequence that started well is one character;
                                         // the byte that broke it starts the next.
                                         CountCase{"TruncatedEmoji", "\xF0\x9F\x98", 1},
                                         CountCase{"TruncatedThenAscii",
                                                   "\xEC\x95"
                                                   "a",
                                                   2},
                                         CountCase{"OverlongSlash", "\xE0\x80\xAF", 3},
                                         CountCase{"EncodedSurrogate", "\xED\xA0\x80", 3},
                                         CountCase{"PastLastCodePoint", "\xF4\x90\x80\x80", 4}),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST(Utf8Decoding, NeverReadsPastTheEndOfTheView) {
  // The bytes after the view would complete the sequence; a decoder that reads past the end of
  // the view would take them and return 가.
  const char buffer[] = "\xEA\xB0\x80";
  // One byte of the three is in view, so the lead byte announces more than the view holds.
  const std::string_view cut(buffer, 1);
  const DecodedCodePoint decoded = DecodeCodePoint(cut, 0);
  EXPECT_EQ(decoded.codePoint, kReplacementCharacter);
  // A failed decode still reports the byte it used up, so a caller that steps by `length` moves
  // on.
  EXPECT_EQ(decoded.length, 1u);
  EXPECT_FALSE(decoded.valid);
  EXPECT_EQ(CodePointCount(cut), 1u);
  // At the end of the text the length is 0. A loop that steps by `length` must therefore test the
  // offset itself, or it would stand still there.
  EXPECT_EQ(DecodeCodePoint(cut, 1).length, 0u);
}

// A real U+FFFD and a failed decode give the same code point, so only `valid` tells them apart.
TEST(Utf8Decoding, KeepsARealReplacementCharacterAsValid) {
  const DecodedCodePoint decoded = DecodeCodePoint(kReplacement, 0);
  EXPECT_EQ(decoded.codePoint, kReplacementCharacter);
  EXPECT_EQ(decoded.length, 3u);
  EXPECT_TRUE(decoded.valid);
}

TEST(Utf8Slicing, SlicesRejoinIntoTheWholeText) {
  const std::string text = "A반\xFF 😀선생\xE3\x81님!";
  // Slices return repaired text, so their sum is compared with the repaired whole and not with the
  // source bytes.
  const std::string whole = ToValidUtf8(text);
  const size_t count = CodePointCount(text);
  // A, 반, the bad byte, the space, 😀, 선, 생, the cut sequence E3 81, 님 and the exclamation mark
  // make ten.
  ASSERT_EQ(count, 10u);
  // Running to count + 1 also covers a split at the end and one past it, where the second slice
  // must be empty.
  for (size_t split = 0; split <= count + 1; ++split) {
    EXPECT_EQ(CodePointSubstring(text, 0, split) + CodePointSubstring(text, split), whole)
        << "split at " << split;
  }
  std::string byCharacter;
  for (size_t i = 0; i < count; ++i) byCharacter += CodePointAt(text, i);
  EXPECT_EQ(byCharacter, whole);
  EXPECT_EQ(CodePointAt(text, count), "");
}

TEST(Utf8Decoding, AnyBytesGiveValidTextWithTheSameCount) {
  // A fixed seed gives the same bytes in each run, so a reported round can be reproduced.
  std::mt19937 random(7);
  // Bytes drawn mostly from lead and continuation bytes, so most sequences are almost valid.
  const unsigned char pool[] = {0x41, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xE0, 0xEA,
                                0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xB0, 0x8F, 0x90};
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 11, so the empty text is covered too.
    std::string bytes(random() % 12, '\0');
    for (char& b : bytes) b = static_cast<char>(pool[random() % sizeof pool]);
    const std::string valid = ToValidUtf8(bytes);
    const size_t count = CodePointCount(bytes);
    // Repair replaces a broken sequence with one character, so indexes into the source also fit
    // the repaired text.
    EXPECT_EQ(CodePointCount(valid), count);
    EXPECT_EQ(FromCodePoints(ToCodePoints(bytes)), valid);
    // The step is the decoded length. The ASSERT inside leaves the test at the first invalid
    // sequence instead of walking on from it.
    for (size_t offset = 0; offset < valid.size();) {
      const DecodedCodePoint decoded = DecodeCodePoint(valid, offset);
      ASSERT_TRUE(decoded.valid) << "round " << round << " offset " << offset;
      offset += decoded.length;
    }
  }
}

TEST(Utf8Encoding, EncodesEveryLengthAndReadsItBack) {
  struct Case {
    char32_t codePoint;
    std::string_view bytes;
  };
  // Mostly the last code point of one encoded length beside the first of the next: 7F and 80, 7FF
  // and 800, FFFF and 10000. 10FFFF is the last code point there is.
  const Case cases[] = {{U'\x7F', "\x7F"},
                        {U'\x80', "\xC2\x80"},
                        {U'\u07FF', "\xDF\xBF"},
                        {U'\u0800', "\xE0\xA0\x80"},
                        {U'\uAC00', "가"},
                        {U'\uFFFF', "\xEF\xBF\xBF"},
                        {U'\U00010000', "\xF0\x90\x80\x80"},
                        {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"}};
  for (const Case& c : cases) {
    std::string out;
    AppendCodePoint(out, c.codePoint);
    EXPECT_EQ(out, c.bytes) << "U+" << std::hex << static_cast<uint32_t>(c.codePoint);
    const DecodedCodePoint decoded = DecodeCodePoint(out, 0);
    EXPECT_EQ(decoded.codePoint, c.codePoint);
    EXPECT_EQ(decoded.length, c.bytes.size());
  }
}

TEST(Utf8Encoding, ConvertsBetweenCodePointsAndText) {
  EXPECT_EQ(ToCodePoints("가A😀"), U"가A😀");
  EXPECT_EQ(FromCodePoints(U"가A😀"), "가A😀");
  // Values that have no UTF-8 form become the replacement character instead of bad bytes.
  const char32_t unencodable[] = {0xD800, 0xDFFF, 0x110000};
  // The length is passed because the array has no terminating zero. D800 and DFFF are the ends of
  // the surrogate range and 110000 is one past the last code point.
  EXPECT_EQ(FromCodePoints(std::u32string_view(unencodable, 3)),
            std::string(kReplacement) + std::string(kReplacement) + std::string(kReplacement));
}

TEST(Utf8Hangul, RecognisesEveryHangulBlock) {
  // First and last of the syllables, the jamo and the compatibility jamo, then the first of the
  // two extended jamo blocks.
  const char32_t hangul[] = {0xAC00, 0xD7A3, 0x1100, 0x11FF, 0x3131, 0x318E, 0xA960, 0xD7B0};
  // ABFF and D7A4 lie directly outside the syllables and 312F directly before the compatibility
  // jamo block, so a range that is one too wide fails here.
  const char32_t other[] = {U'A', 0xABFF, 0xD7A4, 0x3130 - 1, 0x4E00, 0x3042, 0xFF21};
  for (const char32_t c : hangul) EXPECT_TRUE(IsHangul(c)) << std::hex << static_cast<uint32_t>(c);
  for (const char32_t c : other) EXPECT_FALSE(IsHangul(c)) << std::hex << static_cast<uint32_t>(c);
}

TEST(Utf8Hangul, ComposesModernJamoIntoSyllablesAndLeavesTheRest) {
  // Worked out for the first syllable: lead 18, vowel 0 and final 4 give AC00 + 18 * 588 + 0 * 28
  // + 4 = D55C, which is 한.
  EXPECT_EQ(ComposeHangul(U"\u1112\u1161\u11AB\u1100\u1173\u11AF"), U"한글");
  // A finished syllable without a final still takes one, and the space and the letter pass through
  // unchanged.
  EXPECT_EQ(ComposeHangul(U"가\u11A8 \u1100\u1175m"), U"각 기m");
  EXPECT_EQ(ComposeHangul(U"힣"), U"힣");
  // A syllable with a final takes no second one; a vowel or final alone, an old consonant (U+1113) and
  // the fillers stay as they are.
  EXPECT_EQ(ComposeHangul(U"각\u11A8"), U"각\u11A8");
  // The last vowel follows an old consonant that no modern syllable contains, so the pair must
  // stay apart.
  EXPECT_EQ(ComposeHangul(U"\u1161\u11A8\u1113\u1161"), U"\u1161\u11A8\u1113\u1161");
  EXPECT_EQ(ComposeHangul(U"\u115F\u1160"), U"\u115F\u1160");
}

}  // namespace
}  // namespace engine
