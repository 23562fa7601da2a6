// Whole careers played at random with a fixed seed (the scenario driver's autopilot, without its
// checks) on the file store, a connection per operation, beside the same careers on a store kept
// in memory on one open connection, and on the file store with the roll journal off. Prints
// careers per second for each, the ratio of file store to memory and the journal's cost (on /
// off).
//
// Then the slowest career and the slowest single Continue. On a virtual machine a thread's
// processor time also runs while the host has the processor elsewhere, so a single measure of a
// short action can be stretched many times over. The same careers are therefore played three
// times more, and each Continue and career keeps the least of its three costs: what the action
// itself costs. Beside them stands the machine's own tail: a fixed tenth of a millisecond of
// arithmetic timed the same way.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "BenchSupport.h"
#include "MedianReporter.h"
#include "store/StoreSchema.h"

namespace fs = std::filesystem;
using namespace halvard;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr int kCareers = 400;
constexpr int kPlays = 3;

using benchsupport::ScratchCopy;

double Ms(std::chrono::nanoseconds time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

double ThreadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The value that this share of the values stays within.
double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// What one play of the careers cost: each Continue in order, and each career, in processor time.
struct Costs {
  std::vector<std::string> buttons;
  std::vector<double> continueMs;
  std::vector<double> careerMs;
  double terms = 0;  // per career
  std::string error;

  // Keeps, for each action, the lesser of its cost here and in the other play of the same
  // careers; false when the other play took other actions.
  bool KeepLeast(const Costs& other) {
    if (other.buttons != buttons || other.careerMs.size() != careerMs.size()) return false;
    for (std::size_t i = 0; i < continueMs.size(); ++i) {
      continueMs[i] = std::min(continueMs[i], other.continueMs[i]);
    }
    for (std::size_t i = 0; i < careerMs.size(); ++i) {
      careerMs[i] = std::min(careerMs[i], other.careerMs[i]);
    }
    return true;
  }
};

// Plays careers on a fresh copy of the databases while `more()` says so, and records their costs.
template <typename More>
Costs PlayCareers(bool inMemory, bool journal, More more) {
  Costs costs;
  const fs::path folder = ScratchCopy();
  {
    scenario::CountedMessages messages;
    store::ScriptedDice dice;
    store::ScriptedChoices choices;
    state::Record record((folder / "chardata.rsd").string(), (folder / "staticdata.rsd").string(),
                         messages, dice, choices);
    record.rolls.enabled = journal;
    if (inMemory) {
      auto db = std::make_shared<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
      db->exec(std::string(store::StoreSchema()));
      record.store.KeepConnection(db);
    }
    std::ostringstream faults;
    scenario::Autopilot autopilot(record, dice, choices, messages, kSeed, faults);
    autopilot.checkInvariants = false;
    autopilot.onContinue = [&](const std::string& button, std::chrono::nanoseconds,
                               std::chrono::nanoseconds cpu) {
      costs.buttons.push_back(button);
      costs.continueMs.push_back(Ms(cpu));
    };
    while (more()) {
      const double start = ThreadCpuMs();
      autopilot.PlayCareer();
      costs.careerMs.push_back(ThreadCpuMs() - start);
    }
    costs.terms =
        static_cast<double>(autopilot.Summary().terms) / std::max(1, autopilot.Summary().careers);
    if (!messages.shown.empty()) costs.error = messages.shown.front();
  }
  fs::remove_all(folder);
  return costs;
}

std::map<std::string, Costs> least;

void Careers(benchmark::State& state, bool inMemory, const std::string& name, bool journal = true) {
  Costs costs = PlayCareers(inMemory, journal, [&state] { return state.KeepRunning(); });
  state.SetItemsProcessed(state.iterations());
  state.counters["terms"] = costs.terms;
  if (!costs.error.empty()) {
    state.SkipWithError(costs.error.c_str());
    return;
  }
  // The same careers again, untimed by the benchmark, for each action's least cost.
  for (int play = 1; play < kPlays; ++play) {
    int left = kCareers;
    if (!costs.KeepLeast(PlayCareers(inMemory, journal, [&left] { return left-- > 0; }))) {
      state.SkipWithError("the same seed played other careers");
      return;
    }
  }
  least[name] = std::move(costs);
}

void BM_CareersFileStore(benchmark::State& state) {
  Careers(state, false, "file store");
}
BENCHMARK(BM_CareersFileStore)->Iterations(kCareers)->Unit(benchmark::kMillisecond);

void BM_CareersMemoryStore(benchmark::State& state) {
  Careers(state, true, "in memory");
}
BENCHMARK(BM_CareersMemoryStore)->Iterations(kCareers)->Unit(benchmark::kMillisecond);

void BM_CareersFileStoreNoJournal(benchmark::State& state) {
  Careers(state, false, "file store, no journal", false);
}
BENCHMARK(BM_CareersFileStoreNoJournal)->Iterations(kCareers)->Unit(benchmark::kMillisecond);

// The machine's own tail: the quantiles and maximum of a fixed small amount of arithmetic timed
// in processor time, over as many measures as the careers had Continues.
std::vector<double> MachineTail(std::size_t measures) {
  std::vector<double> times;
  volatile unsigned long sink = 0;
  for (std::size_t i = 0; i < measures; ++i) {
    const double start = ThreadCpuMs();
    for (unsigned long n = 0; n < 200000; ++n) sink = sink + n * n;
    times.push_back(ThreadCpuMs() - start);
  }
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto* file = reporter.Find("BM_CareersFileStore");
  const auto* memory = reporter.Find("BM_CareersMemoryStore");
  if (file != nullptr && memory != nullptr && memory->ms > 0 && memory->cpuMs > 0) {
    std::printf(
        "wall clock: careers/s file store %.0f, in memory %.0f; file store / in memory %.2f\n",
        1000.0 / file->ms, 1000.0 / memory->ms, file->ms / memory->ms);
    std::printf(
        "processor: careers/s file store %.0f, in memory %.0f; file store / in memory %.2f\n",
        1000.0 / file->cpuMs, 1000.0 / memory->cpuMs, file->cpuMs / memory->cpuMs);
  }
  const auto* off = reporter.Find("BM_CareersFileStoreNoJournal");
  if (file != nullptr && off != nullptr && off->ms > 0 && off->cpuMs > 0) {
    std::printf("file store, roll journal on / off: wall clock %.3f, processor %.3f\n",
                file->ms / off->ms, file->cpuMs / off->cpuMs);
  }
  std::size_t continues = 0;
  for (const auto& [name, costs] : least) {
    const auto slowest = std::max_element(costs.continueMs.begin(), costs.continueMs.end());
    if (slowest == costs.continueMs.end()) continue;
    continues = std::max(continues, costs.continueMs.size());
    std::printf(
        "%s, least of %d plays: slowest career %.2f ms; slowest Continue %.2f ms (%s); "
        "Continue median %.3f ms, 99%% %.3f ms, 99.9%% %.3f ms (processor time)\n",
        name.c_str(), kPlays, *std::max_element(costs.careerMs.begin(), costs.careerMs.end()),
        *slowest,
        costs.buttons[static_cast<std::size_t>(slowest - costs.continueMs.begin())].c_str(),
        Quantile(costs.continueMs, 0.5), Quantile(costs.continueMs, 0.99),
        Quantile(costs.continueMs, 0.999));
  }
  if (continues > 0) {
    const std::vector<double> tail = MachineTail(continues);
    std::printf(
        "the machine, a fixed amount of arithmetic measured %zu times: median %.3f ms, 99%% %.3f "
        "ms, 99.9%% %.3f ms, slowest %.2f ms (processor time)\n",
        continues, Quantile(tail, 0.5), Quantile(tail, 0.99), Quantile(tail, 0.999),
        *std::max_element(tail.begin(), tail.end()));
  }
  benchmark::Shutdown();
  return 0;
}
