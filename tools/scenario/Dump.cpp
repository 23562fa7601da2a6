/*
 * Prints the application's state as text lines, one item a line, grouped into sections picked by a
 * bit mask. Dump calls one writer per section in a fixed order; the panel's output is split in
 * two, the page lines before the fields and the control lines after the working values. Store rows
 * are read on a new read-only connection, and Booleans print as true or false. OneLine turns line
 * ends into \n, so every item stays on one line of output.
 */
#include "Dump.h"

#include <SQLiteCpp/Statement.h>

#include "state/CareerLists.h"
#include "store/DatabaseFile.h"

namespace halvard::scenario {

namespace {

// Items joined by ';' with none at the ends; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ";") + item;
  return text;
}

const char* YesNo(bool value) {
  return value ? "true" : "false";
}

// Boolean rows are printed as true or false from their integer value, whatever text the row holds.
void DumpStore(state::Record& record, std::ostream& out) {
  store::DatabaseFile file(record.store.Path(), record.messages,
                           store::DatabaseFile::Mode::ReadOnly);
  file.Run([&](SQLite::Database& db) {
    for (const char* table : {"Characteristics", "Booleans", "Strings"}) {
      SQLite::Statement select(db, std::string("SELECT Attribute, Value FROM ") + table);
      while (select.executeStep()) {
        const std::string table_name = table;
        std::string value = select.getColumn(1).getString();
        if (table_name == "Booleans") value = YesNo(select.getColumn(1).getInt() != 0);
        out << "store " << table << "." << select.getColumn(0).getString() << "=" << OneLine(value)
            << "\n";
      }
    }
  });
}

}  // namespace

// "\n" becomes the two characters backslash and n, and "\r" is dropped, so "a\r\nb" prints as
// a\nb.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

namespace {

struct NamedSection {
  const char* name;
  DumpSection section;
};

// The order here is the printing order that DumpSectionNames reports.
constexpr NamedSection kSections[] = {
    {"panel", kDumpPanel}, {"page", kDumpPage}, {"fields", kDumpFields}, {"store", kDumpStore},
    {"lists", kDumpLists}, {"work", kDumpWork}, {"log", kDumpLog},       {"rolls", kDumpRolls},
};

void DumpPageShown(const state::PagePanel& window, std::ostream& out) {
  out << "page " << window.page << "\n";
  out << "service_page " << (window.servicePageVisible ? "visible" : "hidden") << "\n";
}

void DumpFields(const state::HeaderFields& header, std::ostream& out) {
  out << "field NameText=" << OneLine(header.NameText) << "\n";
  out << "field HomeTLPopupMenu=" << header.HomeTL << "\n";
  out << "field SexRadioButton=" << header.Sex << "\n";
  for (std::size_t i = 0; i < header.Upp.size(); ++i) {
    out << "field " << state::HeaderFields::kUppFieldNames[i] << "=" << header.Upp[i] << "\n";
  }
  out << "field NobilityText=" << OneLine(header.NobilityText) << "\n";
  out << "field AgeText=" << header.AgeText << "\n";
  out << "field ServiceText=" << header.ServiceText << "\n";
  out << "field ArmText=" << header.ArmText << "\n";
  out << "field RankText=" << OneLine(header.RankText) << "\n";
  out << "field TermText=" << header.TermText << "\n";
}

void DumpLists(state::Record& record, std::ostream& out) {
  out << "list Skills=" << Joined(record.store.ReadAll(store::kSkillsList, 24)) << "\n";
  out << "list Decorations=" << Joined(state::GetDecorations(record)) << "\n";
  out << "list SpecialAssignments=" << Joined(state::GetSAs(record)) << "\n";
  out << "list Benefits=" << Joined(state::GetBenefits(record)) << "\n";
  out << "list CrossTraining=" << Joined(state::GetXTSet(record)) << "\n";
}

void DumpWork(const state::WorkingValues& work, std::ostream& out) {
  out << "work GAssignment=" << work.GAssignment << "\n";
  out << "work UAssignment=" << work.UAssignment << "\n";
  out << "work SAssignment=" << work.SAssignment << "\n";
  out << "work SkillSelection=" << work.SkillSelection << "\n";
  out << "work GADM=" << work.GADM << "\n";
  out << "work FirstTerm=" << YesNo(work.FirstTerm) << "\n";
  out << "work Promoted=" << YesNo(work.Promoted) << "\n";
  out << "work Aide=" << YesNo(work.Aide) << "\n";
  out << "work creation_date=" << work.creation_date << "\n";
}

// Every page's controls and labels, or those of the page shown alone.
void DumpControls(const state::PagePanel& window, bool shownOnly, std::ostream& out) {
  // With shownOnly, a control is dumped only while a page is shown and it belongs to that page, so
  // a hidden panel gives no control lines.
  const auto dumped = [&](const state::NamedControl& named) {
    return !shownOnly || (window.PageShown() && named.page == window.page);
  };
  // Two passes keep every control line ahead of every label line.
  for (const state::NamedControl& named : window.All()) {
    if (!dumped(named)) continue;
    const state::Control& control = named.control;
    switch (named.kind) {
      case state::ControlKind::kOption:
      case state::ControlKind::kCheckBox:
        out << "control " << named.name << " enabled=" << (control.enabled ? "yes" : "no")
            << " selected=" << (control.selected ? "yes" : "no") << "\n";
        break;
      case state::ControlKind::kButton:
      case state::ControlKind::kRuleText:
        out << "control " << named.name << " enabled=" << (control.enabled ? "yes" : "no") << "\n";
        break;
      case state::ControlKind::kLabel:
        break;
    }
  }
  for (const state::NamedControl& named : window.All()) {
    // Controls with a set caption print a label line as well as their control line.
    if (dumped(named) && (named.kind == state::ControlKind::kLabel || named.captionSet)) {
      out << "label " << named.name << "=" << OneLine(named.control.text) << "\n";
    }
  }
}

void DumpLog(const store::CreationLog& log, std::ostream& out) {
  for (const store::LogLine& line : log.Lines()) {
    out << (line.bold ? "log*| " : "log| ") << OneLine(line.text) << "\n";
  }
}

void DumpRolls(const store::RollJournal& rolls, std::ostream& out) {
  for (const store::RollEntry& entry : rolls.Entries()) {
    out << "roll| " << OneLine(store::RollLine(entry)) << "\n";
  }
}

}  // namespace

// An exact match, so "Panel" is not a section.
std::optional<DumpSection> DumpSectionNamed(std::string_view name) {
  for (const NamedSection& named : kSections) {
    if (name == named.name) return named.section;
  }
  return std::nullopt;
}

std::string DumpSectionNames() {
  std::string names;
  for (const NamedSection& named : kSections)
    names += (names.empty() ? "" : ", ") + std::string(named.name);
  return names;
}

void Dump(sequence::Controller& controller, unsigned sections, std::ostream& out) {
  state::Record& record = controller.record();
  // The panel's lines are split as in the whole dump: the page shown first, the controls after
  // the working values.
  const bool panel = (sections & (kDumpPanel | kDumpPage)) != 0;
  if (panel) DumpPageShown(controller.panel(), out);
  if (sections & kDumpFields) DumpFields(record.header, out);
  if (sections & kDumpStore) DumpStore(record, out);
  if (sections & kDumpLists) DumpLists(record, out);
  if (sections & kDumpWork) DumpWork(record.work, out);
  if (panel) DumpControls(controller.panel(), (sections & kDumpPanel) == 0, out);
  if (sections & kDumpLog) DumpLog(record.log, out);
  if (sections & kDumpRolls) DumpRolls(record.rolls, out);
}

}  // namespace halvard::scenario
