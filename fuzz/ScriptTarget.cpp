// Feeds the input to the script runner's line parser, line by line as the runner reads a script, and
// asks every parsed line for the raw rest after each of its arguments.
#include <string>

#include "app/ScriptParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::InputText(data, size);
  int number = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string error;
    const auto line = chalkbloom::ParseScriptLine(text.substr(start, end - start), ++number, error);
    if (line) {
      for (size_t n = 0; n <= line->args.size() + 1; ++n) (void)line->RestAfter(n);
    }
    start = end + 1;
  }
  return 0;
}
