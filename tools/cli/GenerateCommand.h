#pragma once

#include <CLI/CLI.hpp>

// halvard-cli generate: characters in a batch, played by a policy, saved in a folder, with a
// roster and their personnel forms.
void AddGenerateCommand(CLI::App& app);
