#!/usr/bin/env bash
# Installs what is missing, then checks everything: formatting, the build with warnings as
# errors and its tests (the core alone without Qt, then everything with the window and its GUI
# tests on Qt's offscreen platform, no display needed), the core's tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, the character file reader's fuzz target replayed over its seed
# corpus (clang's libFuzzer with the same sanitizers), and one short run of the benchmarks (they
# print their ratios; they never fail a build).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

echo "== format"
find src tools tests bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror

echo "== build and test the core without Qt"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVARD_WERROR=ON -DHALVARD_UI=OFF
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

echo "== build and test with the Qt layer: the window, its GUI tests and printing"
cmake -S . -B build/ui -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVARD_WERROR=ON -DHALVARD_UI=ON
cmake --build build/ui -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/ui --output-on-failure -j "$jobs"
echo "pictures of every page, dialog and window: build/ui/screenshots"

echo "== sanitizers"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALVARD_WERROR=ON -DHALVARD_UI=OFF \
  -DHALVARD_SANITIZE=ON -DHALVARD_BENCH=OFF
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzz corpus"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DHALVARD_WERROR=ON -DHALVARD_UI=OFF \
  -DHALVARD_BENCH=OFF -DHALVARD_SANITIZE=ON -DHALVARD_FUZZ=ON
cmake --build build/fuzz -j "$jobs" --target charfile_fuzz
build/fuzz/bin/charfile_fuzz tests/charfile/corpus/*

echo "== benchmarks"
build/ci/bin/roll_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
build/ci/bin/charfile_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
build/ci/bin/continue_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
build/ci/bin/career_bench
build/ci/bin/batch_bench
QT_QPA_PLATFORM=offscreen build/ui/bin/startup_bench --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
mkdir -p -m 700 build/ui/xdg-runtime
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$PWD/build/ui/xdg-runtime" build/ui/bin/print_bench \
  --benchmark_min_time=0.2 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
