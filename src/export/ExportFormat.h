#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Character.h"
#include "store/Result.h"

namespace halvard::exporting {

// The forms a character is exported in.
enum class ExportFormat { Text, Markdown, Json };

// What names a format on the command line and in the save dialog, and the file name extension
// its files take.
struct FormatInfo {
  ExportFormat format;
  std::string_view name;         // "text", "markdown", "json"
  std::string_view description;  // "Plain text"
  std::string_view extension;    // ".txt"
};

inline constexpr std::array<FormatInfo, 3> kFormats = {{
    {ExportFormat::Text, "text", "Plain text", ".txt"},
    {ExportFormat::Markdown, "markdown", "Markdown", ".md"},
    {ExportFormat::Json, "json", "JSON", ".json"},
}};

const FormatInfo& InfoOf(ExportFormat format);

// The format a name gives ("text", "markdown", "json"), or none.
std::optional<ExportFormat> FormatNamed(std::string_view name);

// The character in the format.
std::string Render(const Character& character, ExportFormat format);

// The file name the save command suggests with the format's extension in place of ".vch1".
std::string ExportFileName(const std::string& characterFileName, ExportFormat format);

// Writes the character in the format to the file at path, replacing it only once the new file is
// whole (as the save command writes). The path written, or the reason in the system's words;
// on failure any former file is unchanged.
store::Result<std::string> ExportToFile(const Character& character, ExportFormat format,
                                        const std::string& path);

}  // namespace halvard::exporting
