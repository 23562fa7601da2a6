// The three export forms of a character on small character files (an officer with a title and a
// pension, an enlisted death, non-ASCII names with empty lists), the JSON against its schema and
// back, and the window's character read through the same model.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Autopilot.h"
#include "FinishedCharacter.h"
#include "SchemaCheck.h"
#include "TestRecord.h"
#include "charfile/CharacterReader.h"
#include "charfile/CharacterWriter.h"
#include "charfile/DocumentXml.h"
#include "export/Character.h"
#include "export/ExportFormat.h"
#include "export/Json.h"
#include "export/Markdown.h"
#include "export/OpenedCharacter.h"
#include "export/PlainText.h"
#include "state/StoreValues.h"

namespace halvard::test {
namespace {

namespace fs = std::filesystem;
using exporting::Character;
using exporting::ExportFormat;

// Both folders sit under the directory the build passes as HALVARD_EXPORT_TESTS.
const fs::path kFixtures = fs::path(HALVARD_EXPORT_TESTS) / "fixtures";
const fs::path kExpected = fs::path(HALVARD_EXPORT_TESTS) / "expected";
// Each is a fixture's stem; its character file adds .vch1.
const std::vector<std::string> kFixtureNames = {"officer", "enlisted-death", "non-ascii-empty"};

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, so a missing
// expected file fails as a mismatch.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens a fixture as a character file is opened; on failure it records the reason and returns a
// default Character, so the test runs on to its comparisons.
Character Opened(const std::string& fixture) {
  const auto opened = exporting::OpenedCharacter::Open((kFixtures / (fixture + ".vch1")).string());
  EXPECT_TRUE(opened.ok()) << fixture << ": " << opened.error();
  return opened.ok() ? opened.value()->character() : Character{};
}

// Each fixture in each form, as the files under expected/ show it (HALVARD_REGENERATE=1 writes
// them anew, to be looked at before they are committed).
TEST(ExportForms, EachFixtureInEachFormatReadsAsExpected) {
  for (const std::string& fixture : kFixtureNames) {
    const Character character = Opened(fixture);
    // kFormats decides both the forms checked and each expected file's extension.
    for (const exporting::FormatInfo& format : exporting::kFormats) {
      const fs::path expected = kExpected / (fixture + std::string(format.extension));
      SCOPED_TRACE(expected.string());
      const std::string text = exporting::Render(character, format.format);
      // With HALVARD_REGENERATE set to anything, the output overwrites the expected file just
      // before the comparison, so only runs without it check anything.
      if (std::getenv("HALVARD_REGENERATE") != nullptr) std::ofstream(expected) << text;
      EXPECT_EQ(text, ReadText(expected));
    }
  }
}

TEST(ExportForms, TheStatBlockLeadsWithWhoTheCharacterIs) {
  struct Case {
    std::string fixture;
    std::string firstLine;
    std::string secondLine;
  };
  // The third case keeps *, | and & and its non-ASCII letters as they are in plain text; the
  // Markdown test below expects the same name with backslashes.
  const std::vector<Case> cases = {
      {"officer", "Lieutenant Colonel Ada Vorn  889A7C  Age 50  8 terms  Cr40,000",
       "Army, Infantry  Academy graduate with honors"},
      // No cash: nothing of it on the first line; the death is told.
      {"enlisted-death", "Lance Corporal Tom Hask  796754  Age 20  1 term",
       "Marines, Infantry  Died in service"},
      {"non-ascii-empty",
       "Oberleutnant Ráðhildur *Ása* Þórsdóttir | Jötunn  6B89AB  Age 26  2 terms  Cr1,500",
       "Army, Artillerie & Späher  College graduate"},
  };
  for (const Case& c : cases) {
    const std::string text = exporting::PlainText(Opened(c.fixture));
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine);
    const std::size_t second = text.find('\n') + 1;
    EXPECT_EQ(text.substr(second, text.find('\n', second) - second), c.secondLine);
  }
  const std::string officer = exporting::PlainText(Opened("officer"));
  // Each expected line ends in its newline, so it must close a line at that point and not merely
  // start one.
  for (const char* line :
       {"Noble title: Baronet\n", "Retired, pension Cr8,000\n",
        "Skills: Leader-3, Admin-2, Rifle-2, Tactics-2, Brawling-1\n",
        "Decorations: Combat Service Ribbon x3, Command Ribbon x2, MCUF\n",
        "Special assignments: Commando School x2, Staff College\n",
        "Benefits: Mid Passage x2, Vorlans' Aid\n", "Home TL 12  Prepared 12/13/26\n"}) {
    EXPECT_NE(officer.find(line), std::string::npos) << line << "\n" << officer;
  }
  // A character just rolled: no term, no service, no cash yet.
  Character rolled;
  // Only these are set: the expected text writes each characteristic as one character, with 10 and
  // 11 as A and B, and reads the UWP's final F as Home TL 15.
  rolled.characteristics = {7, 7, 8, 9, 10, 11};
  rolled.age = 18;
  rolled.terms = 0;
  rolled.homeWorld.uwp = "0000000F";
  EXPECT_EQ(exporting::PlainText(rolled), "7789AB  Age 18\nHome TL 15\n");
  // Empty lists leave no line behind.
  const std::string empty = exporting::PlainText(Opened("non-ascii-empty"));
  for (const char* label : {"Decorations:", "Special assignments:", "Benefits:", "Retired"}) {
    EXPECT_EQ(empty.find(label), std::string::npos) << label;
  }
}

TEST(ExportForms, MarkdownEscapesEveryTextAndListsTheLogUnderItsTerms) {
  const std::string md = exporting::Markdown(Opened("non-ascii-empty"));
  // The name's asterisks and pipe each get a backslash, so the heading shows them as text.
  EXPECT_EQ(md.substr(0, md.find('\n')),
            "# Oberleutnant Ráðhildur \\*Ása\\* Þórsdóttir \\| Jötunn");
  // The & in the arm's value is escaped; the table's own pipes stay separators.
  EXPECT_NE(md.find("| Arm | Artillerie \\& Späher |"), std::string::npos);
  // Markdown writes None. under the heading of an empty list, where plain text leaves the line out
  // altogether.
  EXPECT_NE(md.find("### Special assignments\n\nNone.\n"), std::string::npos);
  EXPECT_NE(md.find("### Material benefits\n\nNone.\n"), std::string::npos);
  // Log lines that look like list markers stay text; term lines are subheadings.
  EXPECT_NE(md.find("### Term 0 Assignment 0\n\n- \\- Ænderung -1 DM\n- 1\\. Übung\n\n"
                    "### Term 1 Assignment 1\n"),
            std::string::npos)
      << md;

  // Each of | * _ ` < > & [ ] # ~ ! and backslash gains a backslash, parentheses do not, and each
  // carriage return or line feed becomes a space.
  const std::vector<std::pair<std::string, std::string>> escapes = {
      {"plain text", "plain text"},
      {"a|b", "a\\|b"},
      {"*x* _y_ `z`", "\\*x\\* \\_y\\_ \\`z\\`"},
      {"<b>&amp;</b>", "\\<b\\>\\&amp;\\</b\\>"},
      {"[link](x) #1 ~s~ !", "\\[link\\](x) \\#1 \\~s\\~ \\!"},
      {"two\nlines\r\n", "two lines  "},
      {"back\\slash", "back\\\\slash"},
  };
  for (const auto& [text, escaped] : escapes) EXPECT_EQ(exporting::MarkdownEscaped(text), escaped);
}

TEST(ExportForms, MarkdownListsTheRollsWhenThereAreAny) {
  Character c = Opened("officer");
  // A character opened from a file has no rolls, so the whole section is left out.
  EXPECT_EQ(exporting::Markdown(c).find("## Rolls"), std::string::npos) << "a file keeps none";
  // Faces 1 and 1 plus modifiers +1 and +2 give the total 5 beside the target 5, and the true flag
  // adds (own dice); the second roll has no modifiers or target, so its total is its one face, 6.
  c.rolls = {{{"Army enlistment", 2, {{1, "Dexterity 6+"}, {2, "Endurance 5+"}}, 5},
              {1, 1},
              "success",
              true},
             {{"Skill table Army | Staff", 1}, {6}, "+1 Soc", false}};
  const std::string md = exporting::Markdown(c);
  EXPECT_NE(
      md.find("\n## Rolls\n\n| Roll | Dice | Modifiers | Total | Target | Outcome |\n"
              "|---|---|---|---:|---:|---|\n"
              "| Army enlistment | 1+1 (own dice) | +1 Dexterity 6+, +2 Endurance 5+ | 5 | 5 | "
              "success |\n"
              "| Skill table Army \\| Staff | 6 |  | 6 |  | +1 Soc |\n"),
      std::string::npos)
      << md;
}

TEST(ExportForms, CreditsAreGroupedByThousands) {
  // Commas go every three digits; a negative sign comes before Cr, and INT_MIN, whose magnitude no
  // int holds, still prints in full.
  const std::vector<std::pair<int, std::string>> cases = {{0, "Cr0"},
                                                          {999, "Cr999"},
                                                          {1000, "Cr1,000"},
                                                          {40000, "Cr40,000"},
                                                          {1234567, "Cr1,234,567"},
                                                          {-1500, "-Cr1,500"},
                                                          {INT_MIN, "-Cr2,147,483,648"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(exporting::Credits(amount), text);
}

TEST(ExportJson, EveryExportConformsToTheSchemaAndAFaultyOneDoesNot) {
  std::vector<std::string> exports;
  for (const std::string& fixture : kFixtureNames)
    exports.push_back(exporting::Json(Opened(fixture)));
  // A character with nothing in it: no age, no term, no lists, no log.
  exports.push_back(exporting::Json(Character{}));
  // One rolled in the window, whose rolls are kept.
  Character rolled = Opened("officer");
  // One roll has an empty outcome, no modifiers and no target, and the other has all of them, so
  // both shapes meet the schema.
  rolled.rolls = {
      {{"Strength", 2}, {3, 4}, "", false},
      {{"Survival, Infantry, Raid", 2, {{1, "specialty skill 2"}}, 5}, {2, 2}, "injured", true}};
  exports.push_back(exporting::Json(rolled));
  // All texts go to a single validator run; an empty report means every one conforms.
  EXPECT_EQ(SchemaFaults(exports), "");

  // Each fault is found: a number as text, a missing value, an unknown one, a characteristic
  // out of range.
  const std::vector<std::function<void(nlohmann::json&)>> faults = {
      [](nlohmann::json& j) { j["character"]["cash"] = "40000"; },
      [](nlohmann::json& j) { j["service"].erase("officer"); },
      [](nlohmann::json& j) { j["character"]["hair"] = "red"; },
      [](nlohmann::json& j) { j["character"]["characteristics"]["str"] = 16; },
      [](nlohmann::json& j) { j["creation_log"][0]["bold"] = "no"; },
      [](nlohmann::json& j) { j["rolls"][0]["faces"][0] = 7; },
      [](nlohmann::json& j) { j["rolls"][0].erase("own_dice"); },
  };
  std::vector<std::string> faulty;
  for (const auto& fault : faults) {
    // Each fault starts from a fresh parse of the last export, which has rolls, so faults never
    // add up and those reaching into rolls[0] find one.
    nlohmann::json j = nlohmann::json::parse(exports.back());
    fault(j);
    faulty.push_back(j.dump());
  }
  const std::string found = SchemaFaults(faulty);
  // SchemaFaults writes text i as export-i.json, so finding that name in the report ties each
  // fault to its own text; the report's wording is not checked.
  for (std::size_t i = 0; i < faulty.size(); ++i) {
    EXPECT_NE(found.find("export-" + std::to_string(i) + ".json"), std::string::npos)
        << "fault " << i << " not found: " << found;
  }
}

TEST(ExportJson, FileToJsonAndBackKeepsEveryValueTheFileHolds) {
  for (const std::string& fixture : kFixtureNames) {
    SCOPED_TRACE(fixture);
    const auto read = charfile::ReadCharacterFile((kFixtures / (fixture + ".vch1")).string());
    ASSERT_TRUE(read.ok()) << read.error();
    const charfile::CharacterDocument& document = read.value();
    // FromDocument reads the parsed file straight into the model, without the state::Record that
    // OpenedCharacter fills.
    const Character character = exporting::FromDocument(document);
    const auto back = exporting::CharacterFromJson(exporting::Json(character));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), character);
    // The file written again from the JSON's character is the file, every attribute of it.
    const auto written = charfile::WriteDocumentText(exporting::ToDocument(back.value()));
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(written.value(), ReadText(kFixtures / (fixture + ".vch1")));
  }
  // Values the model keeps beyond the file's texts come back too.
  Character odd;
  // Edge values: INT_MIN cash, an emptied vorlanRankNumber, age zero, a log line with quotes,
  // backslash and tab that the JSON must escape, and a negative modifier in a roll.
  odd.rotc = true;
  odd.cash = INT_MIN;
  odd.vorlanRankNumber.reset();
  odd.age = 0;
  odd.log = {{"Term 1 Assignment 1", true}, {"\"quoted\" \\ \t tab", false}};
  odd.rolls = {{{"Reenlistment", 2, {{-1, "odd"}}, 7}, {6, 6}, "success", true},
               {{"Specialist School", 1}, {2}, "Medical", false}};
  const auto back = exporting::CharacterFromJson(exporting::Json(odd));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), odd);
}

TEST(ExportJson, TheReaderRefusesOtherTextsSayingWhy) {
  const std::string good = exporting::Json(Opened("officer"));
  nlohmann::json otherVersion = nlohmann::json::parse(good);
  otherVersion["version"] = 2;
  nlohmann::json wrongType = nlohmann::json::parse(good);
  wrongType["skills"][0]["level"] = "two";
  // These are refused at different points: unparsable text, an object with no fields, a changed
  // version, and a level given as text; each refusal must give a reason.
  for (const std::string& text :
       {std::string("not json"), std::string("{}"), otherVersion.dump(), wrongType.dump()}) {
    const auto read = exporting::CharacterFromJson(text);
    EXPECT_FALSE(read.ok()) << text;
    EXPECT_FALSE(read.error().empty());
  }
}

TEST(ExportFromWindow, TheWindowsCharacterIsTheOneItsSavedFileGives) {
  TestRecord t;
  MakeFinishedCharacter(t.record);
  // SetTerm writes a term line into the log before the entry added next, and ROTC is a flag the
  // saved file does not keep.
  t.record.SetTerm(1, 1);
  t.record.log.AddToLog("Rifle +1");
  SetFlag(t.record, "ROTC", true);
  // The date argument is used only when the record carries no creation date of its own, as the
  // last check shows.
  const Character fromWindow = exporting::ReadCharacter(t.record, "1/2/27");
  EXPECT_TRUE(fromWindow.rotc);
  EXPECT_EQ(fromWindow.creationDate, "1/2/27");
  // The log ends with the entry, flagged false, right after the term line, flagged true.
  EXPECT_EQ(fromWindow.log.back(), (exporting::LogLine{"Rifle +1", false}));
  EXPECT_EQ(fromWindow.log[fromWindow.log.size() - 2],
            (exporting::LogLine{"Term 1 Assignment 1", true}));

  const std::string path = (t.folder.path() / "saved.vch1").string();
  // After the save and reopen, only rotc is set by hand; everything else must already match,
  // compared both as JSON text and as a value.
  ASSERT_TRUE(charfile::SaveCharacterFile(t.record, path, "1/2/27"));
  const auto opened = exporting::OpenedCharacter::Open(path);
  ASSERT_TRUE(opened.ok()) << opened.error();
  Character fromFile = opened.value()->character();
  EXPECT_FALSE(fromFile.rotc);  // the file does not hold it
  fromFile.rotc = true;
  EXPECT_EQ(exporting::Json(fromFile), exporting::Json(fromWindow));
  EXPECT_EQ(fromFile, fromWindow);
  EXPECT_TRUE(t.messages.shown.empty());

  // A character opened in the window is dated by its file, not by today.
  t.record.work.creation_date = "3/4/25";
  EXPECT_EQ(exporting::ReadCharacter(t.record, "1/2/27").creationDate, "3/4/25");
}

// Careers played at random, deaths among them: each one's JSON conforms to the schema and reads
// back whole, and its saved file gives the character the window exports.
TEST(ExportCareers, EveryPlayedCareerExportsAsItsFileReads) {
  TempFolder folder;
  for (const char* name : {"chardata.rsd", "staticdata.rsd"}) {
    // The record reads its two data files by path, so copies of the built ones go into a fresh
    // folder.
    fs::copy_file(BuiltResources() / name, folder.path() / name);
  }
  scenario::CountedMessages messages;
  store::ScriptedDice dice;
  store::ScriptedChoices choices;
  state::Record record((folder.path() / "chardata.rsd").string(),
                       (folder.path() / "staticdata.rsd").string(), messages, dice, choices);
  std::ostringstream faults;
  // The autopilot plays careers by feeding the scripted dice and choices and writes any problem it
  // meets to faults, which must stay empty.
  scenario::Autopilot autopilot(record, dice, choices, messages, 19, faults);
  std::vector<std::string> exports;
  int deaths = 0;
  // Each career's JSON must read back to the same value, and its saved file must give the same
  // JSON once what the file loses is copied over.
  for (int career = 0; career < 40; ++career) {
    autopilot.PlayCareer();
    const Character character = exporting::ReadCharacter(record, "1/2/27");
    deaths += character.Died() ? 1 : 0;
    exports.push_back(exporting::Json(character));
    const auto back = exporting::CharacterFromJson(exports.back());
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), character) << exports.back();

    const std::string path = (folder.path() / "career.vch1").string();
    ASSERT_TRUE(charfile::SaveCharacterFile(record, path, "1/2/27"));
    const auto opened = exporting::OpenedCharacter::Open(path);
    ASSERT_TRUE(opened.ok()) << opened.error();
    Character fromFile = opened.value()->character();
    // rotc and the rolls are copied from the window's character because the file loses both; every
    // career must have rolls, or the comparison would not cover them.
    fromFile.rotc = character.rotc;
    EXPECT_FALSE(character.rolls.empty());
    EXPECT_TRUE(fromFile.rolls.empty()) << "the file does not keep the rolls";
    fromFile.rolls = character.rolls;
    EXPECT_EQ(exporting::Json(fromFile), exports.back());
  }
  EXPECT_EQ(faults.str(), "");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_GT(deaths, 0);
  EXPECT_EQ(SchemaFaults(exports), "");
}

TEST(OpenedCharacterTest, FillsARecordAsTheOpenCommandDoesAndRefusesWhatItRefuses) {
  const auto opened = exporting::OpenedCharacter::Open((kFixtures / "officer.vch1").string());
  ASSERT_TRUE(opened.ok()) << opened.error();
  state::Record& record = opened.value()->record();
  // The record holds what the officer file gave: rank text, home tech level, creation date, cash
  // and five skills; ReadCharacter on it gives the same five, whatever date is passed.
  EXPECT_EQ(record.header.RankText, "Lieutenant Colonel");
  EXPECT_EQ(record.header.HomeTL, 12);
  EXPECT_EQ(record.work.creation_date, "12/13/26");
  EXPECT_EQ(GetCharacteristic(record, "Cash"), 40000);
  EXPECT_EQ(record.store.ReadAll(store::kSkillsList, 24).size(), 5u);
  EXPECT_EQ(exporting::ReadCharacter(record, "today").skills.size(), 5u);

  const fs::path corpus = HALVARD_CHARFILE_CORPUS;
  // Each corpus path must be refused with a message containing its text; an empty text only
  // requires refusal, since an empty string is found in any message, and the corpus folder itself
  // is refused too.
  const std::vector<std::pair<fs::path, std::string>> refused = {
      {corpus / "schema2.vch1", "Expected document type: 1, got type: 2"},
      {corpus / "no-schema.vch1", "Expected document type: 1, got type: "},
      {corpus / "low-tech-level.vch1", "below 7"},
      {corpus / "not-xml.vch1", ""},
      {corpus / "external-entity.vch1", ""},
      {corpus / "missing.vch1", "No such file"},
      {corpus, ""},
  };
  for (const auto& [path, reason] : refused) {
    const auto result = exporting::OpenedCharacter::Open(path.string());
    ASSERT_FALSE(result.ok()) << path;
    EXPECT_NE(result.error().find(reason), std::string::npos) << path << ": " << result.error();
    EXPECT_EQ(result.error().find(path.string()), std::string::npos) << result.error();
  }
}

TEST(ExportFile, WritesTheChosenFormWholeAndKeepsAFormerFileOnFailure) {
  TempFolder folder;
  const Character character = Opened("officer");
  const std::string path = (folder.path() / "ada.md").string();
  // A former file stands at the path, so a pass shows the export replaced its content whole.
  std::ofstream(path) << "former";
  const auto written = exporting::ExportToFile(character, ExportFormat::Markdown, path);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadText(path), exporting::Markdown(character));

  // A path inside a folder that does not exist: the export fails and creates neither the folder
  // nor a file, leaving ada.md as the only entry.
  const std::string missing = (folder.path() / "no such folder" / "ada.json").string();
  const auto failed = exporting::ExportToFile(character, ExportFormat::Json, missing);
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(fs::exists(fs::path(missing).parent_path()));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

  // An export's name keeps the character file's stem, spaces included, and swaps .vch1 for the
  // format's extension.
  const std::vector<std::tuple<std::string, ExportFormat, std::string>> names = {
      {"Ada Vorn.vch1", ExportFormat::Text, "Ada Vorn.txt"},
      {"Ada Vorn.vch1", ExportFormat::Markdown, "Ada Vorn.md"},
      {"Army Character 777777.vch1", ExportFormat::Json, "Army Character 777777.json"},
  };
  for (const auto& [name, format, expected] : names) {
    EXPECT_EQ(exporting::ExportFileName(name, format), expected);
  }
  EXPECT_EQ(exporting::FormatNamed("markdown"), ExportFormat::Markdown);
  EXPECT_EQ(exporting::FormatNamed("pdf"), std::nullopt);
}

}  // namespace
}  // namespace halvard::test
