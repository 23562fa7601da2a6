/*
 * Scans a line left to right: it skips blanks, stops at '#', and takes either a quoted run up to
 * the next quote or a bare run up to the next blank, quote or '#'.
 */
#include "Script.h"

namespace halvard::scenario {

std::vector<std::string> Tokenize(const std::string& line) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++at;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const std::size_t close = line.find('"', at + 1);
      if (close == std::string::npos) throw ScriptError("unclosed quote");
      tokens.push_back(line.substr(at + 1, close - at - 1));
      at = close + 1;
    } else {
      // For example, a"b c" gives "a" then "b c", and "" gives an empty token.
      const std::size_t end = line.find_first_of(" \t\r\"#", at);
      tokens.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? line.size() : end;
    }
  }
  return tokens;
}

}  // namespace halvard::scenario
