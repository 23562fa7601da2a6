#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace halvard::scenario {

// A fault of the script itself (an unknown command, a missing die); the driver names its line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits one script line into tokens: blanks separate, double quotes group a token holding
// blanks, '#' outside quotes starts a comment. An unclosed quote is a ScriptError.
std::vector<std::string> Tokenize(const std::string& line);

}  // namespace halvard::scenario
