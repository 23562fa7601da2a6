#!/usr/bin/env bash
# The speed report: builds the benchmarks in a Release tree and runs them one after another,
# each measuring Halvard's work beside its floor in the same run, then prints the ratio lines.
#   tools/bench.sh [BUILD_DIR] [benchmark options…]   (default build/bench)
# Qt's benchmarks run on the offscreen platform unless a display is set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
shift || true
tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVARD_UI=ON -DHALVARD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
runtime="$PWD/$build/xdg-runtime"
mkdir -p -m 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false "$@")
report=$(mktemp)
trap 'rm -f "$report"' EXIT
for bench in startup roll continue career batch charfile print; do
  program="$build/bin/${bench}_bench"
  [ -x "$program" ] || continue
  echo "== $bench"
  # The benchmarks' own reporters colour their tables whatever the options say; keep plain text.
  "$program" "${options[@]}" | sed 's/\x1b\[[0-9;]*m//g' | tee -a "$report"
done
echo "== ratios"
# The lines each benchmark prints after its table: "what / against what: ratio".
grep -F ' / ' "$report" | grep -F ': ' || true
