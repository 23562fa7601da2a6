#!/usr/bin/env bash
# Builds the character file reader's fuzz target (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it on one worker from the seed corpus, with the format's
# dictionary and inputs of up to 1 MB, for SECONDS seconds (default 600): tools/fuzz.sh [SECONDS].
# New inputs go to build/fuzz/corpus. A crash, a leak, or an input that takes the reader more
# than 10 s (under the sanitizers, far above its usual milliseconds, yet far below the minutes
# of a cost that grows with the square of the input) or 2 GB of memory stops the run and is
# left as a file in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DHALVARD_WERROR=ON -DHALVARD_UI=OFF \
  -DHALVARD_BENCH=OFF -DHALVARD_SANITIZE=ON -DHALVARD_FUZZ=ON
cmake --build build/fuzz --target charfile_fuzz
mkdir -p build/fuzz/corpus
cd build/fuzz
bin/charfile_fuzz -dict=../../tests/charfile/charfile.dict -max_len=1048576 -timeout=10 \
  -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
  corpus ../../tests/charfile/corpus
