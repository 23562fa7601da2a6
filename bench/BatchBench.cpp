// Batches of characters: characters per second with one job and with every core, on the file
// store, and per character on the file store against the same batch on stores kept in memory
// (the floor). Each iteration makes a whole batch into a fresh folder; the time is wall-clock.
// The repetitions are the command line's (tools/bench.sh asks for five).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "MedianReporter.h"
#include "batch/Generator.h"

namespace fs = std::filesystem;
using namespace halvard;

namespace {

constexpr int kCount = 100;
const int kCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

void MakeBatches(benchmark::State& state, int jobs, bool inMemory) {
  const fs::path folder = benchsupport::ScratchCopy();
  const std::atomic<bool> goOn{false};
  int round = 0;
  for (auto _ : state) {
    batch::BatchOptions options;
    options.count = kCount;
    options.seed = 1;
    options.jobs = jobs;
    options.out = folder / ("batch-" + std::to_string(round++));
    options.resources = folder;
    options.storeInMemory = inMemory;
    const auto made = batch::RunBatch(options, nullptr, goOn);
    if (!made.ok()) {
      state.SkipWithError(made.error().c_str());
      break;
    }
    state.PauseTiming();
    fs::remove_all(options.out);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  fs::remove_all(folder);
}

void BM_BatchOneJob(benchmark::State& state) {
  MakeBatches(state, 1, false);
}
void BM_BatchAllJobs(benchmark::State& state) {
  MakeBatches(state, kCores, false);
}
void BM_BatchOneJobInMemory(benchmark::State& state) {
  MakeBatches(state, 1, true);
}
BENCHMARK(BM_BatchOneJob)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchAllJobs)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchOneJobInMemory)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto* one = reporter.Find("BM_BatchOneJob");
  const auto* all = reporter.Find("BM_BatchAllJobs");
  const auto* memory = reporter.Find("BM_BatchOneJobInMemory");
  if (one != nullptr && all != nullptr && one->ms > 0 && all->ms > 0) {
    std::printf(
        "characters/s: 1 job %.0f, %d jobs %.0f; %d jobs / 1 job: %.2f (budget: at least 1.8 "
        "on 2 cores)\n",
        kCount * 1000.0 / one->ms, kCores, kCount * 1000.0 / all->ms, kCores, one->ms / all->ms);
  }
  if (one != nullptr && memory != nullptr && memory->ms > 0) {
    std::printf(
        "per character, 1 job: file store %.2f ms, in memory %.2f ms; file store / in "
        "memory: %.2f\n",
        one->ms / kCount, memory->ms / kCount, one->ms / memory->ms);
  }
  benchmark::Shutdown();
  return 0;
}
