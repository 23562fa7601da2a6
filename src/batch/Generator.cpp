#include "Generator.h"

#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "CareerPlayer.h"
#include "CharacterBatch.h"
#include "Names.h"
#include "TablePolicy.h"
#include "print/PdfForm.h"
#include "print/PersonnelForm.h"
#include "state/HeaderFields.h"
#include "store/Resources.h"
#include "store/StoreSchema.h"

namespace halvard::batch {

namespace fs = std::filesystem;

namespace {

using Made = store::Result<BatchSummary>;

// A new folder made from the pattern's "XXXXXX", removed with everything in it at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& pattern) {
    std::string name = pattern.string();
    if (::mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool ok() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Messages kept, so that a character that showed one is reported rather than saved.
class KeptMessages final : public store::Messages {
 public:
  void Beep() override {}
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// The save dialog of a worker: every character goes to its own file in the staging folder,
// and the name the Save command suggested is kept for the file's final name.
class StagingDialog final : public charfile::FileDialogs {
 public:
  std::optional<std::string> AskSavePath(const charfile::SaveRequest& request) override {
    suggested = request.suggestedName;
    return path.string();
  }
  std::optional<std::string> AskOpenPath(const charfile::OpenRequest&) override {
    return std::nullopt;
  }
  fs::path path;
  std::string suggested;
};

// One character, saved in the staging folder and waiting for its turn to be named.
struct Finished {
  fs::path staged;
  std::string suggested;
  RosterRow row;
  std::vector<print::FormElement> form;
  Outcome outcome = Outcome::Served;
  int replaced = 0;
};

// What the workers share: the next character to play, the characters waiting to be named in
// order, the summary so far and the first failure.
class Shared {
 public:
  Shared(const BatchOptions& options, const std::function<void(const BatchProgress&)>& progress,
         const std::atomic<bool>& stop)
      : options_(options), progress_(progress), stop_(stop) {}

  // The next character's number, or -1 when the batch is stopping or done.
  int Take() {
    if (stop_ || failed_) return -1;
    const int index = next_++;
    return index < options_.count ? index : -1;
  }

  void Fail(const std::string& why) {
    std::lock_guard lock(mutex_);
    if (error_.empty()) error_ = why;
    failed_ = true;
  }

  // Files the finished characters under their final names in the characters' order: each
  // takes the first free name of its suggestion's unique series.
  void Finish(int index, Finished finished) {
    std::lock_guard lock(mutex_);
    waiting_.emplace(index, std::move(finished));
    for (auto first = waiting_.begin(); first != waiting_.end() && first->first == named_;
         first = waiting_.begin()) {
      Finished& done = first->second;
      const std::optional<fs::path> final = Place(done.staged, done.suggested);
      if (!final) {
        if (error_.empty())
          error_ = "cannot name the file of " + done.suggested + " in " + options_.out.string();
        failed_ = true;
        return;
      }
      done.row.file = final->filename().string();
      summary_.files.push_back(*final);
      summary_.rows.push_back(std::move(done.row));
      if (!done.form.empty()) forms_.push_back(std::move(done.form));
      summary_.replaced += done.replaced;
      summary_.died += done.outcome == Outcome::Died;
      summary_.refused += done.outcome == Outcome::Refused;
      ++summary_.made;
      waiting_.erase(first);
      ++named_;
      if (progress_) progress_({summary_.made, options_.count});
    }
  }

  BatchSummary& summary() { return summary_; }
  std::vector<std::vector<print::FormElement>>& forms() { return forms_; }
  const std::string& error() const { return error_; }

 private:
  // Links the staged file under the first free name and removes the staged one; a name taken
  // meanwhile by someone else is passed over, never replaced.
  std::optional<fs::path> Place(const fs::path& staged, const std::string& suggested) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      const fs::path final = UniquePath(options_.out, suggested);
      if (::link(staged.c_str(), final.c_str()) == 0) {
        ::unlink(staged.c_str());
        return final;
      }
      if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
  }

  const BatchOptions& options_;
  const std::function<void(const BatchProgress&)>& progress_;
  const std::atomic<bool>& stop_;
  std::atomic<int> next_{0};
  std::atomic<bool> failed_{false};
  std::mutex mutex_;
  std::map<int, Finished> waiting_;
  int named_ = 0;
  BatchSummary summary_;
  std::vector<std::vector<print::FormElement>> forms_;
  std::string error_;
};

// The seeds of one try at one character: the dice, the choices and the clicks.
std::array<std::uint32_t, 3> SeedsOf(std::uint32_t seed, int index, int attempt) {
  std::seed_seq sequence{seed, static_cast<std::uint32_t>(index),
                         static_cast<std::uint32_t>(attempt)};
  std::array<std::uint32_t, 3> seeds{};
  sequence.generate(seeds.begin(), seeds.end());
  return seeds;
}

// One worker: its own store, record and controller; plays the characters it takes until the
// batch is done or stopping.
void Work(int worker, const BatchOptions& options, const Names* names, const fs::path& scratch,
          const fs::path& staging, Shared& shared) {
  // On Linux a thread has a niceness of its own; "0" names the calling thread. A thread already
  // nicer is left so.
  if (options.workerNice > 0 && options.workerNice > ::getpriority(PRIO_PROCESS, 0)) {
    ::setpriority(PRIO_PROCESS, 0, options.workerNice);
  }
  const fs::path storePath = scratch / ("store-" + std::to_string(worker) + ".rsd");
  const auto made = store::CreateDatabase(storePath, store::StoreSchema());
  if (!made.ok()) {
    shared.Fail("no character store: " + made.error());
    return;
  }
  KeptMessages messages;
  store::ScriptedDice dice;
  store::ScriptedChoices choices;
  state::Record record(storePath.string(), (options.resources / "staticdata.rsd").string(),
                       messages, dice, choices);
  if (options.storeInMemory) record.store.KeepInMemory();
  sequence::Controller controller(record);
  TablePolicy policy(options.policy, names);
  CareerPlayer player(controller, policy);
  StagingDialog dialog;
  SystemToday today;

  for (int index = shared.Take(); index >= 0; index = shared.Take()) {
    try {
      Finished finished;
      for (int attempt = 0;; ++attempt) {
        const auto seeds = SeedsOf(options.seed, index, attempt);
        dice.Seed(seeds[0]);
        choices.Seed(seeds[1]);
        std::mt19937 clicks(seeds[2]);
        finished.outcome = player.Play(clicks);
        if (finished.outcome == Outcome::Stalled) {
          shared.Fail("character " + std::to_string(index + 1) + ": " + player.StallReason());
          return;
        }
        const bool kept = finished.outcome == Outcome::Served || !options.policy.survivors;
        if (kept) break;
        if (attempt + 1 >= kMaxTries) {
          shared.Fail("character " + std::to_string(index + 1) + ": no survivor in " +
                      std::to_string(kMaxTries) + " tries");
          return;
        }
        ++finished.replaced;
      }
      dialog.path = staging / (std::to_string(index) + ".vch1");
      controller.FileSaveMenuItem_Action(dialog, today);
      std::error_code error;
      if (!messages.shown.empty() || !fs::is_regular_file(dialog.path, error)) {
        shared.Fail("character " + std::to_string(index + 1) + ": " +
                    (messages.shown.empty() ? "not saved" : messages.shown.front()));
        return;
      }
      finished.staged = dialog.path;
      finished.suggested = dialog.suggested;
      finished.row = ReadRosterRow(record);
      if (options.forms || options.keepForms) {
        finished.form = print::LayOutForm(print::ReadFormValues(record, today.ShortDate()));
      }
      shared.Finish(index, std::move(finished));
    } catch (const std::exception& e) {
      shared.Fail("character " + std::to_string(index + 1) + ": " + e.what());
      return;
    }
  }
}

// A file can be made in the folder: one is made and removed.
bool Writable(const fs::path& folder) {
  ScratchFolder probe(folder / ".halvard-probe-XXXXXX");
  return probe.ok();
}

}  // namespace

store::Result<bool> CheckOptions(const BatchOptions& options) {
  using Checked = store::Result<bool>;
  if (options.count < 1 || options.count > kMaxCount) {
    return Checked::Fail("the count must be from 1 to " + std::to_string(kMaxCount));
  }
  if (options.jobs < 1) return Checked::Fail("the number of jobs must be at least 1");
  if (options.policy.terms < 0 || options.policy.terms > 8) {
    return Checked::Fail("the terms must be from 1 to 8");
  }
  const auto& levels = state::HeaderFields::kHomeTechLevels;
  if (options.policy.homeTL != 0 &&
      std::find(levels.begin(), levels.end(), options.policy.homeTL) == levels.end()) {
    return Checked::Fail("the home tech level must be from 7 to 15");
  }
  RosterFormat format{};
  if (options.roster && !RosterFormatOf(*options.roster, format)) {
    return Checked::Fail("the roster must be a .csv or .md file: " + options.roster->string());
  }
  for (const auto& file : {options.roster, options.forms}) {
    if (!file) continue;
    const fs::path folder = file->parent_path().empty() ? fs::path(".") : file->parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
      return Checked::Fail("no folder for " + file->string());
    }
    if (fs::is_directory(*file, error)) return Checked::Fail(file->string() + " is a folder");
  }
  if (options.out.empty()) return Checked::Fail("no output folder");
  std::error_code error;
  fs::create_directories(options.out, error);
  if (error || !fs::is_directory(options.out, error)) {
    return Checked::Fail("cannot make the folder " + options.out.string() +
                         (error ? ": " + error.message() : std::string()));
  }
  if (!Writable(options.out)) {
    return Checked::Fail("cannot write in the folder " + options.out.string());
  }
  return Checked::Ok(true);
}

Made RunBatch(const BatchOptions& options,
              const std::function<void(const BatchProgress&)>& progress,
              const std::atomic<bool>& stop) {
  const auto checked = CheckOptions(options);
  if (!checked.ok()) return Made::Fail(checked.error());
  std::optional<Names> names;
  if (options.names) {
    const auto loaded = Names::Load(options.resources / kNamesFile);
    if (!loaded.ok()) return Made::Fail(loaded.error());
    names = loaded.value();
  }

  Shared shared(options, progress, stop);
  {
    ScratchFolder scratch(fs::temp_directory_path() / "halvard-batch-XXXXXX");
    ScratchFolder staging(options.out / ".halvard-batch-XXXXXX");
    if (!scratch.ok() || !staging.ok()) return Made::Fail("cannot make a scratch folder");
    const int workers = std::clamp(options.jobs, 1, options.count);
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < workers; ++worker) {
      threads.emplace_back(Work, worker, std::cref(options), names ? &*names : nullptr,
                           std::cref(scratch.path()), std::cref(staging.path()), std::ref(shared));
    }
  }
  BatchSummary& summary = shared.summary();
  summary.stopped = summary.made < options.count;

  // The roster and forms of what was made, even when a character failed: the files saved stay.
  std::string error = shared.error();
  if (options.roster && (summary.made > 0 || error.empty())) {
    RosterFormat format{};
    RosterFormatOf(*options.roster, format);
    const auto written = WriteWholeFile(*options.roster, RosterText(summary.rows, format));
    if (!written.ok() && error.empty()) error = written.error();
  }
  if (options.forms && !shared.forms().empty()) {
    const auto written = print::WriteFormsPdf(shared.forms(), *options.forms);
    if (!written.ok() && error.empty()) error = written.error();
  }
  if (options.keepForms) summary.forms = std::move(shared.forms());
  if (!error.empty()) return Made::Fail(error);
  return Made::Ok(std::move(summary));
}

}  // namespace halvard::batch
