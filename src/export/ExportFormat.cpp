/*
 * Looks up export formats in the kFormats table, renders a Character as Markdown, JSON or plain
 * text, and writes the whole text to a file atomically through the character file's writer.
 */
#include "ExportFormat.h"

#include "Json.h"
#include "Markdown.h"
#include "PlainText.h"
#include "charfile/FileDialogs.h"
#include "charfile/FileIo.h"

namespace halvard::exporting {

const FormatInfo& InfoOf(ExportFormat format) {
  for (const FormatInfo& info : kFormats) {
    if (info.format == format) return info;
  }
  // A format missing from kFormats falls back to the table's first entry.
  return kFormats.front();
}

std::optional<ExportFormat> FormatNamed(std::string_view name) {
  for (const FormatInfo& info : kFormats) {
    // The name must match exactly, and an unknown name gives none.
    if (info.name == name) return info.format;
  }
  return std::nullopt;
}

std::string Render(const Character& character, ExportFormat format) {
  switch (format) {
    case ExportFormat::Markdown:
      return Markdown(character);
    case ExportFormat::Json:
      return Json(character);
    case ExportFormat::Text:
      break;
  }
  // Text, and any value the switch does not list, renders as plain text.
  return PlainText(character);
}

std::string ExportFileName(const std::string& characterFileName, ExportFormat format) {
  const std::string_view vch1 = charfile::kCharacterFileType.extension;
  std::string base = characterFileName;
  // Only an exact trailing match is removed, so "Ann.vch1" becomes "Ann" plus the format's
  // extension, while "Ann.VCH1" keeps its ending.
  if (base.size() >= vch1.size() &&
      base.compare(base.size() - vch1.size(), vch1.size(), vch1) == 0) {
    base.resize(base.size() - vch1.size());
  }
  // No extension here is longer than ".vch1", so the name still fits 255 bytes.
  return base + std::string(InfoOf(format).extension);
}

store::Result<std::string> ExportToFile(const Character& character, ExportFormat format,
                                        const std::string& path) {
  return charfile::WriteFileAtomically(path, Render(character, format));
}

}  // namespace halvard::exporting
