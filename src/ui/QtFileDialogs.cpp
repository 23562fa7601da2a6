/*
 * Asks the user for a character file path with a window-modal Qt file dialog, for saving or
 * opening, filtered to the request's file type. Both requests go through one helper and differ
 * only in accept mode, file mode and starting location. The file also gives today's date in the
 * locale's short form.
 */
#include "QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

#include "PrintCommands.h"
#include "Widgets.h"

namespace halvard::ui {

namespace {

// Builds a Qt name filter of the form "Name (*ext)" from the file type, so the extension is
// expected to carry its own dot.
QString Filter(const charfile::FileType& type) {
  return QStringLiteral("%1 (*%2)")
      .arg(QString::fromUtf8(type.name.data(), static_cast<qsizetype>(type.name.size())),
           QString::fromUtf8(type.extension.data(), static_cast<qsizetype>(type.extension.size())));
}

std::optional<std::string> Ask(QWidget* window, QFileDialog::AcceptMode mode,
                               const std::string& prompt, const QString& start,
                               const charfile::FileType& type) {
  QFileDialog dialog(window, ToQString(prompt), start, Filter(type));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  // The default suffix is the extension without its first character, the dot, because Qt adds its
  // own dot when it appends a suffix to a typed name.
  dialog.setDefaultSuffix(QString::fromUtf8(type.extension.data() + 1,
                                            static_cast<qsizetype>(type.extension.size()) - 1));
  dialog.setWindowModality(Qt::WindowModal);
  // Cancelling, or accepting with no file selected, gives no path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialogs::AskSavePath(const charfile::SaveRequest& request) {
  // A save dialog starts at the suggested name inside the folder, so the name field is already
  // filled in; an open dialog starts at the folder alone.
  return Ask(window_, QFileDialog::AcceptSave, request.prompt,
             QDir(ToQString(request.folder)).filePath(ToQString(request.suggestedName)),
             request.filter);
}

std::optional<std::string> QtFileDialogs::AskOpenPath(const charfile::OpenRequest& request) {
  return Ask(window_, QFileDialog::AcceptOpen, request.prompt, ToQString(request.folder),
             request.filter);
}

std::string LocaleToday::ShortDate() const {
  return LocaleShortDate();
}

}  // namespace halvard::ui
