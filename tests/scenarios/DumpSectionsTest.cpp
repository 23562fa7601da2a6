// A dump's sections: each prints exactly its own lines of the whole dump, in the whole dump's
// order whatever order the script names them in; a word that names no section is a script error.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Runner.h"
#include "Script.h"
#include "TestRecord.h"

namespace halvard::test {
namespace {

store::DatabaseLocations LocationsOf(const TestRecord& files) {
  store::DatabaseLocations locations;
  locations.chardbFile = files.chardb().string();
  locations.staticdbFile = files.staticdb().string();
  return locations;
}

class DumpSections : public ::testing::Test {
 protected:
  DumpSections() {
    // Rolled, enlisted in the Army and on the academy page: every section holds lines.
    for (const char* line : {"dice 3 4 3 4 3 4 3 4 3 4 3 4", "click UPPButton",
                             "pick ServiceRadioButton 0", "dice 6 6", "click ServiceButton"}) {
      runner_.Run(scenario::Tokenize(line));
    }
    out_.str("");
  }

  std::string Print(const std::string& line) {
    out_.str("");
    runner_.Run(scenario::Tokenize(line));
    return out_.str();
  }

  TestRecord files_;
  std::ostringstream out_;
  scenario::Runner runner_{LocationsOf(files_), out_};
};

// The lines of text that begin with one of the prefixes, in order.
std::string LinesStartingWith(const std::string& text, const std::vector<std::string>& prefixes) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    for (const std::string& prefix : prefixes) {
      if (line.rfind(prefix, 0) == 0) {
        kept += line + "\n";
        break;
      }
    }
  }
  return kept;
}

TEST_F(DumpSections, EachSectionIsItsOwnLinesOfTheWholeDump) {
  const std::string whole = Print("dump");
  const struct {
    const char* section;
    std::vector<std::string> prefixes;
  } cases[] = {
      {"panel", {"page ", "service_page ", "control ", "label "}},
      // On the academy page: its options, rule texts, box and Continue button alone.
      {"page", {"page ", "service_page ", "control MA", "control CollegeA"}},
      {"fields", {"field "}},
      {"store", {"store "}},
      {"lists", {"list "}},
      {"work", {"work "}},
      {"log", {"log| ", "log*| "}},
  };
  for (const auto& c : cases) {
    const std::string shown = Print(std::string("dump ") + c.section);
    EXPECT_FALSE(shown.empty()) << c.section;
    EXPECT_EQ(shown, LinesStartingWith(whole, c.prefixes)) << c.section;
  }
  // All six with the panel, in any order, are the whole dump; the roll journal is not part of it.
  EXPECT_EQ(Print("dump log work lists store fields panel"), whole);
  EXPECT_EQ(Print("dump rolls log"), LinesStartingWith(whole, {"log"}) + Print("dump rolls"));
  EXPECT_NE(Print("dump rolls"), "");
}

TEST_F(DumpSections, AWordThatNamesNoSectionIsAScriptError) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"dump Log", "no dump section 'Log' (panel, page, fields, store, lists, work, log, rolls)"},
      {"dump page all",
       "no dump section 'all' (panel, page, fields, store, lists, work, log, rolls)"},
      {"dump log page log", "dump section 'log' named twice"},
      {"dump page panel", "dump sections 'panel' and 'page' overlap: 'panel' holds every page"},
  };
  for (const auto& c : cases) {
    try {
      runner_.Run(scenario::Tokenize(c.line));
      ADD_FAILURE() << c.line << " ran";
    } catch (const scenario::ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), c.error) << c.line;
    }
    EXPECT_EQ(out_.str(), "") << c.line << " printed before its error";
  }
}

TEST(DumpSectionsAtStart, ThePageOfAHiddenPanelShowsNoControls) {
  TestRecord files;
  std::ostringstream out;
  scenario::Runner runner(LocationsOf(files), out);
  runner.Run({"dump", "page"});
  EXPECT_EQ(out.str(), "page 0\nservice_page hidden\n");
}

}  // namespace
}  // namespace halvard::test
