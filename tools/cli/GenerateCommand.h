#pragma once

#include <CLI/CLI.hpp>

// halvard-cli generate: characters in a batch, played by a policy, saved in a folder, with a
// roster and their personnel forms.
namespace halvard::cli {

void AddGenerateCommand(CLI::App& app);

}  // namespace halvard::cli
