#!/usr/bin/env bash
# Installs what is missing, then checks everything: formatting, the core built without Qt with
# warnings as errors and its tests, the whole program with its window and its GUI tests (on Qt's
# offscreen platform, no display needed), the core's tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and one short run of the benchmarks (they print their ratios; they
# never fail a build).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

echo "== format"
find src tools tests bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror

echo "== build and test the core, without Qt"
cmake -S . -B build/ci -G Ninja -DHALVARD_WERROR=ON -DHALVARD_UI=OFF
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

echo "== build and test the program with its window"
cmake -S . -B build/ci-ui -G Ninja -DHALVARD_WERROR=ON -DHALVARD_UI=ON
cmake --build build/ci-ui -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/ci-ui --output-on-failure -j "$jobs"
echo "pictures of every page and dialog: build/ci-ui/screenshots"

echo "== sanitizers"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALVARD_WERROR=ON -DHALVARD_UI=OFF \
  -DHALVARD_SANITIZE=ON -DHALVARD_BENCH=OFF
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== benchmarks"
build/ci/bin/roll_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
build/ci/bin/continue_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
QT_QPA_PLATFORM=offscreen build/ci-ui/bin/startup_bench --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
