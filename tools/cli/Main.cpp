// halvard-cli: the character generator's commands without a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "GenerateCommand.h"

int main(int argc, char** argv) {
  CLI::App app("Halvard from the command line", "halvard-cli");
  app.require_subcommand(1);
  AddGenerateCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ConversionError& e) {
    std::cerr << "halvard-cli: " << e.what() << " (not a whole number in range)\n";
    return 2;
  } catch (const CLI::RuntimeError& e) {
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    // One line, and the status of a usage error.
    std::cerr << "halvard-cli: " << e.what() << "\n";
    return 2;
  }
  return 0;
}
