/*
 * Saves characters into one folder through the controller's File Save action, answering its save
 * dialog with a free path in that folder and supplying today's date from the system clock.
 */
#include "CharacterBatch.h"

#include <ctime>
#include <system_error>

namespace halvard::scenario {

namespace fs = std::filesystem;

// Strips the file type's extension from the suggested name and numbers copies until a path is
// free, for example "Ann" with the extension, then "Ann (2)" and "Ann (3)"; symlink_status makes a
// dangling link count as taken.
fs::path UniquePath(const fs::path& folder, const std::string& fileName) {
  const std::string extension(charfile::kCharacterFileType.extension);
  std::string stem = fileName;
  if (stem.size() >= extension.size() &&
      stem.compare(stem.size() - extension.size(), extension.size(), extension) == 0) {
    stem.resize(stem.size() - extension.size());
  }
  fs::path path = folder / fileName;
  std::error_code error;
  for (int copy = 2; fs::symlink_status(path, error).type() != fs::file_type::not_found; ++copy) {
    path = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
  }
  return path;
}

// %x writes the date as the current LC_TIME locale does.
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

// The chosen path is cleared first, so a save that never asked for a path returns nothing; a path
// is returned only if a regular file now exists there.
std::optional<fs::path> CharacterBatch::Save(sequence::Controller& controller) {
  dialog_.chosen.clear();
  controller.FileSaveMenuItem_Action(dialog_, today_);
  std::error_code error;
  if (dialog_.chosen.empty() || !fs::is_regular_file(dialog_.chosen, error)) return std::nullopt;
  return dialog_.chosen;
}

}  // namespace halvard::scenario
