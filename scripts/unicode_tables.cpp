// Prints the tables of engine/core/UnicodeProperties.cpp from the Unicode Character Database as ICU
// carries it, for when the game moves to a newer Unicode version. The game itself does not use ICU; this
// tool is built by hand where ICU is installed (Debian: libicu-dev):
//   g++ -std=c++20 scripts/unicode_tables.cpp -licuuc -o /tmp/unicode_tables && /tmp/unicode_tables
// and its output replaces the tables (the Hangul syllables are left to arithmetic there).
#include <unicode/uchar.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// Carriage return and line feed are Control in the game's table; the rules tell them apart by value.
const char* BreakName(int value) {
  switch (value) {
    case U_GCB_CONTROL:
    case U_GCB_CR:
    case U_GCB_LF:
      return "kC";
    case U_GCB_EXTEND:
      return "kE";
    case U_GCB_ZWJ:
      return "kZ";
    case U_GCB_SPACING_MARK:
      return "kS";
    case U_GCB_PREPEND:
      return "kP";
    case U_GCB_REGIONAL_INDICATOR:
      return "kR";
    case U_GCB_L:
      return "kL";
    case U_GCB_V:
      return "kV";
    case U_GCB_T:
      return "kT";
    default:
      return "";
  }
}

// Prints one table of runs of code points that share a value ("" for none), wrapped at 110 columns.
void PrintTable(const char* declaration, const std::function<std::string(UChar32)>& valueOf) {
  std::printf("%s[] = {\n", declaration);
  std::string line = "   ";
  std::string previous;
  UChar32 start = 0;
  for (UChar32 c = 0; c <= 0x110000; ++c) {
    const std::string value = c <= 0x10FFFF ? valueOf(c) : "";
    if (value == previous) continue;
    if (!previous.empty()) {
      char entry[64];
      const std::string tail = previous == "-" ? "" : ", " + previous;
      std::snprintf(entry, sizeof entry, " {0x%04X, 0x%04X%s},", static_cast<unsigned>(start),
                    static_cast<unsigned>(c - 1), tail.c_str());
      if (line.size() + std::string(entry).size() > 110) {
        std::printf("%s\n", line.c_str());
        line = "   ";
      }
      line += entry;
    }
    previous = value;
    start = c;
  }
  std::printf("%s\n};\n\n", line.c_str());
}

std::string Has(bool yes) { return yes ? "-" : ""; }

}  // namespace

int main() {
  std::printf("// Unicode %s\n", U_UNICODE_VERSION);
  PrintTable("constexpr BreakRange kBreakRanges", [](UChar32 c) -> std::string {
    if (c >= 0xAC00 && c <= 0xD7A3) return "";
    return BreakName(u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK));
  });
  PrintTable("constexpr Range kPictographicRanges",
             [](UChar32 c) { return Has(u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC)); });
  PrintTable("constexpr Range kIgnorableRanges",
             [](UChar32 c) { return Has(u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)); });
  PrintTable("constexpr Range kSpaceSeparatorRanges",
             [](UChar32 c) { return Has(u_charType(c) == U_SPACE_SEPARATOR); });
}
