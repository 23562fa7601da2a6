/*
 * Drives one headless application from script lines. Run dispatches on the first token to helpers
 * that check the arguments and then call the controller, throwing ScriptError for any fault of the
 * script. Dice faces and skill or weapon answers are queued by their own commands ahead of the
 * action that consumes them, while a menu command carries its own dialog path. Pick, Check and
 * Click find a control in the panel, require its page to be shown, and treat a false controller
 * result as a disabled control. Messages and dumps share one output stream.
 */
#include "Runner.h"

#include <charconv>

#include "Dump.h"
#include "Script.h"
#include "print/PdfForm.h"
#include "print/PersonnelForm.h"

namespace halvard::scenario {

namespace {

// Uses std::from_chars, so the whole text must be a base-10 int: "-2" gives -2, but "+2", " 2",
// "3x", "" and out-of-range values all throw.
int Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ScriptError("'" + text + "' is not a whole number");
  }
  return value;
}

void NeedArguments(const std::vector<std::string>& tokens, std::size_t count) {
  // The count leaves out the command itself, so "click X" is two tokens for a count of 1;
  // tokens[0] exists because Run ignores empty lines.
  if (tokens.size() != count + 1) {
    throw ScriptError("'" + tokens[0] + "' takes " + std::to_string(count) + " argument(s)");
  }
}

// The sections a dump command names, or the whole state when it names none.
unsigned Sections(const std::vector<std::string>& tokens) {
  if (tokens.size() == 1) return kDumpWhole;
  unsigned sections = 0;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const std::optional<DumpSection> section = DumpSectionNamed(tokens[i]);
    if (!section) {
      throw ScriptError("no dump section '" + tokens[i] + "' (" + DumpSectionNames() + ")");
    }
    // Sections are bit flags joined with |, so a repeated name such as "dump page page" would
    // otherwise pass unnoticed.
    if (sections & *section) throw ScriptError("dump section '" + tokens[i] + "' named twice");
    sections |= *section;
  }
  if ((sections & kDumpPanel) && (sections & kDumpPage)) {
    throw ScriptError("dump sections 'panel' and 'page' overlap: 'panel' holds every page");
  }
  return sections;
}

}  // namespace

void PrintedMessages::Beep() {
  out_ << "beep\n";
}

void PrintedMessages::Show(const std::string& text) {
  out_ << "message| " << OneLine(text) << "\n";
}

// record_ holds references to messages_, dice_ and choices_, and controller_ to record_; the
// header declares them in that order, so each is built before anything that uses it.
Runner::Runner(const store::DatabaseLocations& locations, std::ostream& out)
    : out_(out),
      messages_(out),
      record_(locations.chardbFile, locations.staticdbFile, messages_, dice_, choices_),
      controller_(record_) {
  // A run that did not end normally (and every script: none resets at its end) may have left a
  // character in the store; nothing of it may reach a file, a form or a dump.
  record_.store.ResetRows();
}

void Runner::Run(const std::vector<std::string>& tokens) {
  // A blank or comment-only line tokenizes to nothing and is a no-op.
  if (tokens.empty()) return;
  const std::string& command = tokens[0];
  if (command == "dice") {
    if (tokens.size() < 2) throw ScriptError("'dice' takes at least one face");
    std::vector<int> faces;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const int face = Number(tokens[i]);
      if (face < 1 || face > 6) throw ScriptError("a die face is 1 to 6, not " + tokens[i]);
      faces.push_back(face);
    }
    dice_.Queue(faces);
  } else if (command == "seed") {
    NeedArguments(tokens, 1);
    // The same seed goes to both the dice and the choices, so one "seed" line fixes every random
    // outcome.
    dice_.Seed(static_cast<std::uint32_t>(Number(tokens[1])));
    choices_.Seed(static_cast<std::uint32_t>(Number(tokens[1])));
  } else if (command == "set") {
    NeedArguments(tokens, 2);
    // NameText is the only text field a script can set.
    if (tokens[1] != "NameText") throw ScriptError("no text field '" + tokens[1] + "'");
    controller_.NameText_Change(tokens[2]);
  } else if (command == "pick") {
    Pick(tokens);
  } else if (command == "click") {
    NeedArguments(tokens, 1);
    Click(tokens[1]);
  } else if (command == "dump") {
    Dump(controller_, Sections(tokens), out_);
  } else if (command == "check") {
    Check(tokens);
  } else if (command == "answer") {
    NeedArguments(tokens, 1);
    choices_.QueueSkill(tokens[1]);
  } else if (command == "answer-weapon") {
    NeedArguments(tokens, 2);
    const int option = Number(tokens[2]);
    if (option != 0 && option != 1) throw ScriptError("WeaponRadioButton has options 0 and 1");
    choices_.QueueWeapon(tokens[1], option);
  } else if (command == "menu") {
    Menu(tokens);
  } else if (command == "open") {
    NeedArguments(tokens, 1);
    controller_.OpenDocument(tokens[1]);
  } else {
    throw ScriptError("unknown command '" + command + "'");
  }
}

void Runner::Pick(const std::vector<std::string>& tokens) {
  NeedArguments(tokens, 2);
  const std::string& control = tokens[1];
  if (control == "HomeTLPopupMenu") {
    // The controller returns false for an item the menu does not hold.
    if (!controller_.HomeTLPopupMenu_Change(Number(tokens[2]))) {
      throw ScriptError("the Home TL menu has no item " + tokens[2]);
    }
  } else if (control == "SexRadioButton") {
    const int index = Number(tokens[2]);
    if (index != 0 && index != 1) throw ScriptError("SexRadioButton has options 0 and 1");
    controller_.SexRadioButton_Action(index);
  } else if (controller_.panel().HasGroup(control)) {
    const int index = Number(tokens[2]);
    // The index is checked against the group's size before the page test, so a bad index is
    // reported even on a hidden page.
    if (index < 0 || static_cast<std::size_t>(index) >= controller_.panel().Count(control)) {
      throw ScriptError(control + " has no option " + tokens[2]);
    }
    NotShown(control);
    if (!controller_.ChooseOption(control, index)) {
      throw ScriptError(control + "[" + tokens[2] + "] is disabled");
    }
  } else {
    throw ScriptError("no option group '" + control + "'");
  }
}

void Runner::NotShown(const std::string& control) const {
  const state::PagePanel& panel = controller_.panel();
  const int page = panel.PageOf(control);
  // The control's page must be the current page, and the panel must be showing pages at all.
  if (page != panel.page || !panel.PageShown()) {
    throw ScriptError(control + " is on the " + std::string(state::kPageNames[page]) +
                      " page, which is not shown");
  }
}

void Runner::Check(const std::vector<std::string>& tokens) {
  NeedArguments(tokens, 2);
  const std::string& name = tokens[1];
  const state::PagePanel& panel = controller_.panel();
  // HasItem rules out unknown names before the scan, and the scan takes the first control of that
  // name.
  const bool isBox = panel.HasItem(name) && [&] {
    for (const state::NamedControl& named : panel.All()) {
      if (named.name == name) return named.kind == state::ControlKind::kCheckBox;
    }
    return false;
  }();
  if (!isBox) throw ScriptError("no check box '" + name + "'");
  if (tokens[2] != "on" && tokens[2] != "off") throw ScriptError("a check box is 'on' or 'off'");
  NotShown(name);
  if (!controller_.CheckBox_Change(name, tokens[2] == "on")) {
    throw ScriptError(name + " is disabled");
  }
}

void Runner::Click(const std::string& control) {
  // UPPButton is handled before the panel lookup, so it needs neither a panel entry nor a shown
  // page.
  if (control == "UPPButton") {
    controller_.UPPButton_Action();
    return;
  }
  const state::PagePanel& panel = controller_.panel();
  bool isButton = false;
  for (const state::NamedControl& named : panel.All()) {
    // Every control is visited and the last one with this name decides whether it counts as a
    // button.
    if (named.name == control) isButton = named.kind == state::ControlKind::kButton;
  }
  if (!isButton) throw ScriptError("no button '" + control + "'");
  NotShown(control);
  if (!controller_.Continue(control)) throw ScriptError(control + " is disabled");
}

void Runner::Menu(const std::vector<std::string>& tokens) {
  if (tokens.size() < 2 || tokens.size() > 3) {
    throw ScriptError("'menu' takes a menu item and, for a file dialog, a path");
  }
  const std::string& item = tokens[1];
  // Cleared first so a path left by an earlier menu command cannot answer this one's dialog; with
  // no path, both Ask methods return nothing, which is a cancel.
  dialogs_.answer.reset();
  if (tokens.size() == 3) dialogs_.answer = tokens[2];
  if (item == "FileSaveMenuItem") {
    controller_.FileSaveMenuItem_Action(dialogs_, today_);
  } else if (item == "FileOpenMenuItem") {
    controller_.FileOpenMenuItem_Action(dialogs_);
  } else if (item == "FilePrintMenuItem") {
    // The path answers the print dialog with a PDF file; no path cancels it.
    if (!dialogs_.answer) return;
    // The form's date comes from today_, so printed output does not change from day to day.
    const auto form = print::LayOutForm(print::ReadFormValues(record_, today_.ShortDate()));
    const auto written = print::WriteFormPdf(form, *dialogs_.answer);
    if (!written.ok()) throw ScriptError("printing failed: " + written.error());
  } else {
    throw ScriptError("'" + item + "' is not available yet");
  }
}

}  // namespace halvard::scenario
