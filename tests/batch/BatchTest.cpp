// Batches on parallel workers: survivors, files and roster, the same characters whatever the
// number of workers, a clean stop, and the options refused before anything is made.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "TestRecord.h"
#include "Unprivileged.h"
#include "batch/Generator.h"

namespace halvard::test {
namespace {

namespace fs = std::filesystem;

// Options shared by the tests: seed 7, two workers and the built resources; each test changes what
// it checks.
batch::BatchOptions Options(const fs::path& out, int count) {
  batch::BatchOptions options;
  options.count = count;
  options.seed = 7;
  options.out = out;
  options.jobs = 2;
  options.resources = BuiltResources();
  return options;
}

// Only the names directly in the folder, as a set so their order does not matter.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A character file without its two dates.
std::string Undated(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string content = text.str();
  // Each attribute is cut from its leading space through its closing quote, only at its first
  // occurrence, so runs made at different times can compare equal.
  for (const std::string attribute : {" creation_date=\"", " modification_date=\""}) {
    const auto at = content.find(attribute);
    if (at == std::string::npos) continue;
    const auto end = content.find('"', at + attribute.size());
    content.erase(at, end + 1 - at);
  }
  return content;
}

// A stop flag never set: runs given it go on to their full count.
const std::atomic<bool> kGoOn{false};

// With survivors set, careers that are refused or die are made again until 200 Marines have
// served.
TEST(Batch, SurvivorsFillTheCountAndTheRosterMatchesTheFiles) {
  TempFolder folder;
  batch::BatchOptions options = Options(folder.path() / "squad", 200);
  options.policy.service = batch::ServiceChoice::Marines;
  options.policy.survivors = true;
  options.roster = folder.path() / "squad.csv";
  const auto made = batch::RunBatch(options, nullptr, kGoOn);
  ASSERT_TRUE(made.ok()) << made.error();
  const batch::BatchSummary& summary = made.value();
  EXPECT_EQ(summary.made, 200);
  EXPECT_FALSE(summary.stopped);
  EXPECT_EQ(summary.died, 0);
  EXPECT_EQ(summary.refused, 0);
  // The Marines refuse many and some die: they were made again.
  EXPECT_GT(summary.replaced, 20);

  std::set<std::string> rosterFiles;
  std::set<std::string> names;
  for (const batch::RosterRow& row : summary.rows) {
    EXPECT_EQ(row.service, "Marines");
    EXPECT_FALSE(row.arm.empty());
    // Each name holds a space, and each file begins with its character's name.
    EXPECT_NE(row.name.find(' '), std::string::npos) << row.name;
    EXPECT_TRUE(row.file.starts_with(row.name)) << row.file;
    rosterFiles.insert(row.file);
    names.insert(row.name);
  }
  // The roster lists exactly the files in the folder, no more and no fewer.
  EXPECT_EQ(rosterFiles, FilesIn(options.out));
  for (const std::string& file : rosterFiles) {
    const std::string content = Undated(options.out / file);
    EXPECT_EQ(content.find("Character suffered death"), std::string::npos) << file;
    EXPECT_EQ(content.find("Marines enlistment attempt failed"), std::string::npos) << file;
  }
  // Names may repeat, but over 180 of the 200 must differ.
  EXPECT_GT(names.size(), 180u);
  std::ifstream roster(*options.roster);
  int lines = 0;
  for (std::string line; std::getline(roster, line);) ++lines;
  // 200 rows and one header line.
  EXPECT_EQ(lines, 201);
}

TEST(Batch, TheSameSeedMakesTheSameCharactersWhateverTheJobs) {
  TempFolder folder;
  batch::BatchOptions one = Options(folder.path() / "one", 40);
  one.jobs = 1;
  batch::BatchOptions two = Options(folder.path() / "two", 40);
  two.jobs = 2;
  // Same seed and count with one and two workers; each pair of files, dates stripped, must match
  // exactly.
  ASSERT_TRUE(batch::RunBatch(one, nullptr, kGoOn).ok());
  ASSERT_TRUE(batch::RunBatch(two, nullptr, kGoOn).ok());
  const std::set<std::string> files = FilesIn(one.out);
  ASSERT_EQ(files.size(), 40u);
  ASSERT_EQ(files, FilesIn(two.out));
  for (const std::string& file : files) {
    EXPECT_EQ(Undated(one.out / file), Undated(two.out / file)) << file;
  }
}

TEST(Batch, AStopKeepsWholeFilesAndTheRosterOfThem) {
  TempFolder folder;
  batch::BatchOptions options = Options(folder.path() / "stopped", 1000);
  options.roster = folder.path() / "stopped.md";
  std::atomic<bool> stop{false};
  const auto made = batch::RunBatch(
      options, [&](const batch::BatchProgress& progress) { stop = stop || progress.made >= 5; },
      stop);
  ASSERT_TRUE(made.ok()) << made.error();
  EXPECT_TRUE(made.value().stopped);
  EXPECT_GE(made.value().made, 5);
  EXPECT_LT(made.value().made, 1000);
  const std::set<std::string> files = FilesIn(options.out);
  EXPECT_EQ(files.size(), static_cast<std::size_t>(made.value().made));
  // Every file left is a character file; nothing half-written remains under another name.
  for (const std::string& file : files) EXPECT_TRUE(file.ends_with(".vch1")) << file;
  std::ifstream roster(*options.roster);
  int lines = 0;
  for (std::string line; std::getline(roster, line);) ++lines;
  // A Markdown roster has a header row and a separator row before the made rows.
  EXPECT_EQ(lines, made.value().made + 2);
  // Nothing else is made beside the folder and the roster.
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"stopped", "stopped.md"}));
}

TEST(Batch, KeptFormsAndNiceWorkersForAWindow) {
  TempFolder folder;
  batch::BatchOptions options = Options(folder.path() / "kept", 4);
  options.keepForms = true;
  options.workerNice = 10;
  // Progress is told on a worker's thread: its niceness is the workers'.
  const int before = ::getpriority(PRIO_PROCESS, 0);
  std::set<int> niceness;
  const auto made = batch::RunBatch(
      options,
      [&](const batch::BatchProgress&) { niceness.insert(::getpriority(PRIO_PROCESS, 0)); }, kGoOn);
  ASSERT_TRUE(made.ok()) << made.error();
  EXPECT_EQ(made.value().forms.size(), 4U);
  for (const auto& form : made.value().forms) EXPECT_FALSE(form.empty());
  // Every callback saw one niceness: 10, or the caller's own if that was already higher, so
  // workers are never made less nice.
  EXPECT_EQ(niceness, std::set<int>{std::max(before, 10)});
  EXPECT_EQ(::getpriority(PRIO_PROCESS, 0), before) << "the caller's thread is left as it was";
}

TEST(Batch, BadOptionsAreRefusedBeforeAnythingIsMade) {
  TempFolder folder;
  { std::ofstream file(folder.path() / "a file"); }
  struct Case {
    const char* what;
    void (*change)(batch::BatchOptions&, const fs::path&);
    const char* error;
  } cases[] = {
      {"no characters", [](batch::BatchOptions& o, const fs::path&) { o.count = 0; },
       "the count must be from 1 to 10000"},
      {"too many", [](batch::BatchOptions& o, const fs::path&) { o.count = batch::kMaxCount + 1; },
       "the count must be from 1 to 10000"},
      {"no world", [](batch::BatchOptions& o, const fs::path&) { o.policy.homeTL = 6; },
       "the home tech level must be from 7 to 15"},
      {"text roster",
       [](batch::BatchOptions& o, const fs::path& at) { o.roster = at / "roster.txt"; },
       "the roster must be a .csv or .md file"},
      {"roster nowhere",
       [](batch::BatchOptions& o, const fs::path& at) { o.roster = at / "none" / "r.csv"; },
       "no folder for"},
      {"out is a file",
       [](batch::BatchOptions& o, const fs::path& at) { o.out = at / "a file" / "out"; },
       "cannot make the folder"},
  };
  // Each case changes one option of a valid set and must be refused with a one-line message
  // beginning with its text.
  for (const Case& c : cases) {
    batch::BatchOptions options = Options(folder.path() / "out", 3);
    c.change(options, folder.path());
    const auto checked = batch::CheckOptions(options);
    ASSERT_FALSE(checked.ok()) << c.what;
    EXPECT_TRUE(checked.error().starts_with(c.error)) << c.what << ": " << checked.error();
    EXPECT_EQ(checked.error().find('\n'), std::string::npos) << c.what;
  }
  // Checking made nothing: only the plain file is there.
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"a file"});
}

TEST(Batch, AFolderThatCannotBeWrittenIsRefused) {
  TempFolder folder;
  const fs::path closed = folder.path() / "closed";
  fs::create_directory(closed);
  fs::permissions(folder.path(), fs::perms::all);
  // The folder may be entered and read but not written.
  fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Returns 0 on the expected refusal, 10 if accepted and 11 for another message, so one number
  // reports the outcome of the unprivileged run.
  const auto check = [&]() -> int {
    const auto checked = batch::CheckOptions(Options(closed, 3));
    if (checked.ok()) return 10;
    if (!checked.error().starts_with("cannot write in the folder")) return 11;
    return 0;
  };
  // A privileged process is not stopped by the folder's permissions, so the check runs without
  // privileges.
  EXPECT_EQ(RunUnprivileged(check), 0);
  // The check left no file behind in the closed folder.
  EXPECT_TRUE(fs::is_empty(closed));
}

TEST(Roster, CsvQuotesAsRfc4180AndMarkdownEscapesBars) {
  batch::RosterRow row;
  row.name = "Ada \"Ace\" Vorn";
  row.title = "Dame, of Vorn";
  row.topSkills = "Rifle-2|x";
  const std::string csv = batch::RosterText({row}, batch::RosterFormat::Csv);
  // The name doubles its inner quotes, the title is quoted for its comma, and the empty field
  // between them stays empty.
  EXPECT_NE(csv.find(",\"Ada \"\"Ace\"\" Vorn\",,\"Dame, of Vorn\","), std::string::npos) << csv;
  // A row ends in CRLF; a bar needs no quoting in CSV.
  EXPECT_TRUE(csv.ends_with(",Rifle-2|x\r\n")) << csv;
  const std::string markdown = batch::RosterText({row}, batch::RosterFormat::Markdown);
  // In Markdown the bar is escaped so it does not split the cell.
  EXPECT_NE(markdown.find("| Rifle-2\\|x |"), std::string::npos) << markdown;
}

}  // namespace
}  // namespace halvard::test
