/*
 * Turns one script line into arguments in a single left-to-right scan, with `i` at the next unread
 * character. Plain words are collected until a comment, a quoted argument or the JSON of `set
 * quest` ends the scan. An empty result with no error text means there is nothing to run, so a
 * caller has to look at the error too.
 */
#include "app/ScriptParser.h"

namespace chalkbloom {
namespace {

// A carriage return counts as blank, so a line with a CRLF ending parses like any other.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::string ScriptLine::RestAfter(size_t n) const {
  size_t i = 0;
  for (size_t k = 0; k < n; ++k) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
  }
  while (i < text.size() && IsSpace(text[i])) ++i;
  size_t end = text.size();
  while (end > i && IsSpace(text[end - 1])) --end;
  return text.substr(i, end - i);
}

std::optional<ScriptLine> ParseScriptLine(std::string_view text, int number, std::string& error) {
  ScriptLine line;
  line.number = number;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size()) break;
    // A # starts a comment only where an argument could begin; inside a word, as in a#b, it is
    // kept.
    if (text[i] == '#') break;
    // `set quest SLOT JSON`: the JSON value is the raw rest of the line, quotes and spaces included.
    if (line.args.size() == 3 && line.args[0] == "set" && line.args[1] == "quest") {
      size_t end = text.size();
      while (end > i && IsSpace(text[end - 1])) --end;
      line.args.emplace_back(text.substr(i, end - i));
      break;
    }
    if (text[i] == '"') {
      std::string value;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char c = text[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // An escape other than n or t yields the character itself, which covers the quote and the
        // backslash.
        if (c == '\\' && i < text.size()) {
          char e = text[i++];
          value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          value += c;
        }
      }
      if (!closed) {
        error = "the quoted argument is not closed";
        return std::nullopt;
      }
      while (i < text.size() && IsSpace(text[i])) ++i;
      if (i < text.size() && text[i] != '#') {
        error = "a quoted argument must be the last one";
        return std::nullopt;
      }
      line.args.push_back(std::move(value));
      break;
    }
    size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    line.args.emplace_back(text.substr(start, i - start));
  }
  if (line.args.empty()) return std::nullopt;
  // Comments end the raw text too, except inside a quoted argument, which the raw text is not used for.
  line.text = std::string(text);
  return line;
}

}  // namespace chalkbloom
