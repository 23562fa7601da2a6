#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state/Record.h"
#include "store/Result.h"

namespace halvard::batch {

// One character's line in a batch's roster, as texts.
struct RosterRow {
  std::string file;  // the character file's name, without its folder
  std::string name;
  std::string sex;
  std::string title;
  std::string service;
  std::string arm;
  std::string rank;
  std::string terms;
  std::string age;
  std::string upp;
  std::string cash;
  std::string pension;
  std::string topSkills;  // the three highest skills, "Rifle-2; Tactics-1; Brawling-1"
};

// The roster row of the record's finished character (the file name left empty).
RosterRow ReadRosterRow(state::Record& record);

// The roster's formats.
enum class RosterFormat { Csv, Markdown };

// The format a roster path asks for by its extension (".csv", ".md", any letter case); false
// for any other.
bool RosterFormatOf(const std::filesystem::path& path, RosterFormat& format);

// The roster as text: a header line, then one line per row. CSV follows RFC 4180 (CRLF line
// ends, a field holding a comma, a quote or a line end in quotes, its quotes doubled); Markdown
// is a table with '|' and line ends in fields escaped.
std::string RosterText(const std::vector<RosterRow>& rows, RosterFormat format);

// Writes the text to a temporary file beside the path and renames it over the path, so a
// failure leaves no file behind and an existing file as it was. The path, or why it failed.
store::Result<std::filesystem::path> WriteWholeFile(const std::filesystem::path& path,
                                                    const std::string& text);

}  // namespace halvard::batch
