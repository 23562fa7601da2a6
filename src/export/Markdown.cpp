/*
 * Builds a Markdown character sheet. It starts with a title heading, followed by field tables and
 * item tables sorted with PlainText's helpers. The creation log becomes a bulleted list broken by
 * subheadings, and a rolls table follows when there are rolls. Every text taken from the character
 * passes through MarkdownEscaped once, either inside FieldTable or at the call. Labels written
 * here are therefore literal, and LogItem adds the escapes that depend on where a line starts.
 */
#include "Markdown.h"

#include <utility>
#include <vector>

#include "PlainText.h"
#include "store/Text.h"

namespace halvard::exporting {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// An absent value gives an empty cell rather than "0".
std::string Number(const std::optional<int>& value) {
  return value ? store::Decimal(*value) : std::string();
}

// A two-column table of labels and values (values escaped here).
std::string FieldTable(const Rows& rows) {
  // Labels are not escaped, so each label must be plain text; a '|' in a value becomes "\|" and
  // does not split the cell.
  std::string table = "| Field | Value |\n|---|---|\n";
  for (const auto& [label, value] : rows)
    table += "| " + label + " | " + MarkdownEscaped(value) + " |\n";
  return table + "\n";
}

std::string ItemTable(const char* heading, const char* nameColumn, const char* countColumn,
                      const std::vector<CountedItem>& items) {
  std::string table = std::string("### ") + heading + "\n\n";
  // An empty list gives its heading and "None." with no table.
  if (items.empty()) return table + "None.\n\n";
  table += std::string("| ") + nameColumn + " | " + countColumn + " |\n|---|---:|\n";
  for (const CountedItem& item : items) {
    table += "| " + MarkdownEscaped(item.name) + " | " + store::Decimal(item.count) + " |\n";
  }
  return table + "\n";
}

std::string Graduate(bool graduate, bool honors) {
  return graduate ? (honors ? "Yes, with honors" : "Yes") : "No";
}

// A log line as a list item; a start that Markdown would read as a list marker or a numbered
// item is escaped too.
std::string LogItem(const std::string& line) {
  // Escaping comes first, so the backslashes inserted below are not doubled. An empty or all-space
  // line returns an empty string, which the caller drops.
  std::string text = MarkdownEscaped(line);
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  text.erase(0, start);
  // Leading spaces are removed before testing, so "  - x" is caught. '*' is already escaped by
  // MarkdownEscaped, but '-' and '+' are not.
  if (text[0] == '-' || text[0] == '+') {
    text.insert(0, "\\");
  } else {
    // For "12. Done" digits is 2 and text[2] is '.', giving "12\. Done". A line of digits only
    // gives npos and is left as it is, and a line starting with a non-digit gives 0.
    const std::size_t digits = text.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos && (text[digits] == '.' || text[digits] == ')')) {
      text.insert(digits, "\\");
    }
  }
  return "- " + text + "\n";
}

}  // namespace

// Line ends become spaces so a value cannot end a table row early; each listed character gets a
// backslash before it, e.g. "a|b" becomes "a\|b".
std::string MarkdownEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\n' || c == '\r') {
      escaped += ' ';
      continue;
    }
    if (std::string_view("\\`*_[]<>|#~&!").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string Markdown(const Character& c) {
  const std::string title = Title(c);
  // An empty title falls back to "Character".
  std::string md = "# " + MarkdownEscaped(title.empty() ? "Character" : title) + "\n\n";

  md += "## Personal data\n\n";
  md += FieldTable({{"Name", c.name},
                    {"Noble title", c.nobleTitle},
                    {"UPP", c.Upp()},
                    {"Age", Number(c.age)},
                    {"Home tech level", store::Decimal(c.HomeTechLevel())},
                    {"Date of preparation", c.creationDate}});
  // One row with one cell per element of c.characteristics, in the Str-to-Soc order of the header.
  md += "| Str | Dex | End | Int | Edu | Soc |\n|---:|---:|---:|---:|---:|---:|\n|";
  for (int value : c.characteristics) md += " " + store::Decimal(value) + " |";
  md += "\n\n";

  md += "## Service history\n\n";
  Rows service = {{"Service", c.service},
                  {"Arm", c.branch},
                  {"Rank", c.rank},
                  {"Officer", store::YesNo(c.officer)},
                  {"Terms served", Number(c.terms)},
                  {"Academy graduate", Graduate(c.academyGraduate, c.academyHonors)},
                  {"College graduate", Graduate(c.collegeGraduate, c.collegeHonors)},
                  {"ROTC", store::YesNo(c.rotc)},
                  {"Retired", store::YesNo(c.retired)},
                  {"Pension", store::YesNo(c.pension)},
                  {"Retirement pay", c.pensionAmount > 0 ? Credits(c.pensionAmount) : ""}};
  // The row is added only when Died() is true; otherwise it is absent rather than "No".
  if (c.Died()) service.push_back({"Died in service", "Yes"});
  md += FieldTable(service);
  // The sort works on copies, so the character's stored order is unchanged.
  md += ItemTable("Special assignments", "Assignment", "Times", ByName(c.specialAssignments));
  md += ItemTable("Awards and decorations", "Decoration", "Times", ByName(c.awards));
  md += ItemTable("Skills", "Skill", "Level", SkillsByLevel(c.skills));

  md += "## Inventory\n\n";
  md += FieldTable({{"Cash", Credits(c.cash)}});
  md += ItemTable("Material benefits", "Benefit", "Count", ByName(c.possessions));

  md += "## Creation log\n\n";
  // inList records whether list items came last, so a heading after items is preceded by a blank
  // line that ends the list.
  bool inList = false;
  for (const LogLine& line : c.log) {
    if (line.bold) {
      md += std::string(inList ? "\n" : "") + "### " + MarkdownEscaped(line.text) + "\n\n";
      inList = false;
      continue;
    }
    const std::string item = LogItem(line.text);
    if (item.empty()) continue;
    md += item;
    inList = true;
  }
  // "None." appears only for an empty log; a log of blank lines leaves the section empty.
  if (c.log.empty()) md += "None.\n";

  if (!c.rolls.empty()) {
    md +=
        "\n## Rolls\n\n| Roll | Dice | Modifiers | Total | Target | Outcome |\n"
        "|---|---|---|---:|---:|---|\n";
    for (const store::RollEntry& roll : c.rolls) {
      std::string faces;
      // Faces are joined with '+', e.g. 3 and 5 give "3+5"; digits need no escaping.
      for (int face : roll.faces) faces += (faces.empty() ? "" : "+") + store::Decimal(face);
      if (roll.own) faces += " (own dice)";
      std::string modifiers;
      for (const store::RollModifier& modifier : roll.request.modifiers) {
        // The joined modifiers are escaped as one string in the row below.
        modifiers += (modifiers.empty() ? "" : ", ") + store::SignedNumber(modifier.value) + " " +
                     modifier.reason;
      }
      md += "| " + MarkdownEscaped(roll.request.purpose) + " | " + faces + " | " +
            MarkdownEscaped(modifiers) + " | " + store::Decimal(roll.Total()) + " | " +
            Number(roll.request.target) + " | " + MarkdownEscaped(roll.outcome) + " |\n";
    }
  }
  return md;
}

}  // namespace halvard::exporting
