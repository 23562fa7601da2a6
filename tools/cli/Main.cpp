// halvard-cli: the character files of the desktop program, from the command line and scripts.
// Each subcommand adds itself (Add…Command); errors are one line on standard error, status 1
// for a file that cannot be read or written, 2 for a command line that cannot be understood.
#include <CLI/CLI.hpp>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "ExportCommand.h"
#include "GenerateCommand.h"
#include "PrintCommand.h"

int main(int argc, char** argv) {
  // Dates in the user's short form, as the desktop program writes them.
  std::setlocale(LC_ALL, "");
  CLI::App app("Exports, prints and generates the characters of the Halvard character generator.",
               "halvard-cli");
  app.set_version_flag("--version", "halvard-cli " HALVARD_VERSION);
  app.require_subcommand(1, 1);
  app.footer(
      "Examples:\n"
      "  halvard-cli export \"Ada Vorn.vch1\"                    stat block on standard output\n"
      "  halvard-cli export \"Ada Vorn.vch1\" -f markdown -o ada.md\n"
      "  halvard-cli export \"Ada Vorn.vch1\" -f json -o ada.json\n"
      "  halvard-cli print \"Ada Vorn.vch1\" -o \"Ada Vorn.pdf\"\n"
      "  halvard-cli generate --count 8 --service marines --survivors --out squad \\\n"
      "      --roster squad.csv --forms squad.pdf\n"
      "\n"
      "Run 'halvard-cli SUBCOMMAND --help' for a subcommand's options.");
  halvard::cli::AddExportCommand(app);
  halvard::cli::AddPrintCommand(app);
  halvard::cli::AddGenerateCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    // The command has said why on standard error.
    return e.get_exit_code();
  } catch (const CLI::ConversionError& e) {
    std::cerr << "halvard-cli: " << e.what() << " (not a whole number in range)" << std::endl;
    return 2;
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    // Without a known command CLI11 says only that one is required: name what was given.
    if (app.get_subcommands().empty()) {
      const std::vector<std::string> given = app.remaining();
      const std::string what = given.empty() ? "no command given"
                               : given.front().rfind('-', 0) == 0
                                   ? "no option '" + given.front() + "'"
                                   : "no command '" + given.front() + "'";
      std::cerr << "halvard-cli: " << what
                << " (the commands are export, print and generate; see halvard-cli --help)"
                << std::endl;
      return 2;
    }
    std::cerr << "halvard-cli: " << e.what() << " (see halvard-cli --help)" << std::endl;
    return 2;
  }
  return 0;
}
