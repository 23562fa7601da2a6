// One Continue of each page, from a character prepared to stand on that page, on the file
// store (a connection per operation) beside the same step on databases held in memory (the
// same code with shared in-memory databases kept alive by one open connection): the floor that
// no file store can beat. Prints each Continue's time against the 8 ms budget and the ratio of
// file store to floor, and the cost of the roll journal: the file store with it against
// without it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>

#include "BenchSupport.h"
#include "MedianReporter.h"
#include "sequence/Controller.h"
#include "store/Choices.h"
#include "store/Dice.h"
#include "store/StoreSchema.h"

namespace fs = std::filesystem;
using namespace halvard;

namespace {

using benchsupport::Silent;

// Queued faces first, then a seeded generator; the queue is replaced for every iteration.
class BenchDice final : public store::Dice {
 public:
  void Set(std::initializer_list<int> faces) { faces_.assign(faces); }
  void Append(std::initializer_list<int> faces) { faces_.insert(faces_.end(), faces); }
  int Face() override {
    if (faces_.empty()) return face_(generator_);
    const int face = faces_.front();
    faces_.pop_front();
    return face;
  }

 private:
  std::deque<int> faces_;
  std::mt19937 generator_{7};
  std::uniform_int_distribution<int> face_{1, 6};
};

// Where the two databases live: a scratch copy of the resources folder, or shared in-memory
// databases that stay alive while this object holds a connection to each.
class Databases {
 public:
  explicit Databases(bool inMemory) {
    std::string pattern = (fs::temp_directory_path() / "halvard-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    fs::copy(HALVARD_RESOURCES_DIR, folder_, fs::copy_options::recursive);
    if (!inMemory) {
      chardb = (folder_ / "chardata.rsd").string();
      staticdb = (folder_ / "staticdata.rsd").string();
      return;
    }
    chardb = "file:halvard-bench-chardata?mode=memory&cache=shared";
    staticdb = "file:halvard-bench-staticdata?mode=memory&cache=shared";
    const int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI;
    store_ = std::make_unique<SQLite::Database>(chardb, flags);
    store_->exec(std::string(store::StoreSchema()));
    rules_ = std::make_unique<SQLite::Database>(staticdb, flags);
    SQLite::Database source((folder_ / "staticdata.rsd").string(), SQLite::OPEN_READONLY);
    SQLite::Backup(*rules_, source).executeStep();
  }
  ~Databases() {
    store_.reset();
    rules_.reset();
    fs::remove_all(folder_);
  }
  Databases(const Databases&) = delete;
  Databases& operator=(const Databases&) = delete;

  std::string chardb;
  std::string staticdb;

 private:
  fs::path folder_;
  std::unique_ptr<SQLite::Database> store_;
  std::unique_ptr<SQLite::Database> rules_;
};

// Str 10, Dex 7, End 7, Int 9, Edu 8, Soc 8: accepted by both services (Army on any roll,
// Marines on 6), admitted to either academy on the faces below.
constexpr std::initializer_list<int> kRoll = {5, 5, 3, 4, 3, 4, 4, 5, 4, 4, 4, 4};

struct Bench {
  Silent messages;
  BenchDice dice;
  store::ScriptedChoices choices;
  Databases databases;
  state::Record record;
  sequence::Controller controller;

  Bench(bool inMemory, bool journal)
      : databases(inMemory),
        record(databases.chardb, databases.staticdb, messages, dice, choices),
        controller(record) {
    choices.Seed(7);
    record.rolls.enabled = journal;
  }

  void Roll() {
    dice.Set(kRoll);
    controller.UPPButton_Action();
  }
  void Enlist(int service) {
    Roll();
    controller.ChooseOption("ServiceRadioButton", service);
    dice.Set({3, 3});
    controller.Continue("ServiceButton");
  }
  // An Army recruit standing on the Arm page with Infantry chosen.
  void Recruit() {
    Enlist(0);
    controller.ChooseOption("MARadioButton", 2);
    controller.Continue("MAButton");
    controller.ChooseOption("ArmRadioButton", 2);
  }
  // The recruit trained (the specialty roll: "Gun Combat", a choice), on the GA page.
  void TrainedRecruit() {
    Recruit();
    dice.Set({3});
    controller.Continue("ArmButton");
  }
};

// Times one Continue: prepare() brings the character to the page, outside the timing.
void TimeContinue(benchmark::State& state, const std::function<void(Bench&)>& prepare,
                  const char* button) {
  Bench bench(state.range(0) == 1, state.range(1) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    prepare(bench);
    state.ResumeTiming();
    if (!bench.controller.Continue(button)) state.SkipWithError("the Continue was disabled");
  }
}

void BM_ServiceButton(benchmark::State& state) {
  TimeContinue(
      state,
      [](Bench& b) {
        b.Roll();
        b.controller.ChooseOption("ServiceRadioButton", 0);
        b.dice.Set({1, 1});
      },
      "ServiceButton");
}

// A Military Academy graduate with honors, every skill earned, a Heavy Weapons choice.
void BM_MAButton(benchmark::State& state) {
  TimeContinue(
      state,
      [](Bench& b) {
        b.Enlist(0);
        b.controller.ChooseOption("MARadioButton", 0);
        b.dice.Set({4, 4, 3, 4, 4, 4, 6, 4, 4, 4, 4, 4, 4});
      },
      "MAButton");
}

// A Naval Academy graduate with honors and all three skills.
void BM_NAButton(benchmark::State& state) {
  TimeContinue(
      state,
      [](Bench& b) {
        b.Enlist(1);
        b.controller.ChooseOption("NARadioButton", 0);
        b.dice.Set({5, 5, 3, 4, 4, 4, 6, 4, 4, 4});
      },
      "NAButton");
}

// An enlisted recruit's basic and advanced training, then the GA page.
void BM_ArmButton(benchmark::State& state) {
  TimeContinue(
      state,
      [](Bench& b) {
        b.Recruit();
        b.dice.Set({3});
      },
      "ArmButton");
}

// The general assignment modifier, then the year resolved on the Assignment page.
void BM_GAButton(benchmark::State& state) {
  TimeContinue(
      state, [](Bench& b) { b.TrainedRecruit(); }, "GAButton");
}

// Commando School with every roll made, a blade and a gun of choice.
void BM_HonorsButton(benchmark::State& state) {
  TimeContinue(
      state,
      [](Bench& b) {
        b.Enlist(0);
        b.controller.ChooseOption("MARadioButton", 0);
        b.dice.Set({4, 4, 3, 4, 4, 4, 6, 4, 4, 4, 4, 4, 4});
        b.controller.Continue("MAButton");
        b.controller.ChooseOption("ArmRadioButton", 2);
        b.controller.Continue("ArmButton");
        b.controller.ChooseOption("HonorsRadioButton", 1);
        b.dice.Set({5, 5, 5, 5, 5, 5, 5, 5});
      },
      "HonorsButton");
}

// The MOS roll with a Gun Combat choice, then the year end.
void BM_SkillButton(benchmark::State& state) {
  TimeContinue(
      state,
      [](Bench& b) {
        b.TrainedRecruit();
        b.controller.ShowPage(state::kSkillPage);
        b.controller.ChooseOption("SkillRadioButton", 6);
        b.dice.Set({3});
      },
      "SkillButton");
}

#define CONTINUE_BENCHMARK(name)        \
  BENCHMARK(name)                       \
      ->ArgNames({"memory", "journal"}) \
      ->Args({0, 1})                    \
      ->Args({1, 1})                    \
      ->Args({0, 0})                    \
      ->Unit(benchmark::kMicrosecond)
CONTINUE_BENCHMARK(BM_ServiceButton);
CONTINUE_BENCHMARK(BM_MAButton);
CONTINUE_BENCHMARK(BM_NAButton);
CONTINUE_BENCHMARK(BM_ArmButton);
CONTINUE_BENCHMARK(BM_GAButton);
CONTINUE_BENCHMARK(BM_HonorsButton);
CONTINUE_BENCHMARK(BM_SkillButton);

}  // namespace

int main(int argc, char** argv) {
  // The in-memory floor names its shared databases by URI.
  sqlite3_config(SQLITE_CONFIG_URI, 1);
  benchmark::Initialize(&argc, argv);
  benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  constexpr double kBudgetMs = 8.0;
  const std::string fileArgs = "/memory:0/journal:1";
  for (const auto& [key, measure] : reporter.measures) {
    if (!key.ends_with(fileArgs)) continue;
    const std::string name = key.substr(0, key.size() - fileArgs.size());
    const double ms = measure.ms;
    std::cout << name << ": " << ms << " ms on the file store (" << ms / kBudgetMs * 100.0
              << "% of the 8 ms budget)";
    const auto* floor = reporter.Find(name + "/memory:1/journal:1");
    if (floor != nullptr && floor->ms > 0) {
      std::cout << ", file store / in-memory floor: " << ms / floor->ms;
    }
    const auto* off = reporter.Find(name + "/memory:0/journal:0");
    if (off != nullptr && off->ms > 0) std::cout << ", journal on / off: " << ms / off->ms;
    std::cout << "\n";
  }
  benchmark::Shutdown();
  return 0;
}
