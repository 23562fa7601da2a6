#include "CommandSupport.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace halvard::cli {

namespace {

// The text on one line: line ends and other control characters (a library's message may hold
// some) become spaces.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

}  // namespace

void Fail(const std::string& what, const std::string& reason) {
  std::cerr << "halvard-cli: " << OneLine(what) << ": " << OneLine(reason) << std::endl;
  throw CLI::RuntimeError(1);
}

std::shared_ptr<exporting::OpenedCharacter> OpenCharacterOrFail(const std::string& path) {
  auto opened = exporting::OpenedCharacter::Open(path);
  if (!opened.ok()) Fail(path, opened.error());
  return opened.value();
}

}  // namespace halvard::cli
