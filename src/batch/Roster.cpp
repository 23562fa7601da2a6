/*
 * Builds a batch's roster and writes it to disk. ReadRosterRow copies one finished character's
 * header texts and store values into a RosterRow. RosterText turns the rows into CSV or a Markdown
 * table, and WriteWholeFile writes the text through a temporary file. kHeadings and Fields list
 * the thirteen columns in the same order, and both formats walk them side by side, so a column
 * added to one must be added to the other at the same place.
 */
#include "Roster.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "state/StoreValues.h"
#include "store/CharacterStore.h"
#include "store/Text.h"

namespace halvard::batch {

namespace fs = std::filesystem;

namespace {

const std::array<const char*, 13> kHeadings = {"File", "Name",    "Sex",       "Title", "Service",
                                               "Arm",  "Rank",    "Terms",     "Age",   "UPP",
                                               "Cash", "Pension", "Top skills"};

// Pointers into the row, valid only while the row lives. Their order must match kHeadings.
std::array<const std::string*, 13> Fields(const RosterRow& row) {
  return {&row.file,  &row.name, &row.sex, &row.title, &row.service, &row.arm,      &row.rank,
          &row.terms, &row.age,  &row.upp, &row.cash,  &row.pension, &row.topSkills};
}

std::string CsvField(const std::string& text) {
  // A field with none of these characters is written as it is. Otherwise it is wrapped in quotes
  // with each quote doubled, so 5"x becomes "5""x".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string MarkdownField(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    // Backslashes are escaped too, so a backslash in a field cannot turn the following '|' into a
    // literal. Line ends become spaces because a table row must stay on one line.
    if (c == '|' || c == '\\') escaped += '\\';
    if (c == '\n' || c == '\r') {
      escaped += ' ';
      continue;
    }
    escaped += c;
  }
  return escaped;
}

}  // namespace

RosterRow ReadRosterRow(state::Record& record) {
  const state::HeaderFields& header = record.header;
  RosterRow row;
  row.name = header.NameText;
  row.sex = std::string(header.SexText());
  row.title = header.NobilityText;
  row.service = header.ServiceText;
  row.arm = header.ArmText;
  row.rank = header.RankText;
  row.terms = header.TermText;
  row.age = header.AgeText;
  for (const std::string& digit : header.Upp) row.upp += digit;
  record.store.OneOperation([&] {
    store::CharacterStore& s = record.store;
    row.cash = std::to_string(GetCharacteristic(s, "Cash"));
    row.pension = std::to_string(GetCharacteristic(s, "Pension"));
    std::vector<store::ListRow> skills = s.Rows(store::kSkillsList);
    // The highest levels first; among equals, the order the skills were gained.
    std::stable_sort(
        skills.begin(), skills.end(),
        [](const store::ListRow& a, const store::ListRow& b) { return a.count > b.count; });
    // Takes at most three skills; with none, topSkills stays empty. For example, Rifle 2, Tactics
    // 1, Brawling 1 and Vacc Suit 0, with Tactics gained before Brawling, give "Rifle-2;
    // Tactics-1; Brawling-1".
    for (std::size_t i = 0; i < skills.size() && i < 3; ++i) {
      if (i > 0) row.topSkills += "; ";
      row.topSkills += skills[i].name + "-" + std::to_string(skills[i].count);
    }
  });
  return row;
}

bool RosterFormatOf(const fs::path& path, RosterFormat& format) {
  const std::string extension = path.extension().string();
  if (store::SameText(extension, ".csv")) {
    format = RosterFormat::Csv;
    return true;
  }
  if (store::SameText(extension, ".md")) {
    format = RosterFormat::Markdown;
    return true;
  }
  return false;
}

std::string RosterText(const std::vector<RosterRow>& rows, RosterFormat format) {
  std::string text;
  if (format == RosterFormat::Csv) {
    // Appends one record: fields separated by commas, each quoted as needed, ended with CRLF. The
    // header and every row go through it alike.
    const auto line = [&](const auto& fields) {
      bool first = true;
      for (const auto& field : fields) {
        if (!first) text += ',';
        first = false;
        text += CsvField(field);
      }
      text += "\r\n";
    };
    line(std::vector<std::string>(kHeadings.begin(), kHeadings.end()));
    for (const RosterRow& row : rows) {
      std::vector<std::string> fields;
      for (const std::string* field : Fields(row)) fields.push_back(*field);
      line(fields);
    }
    return text;
  }
  // Markdown layout: a header row, a separator row with one "---" per column, then one row per
  // RosterRow. The headings are not escaped, since none of kHeadings holds '|' or a line end.
  text += "|";
  for (const char* heading : kHeadings) text += std::string(" ") + heading + " |";
  text += "\n|";
  for (std::size_t i = 0; i < kHeadings.size(); ++i) text += " --- |";
  text += "\n";
  for (const RosterRow& row : rows) {
    text += "|";
    for (const std::string* field : Fields(row)) text += " " + MarkdownField(*field) + " |";
    text += "\n";
  }
  return text;
}

store::Result<fs::path> WriteWholeFile(const fs::path& path, const std::string& text) {
  using Written = store::Result<fs::path>;
  // The temporary file sits beside the target, such as roster.csv.part, so the rename stays within
  // one folder.
  fs::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the check lets a write failure show in the stream state. The end of the
    // block closes the file before the rename.
    out.flush();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return Written::Fail(path.string() + ": cannot be written");
    }
  }
  std::error_code error;
  // Replaces any existing file at the path. The message is saved first because the removal of the
  // temporary reuses the same error_code.
  fs::rename(temporary, path, error);
  if (error) {
    const std::string why = error.message();
    fs::remove(temporary, error);
    return Written::Fail(path.string() + ": " + why);
  }
  return Written::Ok(path);
}

}  // namespace halvard::batch
