// Whole careers played at random with a fixed seed (the scenario driver's autopilot, without its
// checks) on the file store, a connection per operation, beside the same careers on a store kept
// in memory on one open connection. Prints careers per second for both, their ratio, the
// slowest career and the slowest single Continue seen on the file store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "Autopilot.h"
#include "BenchSupport.h"
#include "store/StoreSchema.h"

namespace fs = std::filesystem;
using namespace halvard;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr int kCareers = 400;

using benchsupport::ScratchCopy;

struct Slowest {
  double continueMs = 0;  // wall clock
  double continueCpuMs = 0;
  std::string continueButton;  // of the slowest in processor time
  double careerMs = 0;
  double careerCpuMs = 0;
  std::vector<double> continueCpu;  // every Continue's processor time

  // The processor time that this share of the Continues stays within.
  double ContinueQuantile(double share) {
    if (continueCpu.empty()) return 0;
    std::sort(continueCpu.begin(), continueCpu.end());
    return continueCpu[static_cast<std::size_t>(share *
                                                static_cast<double>(continueCpu.size() - 1))];
  }
};

double Ms(std::chrono::nanoseconds time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

double ThreadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}
std::map<std::string, Slowest> slowest;

void PlayCareers(benchmark::State& state, bool inMemory, const std::string& name) {
  const fs::path folder = ScratchCopy();
  {
    scenario::CountedMessages messages;
    store::ScriptedDice dice;
    store::ScriptedChoices choices;
    store::Record record((folder / "chardata.rsd").string(), (folder / "staticdata.rsd").string(),
                         messages, dice, choices);
    if (inMemory) {
      auto db = std::make_shared<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
      db->exec(std::string(store::StoreSchema()));
      record.store.KeepConnection(db);
    }
    std::ostringstream faults;
    scenario::Autopilot autopilot(record, dice, choices, messages, kSeed, faults);
    autopilot.checkInvariants = false;
    Slowest& worst = slowest[name];
    autopilot.onContinue = [&](const std::string& button, std::chrono::nanoseconds wall,
                               std::chrono::nanoseconds cpu) {
      worst.continueMs = std::max(worst.continueMs, Ms(wall));
      worst.continueCpu.push_back(Ms(cpu));
      if (Ms(cpu) > worst.continueCpuMs) {
        worst.continueCpuMs = Ms(cpu);
        worst.continueButton = button;
      }
    };
    for (auto _ : state) {
      const auto start = Clock::now();
      const double startCpu = ThreadCpuMs();
      autopilot.PlayCareer();
      worst.careerMs = std::max(worst.careerMs, Ms(Clock::now() - start));
      worst.careerCpuMs = std::max(worst.careerCpuMs, ThreadCpuMs() - startCpu);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["terms"] =
        static_cast<double>(autopilot.Summary().terms) / std::max(1, autopilot.Summary().careers);
    if (!messages.shown.empty()) state.SkipWithError(messages.shown.front().c_str());
  }
  fs::remove_all(folder);
}

void BM_CareersFileStore(benchmark::State& state) {
  PlayCareers(state, false, "file store");
}
BENCHMARK(BM_CareersFileStore)->Iterations(kCareers)->Unit(benchmark::kMillisecond);

void BM_CareersMemoryStore(benchmark::State& state) {
  PlayCareers(state, true, "in memory");
}
BENCHMARK(BM_CareersMemoryStore)->Iterations(kCareers)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per career (the median when repeated), wall clock and processor,
// to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
        cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::map<std::string, double> cpuTimes;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto* times : {&reporter.times, &reporter.cpuTimes}) {
    const auto file = times->find("BM_CareersFileStore");
    const auto memory = times->find("BM_CareersMemoryStore");
    if (file == times->end() || memory == times->end() || memory->second <= 0) continue;
    std::printf("%s: careers/s file store %.0f, in memory %.0f; file store / in memory %.2f\n",
                times == &reporter.times ? "wall clock" : "processor", 1000.0 / file->second,
                1000.0 / memory->second, file->second / memory->second);
  }
  // On a shared machine a single Continue can be stretched by time the machine gave elsewhere
  // (a virtual machine's processor time included), so the quantiles stand beside the maximum.
  for (auto& [name, worst] : slowest) {
    std::printf(
        "%s: slowest career %.2f ms (processor %.2f ms); slowest Continue %.2f ms (processor "
        "%.2f ms, %s); Continue processor time median %.3f ms, 99%% %.3f ms, 99.9%% %.3f ms\n",
        name.c_str(), worst.careerMs, worst.careerCpuMs, worst.continueMs, worst.continueCpuMs,
        worst.continueButton.c_str(), worst.ContinueQuantile(0.5), worst.ContinueQuantile(0.99),
        worst.ContinueQuantile(0.999));
  }
  benchmark::Shutdown();
  return 0;
}
