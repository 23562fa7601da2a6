#pragma once

#include <string>

#include "export/ExportFormat.h"
#include "state/Record.h"

class QWidget;

namespace halvard::ui {

// Whether there is a character to share: one rolled or opened (its characteristics are shown).
bool HasCharacter(const state::Record& record);

// The Copy Character and Export commands: the character of the window in the export forms, on
// the clipboard or in a file.
class ExportCommands {
 public:
  // Puts the character on the clipboard as the plain-text stat block ("text/plain") and as the
  // Markdown sheet ("text/markdown") for programs that take it. `today` dates a character not
  // opened from a file.
  void CopyCharacter(state::Record& record, const std::string& today);

  // The save dialog "Export Character" in the documents folder, with a filter for each form and
  // the save command's suggested name, its extension following the filter chosen; the form is
  // the chosen filter's. The file is written whole or not at all (as the save command writes);
  // a failure is told to the user. Cancelling writes nothing. The filter chosen is offered first
  // next time.
  void Export(QWidget* window, state::Record& record, const std::string& today);

 private:
  exporting::ExportFormat lastFormat_ = exporting::ExportFormat::Text;
};

}  // namespace halvard::ui
