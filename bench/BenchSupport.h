#pragma once

// What every benchmark of the rules needs: messages that stay out of the way, and a private copy
// of the built resources folder so that no run changes the build's store.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "store/Messages.h"

namespace halvard::benchsupport {

// Messages for a benchmark: no beep; a message (which a benchmark should never see) goes to the
// error stream.
class Silent final : public store::Messages {
 public:
  void Beep() override {}
  void Show(const std::string& text) override { std::cerr << text << "\n"; }
};

// A new temporary folder holding a copy of the built resources folder.
inline std::filesystem::path ScratchCopy() {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "halvard-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::copy(HALVARD_RESOURCES_DIR, pattern, fs::copy_options::recursive);
  return pattern;
}

}  // namespace halvard::benchsupport
