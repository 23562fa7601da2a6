#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "charfile/FileDialogs.h"
#include "sequence/Controller.h"
#include "store/Today.h"

namespace halvard::batch {

// The first of "NAME.vch1", "NAME (2).vch1", "NAME (3).vch1"… (for the file name
// "NAME.vch1") that names nothing in the folder; a copy's name is cut to fit 255 bytes.
std::filesystem::path UniquePath(const std::filesystem::path& folder, const std::string& fileName);

// Today's date in the short form of the user's regional settings (the C library's "%x").
class SystemToday final : public store::Today {
 public:
  std::string ShortDate() const override;
};

// Saves finished characters into one folder as the save command does, the save dialog answered
// with the name it suggests made unique in the folder, so no file there is ever replaced.
class CharacterBatch {
 public:
  // Makes the folder when it does not exist; throws std::filesystem::filesystem_error when it
  // cannot.
  explicit CharacterBatch(std::filesystem::path folder);

  // Saves the controller's character. The path written, or nothing when the save showed a
  // message (told through the record's messages) and wrote no file.
  std::optional<std::filesystem::path> Save(sequence::Controller& controller);

 private:
  class Dialog final : public charfile::FileDialogs {
   public:
    std::optional<std::string> AskSavePath(const charfile::SaveRequest& request) override;
    std::optional<std::string> AskOpenPath(const charfile::OpenRequest&) override {
      return std::nullopt;
    }
    std::filesystem::path folder;
    std::filesystem::path chosen;
  };

  Dialog dialog_;
  SystemToday today_;
};

}  // namespace halvard::batch
