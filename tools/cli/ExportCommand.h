#pragma once

#include <CLI/CLI.hpp>

namespace halvard::cli {

// "export FILE.vch1 [--format text|markdown|json] [-o OUT]": writes the character in the form
// chosen (plain text by default) to standard output or, written whole, to OUT.
void AddExportCommand(CLI::App& app);

}  // namespace halvard::cli
