#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "store/Result.h"

namespace halvard::batch {

// The name lists characters are named from: given names by sex, and surnames.
class Names {
 public:
  // Reads a name file: lines under the headings "[male]", "[female]" and "[surname]", one name
  // a line; blank lines and lines starting with '#' are skipped. Fails, naming the file and the
  // line, on a name outside a heading or an unknown heading, and when a list is empty.
  static store::Result<Names> Load(const std::filesystem::path& path);
  static store::Result<Names> Parse(const std::string& text, const std::string& where);

  // "Given Surname": a given name for the sex and a surname, each at random.
  std::string Draw(bool female, std::mt19937& random) const;

  const std::vector<std::string>& Male() const { return male_; }
  const std::vector<std::string>& Female() const { return female_; }
  const std::vector<std::string>& Surnames() const { return surnames_; }

 private:
  std::vector<std::string> male_;
  std::vector<std::string> female_;
  std::vector<std::string> surnames_;
};

// The name file in the resources folder.
inline constexpr const char* kNamesFile = "names.txt";

}  // namespace halvard::batch
