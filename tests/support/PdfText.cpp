/*
 * Wraps the poppler command-line tools for tests that check generated PDFs. Each call builds a
 * shell command from a configured tool path and a quoted file path, runs it through Output, and
 * parses its standard output. PdfWords turns the bounding-box XHTML of pdftotext into PdfWord
 * values, PdfPages and PdfFonts read what pdfinfo and pdffonts print, and RenderPng writes a
 * picture of the first page. A tool that cannot be started or exits nonzero fails the current test
 * without stopping it.
 */
#include "PdfText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace halvard::test {

namespace fs = std::filesystem;

namespace {

// Wraps the path in single quotes for the shell and closes and reopens them around each embedded
// quote, so O'Brien becomes 'O'\''Brien'.
std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// The standard output of the command; fails the test when it does not end with status 0.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return out;
}

std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    // &amp; is replaced last and each search resumes after the replacement, so &amp;lt; yields
    // &lt; and not <.
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + plain.size())) {
      text.replace(at, entity.size(), plain);
    }
  }
  return text;
}

}  // namespace

int PdfPages(const fs::path& pdf) {
  // pdfinfo stands beside pdftotext.
  std::string tool = HALVARD_PDFTOTEXT;
  // Swaps the last occurrence of the nine-letter tool name for pdfinfo in the same folder.
  tool.replace(tool.rfind("pdftotext"), 9, "pdfinfo");
  const std::string info = Output(tool + " " + Quoted(pdf));
  static const std::regex pages(R"re(Pages:\s+([0-9]+))re");
  std::smatch match;
  if (!std::regex_search(info, match, pages)) {
    ADD_FAILURE() << "no page count from pdfinfo";
    return 0;
  }
  return std::stoi(match[1]);
}

std::vector<PdfWord> PdfWords(const fs::path& pdf) {
  // The trailing - sends the XHTML to standard output.
  const std::string html = Output(std::string(HALVARD_PDFTOTEXT) + " -bbox " + Quoted(pdf) + " -");
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    // The field order follows PdfWord: text, then xMin, yMin, xMax, yMax.
    words.push_back(
        {Unescaped(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return words;
}

std::vector<PdfWord> WordsNamed(const std::vector<PdfWord>& words, const std::string& text) {
  std::vector<PdfWord> named;
  for (const PdfWord& w : words) {
    if (w.text == text) named.push_back(w);
  }
  return named;
}

std::vector<std::string> PdfFonts(const fs::path& pdf) {
  std::istringstream table(Output(std::string(HALVARD_PDFFONTS) + " " + Quoted(pdf)));
  std::vector<std::string> fonts;
  std::string line;
  int lineNumber = 0;
  while (std::getline(table, line)) {
    // Two heading lines, then one font a line, its name first.
    if (++lineNumber <= 2 || line.empty()) continue;
    // A line without a space is taken whole, since find then returns npos.
    fonts.push_back(line.substr(0, line.find(' ')));
  }
  return fonts;
}

void RenderPng(const fs::path& pdf, const fs::path& png) {
  fs::path stem = png;
  // With -singlefile, pdftoppm appends .png to the name it is given, so the extension is dropped
  // first.
  stem.replace_extension();
  Output(std::string(HALVARD_PDFTOPPM) + " -png -r 100 -singlefile " + Quoted(pdf) + " " +
         Quoted(stem));
  EXPECT_TRUE(fs::exists(png)) << png;
}

fs::path TestOutputFolder() {
  const fs::path folder = HALVARD_TEST_OUTPUT_DIR;
  fs::create_directories(folder);
  return folder;
}

}  // namespace halvard::test
