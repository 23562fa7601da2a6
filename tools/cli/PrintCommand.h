#pragma once

#include <CLI/CLI.hpp>

namespace halvard::cli {

// "print FILE.vch1 -o FORM.pdf": writes the character's personnel form as a one-page PDF, the
// same form the desktop program prints.
void AddPrintCommand(CLI::App& app);

}  // namespace halvard::cli
