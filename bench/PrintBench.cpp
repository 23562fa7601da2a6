// Printing the personnel form of a finished character to a PDF file, as the print command does
// once its dialog is confirmed: the form's values read from the store, laid out and drawn on a
// QPrinter writing PDF. Beside it the floor: the same printer writing one page with one line of
// text, the least any print job costs. The scenario driver's way, through cairo, is measured
// too. Prints the ratio to the floor and each median as a share of a 60 Hz frame. Needs a
// display or QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <iostream>
#include <map>

#include "BenchSupport.h"
#include "FinishedCharacter.h"
#include "MedianReporter.h"
#include "print/PdfForm.h"
#include "print/PersonnelForm.h"
#include "state/Record.h"
#include "store/Dice.h"
#include "ui/PrintCommands.h"

namespace fs = std::filesystem;
using namespace halvard;

namespace {

constexpr double kFrameMs = 1e3 / 60;

using benchsupport::ScratchCopy;
using benchsupport::Silent;

struct Bench {
  Bench()
      : folder(ScratchCopy()),
        dice(7),
        record((folder / "chardata.rsd").string(), (folder / "staticdata.rsd").string(), messages,
               dice) {
    test::MakeFinishedCharacter(record);
  }
  ~Bench() { fs::remove_all(folder); }
  QString pdf() const { return QString::fromStdString((folder / "form.pdf").string()); }

  fs::path folder;
  Silent messages;
  store::RandomDice dice;
  state::Record record;
};

void BM_PrintFormPdf(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(bench.pdf());
    if (!ui::PrintForm(printer, print::LayOutForm(print::ReadFormValues(bench.record, "1/1/25")))) {
      state.SkipWithError("the form was not printed");
    }
  }
}
BENCHMARK(BM_PrintFormPdf)->Unit(benchmark::kMillisecond);

// One page with one line of text in the form's font on the same printer.
void BM_PrintPdfFloor(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(bench.pdf());
    QPainter painter;
    if (!painter.begin(&printer)) state.SkipWithError("no PDF");
    painter.setFont(QFont(QStringLiteral("Helvetica"), 11));
    painter.drawText(QPointF(600, 600), QStringLiteral("VAS Form 2"));
    painter.end();
  }
}
BENCHMARK(BM_PrintPdfFloor)->Unit(benchmark::kMillisecond);

void BM_PrintFormCairoPdf(benchmark::State& state) {
  Bench bench;
  const fs::path pdf = bench.folder / "form-cairo.pdf";
  for (auto _ : state) {
    if (!print::WriteFormPdf(print::LayOutForm(print::ReadFormValues(bench.record, "1/1/25")), pdf)
             .ok()) {
      state.SkipWithError("the form was not written");
    }
  }
}
BENCHMARK(BM_PrintFormCairoPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchsupport::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto* form = reporter.Find("BM_PrintFormPdf");
  const auto* floor = reporter.Find("BM_PrintPdfFloor");
  if (form != nullptr && floor != nullptr && floor->ms > 0) {
    std::cout << "Print form / one-line PDF floor: " << form->ms / floor->ms << "\n";
  }
  for (const auto& [name, measure] : reporter.measures) {
    std::cout << name << " / frame (16.7 ms): " << measure.ms / kFrameMs << "\n";
  }
  benchmark::Shutdown();
  return 0;
}
