/*
 * Adds the export subcommand, whose options fill a shared ExportOptions. When parsing finishes,
 * its callback reads the character file and converts the read document into a Character. It then
 * renders that Character in the chosen form, either to standard output or through ExportToFile to
 * the output path. Every failure goes through Fail, so main() returns status 1.
 */
#include "ExportCommand.h"

#include <iostream>
#include <memory>
#include <string>

#include "CommandSupport.h"
#include "charfile/CharacterReader.h"
#include "export/ExportFormat.h"

namespace halvard::cli {

namespace {

struct ExportOptions {
  std::string file;
  std::string format = "text";
  std::string output;
};

void RunExport(const ExportOptions& options) {
  const auto format = exporting::FormatNamed(options.format);
  // Every export form reads the file's own values: no character store is needed.
  const auto read = charfile::ReadCharacterFile(options.file);
  if (!read.ok()) Fail(options.file, read.error());
  const exporting::Character character = exporting::FromDocument(read.value());
  // An empty output or "-" means standard output. Flushing and then testing the stream catches a
  // failed write, such as a closed pipe, which would otherwise pass silently.
  if (options.output.empty() || options.output == "-") {
    // A name FormatNamed does not recognise falls back to plain text; the same fallback applies
    // below for file output.
    std::cout << exporting::Render(character, format.value_or(exporting::ExportFormat::Text));
    std::cout.flush();
    if (!std::cout) Fail("standard output", "cannot be written");
    return;
  }
  const auto written = exporting::ExportToFile(
      character, format.value_or(exporting::ExportFormat::Text), options.output);
  if (!written.ok()) Fail(options.output, written.error());
}

}  // namespace

void AddExportCommand(CLI::App& app) {
  // The options sit behind a shared_ptr because the callback runs during parse, after this
  // function has returned; the lambda's copy keeps them alive.
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command =
      app.add_subcommand("export", "Write a character file as plain text, Markdown or JSON");
  command->add_option("FILE", options->file, "The character file (.vch1)")
      ->required()
      ->type_name("");
  // The accepted --format names are taken from kFormats, so the check and the exporter's list of
  // forms cannot disagree.
  std::vector<std::string> names;
  for (const exporting::FormatInfo& info : exporting::kFormats) names.emplace_back(info.name);
  command->add_option("-f,--format", options->format, "The form to write (default: text)")
      ->type_name("FORMAT")
      ->check(CLI::IsMember(names));
  command
      ->add_option("-o,--output", options->output,
                   "The file to write, replaced only once whole (default: standard output)")
      ->type_name("OUT");
  command->footer(
      "Examples:\n"
      "  halvard-cli export \"Ada Vorn.vch1\"\n"
      "  halvard-cli export \"Ada Vorn.vch1\" --format markdown -o ada.md\n"
      "  halvard-cli export \"Ada Vorn.vch1\" --format json | jq .skills");
  command->callback([options] { RunExport(*options); });
}

}  // namespace halvard::cli
