// The Roll button (reset and characteristic roll) on the file store, a connection per
// operation, beside the same statements on a store kept in memory on one open connection: the
// floor that no file store can beat. Prints the ratio of the two, and the cost of the roll
// journal: the Roll with it against the Roll with it off.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>
#include <iostream>
#include <map>

#include "BenchSupport.h"
#include "MedianReporter.h"
#include "sequence/Controller.h"
#include "store/Dice.h"
#include "store/Resources.h"
#include "store/StoreSchema.h"

namespace fs = std::filesystem;
using namespace halvard;

namespace {

using benchsupport::ScratchCopy;
using benchsupport::Silent;

void RollFileStore(benchmark::State& state, bool journal) {
  const fs::path folder = ScratchCopy();
  Silent messages;
  store::RandomDice dice(7);
  state::Record record((folder / "chardata.rsd").string(), (folder / "staticdata.rsd").string(),
                       messages, dice);
  record.rolls.enabled = journal;
  sequence::Controller controller(record);
  for (auto _ : state) controller.UPPButton_Action();
  fs::remove_all(folder);
}

void BM_RollFileStore(benchmark::State& state) {
  RollFileStore(state, true);
}
BENCHMARK(BM_RollFileStore);

void BM_RollFileStoreNoJournal(benchmark::State& state) {
  RollFileStore(state, false);
}
BENCHMARK(BM_RollFileStoreNoJournal);

// One roll as the rules make it (its purpose built from the arm and mission, a modifier, a
// target, an outcome), kept in the journal or not: the journal's own cost per roll. The journal is
// emptied every 100 rolls, about a career's worth.
void JournalRoll(benchmark::State& state, bool journal) {
  store::RandomDice dice(7);
  store::RollJournal rolls;
  rolls.enabled = journal;
  const std::string arm = "Infantry";
  const std::string mission = "Raid";
  int made = 0;
  for (auto _ : state) {
    const int total =
        store::Roll(dice, rolls,
                    {"Survival, " + arm + ", " + mission, 2, {{made % 2, "specialty skill 2"}}, 5});
    rolls.Outcome(total >= 5 ? "survived" : "killed");
    if (++made == 100) {
      made = 0;
      rolls.Clear();
    }
    benchmark::DoNotOptimize(total);
  }
}

void BM_RollKept(benchmark::State& state) {
  JournalRoll(state, true);
}
BENCHMARK(BM_RollKept);

void BM_RollNotKept(benchmark::State& state) {
  JournalRoll(state, false);
}
BENCHMARK(BM_RollNotKept);

// The same reads and writes as the Roll, on one connection to an in-memory store.
void BM_RollMemoryFloor(benchmark::State& state) {
  const fs::path folder = ScratchCopy();
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(std::string(store::StoreSchema()));
  db.exec("ATTACH DATABASE '" + (folder / "staticdata.rsd").string() + "' AS rules");
  store::RandomDice dice(7);
  SQLite::Statement select(db, "SELECT rowid, Value FROM Characteristics WHERE Attribute = ?");
  SQLite::Statement update(db, "UPDATE Characteristics SET Value = ? WHERE rowid = ?");
  const auto save = [&](const char* row, int value) {
    select.bind(1, row);
    select.executeStep();
    const std::int64_t rowid = select.getColumn(0).getInt64();
    select.reset();
    update.bind(1, value);
    update.bind(2, rowid);
    update.exec();
    update.reset();
  };
  for (auto _ : state) {
    db.exec(
        "BEGIN; UPDATE Characteristics SET Value = 0; UPDATE Booleans SET Value = 0 WHERE "
        "Attribute <> 'Pension'; UPDATE Strings SET Value = ''; DELETE FROM Skills; DELETE FROM "
        "Decorations; DELETE FROM SpecialAssignments; DELETE FROM Benefits; DELETE FROM "
        "CrossTraining; COMMIT;");
    save("Age", 18);
    for (const char* row :
         {"Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Social"}) {
      save(row, store::Roll2Dice(dice));
    }
    select.bind(1, "Social");
    select.executeStep();
    const int social = select.getColumn(1).getInt();
    select.reset();
    if (social >= 11) {
      SQLite::Statement titles(db, "select Male from rules.Nobility ORDER BY Social");
      for (int row = 1; titles.executeStep() && row < social - 10; ++row) {
      }
    }
    save("Term", 0);
    save("Assignment", 0);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_RollMemoryFloor);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto* file = reporter.Find("BM_RollFileStore");
  const auto* memory = reporter.Find("BM_RollMemoryFloor");
  if (file != nullptr && memory != nullptr && memory->ms > 0) {
    std::cout << "Roll file store / in-memory floor: " << file->ms / memory->ms << "\n";
  }
  const auto* kept = reporter.Find("BM_RollKept");
  const auto* notKept = reporter.Find("BM_RollNotKept");
  if (kept != nullptr && notKept != nullptr) {
    std::cout << "One roll kept in the journal: " << kept->ms * 1e6
              << " ns, not kept: " << notKept->ms * 1e6 << " ns\n";
  }
  const auto* off = reporter.Find("BM_RollFileStoreNoJournal");
  if (file != nullptr && off != nullptr && off->ms > 0) {
    std::cout << "Roll journal on / off: " << file->ms / off->ms << "\n";
  }
  benchmark::Shutdown();
  return 0;
}
