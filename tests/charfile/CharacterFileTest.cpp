/*
 * Saves a finished character to a .vch1 XML file and opens it again through the charfile reader,
 * the writer and the sequence Controller. A Snapshot of the header, store values, flags, lists and
 * log is compared before and after. The CharacterFile fixture holds a TestRecord, a Controller on
 * its record and a temporary folder; FileOf writes a document the test has changed, and Dialogs
 * records each dialog request and returns a set answer. Tests cover the values written and read
 * back, default file names, refused files that leave the character alone, the size bound, locked
 * folders checked in an unprivileged child, links and a missing store.
 */
#include "charfile/CharacterReader.h"
#include "charfile/CharacterWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "RoundTripCharacter.h"
#include "TestRecord.h"
#include "Unprivileged.h"
#include "charfile/DocumentXml.h"
#include "sequence/Controller.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::charfile {
namespace {

namespace fs = std::filesystem;
using test::LogLines;
using test::MakeRoundTripCharacter;
using test::TempFolder;
using test::TestRecord;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
  // Binary mode keeps line ends as given, so the bytes on disk match the text exactly.
  std::ofstream(path, std::ios::binary) << text;
}

// Everything of a character that a file carries back.
struct Snapshot {
  state::HeaderFields header;
  std::vector<int> values;
  std::vector<bool> flags;
  std::vector<std::vector<std::string>> lists;
  std::vector<std::string> log;

  // Compares only the header fields named here, so header members left out may differ between two
  // equal snapshots.
  bool operator==(const Snapshot& other) const {
    return header.NameText == other.header.NameText && header.HomeTL == other.header.HomeTL &&
           header.Upp == other.header.Upp && header.NobilityText == other.header.NobilityText &&
           header.AgeText == other.header.AgeText &&
           header.ServiceText == other.header.ServiceText &&
           header.ArmText == other.header.ArmText && header.RankText == other.header.RankText &&
           header.TermText == other.header.TermText && values == other.values &&
           flags == other.flags && lists == other.lists && log == other.log;
  }
};

// Lets gtest print a snapshot when a comparison fails; the log is shown only as its line count.
std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  out << "name=" << s.header.NameText << " tl=" << s.header.HomeTL << " upp=";
  for (const auto& digit : s.header.Upp) out << digit << ",";
  out << " age=" << s.header.AgeText << " service=" << s.header.ServiceText
      << " arm=" << s.header.ArmText << " rank=" << s.header.RankText
      << " term=" << s.header.TermText << " values=";
  for (int v : s.values) out << v << ",";
  out << " flags=";
  for (bool f : s.flags) out << f;
  for (const auto& list : s.lists) {
    out << " [";
    for (const auto& item : list) out << item << ";";
    out << "]";
  }
  out << " log=" << s.log.size() << " lines";
  return out;
}

int Value(state::Record& record, const std::string& row) {
  return GetCharacteristic(record, row);
}
bool Flag(state::Record& record, const std::string& row) {
  return GetFlag(record, row);
}

// Pension is read twice, once among the values and once among the flags, and each is compared on
// its own.
Snapshot Take(state::Record& record) {
  Snapshot s;
  s.header = record.header;
  for (const char* row : {"Strength", "Dexterity", "Endurance", "Intelligence", "Education",
                          "Social", "Age", "Rank", "Cash", "Pension"}) {
    s.values.push_back(Value(record, row));
  }
  for (const char* row : {"College", "Honors", "Academy", "Officer", "Retired", "Pension"}) {
    s.flags.push_back(Flag(record, row));
  }
  // Lists in order: special assignments, decorations, the raw rows of the skills table, then
  // benefits.
  s.lists = {state::GetSAs(record), state::GetDecorations(record),
             record.store.ReadAll(store::kSkillsList), state::GetBenefits(record)};
  s.log = LogLines(record);
  return s;
}

// File dialogs that keep what they were asked and give a set answer.
class Dialogs final : public FileDialogs {
 public:
  // Each request is kept for the test to inspect; an unset answer makes the dialog return nothing,
  // as on cancel.
  std::optional<std::string> AskSavePath(const SaveRequest& request) override {
    saveRequests.push_back(request);
    return answer;
  }
  std::optional<std::string> AskOpenPath(const OpenRequest& request) override {
    openRequests.push_back(request);
    return answer;
  }
  std::optional<std::string> answer;
  std::vector<SaveRequest> saveRequests;
  std::vector<OpenRequest> openRequests;
};

class CharacterFile : public ::testing::Test {
 protected:
  // record refers into fixture and controller is built on record; members are initialized in
  // declaration order, so fixture must stay declared first.
  CharacterFile() : record(fixture.record), controller(record) {}

  fs::path Path(const std::string& name) const { return files.path() / name; }

  // The finished character's document, changed by the test, written to a file.
  fs::path FileOf(const std::function<void(CharacterDocument&)>& change) {
    MakeRoundTripCharacter(record);
    CharacterDocument document = BuildCharacterDocument(record, UppDigits(record), "3/14/25");
    change(document);
    // made counts calls, so each changed file in one test gets its own name.
    const fs::path path = Path("changed-" + std::to_string(++made) + ".vch1");
    WriteFile(path, WriteDocumentText(document).value());
    return path;
  }

  // Lets a child without privileges reach the test's files and the store, and read but not
  // change the folder.
  void LockForUnprivileged(const fs::path& folder) {
    // Opens the test folder, the store's folder and the store file to everyone. The target folder
    // is then left readable and searchable but not writable, so no new file can be created in it.
    fs::permissions(files.path(), fs::perms::all);
    fs::permissions(fixture.folder.path(), fs::perms::all);
    fs::permissions(fixture.chardb(), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
  }

  TestRecord fixture;
  state::Record& record;
  sequence::Controller controller;
  TempFolder files;
  int made = 0;
};

TEST_F(CharacterFile, AFinishedCharacterSavedAndOpenedIsTheSameAndSavesToTheSameFile) {
  MakeRoundTripCharacter(record);
  const Snapshot before = Take(record);
  const fs::path first = Path("hero.vch1");
  ASSERT_TRUE(SaveCharacterFile(record, first, "1/1/25"));
  // xmllint with --noout --nonet only checks that the file is well-formed XML without fetching
  // anything; exit status 0 means it is.
  EXPECT_EQ(std::system(("xmllint --noout --nonet '" + first.string() + "'").c_str()), 0);

  // The record is reset and then altered, so the open must replace every part the snapshot holds
  // rather than merge into it.
  controller.ResetData();
  record.header.NameText = "Someone else";
  state::AddSA(record, "Staff College");
  record.log.AddToLog("another character");
  controller.OpenDocument(first);

  EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.shown.front();
  EXPECT_EQ(Take(record), before);
  // After opening, the Final page is shown with the service page visible, and the stored creation
  // date is the file's.
  EXPECT_EQ(controller.panel().page, state::kFinalPage);
  EXPECT_TRUE(controller.panel().servicePageVisible);
  EXPECT_EQ(record.work.creation_date, "1/1/25");

  const fs::path second = Path("again.vch1");
  ASSERT_TRUE(SaveCharacterFile(record, second, "2/2/26"));
  std::string expected = ReadFile(first);
  // Both quoted dates are 8 bytes long, so each replacement keeps later offsets. The second save
  // is expected to equal the first with every quoted old date turned into the new one.
  for (std::size_t at; (at = expected.find("\"1/1/25\"")) != std::string::npos;) {
    expected.replace(at, 8, "\"2/2/26\"");
  }
  EXPECT_EQ(ReadFile(second), expected);
}

TEST_F(CharacterFile, TheFileHoldsTheValuesOfTheHeaderTheStoreAndTheLog) {
  MakeRoundTripCharacter(record);
  SetCharacteristic(record, "Strength", 16);
  SetCharacteristic(record, "Dexterity", -3);
  SetFlag(record, "College", false);
  SetFlag(record, "Academy", true);
  const CharacterDocument d = BuildCharacterDocument(record, UppDigits(record), "today");
  // Strength 16 is expected to write as F and Dexterity -3 as 0, one hex digit each.
  EXPECT_EQ(d.upp, (std::array<std::string, 6>{"F", "0", "7", "8", "C", "B"}));
  EXPECT_EQ(d.name, record.header.NameText);
  EXPECT_EQ(d.creation_date, "today");
  EXPECT_EQ(d.modification_date, "today");
  EXPECT_EQ(d.age, "34");
  EXPECT_EQ(d.apparent_age, "34");
  EXPECT_EQ(d.college_grad, "No");
  EXPECT_EQ(d.college_honors, "No");  // the honors are the academy's
  EXPECT_EQ(d.academy_grad, "Yes");
  EXPECT_EQ(d.academy_honors, "Yes");
  EXPECT_EQ(d.cash, "20000");
  EXPECT_EQ(d.retired, "Yes");
  EXPECT_EQ(d.pension, "Yes");
  EXPECT_EQ(d.pension_amount, "4000");
  EXPECT_EQ(d.VAS_member, "Yes");
  EXPECT_EQ(d.psionics_trained, "No");
  // Home tech level 12 appears as C, the eighth UWP character.
  EXPECT_EQ(d.homeWorld.UWP, "0000000C");
  EXPECT_EQ(d.dischargeWorld.UWP, "00000000");
  EXPECT_EQ(d.officer, "Yes");
  EXPECT_EQ(d.rank_number, "4");
  // Lists come out as pairs of a name and a count, with the count as text.
  EXPECT_EQ(d.assignments,
            (std::vector<CountedEntry>{{"Commando School", "1"}, {"Cross Training-Cavalry", "2"}}));
  EXPECT_EQ(d.awards, (std::vector<CountedEntry>{{"Purple Heart", "1"}, {"MCUF", "2"}}));
  EXPECT_EQ(d.skills,
            (std::vector<CountedEntry>{
                {"Rifle", "2"}, {"Tactics", "1"}, {"Vacc Suit", "1"}, {"Leadership", "1"}}));
  EXPECT_EQ(d.possessions,
            (std::vector<CountedEntry>{{"Vorlans' Aid", "1"}, {"Low Passage", "2"}}));
  EXPECT_EQ(d.creation_log, record.log.Text());

  record.ResetRecord();
  // After ResetRecord every UPP digit is 0, the log is empty and VAS_member is No.
  const CharacterDocument empty = BuildCharacterDocument(record, UppDigits(record), "today");
  EXPECT_EQ(empty.upp, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(empty.creation_log, "");
  EXPECT_EQ(empty.VAS_member, "No");
  EXPECT_TRUE(empty.skills.empty());
}

TEST_F(CharacterFile, TheRankOnTheScaleFollowsTheOfficerFlagAndTheRankNumber) {
  // With the officer flag off, every rank gives 0. For officers, ranks 1 and 2 give 1, ranks 3 to
  // 6 give 2 to 5, ranks 7 to 10 give 6, and rank 0 or any rank above 10 gives no value.
  const std::tuple<bool, int, std::optional<std::string>> cases[] = {
      {false, 0, "0"},          {false, 12, "0"}, {true, 0, std::nullopt}, {true, 1, "1"},
      {true, 2, "1"},           {true, 3, "2"},   {true, 4, "3"},          {true, 5, "4"},
      {true, 6, "5"},           {true, 7, "6"},   {true, 10, "6"},         {true, 11, std::nullopt},
      {true, 12, std::nullopt},
  };
  for (const auto& [officer, rank, expected] : cases) {
    SetFlag(record, "Officer", officer);
    SetCharacteristic(record, "Rank", rank);
    const CharacterDocument d = BuildCharacterDocument(record, UppDigits(record), "");
    EXPECT_EQ(d.vorlan_rank_number, expected) << officer << " " << rank;
  }
}

TEST(DefaultFileName, NamesTheCharacterOrItsServiceAndDigitsInAFileNameEveryFolderTakes) {
  const std::array<std::string, 6> upp1 = {"5", "C", "7", "A", "9", "4"};
  const std::array<std::string, 6> upp2 = {"7", "A", "8", "B", "6", "9"};
  const std::tuple<std::string, std::string, std::array<std::string, 6>, std::string> cases[] = {
      {"", "", upp1, "Halvard Character 5C7A94.vch1"},
      {"", "Army", upp2, "Army Character 7A8B69.vch1"},
      {"Jon Vance", "Marines", upp2, "Jon Vance.vch1"},
      {"Ráðhildur", "", upp1, "Ráðhildur.vch1"},
      {"AC/DC: \"Who?\" <*|\\>", "", upp1, "AC_DC_ _Who__ _____.vch1"},
      {"tab\tnew\nline", "", upp1, "tab_new_line.vch1"},
  };
  for (const auto& [name, service, upp, expected] : cases) {
    state::HeaderFields header;
    header.NameText = name;
    header.ServiceText = service;
    EXPECT_EQ(DefaultFileName(header, upp), expected);
  }
  state::HeaderFields longName;
  // The name is 400 bytes; the cut keeps 250 bytes, which is 125 whole characters, so with .vch1
  // the file name is 255 bytes.
  for (int i = 0; i < 200; ++i) longName.NameText += "ø";  // two bytes each
  const std::string cut = DefaultFileName(longName, upp1);
  EXPECT_LE(cut.size(), 255u);
  EXPECT_EQ(cut, std::string(longName.NameText, 0, 250) + ".vch1");
}

TEST_F(CharacterFile, TheSaveCommandAsksForTheFileAndCancellingWritesNothing) {
  MakeRoundTripCharacter(record);
  record.header.NameText.clear();
  // FixedToday supplies the date written as creation_date.
  store::FixedToday today("5/6/27");
  Dialogs dialogs;
  // answer is unset, so the dialog returns nothing and the folder must stay empty.
  controller.FileSaveMenuItem_Action(dialogs, today);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  const SaveRequest& asked = dialogs.saveRequests.front();
  EXPECT_EQ(asked.prompt, "Save Character Data");
  EXPECT_EQ(asked.folder, DocumentsFolder());
  EXPECT_EQ(asked.filter.name, "Vorlan Character");
  EXPECT_EQ(asked.filter.extension, ".vch1");
  // With the name cleared, the suggestion falls back to the service and the UPP digits.
  EXPECT_EQ(asked.suggestedName, "Army Character 9A78CB.vch1");
  EXPECT_TRUE(fs::is_empty(files.path()));
  EXPECT_TRUE(fixture.messages.shown.empty());

  dialogs.answer = Path("chosen.vch1").string();
  controller.FileSaveMenuItem_Action(dialogs, today);
  EXPECT_THAT(ReadFile(Path("chosen.vch1")), HasSubstr(R"(creation_date="5/6/27")"));
}

TEST_F(CharacterFile, OpeningTakesEachValueAsTheFileWritesIt) {
  struct Case {
    const char* what;
    std::function<void(CharacterDocument&)> change;
    std::function<void()> check;
  };
  const auto list = [&](const store::ListTable& table) { return record.store.ReadAll(table); };
  using Names = std::vector<std::string>;
  const Case cases[] = {
      {"a hex digit in either case; longer text reads 0",
       [](CharacterDocument& d) { d.upp = {"a", "10", "f", "", "-1", "B"}; },
       [&] {
         // Upp keeps the raw text while the characteristics read a as 10, f as 15 and B as 11; 10,
         // the empty text and -1 each read 0.
         EXPECT_EQ(record.header.Upp, (std::array<std::string, 6>{"a", "10", "f", "", "-1", "B"}));
         EXPECT_EQ(Value(record, "Strength"), 10);
         EXPECT_EQ(Value(record, "Dexterity"), 0);
         EXPECT_EQ(Value(record, "Endurance"), 15);
         EXPECT_EQ(Value(record, "Intelligence"), 0);
         EXPECT_EQ(Value(record, "Education"), 0);
         EXPECT_EQ(Value(record, "Social"), 11);
       }},
      {"numbers read up to their first other character",
       [](CharacterDocument& d) {
         d.age = "22.9 years";
         d.cash = "-150";
         d.pension_amount = "x5";
         d.rank_number = " +7";
       },
       [&] {
         // AgeText keeps the full text while Age reads 22 from "22.9 years"; " +7" reads 7 past
         // the space and sign, and "x5" reads 0.
         EXPECT_EQ(record.header.AgeText, "22.9 years");
         EXPECT_EQ(Value(record, "Age"), 22);
         EXPECT_EQ(Value(record, "Cash"), -150);
         EXPECT_EQ(Value(record, "Pension"), 0);
         EXPECT_EQ(Value(record, "Rank"), 7);
       }},
      {"college honors without college",
       [](CharacterDocument& d) {
         d.college_grad = "No";
         d.college_honors = "Yes";
         d.academy_grad = "No";
       },
       [&] {
         // College honors count only when College is Yes.
         EXPECT_FALSE(Flag(record, "College"));
         EXPECT_FALSE(Flag(record, "Honors"));
       }},
      {"no academy honors keeps the college's",
       [](CharacterDocument& d) {
         d.college_grad = "Yes";
         d.college_honors = "Yes";
         d.academy_grad = "Yes";
         d.academy_honors = "No";
       },
       [&] {
         // Academy honors of No do not clear the college's honors.
         EXPECT_TRUE(Flag(record, "Academy"));
         EXPECT_TRUE(Flag(record, "Honors"));
       }},
      {"academy honors alone",
       [](CharacterDocument& d) {
         d.college_grad = "yes";
         d.college_honors = "No";
         d.academy_grad = "YES";
         d.academy_honors = "yEs";
       },
       [&] {
         // Yes is read without regard to case.
         EXPECT_TRUE(Flag(record, "College"));
         EXPECT_TRUE(Flag(record, "Honors"));
       }},
      {"a pension only with retirement",
       [](CharacterDocument& d) {
         d.retired = "No";
         d.pension = "Yes";
       },
       [&] {
         // Pension needs Retired; on its own it is not restored.
         EXPECT_FALSE(Flag(record, "Retired"));
         EXPECT_FALSE(Flag(record, "Pension"));
       }},
      {"the home tech level is the UWP's eighth character",
       [](CharacterDocument& d) { d.homeWorld.UWP = "0000000C"; },
       [&] { EXPECT_EQ(record.header.HomeTL, 12); }},
      {"the eighth character counts whole letters",
       [](CharacterDocument& d) { d.homeWorld.UWP = "ééééééé9xyz"; },
       [&] { EXPECT_EQ(record.header.HomeTL, 9); }},
      {"counts of nothing, below nothing or no number restore nothing; repeats add up",
       [](CharacterDocument& d) {
         // Counts of 0, below 0, blank or not a number are skipped, and 3.9 reads 3. Names
         // differing only in case add up under the first kept spelling: ocs 2 + OCS 1 gives ocs-3,
         // and Rifle 3 + rifle 2 gives Rifle-5. Benefits are expected once each at 1.
         d.assignments = {{"OCS", "0"}, {"Staff College", "-2"}, {"ocs", "2"}, {"OCS", "1"}};
         d.awards = {{"MCG", "x"}, {"SEH", ""}, {"MCUF", "3.9"}};
         d.skills = {{"Rifle", "3"}, {"Tactics", "zero"}, {"rifle", "2"}};
         d.possessions = {{"Low Passage", "1"}, {"Vorlans' Aid", "3"}, {"vorlans' aid", "1"}};
       },
       [&] {
         EXPECT_EQ(list(store::kSpecialAssignmentsList), (Names{"ocs-3"}));
         EXPECT_EQ(list(store::kDecorationsList), (Names{"MCUF-3"}));
         EXPECT_EQ(list(store::kSkillsList), (Names{"Rifle-5"}));
         EXPECT_EQ(list(store::kBenefitsList), (Names{"Low Passage-1", "Vorlans' Aid-1"}));
       }},
      {"a count beyond reason is added at once and stops at the largest integer",
       [](CharacterDocument& d) {
         // 2147483647 plus 99999999999 stays at 2147483647, and a single large count is stored as
         // given.
         d.skills = {{"Rifle", "2147483647"}, {"Rifle", "99999999999"}};
         d.assignments = {{"OCS", "2000000000"}};
       },
       [&] {
         EXPECT_EQ(list(store::kSkillsList), (Names{"Rifle-2147483647"}));
         EXPECT_EQ(list(store::kSpecialAssignmentsList), (Names{"OCS-2000000000"}));
       }},
      {"the log is the file's, whatever the lists added",
       [](CharacterDocument& d) {
         // Changed UPP digits and a skill sit beside a given log, and the log read back must be
         // that text alone.
         d.upp[3] = "1";
         d.upp[4] = "1";
         d.skills = {{"Rifle", "5"}};
         // \r\n, \r and \n each end a line, the blank line is kept, and the last line needs no
         // ending.
         d.creation_log = "first\r\nsecond\rthird\n\nlast without a line end";
       },
       [&] {
         EXPECT_EQ(LogLines(record),
                   (Names{"first", "second", "third", "", "last without a line end"}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case writes a fresh round-trip character with its change; DoOpen gets the controller's
    // reset as its callback.
    const fs::path path = FileOf(c.change);
    fixture.messages.shown.clear();
    ASSERT_TRUE(DoOpen(record, path, [&] { controller.ResetData(); }));
    EXPECT_TRUE(fixture.messages.shown.empty());
    c.check();
  }
}

TEST_F(CharacterFile, AnotherSchemaIsRefusedAfterTheCharacterIsReset) {
  MakeRoundTripCharacter(record);
  controller.ShowPage(state::kMusterPage);
  record.work.creation_date = "an earlier file's";
  // A well-formed file whose schema is 2; the refusal comes after the reset, so the character is
  // emptied and the Final page is shown.
  WriteFile(Path("next.vch1"), R"(<r><file_info schema="2" creation_date="x"/><c/></r>)");
  controller.OpenDocument(Path("next.vch1"));
  EXPECT_EQ(fixture.messages.shown,
            (std::vector<std::string>{"Expected document type: 1, got type: 2"}));
  EXPECT_EQ(controller.panel().page, state::kFinalPage);
  EXPECT_TRUE(controller.panel().servicePageVisible);
  EXPECT_EQ(record.header.Upp[0], "");
  EXPECT_EQ(record.header.ServiceText, "");
  EXPECT_EQ(Value(record, "Strength"), 0);
  EXPECT_TRUE(state::GetSAs(record).empty());
  EXPECT_TRUE(record.log.Lines().empty());
  // The earlier creation date is cleared too.
  EXPECT_EQ(record.work.creation_date, "");
}

// A file that cannot be used is refused before anything changes: the character on screen stays.
TEST_F(CharacterFile, AFileThatCannotBeUsedIsRefusedAndTheCharacterOnScreenStays) {
  const fs::path secret = Path("secret.txt");
  WriteFile(secret, "SECRET-MARKER-42");
  const std::string finished = [&] {
    MakeRoundTripCharacter(record);
    return WriteDocumentText(BuildCharacterDocument(record, UppDigits(record), "d")).value();
  }();
  std::string lowTL = finished;
  // Cuts the home UWP to six characters, so it has no eighth character to give a tech level.
  lowTL.replace(lowTL.find("0000000C"), 8, "000000");
  // Each case must be refused with the record untouched: binary bytes, a third of a valid file, a
  // DOCTYPE whose entity names the marker file, a document with no career, a short home UWP, and a
  // file larger than kMaxFileBytes.
  const std::pair<std::string, std::string> cases[] = {
      {"not XML", "\x89PNG\r\n\x1a\n not a character at all"},
      {"truncated", finished.substr(0, finished.size() / 3)},
      {"an external entity",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE c [<!ENTITY s SYSTEM \"file://" + secret.string() +
           "\">]>\n<c><i schema=\"1\"/><x name=\"&s;\"><w><h UWP=\"0000000F\"/></w><k><s><a/>"
           "</s></k><sk/><p/><l text=\"&s;\"/></x></c>"},
      {"no career", R"(<c><i schema="1"/><x><w><h UWP="0000000F"/></w></x></c>)"},
      {"a home tech level below 7", lowTL},
      {"too large", std::string(kMaxFileBytes + 10, '<')},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    MakeRoundTripCharacter(record);
    controller.ShowPage(state::kMusterPage);
    record.work.creation_date = "kept";
    const Snapshot before = Take(record);
    const fs::path path = Path("bad file.vch1");
    WriteFile(path, text);
    fixture.messages.shown.clear();
    controller.OpenDocument(path);
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    const std::string& message = fixture.messages.shown.front();
    EXPECT_THAT(message, StartsWith("Cannot open the character file \"" + path.string() + "\": "));
    EXPECT_THAT(message, HasSubstr("The character on screen is unchanged."));
    // The message names the path but must never carry the marker file's text, so the entity's
    // content never reaches it.
    EXPECT_THAT(message, ::testing::Not(HasSubstr("SECRET")));
    EXPECT_EQ(Take(record), before);
    EXPECT_EQ(controller.panel().page, state::kMusterPage);
    EXPECT_EQ(record.work.creation_date, "kept");
  }
  // A missing path and a folder path each give one message that names the path.
  for (const fs::path& path : {Path("missing.vch1"), files.path()}) {
    fixture.messages.shown.clear();
    controller.OpenDocument(path);
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    EXPECT_THAT(fixture.messages.shown.front(), HasSubstr(path.string()));
  }
}

// Escaping makes a value longer when written than when read ('>' becomes "&gt;"): a file the
// reader takes may write back larger than the reader takes. Such a text is not written, so
// what is saved always opens again.
TEST_F(CharacterFile, WhatWouldNotOpenAgainIsNotSaved) {
  MakeRoundTripCharacter(record);
  std::string text =
      WriteDocumentText(BuildCharacterDocument(record, UppDigits(record), "d")).value();
  // Skips the 20 characters of <creation_log text=" to reach the start of the log value.
  const std::size_t log = text.find("<creation_log text=\"") + 20;
  // 1100 × 1024 raw > characters read fine, but each is written as the 4-byte &gt;, about 4.3 MB,
  // which is above the bound.
  text.replace(log, text.find('"', log) - log, std::string(1100 * 1024, '>'));
  WriteFile(Path("arrows.vch1"), text);
  controller.OpenDocument(Path("arrows.vch1"));
  // Opening must not complain, since the raw file fits within kMaxFileBytes.
  ASSERT_TRUE(fixture.messages.shown.empty());

  WriteFile(Path("former.vch1"), "the former file");
  EXPECT_FALSE(SaveCharacterFile(record, Path("former.vch1"), "d"));
  ASSERT_EQ(fixture.messages.shown.size(), 1u);
  EXPECT_THAT(fixture.messages.shown.front(),
              HasSubstr("the file would be 4.3 MB, more than the 4 MB the program opens"));
  // The refused save leaves the former file unchanged, byte for byte.
  EXPECT_EQ(ReadFile(Path("former.vch1")), "the former file");

  // Just within the bound: saved, and it opens again.
  record.log.SetText(std::string(1000 * 1000, '>'));
  // 1,000,000 > characters write as 4,000,000 bytes plus the rest of the document, still within
  // kMaxFileBytes.
  ASSERT_TRUE(SaveCharacterFile(record, Path("within.vch1"), "d"));
  EXPECT_LE(fs::file_size(Path("within.vch1")), kMaxFileBytes);
  record.ResetRecord();
  controller.OpenDocument(Path("within.vch1"));
  // The one message is from the earlier refused save; opening adds none.
  ASSERT_EQ(fixture.messages.shown.size(), 1u);
  // The log read back ends with a line end after its single line.
  EXPECT_EQ(record.log.Text(), std::string(1000 * 1000, '>') + "\n");
}

TEST_F(CharacterFile, CancellingTheOpenDialogLeavesTheCharacter) {
  MakeRoundTripCharacter(record);
  const Snapshot before = Take(record);
  Dialogs dialogs;
  // With answer unset the open dialog returns nothing, and the record stays as it was.
  controller.FileOpenMenuItem_Action(dialogs);
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests.front().prompt, "Select a Character File");
  EXPECT_EQ(dialogs.openRequests.front().folder, DocumentsFolder());
  EXPECT_EQ(dialogs.openRequests.front().filter.extension, ".vch1");
  EXPECT_EQ(Take(record), before);
  EXPECT_TRUE(fixture.messages.shown.empty());

  ASSERT_TRUE(SaveCharacterFile(record, Path("x.vch1"), "d"));
  record.ResetRecord();
  dialogs.answer = Path("x.vch1").string();
  controller.FileOpenMenuItem_Action(dialogs);
  // After ResetRecord, opening the chosen file brings the snapshot back.
  EXPECT_EQ(Take(record), before);
}

// The superuser may write anywhere, so the check runs in a child without its privileges.
TEST_F(CharacterFile, SavingIntoAFolderThatCannotBeWrittenLeavesTheFormerFileAndSaysWhy) {
  MakeRoundTripCharacter(record);
  const fs::path folder = Path("locked");
  fs::create_directory(folder);
  const fs::path target = folder / "hero.vch1";
  WriteFile(target, "the former file");
  LockForUnprivileged(folder);

  // Runs in the child and reports by exit code: 0 passes, and 10 to 14 name the first check that
  // failed.
  const auto check = [&]() -> int {
    if (SaveCharacterFile(record, target, "d")) return 10;
    if (fixture.messages.shown.size() != 1) return 11;
    const std::string& message = fixture.messages.shown.front();
    if (message.find("\"" + target.string() + "\"") == std::string::npos) return 12;
    if (message.find("Permission denied") == std::string::npos) return 13;
    if (message.find("unchanged") == std::string::npos) return 14;
    return 0;
  };
  EXPECT_EQ(halvard::test::RunUnprivileged(check), 0);
  EXPECT_EQ(ReadFile(target), "the former file");
  // Only the former file remains in the folder, so no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The temporary file beside the target once took eight bytes more than the target's name, so
// a name of 248 bytes or more could not be saved: every name the save dialog suggests, and
// every name the folder takes, saves and opens again.
TEST_F(CharacterFile, EveryNameTheFolderTakesSaves) {
  MakeRoundTripCharacter(record);
  state::HeaderFields cjk = record.header;
  cjk.NameText = std::string();
  // 85 three-byte characters give a 255-byte name; with .vch1 the suggestion exceeds 255 bytes and
  // must be cut, and a 250-byte cut falls inside a character.
  for (int i = 0; i < 85; ++i) cjk.NameText += "\u5c71";  // 255 bytes
  // A 248-byte name and a 255-byte name, the longest a folder entry takes.
  const std::string names[] = {
      std::string(243, 'a') + ".vch1",  // 248 bytes
      std::string(250, 'b') + ".vch1",  // 255 bytes
      DefaultFileName(cjk, UppDigits(record)),
  };
  const Snapshot before = Take(record);
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    EXPECT_TRUE(SaveCharacterFile(record, Path(name), "d"));
    EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.shown.front();
    controller.OpenDocument(Path(name));
    EXPECT_EQ(Take(record), before);
  }
  // Three saves leave exactly three files and nothing beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(files.path()), fs::directory_iterator()), 3);
}

// A file that may be written, in a folder that takes no new file: it is written in place. The
// superuser may write anywhere, so the check runs in a child without its privileges.
TEST_F(CharacterFile, AFileThatMayBeWrittenInAFolderThatMayNotIsWrittenInPlace) {
  MakeRoundTripCharacter(record);
  const fs::path folder = Path("locked");
  fs::create_directory(folder);
  const fs::path target = folder / "hero.vch1";
  // The former file is far longer than the character's document, so a clean read afterward shows
  // no old tail remains.
  WriteFile(target, "a former file far longer than nothing, longer than any character's " +
                        std::string(100000, '.'));
  // Read and write for everyone but no execute, so the file itself may be written while the folder
  // accepts no new file.
  fs::permissions(target, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                              ~fs::perms::others_exec);
  LockForUnprivileged(folder);
  const auto check = [&]() -> int {
    if (!SaveCharacterFile(record, target, "d")) return 10;
    if (!fixture.messages.shown.empty()) return 11;
    return 0;
  };
  EXPECT_EQ(halvard::test::RunUnprivileged(check), 0);
  const auto read = ReadDocumentText(ReadFile(target));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().name, record.header.NameText);
  // The folder still holds one entry, so the file was written in place.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(CharacterFile, SavingReplacesTheFileALinkNamesKeepingItsPermissions) {
  MakeRoundTripCharacter(record);
  const fs::path real = Path("real.vch1");
  const fs::path link = Path("link.vch1");
  WriteFile(real, "old");
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, link);
  // Saving through the link writes real.vch1; the link stays a link, mode 0640 is kept, and no
  // extra file remains.
  ASSERT_TRUE(SaveCharacterFile(record, link, "d"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_THAT(ReadFile(real), StartsWith("<?xml"));
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(files.path()), fs::directory_iterator()), 2);

  // A folder in the way is not replaced.
  fs::create_directory(Path("folder.vch1"));
  // A folder named like the target makes the save fail with "it is a folder", and the folder
  // stays.
  EXPECT_FALSE(SaveCharacterFile(record, Path("folder.vch1"), "d"));
  EXPECT_THAT(fixture.messages.shown.back(), HasSubstr("it is a folder"));
  EXPECT_TRUE(fs::is_directory(Path("folder.vch1")));
}

// With the store gone every reading reports it and gives its neutral value; the file is still
// written, with empty lists.
TEST_F(CharacterFile, SavingWithoutAStoreWritesTheNeutralValues) {
  MakeRoundTripCharacter(record);
  // With the store file removed, every reading shows a Database Error message.
  fs::remove(fixture.chardb());
  ASSERT_TRUE(SaveCharacterFile(record, Path("neutral.vch1"), "d"));
  ASSERT_FALSE(fixture.messages.shown.empty());
  for (const std::string& message : fixture.messages.shown) {
    EXPECT_THAT(message, StartsWith("Database Error: "));
  }
  const auto read = ReadDocumentText(ReadFile(Path("neutral.vch1")));
  ASSERT_TRUE(read.ok()) << read.error();
  // Readings without the store give 0 digits and no skills, while the name still comes from the
  // header.
  EXPECT_EQ(read.value().upp, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
  EXPECT_TRUE(read.value().skills.empty());
  EXPECT_EQ(read.value().name, record.header.NameText);
}

}  // namespace
}  // namespace halvard::charfile
