#pragma once

#include <filesystem>
#include <vector>

#include "PersonnelForm.h"
#include "store/Result.h"

namespace halvard::print {

// US Letter, in points.
inline constexpr double kLetterWidth = 612;
inline constexpr double kLetterHeight = 792;

// Writes the form as a one-page PDF file of the page size (in points; the whole page is the
// printable area), its text in the "Helvetica" of the system's fonts. It writes a temporary file
// beside the path and renames it over the path, so a failure leaves an existing file as it was.
// The path written, or why it could not be.
store::Result<std::filesystem::path> WriteFormPdf(const std::vector<FormElement>& form,
                                                  const std::filesystem::path& path,
                                                  double pageWidth = kLetterWidth,
                                                  double pageHeight = kLetterHeight);

// The same for several forms: one page per form, in order, written as one file the same way.
store::Result<std::filesystem::path> WriteFormsPdf(
    const std::vector<std::vector<FormElement>>& forms, const std::filesystem::path& path,
    double pageWidth = kLetterWidth, double pageHeight = kLetterHeight);

}  // namespace halvard::print
