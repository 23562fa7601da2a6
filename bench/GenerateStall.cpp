// How long the window's event loop stalls while the Generate Characters dialog runs a batch: a
// 1 ms timer on the window's thread, and the longest gap between its ticks, idle and during the
// batch (to its roster shown). Prints the figures; usage: generate_stall [COUNT].
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/GenerateDialog.h"

namespace {

struct Gaps {
  std::vector<qint64> gaps;  // microseconds between ticks
  qint64 Longest() const { return gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end()); }
  qint64 Median() {
    if (gaps.empty()) return 0;
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    return gaps[gaps.size() / 2];
  }
  long Over(qint64 limit) const {
    return std::count_if(gaps.begin(), gaps.end(), [limit](qint64 g) { return g > limit; });
  }
};

// Ticks a 1 ms timer until `done` says so; the gaps between ticks.
template <class Done>
Gaps Measure(Done done) {
  Gaps result;
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QEventLoop loop;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    result.gaps.push_back((now - last) / 1000);
    if (now - last > 16000000 && std::getenv("STALL_TRACE")) {
      std::printf("gap %.1f ms at %.3f s\n", (now - last) / 1e6, now / 1e9);
    }
    last = now;
    if (done()) loop.quit();
  });
  timer.start(1);
  loop.exec();
  return result;
}

void Print(const char* what, Gaps& gaps) {
  std::printf("%s: %zu ticks, longest gap %.1f ms, median %.2f ms, gaps over 16 ms: %ld\n", what,
              gaps.gaps.size(), static_cast<double>(gaps.Longest()) / 1000.0,
              static_cast<double>(gaps.Median()) / 1000.0, gaps.Over(16000));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;

  halvard::ui::GenerateDialog dialog(HALVARD_RESOURCES_DIR);
  dialog.findChild<QSpinBox*>(QStringLiteral("CountSpin"))->setValue(count);
  dialog.findChild<QLineEdit*>(QStringLiteral("SeedEdit"))->setText(QStringLiteral("1"));
  dialog.findChild<QLineEdit*>(QStringLiteral("FolderEdit"))
      ->setText(folder.path() + QStringLiteral("/batch"));
  dialog.show();

  QElapsedTimer idleClock;
  idleClock.start();
  Gaps idle = Measure([&] { return idleClock.elapsed() >= 1000; });
  Print("idle, 1 s", idle);

  QElapsedTimer batchClock;
  batchClock.start();
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.Generate(); });
  bool started = false;
  Gaps during = Measure([&] {
    started = started || dialog.Running();
    return started && !dialog.Running();
  });
  const double seconds = static_cast<double>(batchClock.elapsed()) / 1000.0;
  std::printf("batch of %d characters in %.1f s (%d made)\n", count, seconds,
              dialog.Summary().made);
  Print("during the batch", during);
  return dialog.Summary().made == count ? 0 : 1;
}
