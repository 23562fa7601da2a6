#pragma once

#include <string>
#include <vector>

namespace halvard::test {

// What the shipped JSON Schema finds wrong with each of the JSON texts, one line per text that
// does not conform; empty when all conform. The texts are checked by Debian's python3-jsonschema.
std::string SchemaFaults(const std::vector<std::string>& jsonTexts);

// A command's exit status and what it wrote to standard output and to standard error.
struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with the arguments (no shell), standard input empty.
CommandResult RunProgram(const std::vector<std::string>& argv);

}  // namespace halvard::test
