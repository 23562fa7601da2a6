/*
 * Reads a name file into three lists, given names by sex and surnames, and draws a full name at
 * random from them. Load reads the whole file and hands the text to Parse, which walks it line by
 * line. A heading line switches which list the following names go to, so the order of lines
 * matters. Draw relies on Parse having refused any empty list, since Pick indexes a list without
 * checking its size.
 */
#include "Names.h"

#include <fstream>
#include <sstream>

namespace halvard::batch {

namespace {

// Strips spaces, tabs and carriage returns at both ends, so a file with CRLF line ends parses like
// one with LF. For example, "  Anna\r" gives "Anna", and a line of only such characters gives an
// empty string.
std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

const std::string& Pick(const std::vector<std::string>& names, std::mt19937& random) {
  // Draws an index from 0 to size−1 inclusive. The list must hold at least one name, which Parse
  // ensures for every list it returns.
  return names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
}

}  // namespace

store::Result<Names> Names::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return store::Result<Names>::Fail(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}

store::Result<Names> Names::Parse(const std::string& text, const std::string& where) {
  using Parsed = store::Result<Names>;
  Names names;
  // Null until the first heading, so a name placed before any heading is caught. After that it
  // points at the list the last heading chose.
  std::vector<std::string>* list = nullptr;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string name = Trimmed(line);
    if (name.empty() || name.front() == '#') continue;
    // The location prefix, such as "names.txt:7: ". It counts every line read, skipped ones
    // included, so it matches the file's own line numbers.
    const std::string at = where + ":" + std::to_string(number) + ": ";
    if (name.front() == '[') {
      if (name == "[male]") {
        list = &names.male_;
      } else if (name == "[female]") {
        list = &names.female_;
      } else if (name == "[surname]") {
        list = &names.surnames_;
      } else {
        return Parsed::Fail(at + "unknown heading " + name);
      }
    } else if (list == nullptr) {
      return Parsed::Fail(at + "a name before any heading");
    } else {
      list->push_back(name);
    }
  }
  // Checked only after all lines are read, because a heading may appear again later and add names
  // to its list.
  if (names.male_.empty() || names.female_.empty() || names.surnames_.empty()) {
    return Parsed::Fail(where + ": a list of names is empty");
  }
  return Parsed::Ok(std::move(names));
}

std::string Names::Draw(bool female, std::mt19937& random) const {
  const std::string& given = Pick(female ? female_ : male_, random);
  return given + " " + Pick(surnames_, random);
}

}  // namespace halvard::batch
