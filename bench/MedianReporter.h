#pragma once

// The console reporter every benchmark program uses: it prints the usual table and keeps what
// each run measured per iteration (its median when repeated), so that the program can print its
// ratio and budget lines after the table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace halvard::benchsupport {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  struct Measure {
    double ms = 0;     // wall-clock, or the manual time the benchmark set
    double cpuMs = 0;  // processor time
    std::map<std::string, double> counters;

    // A counter's value; 0 when the benchmark did not set it.
    double Counter(const std::string& name) const {
      const auto found = counters.find(name);
      return found == counters.end() ? 0 : found->second;
    }
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
      const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      Measure& measure = measures[Key(run.run_name.function_name, run.run_name.args)];
      measure.ms = run.GetAdjustedRealTime() * toMs;
      measure.cpuMs = run.GetAdjustedCPUTime() * toMs;
      for (const auto& [name, counter] : run.counters) measure.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // A benchmark's name, with its arguments after a "/" when it has any ("BM_Arm/memory:1").
  static std::string Key(const std::string& function, const std::string& args) {
    return args.empty() ? function : function + "/" + args;
  }

  // The measure of the benchmark by key, or nullptr when it did not run.
  const Measure* Find(const std::string& key) const {
    const auto found = measures.find(key);
    return found == measures.end() ? nullptr : &found->second;
  }

  std::map<std::string, Measure> measures;
};

}  // namespace halvard::benchsupport
