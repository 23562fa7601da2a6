#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Until the window exists this plays
# the example script through the scenario driver.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVARD_UI=OFF
cmake --build build/release
exec build/release/bin/halvard-scenario examples/first-character.txt
