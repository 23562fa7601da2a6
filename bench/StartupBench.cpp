// Start-up to the first shown window: the program beside a bare Qt window of the same size with
// the same menu bar, each started as a fresh process (this program run with --child). The
// budget is 1.5 times the bare window. The two benchmarks run one after the other, and a busy
// or virtual machine drifts between them; so the ratio held to the budget comes from starts of
// the two taken in turns, medians against medians. Then the memory of each at rest,
// a moment after its first paint, and their ratio. Needs a display or QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "MedianReporter.h"
#include "app/Startup.h"

extern char** environ;

namespace {

// Tells the parent the window has been painted, then ends the child.
void ReportShown() {
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
  QCoreApplication::quit();
}

// Tells the parent the window has been painted, then waits idle until the parent closes the
// child's standard input.
void ReportShownAndRest() {
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
  QObject::connect(input, &QSocketNotifier::activated, qApp, [input] {
    char byte = 0;
    if (::read(STDIN_FILENO, &byte, 1) <= 0) {
      input->setEnabled(false);
      QCoreApplication::quit();
    }
  });
}

// The bare window: 600 x 518 content, the program's menu bar, nothing else.
int BareWindow(int argc, char** argv, void (*onShown)()) {
  QApplication application(argc, argv);
  QMainWindow window;
  auto* content = new QWidget(&window);
  content->setFixedSize(600, 518);
  window.setCentralWidget(content);
  window.setWindowTitle(QStringLiteral("Halvard"));
  const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>>
      menus = {{"&File",
                {{"Open Character…", "Ctrl+O"},
                 {"", ""},
                 {"Save Character…", "Ctrl+S"},
                 {"", ""},
                 {"Page &Setup…", "Shift+Ctrl+P"},
                 {"&Print VAS Form 2…", "Ctrl+P"},
                 {"&Quit", "Ctrl+Q"}}},
               {"&Edit",
                {{"&Undo", "Ctrl+Z"},
                 {"", ""},
                 {"Cu&t", "Ctrl+X"},
                 {"&Copy", "Ctrl+C"},
                 {"&Paste", "Ctrl+V"},
                 {"&Delete", ""},
                 {"", ""},
                 {"Select &All", "Ctrl+A"}}},
               {"View", {{"Show Log", ""}, {"Show Skills", ""}}},
               {"&Help", {{"About Halvard", ""}, {"", ""}}}};
  for (const auto& [title, items] : menus) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
    for (const auto& [text, keys] : items) {
      if (*text == '\0') {
        menu->addSeparator();
      } else {
        menu->addAction(QString::fromUtf8(text))
            ->setShortcut(QKeySequence(QString::fromLatin1(keys)));
      }
    }
  }
  struct FirstPaint : QObject {
    explicit FirstPaint(void (*onPaint)()) : action(onPaint) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, action);
      }
      return false;
    }
    void (*action)();
  } firstPaint(onShown);
  window.installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}

std::string self;

// Starts this program as a child of the kind and returns the seconds until it said "shown".
double TimeToShown(const char* kind) {
  int out[2];
  if (::pipe(out) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const char* args[] = {self.c_str(), "--child", kind, nullptr};
  pid_t child = 0;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char**>(args), environ) !=
      0) {
    std::abort();
  }
  ::close(out[1]);
  char line[16] = {};
  const ssize_t got = ::read(out[0], line, sizeof line - 1);
  const auto shown = std::chrono::steady_clock::now();
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (got <= 0 || std::strncmp(line, "shown", 5) != 0) return -1;
  return std::chrono::duration<double>(shown - start).count();
}

void Start(benchmark::State& state, const char* kind) {
  // One start first, untimed: the libraries and fonts are then in memory for both kinds alike.
  if (TimeToShown(kind) < 0) {
    state.SkipWithError("the child showed no window");
    return;
  }
  for (auto _ : state) {
    const double seconds = TimeToShown(kind);
    if (seconds < 0) {
      state.SkipWithError("the child showed no window");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_BareWindowStartup(benchmark::State& state) {
  Start(state, "bare");
}
BENCHMARK(BM_BareWindowStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HalvardStartup(benchmark::State& state) {
  Start(state, "halvard");
}
BENCHMARK(BM_HalvardStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The medians of the two start-ups, taken in turns so that both meet the same machine.
struct Paired {
  double bareMs = 0;
  double halvardMs = 0;
};

std::optional<Paired> PairedStarts(int pairs) {
  std::vector<double> bare;
  std::vector<double> halvard;
  for (int i = 0; i <= pairs; ++i) {
    const double bareSeconds = TimeToShown("bare");
    const double halvardSeconds = TimeToShown("halvard");
    if (bareSeconds < 0 || halvardSeconds < 0) return std::nullopt;
    // The first pair only brings the libraries and fonts into memory.
    if (i == 0) continue;
    bare.push_back(bareSeconds * 1e3);
    halvard.push_back(halvardSeconds * 1e3);
  }
  const auto median = [](std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  };
  return Paired{median(bare), median(halvard)};
}

// The memory of a resting child, from /proc: resident (shared libraries included) and private
// (its own pages: heap, stacks, written data), in MiB.
struct Memory {
  double residentMiB = 0;
  double privateMiB = 0;
};

std::optional<Memory> ReadMemory(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  Memory memory;
  std::string line;
  while (std::getline(rollup, line)) {
    std::istringstream fields(line);
    std::string key;
    double kib = 0;
    fields >> key >> kib;
    if (key == "Rss:") memory.residentMiB = kib / 1024;
    if (key == "Private_Clean:" || key == "Private_Dirty:") memory.privateMiB += kib / 1024;
  }
  if (memory.residentMiB <= 0) return std::nullopt;
  return memory;
}

// Starts this program as a resting child of the kind, waits for its first paint and half a
// second more, reads its memory and lets it quit.
std::optional<Memory> MemoryAtRest(const char* kind) {
  int out[2];
  int in[2];
  if (::pipe(out) != 0 || ::pipe(in) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  const char* args[] = {self.c_str(), "--child", kind, "rest", nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char**>(args), environ) !=
      0) {
    std::abort();
  }
  ::close(out[1]);
  ::close(in[0]);
  char line[16] = {};
  const ssize_t got = ::read(out[0], line, sizeof line - 1);
  std::optional<Memory> memory;
  if (got > 0 && std::strncmp(line, "shown", 5) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    memory = ReadMemory(child);
  }
  ::close(in[1]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return memory;
}

void Rest(benchmark::State& state, const char* kind) {
  for (auto _ : state) {
    const std::optional<Memory> memory = MemoryAtRest(kind);
    if (!memory) {
      state.SkipWithError("the child showed no window");
      return;
    }
    state.SetIterationTime(0.5);
    state.counters["resident_MiB"] = memory->residentMiB;
    state.counters["private_MiB"] = memory->privateMiB;
  }
}

void BM_BareWindowMemory(benchmark::State& state) {
  Rest(state, "bare");
}
BENCHMARK(BM_BareWindowMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HalvardMemory(benchmark::State& state) {
  Rest(state, "halvard");
}
BENCHMARK(BM_HalvardMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--child") == 0) {
    int childArgc = 1;
    void (*onShown)() = argc == 4 ? ReportShownAndRest : ReportShown;
    if (std::strcmp(argv[2], "bare") == 0) return BareWindow(childArgc, argv, onShown);
    return halvard::app::RunApplication(childArgc, argv, onShown);
  }
  self = argv[0];
  benchmark::Initialize(&argc, argv);
  halvard::benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.Find("BM_BareWindowStartup") != nullptr &&
      reporter.Find("BM_HalvardStartup") != nullptr) {
    constexpr int kPairs = 30;
    const std::optional<Paired> paired = PairedStarts(kPairs);
    if (paired && paired->bareMs > 0) {
      std::cout << "Start-up / bare window: " << paired->halvardMs / paired->bareMs
                << " (budget 1.5; medians of " << kPairs << " starts each taken in turns, "
                << paired->halvardMs << " ms against " << paired->bareMs << " ms)\n";
    } else {
      std::cout << "Start-up: the child showed no window\n";
    }
  }
  const auto* bareMemory = reporter.Find("BM_BareWindowMemory");
  const auto* halvardMemory = reporter.Find("BM_HalvardMemory");
  for (const char* measure : {"resident_MiB", "private_MiB"}) {
    if (bareMemory == nullptr || halvardMemory == nullptr) break;
    const double bare = bareMemory->Counter(measure);
    const double halvard = halvardMemory->Counter(measure);
    if (bare > 0) {
      std::cout << "Memory at rest, " << measure << " / bare window: " << halvard / bare << " ("
                << halvard << " against " << bare << ")\n";
    }
  }
  benchmark::Shutdown();
  return 0;
}
