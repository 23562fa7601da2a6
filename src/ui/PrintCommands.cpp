/*
 * Turns a page layout into a text of "key=value" items and back, and provides the page setup and
 * print commands. PageSetup loads the stored text into a printer, runs the page setup dialog, and
 * on acceptance stores both the layout (PrintSetup) and its text (PrintSettings). Print applies
 * PrintSetup to a printer and runs the print dialog. It then reads the form's values from the
 * record and the given date, lays them out, and draws them through a QtFormSurface. A failed print
 * beeps and shows a message through the record.
 */
#include "PrintCommands.h"

#include <QDate>
#include <QLocale>
#include <QMarginsF>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

#include "QtFormSurface.h"

namespace halvard::ui {

namespace {

struct UnitName {
  QPageSize::Unit unit;
  const char* name;
};

// Each name is exactly two characters, which the size parser depends on when it cuts off the unit
// with chopped(2).
constexpr UnitName kUnits[] = {
    {QPageSize::Millimeter, "mm"}, {QPageSize::Point, "pt"}, {QPageSize::Inch, "in"},
    {QPageSize::Pica, "pc"},       {QPageSize::Didot, "dd"}, {QPageSize::Cicero, "cc"},
};

// Uses up to 10 significant digits with no trailing zeros, so 210.0 becomes "210" and 297.5 stays
// "297.5".
QString Number(double value) {
  return QString::number(value, 'g', 10);
}

// While it lives, the page setup dialog's warning about a printer that writes PDF is dropped;
// every other message goes where it went before.
class QuietNonNativeWarning {
 public:
  // Keeps the handler that was installed before in a class-wide static, and the destructor puts it
  // back.
  QuietNonNativeWarning() { previous_ = qInstallMessageHandler(&Filter); }
  ~QuietNonNativeWarning() { qInstallMessageHandler(previous_); }
  QuietNonNativeWarning(const QuietNonNativeWarning&) = delete;
  QuietNonNativeWarning& operator=(const QuietNonNativeWarning&) = delete;

 private:
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("non-native printers"))) return;
    if (previous_ != nullptr) {
      previous_(type, context, message);
    } else {
      // With no earlier handler, the message is formatted and written to standard error.
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
  }
  static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

// The size keeps the page's own definition unit, falling back to "pt" for a unit not in the table,
// while margins are always in points. A portrait A4 defined in millimetres with 10-point margins
// gives "size=210x297mm;orientation=portrait;margins=10,10,10,10".
QString PageSetupText(const QPageLayout& layout) {
  const QPageSize& page = layout.pageSize();
  const QSizeF size = page.definitionSize();
  QString unit = QStringLiteral("pt");
  for (const UnitName& u : kUnits) {
    if (u.unit == page.definitionUnits()) unit = QString::fromLatin1(u.name);
  }
  const QMarginsF m = layout.marginsPoints();
  return QStringLiteral("size=%1x%2%3;orientation=%4;margins=%5,%6,%7,%8")
      .arg(Number(size.width()), Number(size.height()), unit,
           layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                          : QStringLiteral("portrait"),
           Number(m.left()), Number(m.top()), Number(m.right()), Number(m.bottom()));
}

// Items may come in any order, and unknown keys are ignored. A later item with the same key
// replaces an earlier one.
std::optional<QPageLayout> PageLayoutFromText(const QString& text) {
  std::optional<QPageSize> page;
  std::optional<QPageLayout::Orientation> orientation;
  std::optional<QMarginsF> margins;
  for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString key = item.section(QLatin1Char('='), 0, 0).trimmed();
    const QString value = item.section(QLatin1Char('='), 1).trimmed();
    if (key == QLatin1String("size")) {
      for (const UnitName& u : kUnits) {
        if (!value.endsWith(QLatin1String(u.name))) continue;
        // For "210x297mm" this gives "210" and "297", and both must parse as numbers greater than
        // zero.
        const QStringList wh = value.chopped(2).split(QLatin1Char('x'));
        bool okWidth = false;
        bool okHeight = false;
        const double w = wh.size() == 2 ? wh[0].toDouble(&okWidth) : 0;
        const double h = wh.size() == 2 ? wh[1].toDouble(&okHeight) : 0;
        if (okWidth && okHeight && w > 0 && h > 0) {
          // A size that is a standard paper's becomes that paper again.
          page = QPageSize(QSizeF(w, h), u.unit, QString(), QPageSize::FuzzyMatch);
        }
      }
    } else if (key == QLatin1String("orientation")) {
      // Any other value leaves the orientation unset, so the whole text is rejected.
      if (value == QLatin1String("portrait")) orientation = QPageLayout::Portrait;
      if (value == QLatin1String("landscape")) orientation = QPageLayout::Landscape;
    } else if (key == QLatin1String("margins")) {
      const QStringList parts = value.split(QLatin1Char(','));
      double ltrb[4] = {};
      // Needs exactly four numbers, none negative, in left, top, right, bottom order.
      bool ok = parts.size() == 4;
      for (int i = 0; ok && i < 4; ++i) {
        ltrb[i] = parts[i].toDouble(&ok);
        ok = ok && ltrb[i] >= 0;
      }
      if (ok) margins = QMarginsF(ltrb[0], ltrb[1], ltrb[2], ltrb[3]);
    }
  }
  // Returns nothing unless all three keys were read and the size is valid.
  if (!page || !page->isValid() || !orientation || !margins) return std::nullopt;
  // Margins are taken as points, matching marginsPoints in PageSetupText.
  return QPageLayout(*page, *orientation, *margins, QPageLayout::Point);
}

std::string LocaleShortDate() {
  return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// Nothing is drawn when the painter cannot begin on the printer. The result is true only when
// painting both began and ended.
bool PrintForm(QPrinter& printer, const std::vector<print::FormElement>& form) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QtFormSurface surface(painter);
  print::DrawForm(form, surface);
  return painter.end();
}

bool PrintCommands::PageSetup(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  // Text that does not parse leaves the printer's default layout.
  if (const auto layout = PageLayoutFromText(PrintSettings)) printer.setPageLayout(*layout);
  // Without a printer of the desktop's own (no print system, or none set up) the printer writes
  // PDF, and the dialog warns on standard error that it is not a native printer; its page
  // setup serves the PDF all the same, so that one warning is kept quiet.
  const QuietNonNativeWarning quiet;
  QPageSetupDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Both settings change only on acceptance, so Cancel keeps the earlier layout.
  PrintSetup = printer.pageLayout();
  PrintSettings = PageSetupText(*PrintSetup);
  return true;
}

PrintOutcome PrintCommands::Print(QWidget* parent, state::Record& record,
                                  const std::string& today) {
  QPrinter printer(QPrinter::HighResolution);
  // Without a stored layout, the printer's defaults apply.
  if (PrintSetup) printer.setPageLayout(*PrintSetup);
  // The job's name; printing to a file offers it as the file's name.
  printer.setDocName(QStringLiteral("VAS Form 2-Halvard"));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  if (!PrintForm(printer, print::LayOutForm(print::ReadFormValues(record, today)))) {
    record.messages.Beep();
    record.messages.Show("The form could not be printed.");
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

}  // namespace halvard::ui
