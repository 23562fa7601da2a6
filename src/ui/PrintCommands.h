#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "print/PersonnelForm.h"
#include "state/Record.h"

class QPrinter;
class QWidget;

namespace halvard::ui {

// The page setup as a text, and back: the paper size in its own unit, the orientation and the
// margins in points, e.g. "size=210x297mm;orientation=portrait;margins=10,10,10,10".
QString PageSetupText(const QPageLayout& layout);
// The layout of the text; a text that does not describe one gives nothing.
std::optional<QPageLayout> PageLayoutFromText(const QString& text);

// Today's date as the user's locale writes it short.
std::string LocaleShortDate();

// Draws the form on the printer's page (the painter's origin is the corner of the printable
// area) and ends the job: one page. False when the printer cannot be painted on (for example a
// PDF file that cannot be written).
bool PrintForm(QPrinter& printer, const std::vector<print::FormElement>& form);

// What a print command came to.
enum class PrintOutcome { Printed, Cancelled, Failed };

// The page setup and print commands of the File menu, with the page setup they keep while the
// application runs (never on disk).
class PrintCommands {
 public:
  // The setup text of the last confirmed page setup; empty until one is confirmed.
  QString PrintSettings;
  // The last confirmed page setup; none until one is confirmed.
  std::optional<QPageLayout> PrintSetup;

  // Shows the platform's page setup dialog for the kept setup (the defaults before the first).
  // Confirming keeps the new setup; cancelling keeps the former one. True when confirmed.
  bool PageSetup(QWidget* parent);

  // Shows the platform's print dialog with the kept setup; unless it is cancelled, prints the
  // form of the record's character, its date of preparation `today` unless the character was
  // opened from a file. A job that cannot be printed is told to the user.
  PrintOutcome Print(QWidget* parent, state::Record& record, const std::string& today);
};

}  // namespace halvard::ui
