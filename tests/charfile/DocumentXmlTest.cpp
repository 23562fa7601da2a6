/*
 * Tests that a CharacterDocument survives WriteDocumentText and ReadDocumentText: the exact text
 * written, values that come back unchanged, how the reader finds its parts, and each input it
 * refuses along with the reason it gives (size, list length, attributes, namespaces, document type
 * declarations, encodings). SmallDocument builds the baseline that most tests change one field at
 * a time. The reader never fills dischargeWorld, so each round-trip comparison clears it in the
 * expected document first.
 */
#include "charfile/DocumentXml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

namespace halvard::charfile {
namespace {

using ::testing::HasSubstr;

// Every field gets its own short value so the layout test can match the whole output verbatim;
// counter_ID is never set here and is written as an empty attribute.
CharacterDocument SmallDocument() {
  CharacterDocument d;
  d.schema = "1";
  d.creation_date = "3/14/25";
  d.modification_date = "3/14/25";
  d.name = "Ann";
  d.noble_title = "";
  d.upp = {"7", "A", "8", "B", "6", "9"};
  d.age = "22";
  d.apparent_age = "22";
  d.college_grad = "No";
  d.college_honors = "No";
  d.cash = "0";
  d.retired = "No";
  d.pension = "No";
  d.pension_amount = "0";
  d.VAS_member = "No";
  d.psionics_trained = "No";
  // The six values land, in order, in the world's name, type, sector, subsector, hex_number and
  // UWP attributes, as the expected layout shows.
  d.homeWorld = {"", "Home", "", "", "", "0000000F"};
  d.dischargeWorld = {"", "Discharge", "", "", "", "00000000"};
  d.service = "Army";
  d.branch = "Infantry";
  d.terms = "1";
  d.officer = "No";
  d.rank = "Private";
  d.rank_number = "1";
  d.vorlan_rank_number = "0";
  d.academy_grad = "No";
  d.academy_honors = "No";
  d.assignments = {{"OCS", "1"}};
  d.awards = {{"MCUF", "2"}};
  d.skills = {{"Rifle", "2"}};
  d.possessions = {{"Low Passage", "1"}};
  // Each newline in the log must come out as &#10;, or the layout test's expected text attribute
  // would not match.
  d.creation_log = "Age=18\nRifle +1\n";
  return d;
}

// The whole layout: declaration, element order, attribute order, indentation, line ends of the
// log as character references.
TEST(DocumentXml, WritesTheElementsAndAttributesInTheirFixedOrder) {
  const auto text = WriteDocumentText(SmallDocument());
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.value(),
            R"(<?xml version="1.0" encoding="UTF-8"?>
<character_file>
  <file_info schema="1" creation_date="3/14/25" modification_date="3/14/25"/>
  <character name="Ann" noble_title="" str="7" dex="A" end="8" int="B" edu="6" soc="9" age="22" apparent_age="22" counter_ID="" college_grad="No" college_honors="No" cash="0" retired="No" pension="No" pension_amount="0" VAS_member="No" psionics_trained="No">
    <worlds>
      <world name="" type="Home" sector="" subsector="" hex_number="" UWP="0000000F"/>
      <world name="" type="Discharge" sector="" subsector="" hex_number="" UWP="00000000"/>
    </worlds>
    <career>
      <service name="Army" branch="Infantry" terms="1" officer="No" rank="Private" rank_number="1" vorlan_rank_number="0" academy_grad="No" academy_honors="No">
        <assignments>
          <assignment name="OCS" number="1"/>
        </assignments>
        <awards>
          <award name="MCUF" number="2"/>
        </awards>
      </service>
    </career>
    <skills>
      <skill name="Rifle" level="2"/>
    </skills>
    <possessions>
      <possession name="Low Passage" number="1"/>
    </possessions>
    <creation_log text="Age=18&#10;Rifle +1&#10;"/>
  </character>
</character_file>
)");
}

// A missing vorlan rank is left out entirely rather than written empty, and an empty list is still
// written as a self-closing element so its place is kept for the reader.
TEST(DocumentXml, AnAbsentRankOnTheScaleAndEmptyListsAreWrittenSo) {
  CharacterDocument d = SmallDocument();
  d.vorlan_rank_number.reset();
  d.assignments.clear();
  d.awards.clear();
  d.skills.clear();
  d.possessions.clear();
  const auto text = WriteDocumentText(d);
  ASSERT_TRUE(text.ok());
  // With no vorlan rank, rank_number is followed directly by academy_grad.
  EXPECT_THAT(text.value(), HasSubstr(R"(rank_number="1" academy_grad="No")"));
  EXPECT_THAT(text.value(), HasSubstr("<assignments/>\n        <awards/>"));
  EXPECT_THAT(text.value(), HasSubstr("<skills/>\n    <possessions/>"));
  const auto read = ReadDocumentText(text.value());
  ASSERT_TRUE(read.ok()) << read.error();
  d.dischargeWorld = {};  // never read
  EXPECT_EQ(read.value(), d);
}

// Each text goes into an attribute (name, skill name and level) and into the log; together they
// cover markup characters, non-ASCII text, all three kinds of line end, edge and tab whitespace,
// and the empty string.
TEST(DocumentXml, EveryTextComesBackAsWritten) {
  const std::string texts[] = {
      "O'Brien & Sons",
      "\"quoted\" <angle> &amp; ]]> --> <!-- -->",
      "Ráðhildur Ærøskøbing 山田 🚀",
      "line one\nline two\r\nline three\rlast",
      "\ttab and  two spaces  ",
      "",
  };
  for (const std::string& text : texts) {
    CharacterDocument d = SmallDocument();
    d.name = text;
    d.creation_log = text;
    d.skills = {{text, text}};
    const auto written = WriteDocumentText(d);
    ASSERT_TRUE(written.ok()) << text;
    const auto read = ReadDocumentText(written.value());
    ASSERT_TRUE(read.ok()) << text << ": " << read.error();
    d.dischargeWorld = {};  // never read
    // Equality shows that tabs, a bare CR, CRLF and trailing spaces survive the parser's handling
    // of attribute values.
    EXPECT_EQ(read.value(), d) << text;
  }
}

// A control character or broken UTF-8 (a name pasted from anywhere) would make a file no reader
// accepts; it is written as U+FFFD instead.
TEST(DocumentXml, CharactersNoXmlDocumentCanHoldAreReplaced) {
  CharacterDocument d = SmallDocument();
  d.name = std::string("a\x01") + "b\xff" + "c\xC3" + std::string(1, '\0') + "d";
  const auto written = WriteDocumentText(d);
  ASSERT_TRUE(written.ok());
  const auto read = ReadDocumentText(written.value());
  ASSERT_TRUE(read.ok()) << read.error();
  // The four replacement characters match the four offending bytes one for one, and the ordinary
  // letters between them stay in place.
  EXPECT_EQ(read.value().name, "a\uFFFDb\uFFFDc\uFFFD\uFFFDd");
}

// Parts are found by place, values by attribute name.
TEST(DocumentXml, ElementsAreFoundByPlaceNotByName) {
  // No tag here has its real name and an extra <x/> sits in the root, yet values are still found.
  // Inside the character, the worlds, career, skills, possessions and log are taken as the 1st to
  // 5th children. Missing attributes read as empty strings, and a missing vorlan rank reads as no
  // value.
  const auto read = ReadDocumentText(
      R"(<a><b schema="1" creation_date="d"/><x/><c name="N"><d><e UWP="0000000A"/></d><f><g name="S"><h><i name="OCS" number="2"/></h><j><k name="MCG" number="1"/></j></g></f><l><m name="Rifle" level="1"/></l><n/><o text="t"/></c></a>)");
  ASSERT_TRUE(read.ok()) << read.error();
  const CharacterDocument& d = read.value();
  EXPECT_EQ(d.creation_date, "d");
  EXPECT_EQ(d.name, "N");
  EXPECT_EQ(d.homeWorld.UWP, "0000000A");
  EXPECT_EQ(d.service, "S");
  EXPECT_EQ(d.assignments, (std::vector<CountedEntry>{{"OCS", "2"}}));
  EXPECT_EQ(d.awards, (std::vector<CountedEntry>{{"MCG", "1"}}));
  EXPECT_EQ(d.skills, (std::vector<CountedEntry>{{"Rifle", "1"}}));
  EXPECT_TRUE(d.possessions.empty());
  EXPECT_EQ(d.creation_log, "t");
  EXPECT_EQ(d.age, "");
  EXPECT_FALSE(d.vorlan_rank_number.has_value());
}

// Unless schema is exactly "1" (a leading space or a missing attribute is enough), the read still
// succeeds, but only schema is filled, so the character's name stays empty.
TEST(DocumentXml, ASchemaOtherThanOneIsAllThatIsRead) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<r><file_info schema="2"/><character name="N"/></r>)", "2"},
      {R"(<r><file_info/><character/></r>)", ""},
      {R"(<r><file_info schema=" 1"/></r>)", " 1"},
      // An element before file_info takes its place.
      {R"(<r><extra/><file_info schema="1"/><character/></r>)", ""},
  };
  // In the last case the extra element is taken as file_info, and its missing schema reads as "".
  for (const auto& [text, schema] : cases) {
    const auto read = ReadDocumentText(text);
    ASSERT_TRUE(read.ok()) << text << ": " << read.error();
    EXPECT_EQ(read.value().schema, schema) << text;
    EXPECT_EQ(read.value().name, "") << text;
  }
}

TEST(DocumentXml, AFileThatCannotBeReadIsRefusedSayingWhy) {
  // The manyEntries text inserts kMaxListEntries + 1 skills in front of the existing one, so its
  // list goes over the limit by two.
  const std::string whole = WriteDocumentText(SmallDocument()).value();
  std::string manyEntries = whole;
  std::string entries;
  for (std::size_t i = 0; i <= kMaxListEntries; ++i) entries += "<skill name=\"x\" level=\"1\"/>";
  manyEntries.replace(manyEntries.find("<skill "), 0, entries);

  // The structural cases grow one level at a time, and the error names the first missing part. An
  // absent awards list is not refused: the skills case has none. A missing possessions list is
  // likewise allowed in the cases before the creation log.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not well-formed XML"},
      {"just text", "not well-formed XML (line 1: "},
      {whole.substr(0, whole.size() / 2), "not well-formed XML"},
      {"<a><b></a>", "not well-formed XML"},
      {R"(<a><b schema="&x;"/></a>)", "not well-formed XML"},
      {"\xEF\xBB\xBF<a>\xff</a>", "not well-formed XML"},
      {R"(<!DOCTYPE a><a><b schema="1"/></a>)", "document type declaration"},
      {R"(<!DOCTYPE a SYSTEM "http://example.invalid/a.dtd"><a/>)", "document type declaration"},
      {"<a/>", "lacks the file information"},
      {R"(<a><b schema="1"/><c/></a>)", "lacks the worlds"},
      {R"(<a><b schema="1"/><c><d/></c></a>)", "lacks the home world"},
      {R"(<a><b schema="1"/><c><d><w/></d></c></a>)", "lacks the career"},
      {R"(<a><b schema="1"/><c><d><w/></d><e/></c></a>)", "lacks the service"},
      {R"(<a><b schema="1"/><c><d><w/></d><e><s/></e></c></a>)", "lacks the special assignments"},
      {R"(<a><b schema="1"/><c><d><w/></d><e><s><x/></s></e></c></a>)", "lacks the skills"},
      {R"(<a><b schema="1"/><c><d><w/></d><e><s><x/></s></e><k/><p/></c></a>)",
       "lacks the creation log"},
      {manyEntries, "its list of skills holds more than 1000 entries"},
      {std::string(kMaxFileBytes + 1, ' '), "larger than 4 MB"},
  };
  // Only a substring of each message is checked, so the parser's own wording after "not
  // well-formed XML" can change freely.
  for (const auto& [text, why] : cases) {
    const auto read = ReadDocumentText(text);
    ASSERT_FALSE(read.ok()) << text.substr(0, 200);
    EXPECT_THAT(read.error(), HasSubstr(why)) << text.substr(0, 200);
  }
}

// Entities declared in a document type declaration are never read: the parser stops at the
// declaration, before the first entity, so exponential expansion costs nothing.
TEST(DocumentXml, EntityDeclarationsAreRefusedBeforeTheyAreRead) {
  // Builds 13 entities, where each l_i is ten references to l_{i-1}, so l12 would expand to 10^12
  // copies of "lol", about 3 TB.
  std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n <!ENTITY l0 \"lol\">\n";
  for (int i = 1; i <= 12; ++i) {
    laughs += " <!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">\n";
  }
  laughs += "]>\n<a><b schema=\"1\"/><c name=\"&l12;\"><d><w UWP=\"&l12;\"/></d></c></a>\n";
  // A declared entity that points at a local file; it must be refused the same way.
  const std::string external =
      "<!DOCTYPE a [<!ENTITY s SYSTEM \"file:///etc/hostname\">]>"
      "<a><b schema=\"1\"/><c name=\"&s;\"/></a>";

  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  for (const std::string& text : {laughs, external}) {
    const auto read = ReadDocumentText(text);
    ASSERT_FALSE(read.ok());
    EXPECT_THAT(read.error(), HasSubstr("document type declaration"));
  }
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is in kilobytes here, so the bound allows 64 MB of peak growth for both reads
  // together.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes of peak memory grown";
}

// The parser compares each attribute of a tag with every other: a tag of 200,000 attributes
// (2.3 MB) would keep it busy for many minutes. Such a tag is refused before it is parsed;
// attribute-like text inside a value counts for nothing.
TEST(DocumentXml, AnElementWithMoreAttributesThanAnyFileHoldsIsRefusedUnparsed) {
  const std::string whole = WriteDocumentText(SmallDocument()).value();
  // Inserts count extra attributes into the character tag, just before its name attribute.
  const auto withExtra = [&](std::size_t count, const char* separator) {
    std::string extra;
    for (std::size_t i = 0; i < count; ++i) extra += separator + ("x" + std::to_string(i) + "=''");
    std::string text = whole;
    text.insert(text.find(" name=\"Ann\""), extra);
    return text;
  };
  // Counted from the layout test: name through psionics_trained is 19 attributes.
  const std::size_t own = 19;  // the character's own attributes
  // 200,000 extras are refused quickly. With kMaxAttributes - 19 + 1 extras the tag holds one
  // attribute over the limit, and the newline separator checks that any whitespace splits
  // attributes for the count.
  for (const auto& [count, separator] :
       {std::pair<std::size_t, const char*>{200000, " "}, {kMaxAttributes - own + 1, "\n"}}) {
    const auto read = ReadDocumentText(withExtra(count, separator));
    ASSERT_FALSE(read.ok()) << count;
    EXPECT_THAT(read.error(), HasSubstr("more than 64 attributes")) << count;
  }
  // Exactly kMaxAttributes attributes on one tag is still accepted.
  EXPECT_TRUE(ReadDocumentText(withExtra(kMaxAttributes - own, " ")).ok());

  // Inside a value nothing counts. A tag in a comment, or one after a '<' inside a value (where
  // the parser gives up the value and may read on from the '<'), counts as a tag.
  std::string pairs;
  for (int i = 0; i < 1000; ++i) pairs += " a" + std::to_string(i) + "='b'";
  CharacterDocument d = SmallDocument();
  // A thousand name='value' pairs inside an escaped log value; after the round trip they must not
  // count as attributes.
  d.creation_log = "<x" + pairs + ">";
  const auto inValue = ReadDocumentText(WriteDocumentText(d).value());
  ASSERT_TRUE(inValue.ok()) << inValue.error();
  EXPECT_EQ(inValue.value().creation_log, d.creation_log);
  for (const std::string& text :
       {"<a><!-- <b" + pairs + "> --></a>", "<a><b c=\"<d" + pairs + "/></a>"}) {
    const auto read = ReadDocumentText(text);
    ASSERT_FALSE(read.ok());
    EXPECT_THAT(read.error(), HasSubstr("more than 64 attributes"));
  }
}

// A prefix is looked up among every namespace declared around it: a few hundred nested
// elements of 63 declarations each around a flood of prefixed names kept the parser busy for
// a minute. The format uses no namespaces; a few are borne.
TEST(DocumentXml, MoreNamespacesThanAFewAreRefusedUnparsed) {
  // The root declares prefix p, then `elements` nested <e> tags declare `each` more namespaces
  // apiece, around 100,000 elements that use p.
  const auto nested = [](int elements, int each) {
    std::string text = "<r xmlns:p=\"u\">";
    for (int e = 0; e < elements; ++e) {
      text += "<e";
      for (int i = 0; i < each; ++i) text += " xmlns:q" + std::to_string(i) + "=\"u\"";
      text += ">";
    }
    for (int i = 0; i < 100000; ++i) text += "<p:z p:a=\"\" p:b=\"\"/>";
    for (int e = 0; e < elements; ++e) text += "</e>";
    return text + "</r>";
  };
  // 250 × 63 = 15,750 declarations around the prefixed names are refused.
  const auto refused = ReadDocumentText(nested(250, 63));
  ASSERT_FALSE(refused.ok());
  EXPECT_THAT(refused.error(), HasSubstr("more than 64 XML namespaces"));
  // One nested element gives 1 + 63 = 64 declarations, which is within the limit; the root's first
  // child has no schema, so schema reads "".
  const auto borne = ReadDocumentText(nested(1, 63));
  ASSERT_TRUE(borne.ok()) << borne.error();
  EXPECT_EQ(borne.value().schema, "");
}

// The attribute count reads bytes as ASCII; an encoding in which it would not see what the
// parser sees is refused.
TEST(DocumentXml, OnlyEncodingsThatKeepAsciiAsItIsAreRead) {
  // The name holds one byte that is not ASCII; under Latin-1 it must come back as two UTF-8 bytes.
  const std::string body =
      "<a><b schema=\"1\"/><c name=\"Jos\xE9\"><d><w UWP=\"0000000C\"/></d><e><s><x/></s></e>"
      "<k/><p/><l text=\"\"/></c></a>";
  // The declaration with spaces around '=' and single quotes is still recognized.
  const auto latin1 = ReadDocumentText("<?xml version='1.0' encoding = 'iso-8859-1'?>" + body);
  ASSERT_TRUE(latin1.ok()) << latin1.error();
  EXPECT_EQ(latin1.value().name, "Jos\xC3\xA9");

  std::string utf16 = "\xFF\xFE";
  // Each ASCII byte is followed by a zero byte after a two-byte mark, so the bytes do not read as
  // ASCII.
  for (char c : std::string("<a><b schema=\"1\"/></a>")) utf16 += std::string{c, '\0'};
  const std::pair<std::string, const char*> refused[] = {
      {utf16, "not in an encoding the program reads"},
      {"<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + body, "the encoding \"UTF-7\""},
      {"<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?>" + body, "the encoding \"EBCDIC-US\""},
      // The declaration is not heeded: the text is read as UTF-8.
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, "not well-formed XML"},
  };
  for (const auto& [text, why] : refused) {
    const auto read = ReadDocumentText(text);
    ASSERT_FALSE(read.ok()) << why;
    EXPECT_THAT(read.error(), HasSubstr(why));
  }
}

}  // namespace
}  // namespace halvard::charfile
