#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace halvard::test {

// A word of a PDF page as pdftotext places it, in points from the page's top-left corner: the
// left end of its baseline's run (xMin) and the bottom of its box (yMax), which poppler puts
// the font's descent below the baseline.
struct PdfWord {
  std::string text;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  // The baseline, taking the descent of a Helvetica-like face as a quarter of the size; good to
  // well under a point for the sizes of the form.
  double Baseline(double fontSize) const { return yMax - 0.25 * fontSize; }
};

// Every word of the PDF's pages in reading order, through `pdftotext -bbox`. Fails the test
// when pdftotext cannot be run.
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// The words that equal the text, in reading order.
std::vector<PdfWord> WordsNamed(const std::vector<PdfWord>& words, const std::string& text);

// The number of pages of the PDF, through `pdfinfo`.
int PdfPages(const std::filesystem::path& pdf);

// The names of the fonts the PDF uses, through `pdffonts`.
std::vector<std::string> PdfFonts(const std::filesystem::path& pdf);

// Renders the first page as a PNG at the path, through `pdftoppm`.
void RenderPng(const std::filesystem::path& pdf, const std::filesystem::path& png);

// The folder where the tests leave files for people to look at (the build folder's
// test-output).
std::filesystem::path TestOutputFolder();

}  // namespace halvard::test
