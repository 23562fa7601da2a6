// Saving and opening a finished character on the file store, as the menu commands do them: the
// save reads the store and writes the file atomically (with its flush to the disk); the open
// reads and checks the file, resets the character and rebuilds it. Prints each median as a
// share of its 5 ms budget.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "BenchSupport.h"
#include "MedianReporter.h"
#include "RoundTripCharacter.h"
#include "charfile/CharacterWriter.h"
#include "sequence/Controller.h"
#include "store/Dice.h"

namespace fs = std::filesystem;
using namespace halvard;

namespace {

constexpr double kBudgetMs = 5;

using benchsupport::ScratchCopy;
using benchsupport::Silent;

struct Bench {
  Bench()
      : folder(ScratchCopy()),
        dice(7),
        record((folder / "chardata.rsd").string(), (folder / "staticdata.rsd").string(), messages,
               dice),
        controller(record) {
    test::MakeRoundTripCharacter(record);
  }
  ~Bench() { fs::remove_all(folder); }

  fs::path folder;
  Silent messages;
  store::RandomDice dice;
  state::Record record;
  sequence::Controller controller;
};

void BM_SaveFinishedCharacter(benchmark::State& state) {
  Bench bench;
  const std::string path = (bench.folder / "hero.vch1").string();
  for (auto _ : state) {
    if (!charfile::SaveCharacterFile(bench.record, path, "1/1/25")) state.SkipWithError("save");
  }
}
BENCHMARK(BM_SaveFinishedCharacter)->Unit(benchmark::kMillisecond);

void BM_OpenFinishedCharacter(benchmark::State& state) {
  Bench bench;
  const std::string path = (bench.folder / "hero.vch1").string();
  charfile::SaveCharacterFile(bench.record, path, "1/1/25");
  for (auto _ : state) bench.controller.OpenDocument(path);
}
BENCHMARK(BM_OpenFinishedCharacter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [name, measure] : reporter.measures) {
    std::cout << name << " / 5 ms budget: " << measure.ms / kBudgetMs << "\n";
  }
  benchmark::Shutdown();
  return 0;
}
