// The {0} formatter of the game's texts: argument order, braces, missing arguments and numbers.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace engine {
namespace {

// Feeds patterns and arguments through Format and compares the returned text with a literal. Each
// row wraps its own Format call in a callable, because the calls differ in argument number and
// types while one parameterized test body has to run them. The tables group rows by what is at
// stake: filling, text left alone, braces, argument types and floating-point output. Two plain
// tests follow: one parses printed floats back through ReadBack, the other passes a grown vector
// of FormatArg to FormatArgs.
struct FormatCase {
  const char* name;
  std::function<std::string()> format;
  std::string expected;
};
// The test framework finds this overload through the namespace of FormatCase. Without it a failing
// row would be shown as a dump of the object's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class Formatting : public testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, FillsPlaceholders) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(c.format(), c.expected);
}

// Row names become test names, so within one table they must be unique and made of letters, digits
// or underscores. Two tables may share a name, as with Negative below, since the instantiation
// prefix keeps them apart. An index is read as a number, so {00} means argument 0, and arguments
// that no placeholder mentions are ignored.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, Formatting,
    testing::Values(
        FormatCase{"InOrder", [] { return Format("{0}님, 오늘 {1}교시입니다", "민지", 3); },
                   "민지님, 오늘 3교시입니다"},
        FormatCase{"OutOfOrder", [] { return Format("{1}의 점수: {0}점", 90, "민수"); }, "민수의 점수: 90점"},
        FormatCase{"Repeated", [] { return Format("{0}, {0}, {0}!", "야호"); }, "야호, 야호, 야호!"},
        FormatCase{"UnusedArgument", [] { return Format("{1}", "a", "b", "c"); }, "b"},
        FormatCase{"LeadingZeroIndex", [] { return Format("{00}", "가"); }, "가"},
        FormatCase{"NoPlaceholders", [] { return Format("그냥 문장", 1); }, "그냥 문장"},
        FormatCase{"EmptyPattern", [] { return Format("", 1); }, ""}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// What cannot be filled is copied out with its braces, and the scan goes on behind it: "{0}와 {2}"
// with one argument fills the first placeholder and keeps the second. The twenty-digit index is
// larger than a 64-bit integer can hold, so reading it must not wrap round to a valid index.
INSTANTIATE_TEST_SUITE_P(
    KeptAsWritten, Formatting,
    testing::Values(FormatCase{"MissingArgument", [] { return Format("{0}와 {2}", "철수"); }, "철수와 {2}"},
                    FormatCase{"NoArguments", [] { return Format("{0}점"); }, "{0}점"},
                    FormatCase{"HugeIndex", [] { return Format("{99999999999999999999}", 1); },
                               "{99999999999999999999}"},
                    FormatCase{"Unclosed", [] { return Format("점수 {0", 5); }, "점수 {0"},
                    FormatCase{"UnclosedBeforePlaceholder", [] { return Format("{ {0}", 5); }, "{ 5"},
                    FormatCase{"EmptyBraces", [] { return Format("{}", 5); }, "{}"},
                    FormatCase{"NotANumber", [] { return Format("{x}", 5); }, "{x}"},
                    FormatCase{"Spaces", [] { return Format("{ 0 }", 5); }, "{ 0 }"},
                    FormatCase{"Negative", [] { return Format("{-1}", 5); }, "{-1}"},
                    FormatCase{"FormatSuffix", [] { return Format("{0:N0}", 5); }, "{0:N0}"},
                    FormatCase{"LoneClosing", [] { return Format("a}b{0}", 5); }, "a}b5"},
                    FormatCase{"TrailingOpen", [] { return Format("끝{", 5); }, "끝{"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// Doubled braces are taken from left to right. In "{{{0}}}" the first two give "{", then {0} gives
// 5, and the last two give "}". In "{{0}}" the zero is plain text between two escapes, so the
// argument 5 does not appear.
INSTANTIATE_TEST_SUITE_P(
    Braces, Formatting,
    testing::Values(FormatCase{"Escaped", [] { return Format("{{0}}", 5); }, "{0}"},
                    FormatCase{"EscapedAroundPlaceholder", [] { return Format("{{{0}}}", 5); }, "{5}"},
                    FormatCase{"DoubleClosing", [] { return Format("}}", 5); }, "}"},
                    FormatCase{"ArgumentWithBraces", [] { return Format("{0}", "{1}"); }, "{1}"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// The two 64-bit limits need separate signed and unsigned handling, as neither value fits the
// other type. A uint8_t is a character type to C++ streams, yet 200 has to come out as digits. A
// null C string counts as empty text.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Formatting,
    testing::Values(
        FormatCase{"Bool", [] { return Format("{0}/{1}", true, false); }, "True/False"},
        FormatCase{"StdString", [] { return Format("{0}", std::string("문자열")); }, "문자열"},
        FormatCase{"StringView", [] { return Format("{0}", std::string_view("뷰")); }, "뷰"},
        FormatCase{"NullCString", [] { return Format("[{0}]", static_cast<const char*>(nullptr)); }, "[]"},
        FormatCase{"Negative", [] { return Format("{0}", -42); }, "-42"},
        FormatCase{"SmallUnsigned", [] { return Format("{0}", uint8_t{200}); }, "200"},
        FormatCase{"Int64Min", [] { return Format("{0}", std::numeric_limits<int64_t>::min()); },
                   "-9223372036854775808"},
        FormatCase{"Uint64Max", [] { return Format("{0}", std::numeric_limits<uint64_t>::max()); },
                   "18446744073709551615"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Floats, Formatting,
    testing::Values(FormatCase{"Half", [] { return Format("{0}", 0.5); }, "0.5"},
                    FormatCase{"WholeFloat", [] { return Format("{0}", 3.0f); }, "3"},
                    FormatCase{"TenthFloat", [] { return Format("{0}", 0.1f); }, "0.1"},
                    FormatCase{"TenthDouble", [] { return Format("{0}", 0.1); }, "0.1"},
                    FormatCase{"ThirdFloat", [] { return Format("{0}", 1.0f / 3); }, "0.33333334"},
                    FormatCase{"ThirdDouble", [] { return Format("{0}", 1.0 / 3); }, "0.3333333333333333"},
                    FormatCase{"NegativeFloat", [] { return Format("{0}", -0.75f); }, "-0.75"},
                    FormatCase{"Hundred", [] { return Format("{0}", 100.0); }, "100"},
                    FormatCase{"LargePlain", [] { return Format("{0}", 123456789012345.0); },
                               "123456789012345"},
                    FormatCase{"LargeExponent", [] { return Format("{0}", 1e15); }, "1E+15"},
                    FormatCase{"HugeExponent", [] { return Format("{0}", 1.5e300); }, "1.5E+300"},
                    FormatCase{"SmallPlain", [] { return Format("{0}", 0.0001); }, "0.0001"},
                    FormatCase{"SmallExponent", [] { return Format("{0}", 2.5e-5); }, "2.5E-05"},
                    FormatCase{"Zero", [] { return Format("{0}", 0.0f); }, "0"},
                    FormatCase{"NegativeZero", [] { return Format("{0}", -0.0); }, "-0"},
                    FormatCase{"NotANumber", [] { return Format("{0}", std::nan("")); }, "NaN"},
                    FormatCase{"Infinity",
                               [] {
                                 return Format("{0}/{1}", std::numeric_limits<float>::infinity(),
                                               -std::numeric_limits<double>::infinity());
                               },
                               "Infinity/-Infinity"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// Uses EXPECT checks because the ASSERT forms return without a value and do not compile in a
// function that returns one. If parsing fails, the zero set here is returned.
template <typename Float>
Float ReadBack(const std::string& text) {
  Float value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc()) << text;
  // from_chars stops without an error at the first character it cannot use, so "0.5x" would pass
  // as 0.5 if the end were not compared.
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

TEST(FormattingFloats, EveryPrintedValueReadsBackExactly) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937_64 bits(20240301);
  for (int i = 0; i < 2000; ++i) {
    // Random bit patterns cover every exponent, the plain and the exponent forms alike.
    const double asDouble = std::bit_cast<double>(bits());
    const float asFloat = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    // NaN is unequal to itself and would fail the comparison. Infinities are skipped along with
    // it; the table above has rows for both.
    if (std::isfinite(asDouble)) {
      EXPECT_EQ(ReadBack<double>(Format("{0}", asDouble)), asDouble);
    }
    if (std::isfinite(asFloat)) {
      EXPECT_EQ(ReadBack<float>(Format("{0}", asFloat)), asFloat);
    }
  }
}

TEST(FormattingArgs, ACopiedArgumentKeepsItsNumber) {
  // Numbers live inside the argument; a copy must not point back into the original.
  std::vector<FormatArg> args;
  // Nothing is reserved, so the vector moves its elements to new storage several times while
  // growing. An argument that pointed into its old place would then refer to freed memory. Indices
  // 0 to 39 hold 1000 to 1039, which puts 0.25 at index 40.
  for (int i = 0; i < 40; ++i) args.emplace_back(1000 + i);
  args.emplace_back(0.25);
  EXPECT_EQ(FormatArgs("{0} {39} {40}", args), "1000 1039 0.25");
}

}  // namespace
}  // namespace engine
