/*
 * Adds the generate subcommand, whose parsed Arguments Run maps onto batch::BatchOptions. Run
 * checks these with CheckOptions, then plays the batch with RunBatch. During the batch, a SIGINT
 * handler sets the interrupted flag passed to RunBatch, and a ProgressBar redraws from RunBatch's
 * progress callback. Outcomes become exit statuses by throwing CLI::RuntimeError: 2 for rejected
 * options, 1 for a failed batch and 130 for an interrupted one.
 */
#include "GenerateCommand.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "batch/Generator.h"
#include "store/Resources.h"

namespace {

using namespace halvard;

// Set only by OnInterrupt and handed to RunBatch. It is atomic so the handler can write it while
// the batch reads it.
std::atomic<bool> interrupted{false};

// Has C linkage for use as a sigaction handler. It does nothing but store to the atomic flag.
extern "C" void OnInterrupt(int) {
  interrupted = true;
}

// What the command line gives, before it becomes the batch's options.
struct Arguments {
  int count = 0;
  std::uint32_t seed = 0;
  std::string out;
  std::string service = "any";
  bool survivors = false;
  int terms = 0;
  bool officers = false;
  std::string sex = "any";
  int homeTL = 0;
  bool noNames = false;
  std::string roster;
  std::string forms;
  // hardware_concurrency may return 0, so the max with 1 keeps the default at one job or more.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool quiet = false;
};

// "m:ss" or "h:mm:ss".
std::string Clock(double seconds) {
  // Rounds to the nearest second. For example, 59.6 becomes 60 and shows "1:00", while 3725.4
  // becomes 3725 and shows "1:02:05".
  const long total = static_cast<long>(seconds + 0.5);
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
  }
  return text;
}

// A bar on one line of standard error, redrawn in place: the share made, the count and the
// time left at the pace so far.
class ProgressBar {
 public:
  void Show(const batch::BatchProgress& progress) {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    constexpr int kWidth = 30;
    // Multiplies before dividing so integer division keeps precision. For example, 5 made of 8
    // gives 150 / 8 = 18 filled cells. A zero count draws an empty bar.
    const int filled = progress.count == 0 ? 0 : kWidth * progress.made / progress.count;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, ' ');
    // Uses the average time per character so far, times those still to make. For example, 12 s for
    // 3 of 10 gives 4 × 7 = 28 s. It stays 0 until the first character is made.
    const double left =
        progress.made == 0 ? 0 : elapsed / progress.made * (progress.count - progress.made);
    // The leading "\r" returns to the start of the line, so each call overwrites the previous bar.
    std::fprintf(stderr, "\r[%s] %d/%d  %s left ", bar.c_str(), progress.made, progress.count,
                 Clock(left).c_str());
    std::fflush(stderr);
    shown_ = true;
  }
  // Ends the bar's line only if one was drawn, so later messages start on a fresh line.
  void End() {
    if (shown_) std::fputs("\n", stderr);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool shown_ = false;
};

// Throws instead of exiting so main's CLI::RuntimeError handler returns the status.
[[noreturn]] void Exit(int status) {
  throw CLI::RuntimeError(status);
}

void Run(const Arguments& arguments) {
  batch::BatchOptions options;
  options.count = arguments.count;
  options.seed = arguments.seed;
  options.out = arguments.out;
  options.jobs = arguments.jobs;
  options.names = !arguments.noNames;
  // Roster and forms stay unset when not given.
  if (!arguments.roster.empty()) options.roster = arguments.roster;
  if (!arguments.forms.empty()) options.forms = arguments.forms;
  // Dereferencing relies on ParseService and ParseSex accepting every value the options' IsMember
  // checks let through.
  options.policy.service = *batch::ParseService(arguments.service);
  options.policy.sex = *batch::ParseSex(arguments.sex);
  options.policy.survivors = arguments.survivors;
  options.policy.terms = arguments.terms;
  options.policy.officers = arguments.officers;
  options.policy.homeTL = arguments.homeTL;
  options.resources = store::GetResourceFolder();

  // Options are checked before the locale or signal handling is touched; a rejection is a usage
  // error, status 2.
  const auto checked = batch::CheckOptions(options);
  if (!checked.ok()) {
    std::cerr << "halvard-cli generate: " << checked.error() << "\n";
    Exit(2);
  }
  // The files carry today's date as the user's regional settings write it.
  std::setlocale(LC_TIME, "");

  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  struct sigaction previous {};
  // The previous SIGINT action is kept so it can be restored once the batch returns.
  sigaction(SIGINT, &action, &previous);

  ProgressBar bar;
  // The bar is drawn only when standard error is a terminal, so redirected logs get no
  // carriage-return redraws.
  const bool showBar = !arguments.quiet && ::isatty(STDERR_FILENO) == 1;
  const auto made = batch::RunBatch(
      options,
      [&](const batch::BatchProgress& progress) {
        if (showBar) bar.Show(progress);
      },
      interrupted);
  // Restored before the summary, so a Ctrl-C from here on acts as it did before the batch.
  sigaction(SIGINT, &previous, nullptr);
  bar.End();

  if (!made.ok()) {
    std::cerr << "halvard-cli generate: " << made.error() << "\n";
    Exit(1);
  }
  const batch::BatchSummary& summary = made.value();
  if (!arguments.quiet) {
    std::cout << "made " << summary.made << " of " << arguments.count << " characters in "
              << arguments.out << ": replaced " << summary.replaced << ", died " << summary.died
              << ", refused " << summary.refused << "\n";
  }
  // An interrupted batch still prints its summary first, then exits with 130, the shell's status
  // for SIGINT (128 + 2).
  if (summary.stopped) {
    std::cerr << "halvard-cli generate: stopped after " << summary.made << " characters\n";
    Exit(130);
  }
}

}  // namespace

namespace halvard::cli {

void AddGenerateCommand(CLI::App& app) {
  // Held by shared_ptr for the callback that runs after this function returns.
  auto arguments = std::make_shared<Arguments>();
  CLI::App* generate = app.add_subcommand(
      "generate", "Make a batch of characters: whole careers played by a policy, saved as files");
  generate
      ->add_option("--count", arguments->count,
                   "Characters to make, 1 to " + std::to_string(batch::kMaxCount))
      ->required();
  generate
      ->add_option("--seed", arguments->seed,
                   "Seed of the dice and choices; the same seed makes the same characters")
      ->required();
  generate->add_option("--out", arguments->out, "Folder for the character files (made if missing)")
      ->required();
  generate
      ->add_option("--service", arguments->service,
                   "Service tried: army, marines or any (one at random, then the other)")
      ->check(CLI::IsMember({"army", "marines", "any"}, CLI::ignore_case))
      ->capture_default_str();
  generate->add_flag("--survivors", arguments->survivors,
                     "Replace a character who dies or is refused (default: keep them)");
  // The default 0 is never checked against the range, since only given values are checked; it
  // stands for "at random".
  generate
      ->add_option("--terms", arguments->terms,
                   "Terms to serve, reenlisting while the rules allow (default: 1 to 7 at "
                   "random for each character)")
      ->check(CLI::Range(1, 8));
  generate->add_flag("--officers", arguments->officers,
                     "Take the academy, or college with ROTC, whenever offered (default: any "
                     "choice)");
  generate->add_option("--sex", arguments->sex, "male, female or any")
      ->check(CLI::IsMember({"male", "female", "any"}, CLI::ignore_case))
      ->capture_default_str();
  // As with --terms, the unchecked default 0 stands for a random tech level.
  generate
      ->add_option("--home-tl", arguments->homeTL,
                   "Home world's tech level, 7 to 15 (default: any at random)")
      ->check(CLI::Range(7, 15));
  generate->add_flag("--no-names", arguments->noNames,
                     "Keep the default names instead of given names and surnames");
  generate->add_option("--roster", arguments->roster,
                       "Roster of the characters, one row each: FILE.csv or FILE.md");
  generate->add_option("--forms", arguments->forms,
                       "One PDF with every character's personnel form, a page each");
  generate->add_option("--jobs", arguments->jobs, "Careers played at once (default: the cores)")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  generate->add_flag("--quiet", arguments->quiet, "No progress bar and no summary line");
  generate->callback([arguments] { Run(*arguments); });
}

}  // namespace halvard::cli
