/*
 * Adds the print subcommand. RunPrint opens the character file as the desktop program does and
 * reads the personnel-form values with today's short date. It then lays out the form and writes it
 * as a PDF to the required output path. Each failure ends the command through Fail, giving status
 * 1.
 */
#include "PrintCommand.h"

#include <memory>
#include <string>

#include "CommandSupport.h"
#include "batch/CharacterBatch.h"
#include "print/PdfForm.h"
#include "print/PersonnelForm.h"

namespace halvard::cli {

namespace {

struct PrintOptions {
  std::string file;
  std::string output;
};

void RunPrint(const PrintOptions& options) {
  const auto opened = OpenCharacterOrFail(options.file);
  const print::FormValues values =
      print::ReadFormValues(opened->record(), batch::SystemToday().ShortDate());
  // Any store message from opening the file ends the command, naming the file, so no PDF is
  // written for it.
  if (!opened->storeMessages().empty()) Fail(options.file, opened->storeMessages());
  const auto written = print::WriteFormPdf(print::LayOutForm(values), options.output);
  if (!written.ok()) Fail(options.output, written.error());
}

}  // namespace

void AddPrintCommand(CLI::App& app) {
  auto options = std::make_shared<PrintOptions>();
  CLI::App* command =
      app.add_subcommand("print", "Write a character file's personnel form as a PDF");
  command->add_option("FILE", options->file, "The character file (.vch1)")
      ->required()
      ->type_name("");
  command->add_option("-o,--output", options->output, "The PDF file to write")
      ->required()
      ->type_name("FORM.pdf");
  command->footer("Example:\n  halvard-cli print \"Ada Vorn.vch1\" -o \"Ada Vorn.pdf\"");
  // The shared options outlive this function inside the callback, which runs during parse.
  command->callback([options] { RunPrint(*options); });
}

}  // namespace halvard::cli
