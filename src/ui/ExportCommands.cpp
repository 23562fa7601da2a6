/*
 * Shares the window's character through the export forms, either on the clipboard or in a file.
 * CopyCharacter reads the record once into an exporting::Character and puts two renderings of it
 * on one clipboard object. Export builds a save dialog with one filter per entry of kFormats,
 * keeps the file name's extension in step with the filter chosen, then reads the character again
 * and writes it with ExportToFile. lastFormat_ carries the format of the last accepted export into
 * the next call; the filter list and kFormats must stay in the same order, because filter indexes
 * are used as indexes into kFormats.
 */
#include "ExportCommands.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "Widgets.h"
#include "charfile/CharacterWriter.h"
#include "charfile/FileDialogs.h"
#include "export/Markdown.h"
#include "export/PlainText.h"

namespace halvard::ui {

namespace {

QString Filter(const exporting::FormatInfo& info) {
  return QStringLiteral("%1 (*%2)").arg(ToQString(info.description), ToQString(info.extension));
}

QString Suffix(exporting::ExportFormat format) {
  // setDefaultSuffix gets the extension without its first character, while Filter uses the whole
  // extension after the "*".
  return ToQString(exporting::InfoOf(format).extension.substr(1));
}

}  // namespace

bool HasCharacter(const state::Record& record) {
  // An empty first Upp entry means no character has been rolled or opened.
  return !record.header.Upp[0].empty();
}

void ExportCommands::CopyCharacter(state::Record& record, const std::string& today) {
  const exporting::Character character = exporting::ReadCharacter(record, today);
  auto* data = new QMimeData;
  data->setText(ToQString(exporting::PlainText(character)));
  data->setData(QStringLiteral("text/markdown"),
                QByteArray::fromStdString(exporting::Markdown(character)));
  // setMimeData hands the QMimeData to the clipboard, which then owns it, so it is not deleted
  // here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void ExportCommands::Export(QWidget* window, state::Record& record, const std::string& today) {
  std::array<std::string, 6> upp;
  record.store.OneOperation([&] { upp = charfile::UppDigits(record); });
  const std::string suggested = charfile::DefaultFileName(record.header, upp);

  QStringList filters;
  for (const exporting::FormatInfo& info : exporting::kFormats) filters << Filter(info);
  // The dialog opens on the format of the previous accepted export, Text on the first call.
  exporting::ExportFormat format = lastFormat_;
  QFileDialog dialog(window, QStringLiteral("Export Character"),
                     QDir(ToQString(charfile::DocumentsFolder()))
                         .filePath(ToQString(exporting::ExportFileName(suggested, format))));
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(Filter(exporting::InfoOf(format)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(Suffix(format));
  dialog.setWindowModality(Qt::WindowModal);
  // The name's extension follows the filter, as the user would otherwise have to change it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    // indexOf gives -1 for a filter not in the list; clamped to 0, the first format in kFormats is
    // used.
    const auto index = static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(filter), 0));
    format = exporting::kFormats[index].format;
    dialog.setDefaultSuffix(Suffix(format));
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return;
    QString name = QFileInfo(chosen.front()).fileName();
    // Every known export extension is chopped, ignoring case, before the new one is added, so
    // switching filters replaces the extension instead of stacking a second one after it.
    for (const exporting::FormatInfo& info : exporting::kFormats) {
      const QString extension = ToQString(info.extension);
      if (name.endsWith(extension, Qt::CaseInsensitive)) name.chop(extension.size());
    }
    // A name left empty after chopping is not reselected, which would leave only an extension as
    // the name.
    if (!name.isEmpty()) dialog.selectFile(name + ToQString(exporting::InfoOf(format).extension));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The filter in force when the dialog was accepted decides the format; if it cannot be found,
  // the format tracked by the signal stays.
  const auto chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) format = exporting::kFormats[static_cast<std::size_t>(chosen)].format;
  lastFormat_ = format;

  const std::string path = dialog.selectedFiles().front().toStdString();
  const auto written =
      exporting::ExportToFile(exporting::ReadCharacter(record, today), format, path);
  if (written.ok()) return;
  // Only a failed write reaches here; the message quotes the path and the writer's reason.
  record.messages.Beep();
  record.messages.Show("Cannot export the character to \"" + path + "\": " + written.error() +
                       ". Any earlier file of that name is unchanged.");
}

}  // namespace halvard::ui
