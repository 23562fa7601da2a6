// halvard-cli from outside, as a script runs it: each subcommand's output, the refusals of a
// file (status 1, one line naming it and why) and usage errors (status 2).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PdfText.h"
#include "SchemaCheck.h"
#include "TestRecord.h"

namespace halvard::test {
namespace {

namespace fs = std::filesystem;

// These are macros set by the build: the program under test, the export tests' folder and the
// reader's corpus.
const std::string kCli = HALVARD_CLI;
const fs::path kExportTests = HALVARD_EXPORT_TESTS;
const fs::path kCorpus = HALVARD_CHARFILE_CORPUS;
// Several tests use this fixture as their one well-formed input.
const std::string kOfficer = (kExportTests / "fixtures" / "officer.vch1").string();

// Reads in binary, so output is compared byte for byte, line endings included.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts newline characters only. Example: "a\n" gives 1, "a\nb\n" gives 2 and "a" gives 0, so a
// "one line" check also needs the message to end in a newline.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CliExport, WritesEachFormToStandardOutputOrAFile) {
  std::vector<std::string> exported;
  // Each fixture is exported twice, as plain text and as JSON, and each output must equal its
  // expected file exactly.
  for (const char* fixture : {"officer", "enlisted-death", "non-ascii-empty"}) {
    const std::string file =
        (kExportTests / "fixtures" / (std::string(fixture) + ".vch1")).string();
    SCOPED_TRACE(file);
    const CommandResult text = RunProgram({kCli, "export", file});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, ReadText(kExportTests / "expected" / (std::string(fixture) + ".txt")));
    EXPECT_EQ(text.err, "");

    const CommandResult json = RunProgram({kCli, "export", file, "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, ReadText(kExportTests / "expected" / (std::string(fixture) + ".json")));
    exported.push_back(json.out);
  }
  // All JSON outputs are checked together, and an empty string means none broke the schema.
  EXPECT_EQ(SchemaFaults(exported), "");

  TempFolder folder;
  const fs::path out = folder.path() / "ada.md";
  // The output file already holds other text, so the equality below shows that -o replaces it.
  std::ofstream(out) << "an older sheet";
  const CommandResult md =
      RunProgram({kCli, "export", kOfficer, "-f", "markdown", "-o", out.string()});
  EXPECT_EQ(md.status, 0) << md.err;
  // With -o given, nothing goes to standard output.
  EXPECT_EQ(md.out, "");
  EXPECT_EQ(ReadText(out), ReadText(kExportTests / "expected" / "officer.md"));
  // "-" is standard output.
  const CommandResult dash = RunProgram({kCli, "export", kOfficer, "-o", "-"});
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_EQ(dash.out, ReadText(kExportTests / "expected" / "officer.txt"));
}

TEST(CliPrint, WritesTheFormAsAOnePagePdf) {
  TempFolder folder;
  // The space in the file name checks that the path is passed through whole.
  const fs::path pdf = folder.path() / "Ada Vorn.pdf";
  const CommandResult run = RunProgram({kCli, "print", kOfficer, "-o", pdf.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  std::vector<std::string> texts;
  for (const PdfWord& word : PdfWords(pdf)) texts.push_back(word.text);
  // The file's date of preparation, name, rank, digits, cash and a skill, as the form shows them.
  for (const char* expected :
       {"12/13/26", "Ada", "Vorn", "Lieutenant", "889A7C", "Cr40000", "Leader-3", "VAS"}) {
    // Each expected word must appear as a whole word of the PDF text, in any position.
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
}

TEST(CliErrors, ARefusedOrUnwritableFileIsOneLineAndStatusOne) {
  TempFolder folder;
  const std::string schema2 = (kCorpus / "schema2.vch1").string();
  const std::string missing = (folder.path() / "missing.vch1").string();
  const std::string notXml = (kCorpus / "not-xml.vch1").string();
  const std::string nowhere = (folder.path() / "no folder" / "out.pdf").string();
  struct Case {
    std::vector<std::string> args;
    std::string line;  // the start of the one line on standard error
  };
  // Only the start of each message is fixed, because the reason after the path can vary. The
  // second case prints schema2 to a folder that does not exist and still names schema2, so the
  // input is refused before the output is touched.
  const std::vector<Case> cases = {
      {{"export", schema2}, "halvard-cli: " + schema2 + ": Expected document type: 1, got type: 2"},
      {{"print", schema2, "-o", nowhere}, "halvard-cli: " + schema2 + ": Expected document type"},
      {{"export", missing, "-f", "json"}, "halvard-cli: " + missing + ": No such file"},
      {{"export", notXml}, "halvard-cli: " + notXml + ": "},
      {{"export", kCorpus.string()}, "halvard-cli: " + kCorpus.string() + ": it is not a file"},
      {{"export", kOfficer, "-o", nowhere}, "halvard-cli: " + nowhere + ": "},
      {{"print", kOfficer, "-o", nowhere}, "halvard-cli: " + nowhere + ": "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {kCli};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandResult run = RunProgram(argv);
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 only matches at the start, so this is a prefix test.
    EXPECT_EQ(run.err.rfind(c.line, 0), 0u) << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
  }
  // None of the cases may create the missing output folder.
  EXPECT_FALSE(fs::exists(fs::path(nowhere).parent_path()));
}

// Every file of the reader's corpus, hostile ones included, is exported or refused in one line:
// never a crash, never a half answer.
TEST(CliErrors, EveryCorpusFileIsExportedOrRefusedCleanly) {
  // One folder serves every file, and each successful print overwrites the same form.pdf.
  TempFolder folder;
  std::vector<std::string> exported;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    const std::string file = entry.path().string();
    SCOPED_TRACE(file);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"export", file, "-f", "json"},
          std::vector<std::string>{"print", file, "-o", (folder.path() / "form.pdf").string()}}) {
      std::vector<std::string> argv = {kCli};
      argv.insert(argv.end(), args.begin(), args.end());
      const CommandResult run = RunProgram(argv);
      // Any other status ends the test for this file, because it is neither an answer nor a
      // refusal.
      ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << " " << run.err;
      if (run.status == 1) {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("halvard-cli: " + file + ": ", 0), 0u) << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
      } else if (args.front() == "export") {
        exported.push_back(run.out);
      }
    }
  }
  // At least one corpus file must be accepted, or the schema check below would check nothing.
  EXPECT_FALSE(exported.empty());
  EXPECT_EQ(SchemaFaults(exported), "");
}

TEST(CliErrors, AUsageErrorIsOneLineAndStatusTwo) {
  // Each case with a piece of the one line that says what is wrong.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "no command given (the commands are export, print and generate"},
      {{"convert", kOfficer}, "no command 'convert' (the commands are"},
      {{"--colour"}, "no option '--colour' (the commands are"},
      {{"export"}, "FILE is required"},
      {{"export", kOfficer, "--format", "pdf"}, "pdf"},
      {{"export", kOfficer, "--colour"}, "--colour"},
      {{"print", kOfficer}, "--output"},
  };
  // Each case needs status 2, the program's prefix, the given fragment and exactly one line.
  for (const auto& [args, says] : cases) {
    std::vector<std::string> argv = {kCli};
    argv.insert(argv.end(), args.begin(), args.end());
    const CommandResult run = RunProgram(argv);
    SCOPED_TRACE(args.empty() ? std::string("(none)") : args.front());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("halvard-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
  }
}

TEST(CliHelp, HelpShowsExamplesAndVersionTheNumber) {
  const CommandResult help = RunProgram({kCli, "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* part : {"export", "print", "Examples:", "--version"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
  }
  const CommandResult exportHelp = RunProgram({kCli, "export", "--help"});
  EXPECT_EQ(exportHelp.status, 0);
  EXPECT_NE(exportHelp.out.find("--format"), std::string::npos) << exportHelp.out;
  const CommandResult version = RunProgram({kCli, "--version"});
  EXPECT_EQ(version.status, 0);
  // The version output is exactly the name, the build's version macro and a newline.
  EXPECT_EQ(version.out, std::string("halvard-cli ") + HALVARD_VERSION + "\n");
}

TEST(CliHelp, LinksNoQt) {
  // This needs ldd at /usr/bin, and it fails if any linked library's name contains libQt.
  const CommandResult ldd = RunProgram({"/usr/bin/ldd", kCli});
  ASSERT_EQ(ldd.status, 0) << ldd.err;
  EXPECT_EQ(ldd.out.find("libQt"), std::string::npos) << ldd.out;
}

}  // namespace
}  // namespace halvard::test
