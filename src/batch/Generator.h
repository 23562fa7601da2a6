#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Policy.h"
#include "Roster.h"
#include "print/PersonnelForm.h"
#include "store/Result.h"

namespace halvard::batch {

// The most characters one batch makes: more than any table needs, and few enough that the
// forms of all of them, held until the PDF is written, stay within a few hundred megabytes.
inline constexpr int kMaxCount = 10000;
// The most tries for one character under the survivors policy before the batch gives up.
inline constexpr int kMaxTries = 1000;

// What a batch makes and where it puts it.
struct BatchOptions {
  int count = 0;
  std::uint32_t seed = 0;
  std::filesystem::path out;                    // the folder of the character files
  std::optional<std::filesystem::path> roster;  // ".csv" or ".md"
  std::optional<std::filesystem::path> forms;   // one PDF, a personnel form a page
  int jobs = 1;                                 // workers, each with its own store
  bool names = true;                            // false keeps the default names
  Policy policy;
  std::filesystem::path resources;  // the folder with the rules database and the name file
  // Each worker's store kept in memory on one open connection instead of a file opened for
  // each operation: the floor the file store is measured against.
  bool storeInMemory = false;
  // Every character's personnel form kept in the summary, for a caller that prints them itself.
  bool keepForms = false;
  // The workers' threads' niceness when above 0 and above the caller's (a window's thread then
  // keeps the processor it needs); 0 leaves them as the caller's.
  int workerNice = 0;
};

// How far a batch has come.
struct BatchProgress {
  int made = 0;
  int count = 0;
};

// What a batch came to.
struct BatchSummary {
  int made = 0;
  int replaced = 0;  // characters who died or were refused and were made again
  int died = 0;      // kept among the made (without the survivors policy)
  int refused = 0;   // kept among the made (without the survivors policy)
  bool stopped = false;
  std::vector<std::filesystem::path> files;  // in the characters' order
  std::vector<RosterRow> rows;
  // Each character's form laid out, in the characters' order, when the options keep them.
  std::vector<std::vector<print::FormElement>> forms;
};

// Checks the options before anything is made: the count within 1..kMaxCount, jobs at least
// 1, a home tech level the menu offers, terms within 0..8, a roster path ending in ".csv" or
// ".md", the output folder made (when missing) and writable, the roster's and the forms'
// folders existing. The error is one line.
store::Result<bool> CheckOptions(const BatchOptions& options);

// Makes the characters: each is played on a worker's own store from its own seed (the batch's
// seed and its number, and the try under the survivors policy), so the same seed makes the
// same characters whatever the number of workers. Each finished character is saved in the
// output folder under the name the Save command suggests, made unique (no file is replaced),
// in the characters' order. Then the roster and the forms are written. `progress` is called
// after each character is saved (from a worker thread, one call at a time). When `stop` turns
// true, the workers finish the characters in hand and the batch ends with what was made:
// every file whole, the roster and forms of those. Fails on a save, roster or PDF failure, or
// when the name file cannot be read; the characters saved before a failure stay, with their
// roster and forms.
store::Result<BatchSummary> RunBatch(const BatchOptions& options,
                                     const std::function<void(const BatchProgress&)>& progress,
                                     const std::atomic<bool>& stop);

}  // namespace halvard::batch
