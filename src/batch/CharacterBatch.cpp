#include "CharacterBatch.h"

#include <ctime>
#include <system_error>

#include "store/Text.h"

namespace halvard::batch {

namespace fs = std::filesystem;

namespace {

// "STEM (COPY)EXTENSION", the stem cut on a character boundary so that the name holds at most
// the 255 bytes a file name may have.
std::string CopyName(const std::string& stem, int copy, const std::string& extension) {
  const std::string tail = " (" + std::to_string(copy) + ")" + extension;
  return store::FirstBytes(stem, 255 - tail.size()) + tail;
}

}  // namespace

fs::path UniquePath(const fs::path& folder, const std::string& fileName) {
  const std::string extension(charfile::kCharacterFileType.extension);
  std::string stem = fileName;
  if (stem.size() >= extension.size() &&
      stem.compare(stem.size() - extension.size(), extension.size(), extension) == 0) {
    stem.resize(stem.size() - extension.size());
  }
  fs::path path = folder / fileName;
  for (int copy = 2;; ++copy) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    // A name that is free, or one the folder cannot tell about (the save then says why).
    if (type == fs::file_type::not_found || type == fs::file_type::none) return path;
    path = folder / CopyName(stem, copy, extension);
  }
}

std::string SystemToday::ShortDate() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, "%x", &local);
  return std::string(text, length);
}

CharacterBatch::CharacterBatch(fs::path folder) {
  fs::create_directories(folder);
  dialog_.folder = std::move(folder);
}

std::optional<std::string> CharacterBatch::Dialog::AskSavePath(
    const charfile::SaveRequest& request) {
  chosen = UniquePath(folder, request.suggestedName);
  return chosen.string();
}

std::optional<fs::path> CharacterBatch::Save(sequence::Controller& controller) {
  dialog_.chosen.clear();
  controller.FileSaveMenuItem_Action(dialog_, today_);
  std::error_code error;
  if (dialog_.chosen.empty() || !fs::is_regular_file(dialog_.chosen, error)) return std::nullopt;
  return dialog_.chosen;
}

}  // namespace halvard::batch
