// Start-up to the first shown window: the program beside a bare Qt window of the same size with
// the same menu bar, each started as a fresh process (this program run with --child). The
// budget is 1.5 times the bare window; the ratio is printed. Needs a display or
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "app/Startup.h"

extern char** environ;

namespace {

// Tells the parent the window has been painted, then ends the child.
void ReportShown() {
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
  QCoreApplication::quit();
}

// The bare window: 600 x 518 content, the program's menu bar, nothing else.
int BareWindow(int argc, char** argv) {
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
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, ReportShown);
      }
      return false;
    }
  } firstPaint;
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

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
    int childArgc = 1;
    if (std::strcmp(argv[2], "bare") == 0) return BareWindow(childArgc, argv);
    return halvard::app::RunApplication(childArgc, argv, ReportShown);
  }
  self = argv[0];
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto bare = reporter.times.find("BM_BareWindowStartup");
  const auto halvard = reporter.times.find("BM_HalvardStartup");
  if (bare != reporter.times.end() && halvard != reporter.times.end() && bare->second > 0) {
    std::cout << "Start-up / bare window: " << halvard->second / bare->second << " (budget 1.5)\n";
  }
  benchmark::Shutdown();
  return 0;
}
