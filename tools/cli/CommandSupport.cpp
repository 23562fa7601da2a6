#include "CommandSupport.h"

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

namespace halvard::cli {

void Fail(const std::string& what, const std::string& reason) {
  std::cerr << "halvard-cli: " << what << ": " << reason << std::endl;
  throw CLI::RuntimeError(1);
}

std::shared_ptr<exporting::OpenedCharacter> OpenCharacterOrFail(const std::string& path) {
  auto opened = exporting::OpenedCharacter::Open(path);
  if (!opened.ok()) Fail(path, opened.error());
  return opened.value();
}

std::string TodayShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64] = {};
  return std::strftime(text, sizeof text, "%x", &local) > 0 ? text : "";
}

}  // namespace halvard::cli
