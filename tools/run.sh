#!/usr/bin/env bash
# Installs what is missing, builds the program with its window, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVARD_UI=ON
cmake --build build/release
exec build/release/bin/halvard "$@"
