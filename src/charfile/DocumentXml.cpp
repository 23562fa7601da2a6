#include "DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include "store/Text.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace halvard::charfile {

namespace {

struct DocFree {
  void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
struct ContextFree {
  void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};
struct StylesheetFree {
  void operator()(xsltStylesheetPtr style) const { xsltFreeStylesheet(style); }
};
struct XmlFree {
  void operator()(xmlChar* text) const { xmlFree(text); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

const xmlChar* X(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}

// Refuses every external entity, DTD or stylesheet that anything in the process would load.
xmlParserInputPtr NoExternalEntities(const char*, const char*, xmlParserCtxtPtr) {
  return nullptr;
}

void Silent(void*, const char*, ...) {}

// Once: the libraries' set-up and the entity loader. Each time: no error text on the standard
// error stream (libxml2 keeps that handler per thread); the reader reports errors itself.
void PrepareLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(NoExternalEntities);
  });
  xmlSetGenericErrorFunc(nullptr, Silent);
  xsltSetGenericErrorFunc(nullptr, Silent);
}

// Decodes one UTF-8 sequence at text[at]; returns the code point and its length, or -1 and 1
// for a broken sequence.
std::pair<long, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  long code = 0;
  long least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return {-1, 1};
  }
  if (at + length > text.size()) return {-1, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {-1, 1};
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {-1, 1};
  return {code, length};
}

bool XmlChar(long code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The text with every character that XML cannot hold replaced by U+FFFD.
std::string XmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = DecodeUtf8(text, at);
    if (code >= 0 && XmlChar(code)) {
      out.append(text.substr(at, length));
    } else {
      out += "\xEF\xBF\xBD";
    }
    at += length;
  }
  return out;
}

xmlNodePtr Element(xmlNodePtr parent, const char* name) {
  return xmlNewChild(parent, nullptr, X(name), nullptr);
}

// xmlNewProp takes the value as plain text: nothing in it is read as markup.
void Attribute(xmlNodePtr node, const char* name, std::string_view value) {
  xmlNewProp(node, X(name), X(XmlText(value).c_str()));
}

void WriteWorld(xmlNodePtr worlds, const World& world) {
  xmlNodePtr node = Element(worlds, "world");
  Attribute(node, "name", world.name);
  Attribute(node, "type", world.type);
  Attribute(node, "sector", world.sector);
  Attribute(node, "subsector", world.subsector);
  Attribute(node, "hex_number", world.hex_number);
  Attribute(node, "UWP", world.UWP);
}

void WriteList(xmlNodePtr parent, const char* listName, const char* entryName,
               const char* countName, const std::vector<CountedEntry>& entries) {
  xmlNodePtr list = Element(parent, listName);
  for (const CountedEntry& entry : entries) {
    xmlNodePtr node = Element(list, entryName);
    Attribute(node, "name", entry.name);
    Attribute(node, countName, entry.count);
  }
}

Doc BuildTree(const CharacterDocument& d) {
  Doc doc(xmlNewDoc(X("1.0")));
  xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, X("character_file"), nullptr);
  xmlDocSetRootElement(doc.get(), root);

  xmlNodePtr info = Element(root, "file_info");
  Attribute(info, "schema", d.schema);
  Attribute(info, "creation_date", d.creation_date);
  Attribute(info, "modification_date", d.modification_date);

  xmlNodePtr character = Element(root, "character");
  Attribute(character, "name", d.name);
  Attribute(character, "noble_title", d.noble_title);
  static constexpr const char* kUpp[] = {"str", "dex", "end", "int", "edu", "soc"};
  for (std::size_t i = 0; i < d.upp.size(); ++i) Attribute(character, kUpp[i], d.upp[i]);
  Attribute(character, "age", d.age);
  Attribute(character, "apparent_age", d.apparent_age);
  Attribute(character, "counter_ID", d.counter_ID);
  Attribute(character, "college_grad", d.college_grad);
  Attribute(character, "college_honors", d.college_honors);
  Attribute(character, "cash", d.cash);
  Attribute(character, "retired", d.retired);
  Attribute(character, "pension", d.pension);
  Attribute(character, "pension_amount", d.pension_amount);
  Attribute(character, "VAS_member", d.VAS_member);
  Attribute(character, "psionics_trained", d.psionics_trained);

  xmlNodePtr worlds = Element(character, "worlds");
  WriteWorld(worlds, d.homeWorld);
  WriteWorld(worlds, d.dischargeWorld);

  xmlNodePtr career = Element(character, "career");
  xmlNodePtr service = Element(career, "service");
  Attribute(service, "name", d.service);
  Attribute(service, "branch", d.branch);
  Attribute(service, "terms", d.terms);
  Attribute(service, "officer", d.officer);
  Attribute(service, "rank", d.rank);
  Attribute(service, "rank_number", d.rank_number);
  if (d.vorlan_rank_number) Attribute(service, "vorlan_rank_number", *d.vorlan_rank_number);
  Attribute(service, "academy_grad", d.academy_grad);
  Attribute(service, "academy_honors", d.academy_honors);
  WriteList(service, "assignments", "assignment", "number", d.assignments);
  WriteList(service, "awards", "award", "number", d.awards);

  WriteList(character, "skills", "skill", "level", d.skills);
  WriteList(character, "possessions", "possession", "number", d.possessions);

  xmlNodePtr log = Element(character, "creation_log");
  Attribute(log, "text", d.creation_log);
  return doc;
}

// The identity transformation that serialises the file, made once.
constexpr std::string_view kIdentity = R"(<?xml version="1.0"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" indent="yes" encoding="UTF-8"/>
  <xsl:template match="/">
    <xsl:copy-of select="/"/>
  </xsl:template>
</xsl:stylesheet>
)";

xsltStylesheetPtr IdentityStylesheet() {
  static const std::unique_ptr<xsltStylesheet, StylesheetFree> style = [] {
    xmlDocPtr doc = xmlReadMemory(kIdentity.data(), static_cast<int>(kIdentity.size()), nullptr,
                                  nullptr, XML_PARSE_NONET);
    xsltStylesheetPtr parsed = doc == nullptr ? nullptr : xsltParseStylesheetDoc(doc);
    if (parsed == nullptr) xmlFreeDoc(doc);
    return std::unique_ptr<xsltStylesheet, StylesheetFree>(parsed);
  }();
  return style.get();
}

// Reading.

// A file the reader cannot use; the text says why.
class Refused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Attr(xmlNodePtr node, const char* name) {
  std::unique_ptr<xmlChar, XmlFree> value(xmlGetProp(node, X(name)));
  return value ? std::string(reinterpret_cast<const char*>(value.get())) : std::string();
}

// The element at that place among the node's elements.
xmlNodePtr ChildAt(xmlNodePtr node, int index, const char* what) {
  xmlNodePtr child = xmlFirstElementChild(node);
  for (int i = 0; child != nullptr && i < index; ++i) child = xmlNextElementSibling(child);
  if (child == nullptr) throw Refused(std::string("it lacks ") + what);
  return child;
}

xmlNodePtr LastChild(xmlNodePtr node, const char* what) {
  xmlNodePtr child = xmlLastElementChild(node);
  if (child == nullptr) throw Refused(std::string("it lacks ") + what);
  return child;
}

std::vector<CountedEntry> ReadList(xmlNodePtr list, const char* countName, const char* what) {
  std::vector<CountedEntry> entries;
  for (xmlNodePtr entry = xmlFirstElementChild(list); entry != nullptr;
       entry = xmlNextElementSibling(entry)) {
    if (entries.size() == kMaxListEntries) {
      throw Refused(std::string("its list of ") + what + " holds more than " +
                    std::to_string(kMaxListEntries) + " entries");
    }
    entries.push_back({Attr(entry, "name"), Attr(entry, countName)});
  }
  return entries;
}

CharacterDocument ReadTree(xmlNodePtr root) {
  CharacterDocument d;
  xmlNodePtr info = ChildAt(root, 0, "the file information (the first element in the root)");
  d.schema = Attr(info, "schema");
  if (d.schema != "1") return d;
  d.creation_date = Attr(info, "creation_date");
  d.modification_date = Attr(info, "modification_date");

  xmlNodePtr character = LastChild(root, "the character (the last element in the root)");
  d.name = Attr(character, "name");
  d.noble_title = Attr(character, "noble_title");
  static constexpr const char* kUpp[] = {"str", "dex", "end", "int", "edu", "soc"};
  for (std::size_t i = 0; i < d.upp.size(); ++i) d.upp[i] = Attr(character, kUpp[i]);
  d.age = Attr(character, "age");
  d.apparent_age = Attr(character, "apparent_age");
  d.counter_ID = Attr(character, "counter_ID");
  d.college_grad = Attr(character, "college_grad");
  d.college_honors = Attr(character, "college_honors");
  d.cash = Attr(character, "cash");
  d.retired = Attr(character, "retired");
  d.pension = Attr(character, "pension");
  d.pension_amount = Attr(character, "pension_amount");
  d.VAS_member = Attr(character, "VAS_member");
  d.psionics_trained = Attr(character, "psionics_trained");

  xmlNodePtr worlds = ChildAt(character, 0, "the worlds (element 1 in the character)");
  xmlNodePtr home = ChildAt(worlds, 0, "the home world (the first element in the worlds)");
  d.homeWorld = {Attr(home, "name"),      Attr(home, "type"),       Attr(home, "sector"),
                 Attr(home, "subsector"), Attr(home, "hex_number"), Attr(home, "UWP")};

  xmlNodePtr career = ChildAt(character, 1, "the career (element 2 in the character)");
  xmlNodePtr service = ChildAt(career, 0, "the service (the first element in the career)");
  d.service = Attr(service, "name");
  d.branch = Attr(service, "branch");
  d.terms = Attr(service, "terms");
  d.officer = Attr(service, "officer");
  d.rank = Attr(service, "rank");
  d.rank_number = Attr(service, "rank_number");
  if (xmlHasProp(service, X("vorlan_rank_number")) != nullptr) {
    d.vorlan_rank_number = Attr(service, "vorlan_rank_number");
  }
  d.academy_grad = Attr(service, "academy_grad");
  d.academy_honors = Attr(service, "academy_honors");
  xmlNodePtr assignments =
      ChildAt(service, 0, "the special assignments (the first element in the service)");
  xmlNodePtr awards = LastChild(service, "the awards (the last element in the service)");
  d.assignments = ReadList(assignments, "number", "special assignments");
  d.awards = ReadList(awards, "number", "awards");

  xmlNodePtr skills = ChildAt(character, 2, "the skills (element 3 in the character)");
  xmlNodePtr possessions = ChildAt(character, 3, "the possessions (element 4 in the character)");
  xmlNodePtr log = ChildAt(character, 4, "the creation log (element 5 in the character)");
  d.skills = ReadList(skills, "level", "skills");
  d.possessions = ReadList(possessions, "number", "possessions");
  d.creation_log = Attr(log, "text");
  return d;
}

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool NameStart(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' ||
         byte == ':' || byte >= 0x80;
}
bool NameChar(char c) {
  return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Why the text's markup is refused before it is parsed, or the empty text. The parser checks a
// tag's attributes against each other, at a cost that grows with the square of their number,
// and looks a prefix up among all the namespaces declared around it: a tag of 200,000
// attributes (2.3 MB), or thousands of namespaces around many prefixed names, would keep it
// busy for minutes. So a tag of more than kMaxAttributes attributes, or more than
// kMaxNamespaces namespace declarations in all, refuse the file. A tag is read here as the
// parser reads it, up to the first fault where the parser stops taking attributes, but more
// leniently (any byte from 0x80 is a name character; no blank is required between attributes;
// comments and the like are read as text), so that it never counts fewer than the parser
// would. A '<' ends any tag: it cannot stand in an attribute value. One pass over the bytes.
std::string MarkupRefusal(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t namespaces = 0;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
    std::size_t i = at + 1;
    if (i < n && NameStart(text[i])) {
      while (i < n && NameChar(text[i])) ++i;
      for (std::size_t count = 0;;) {
        while (i < n && Blank(text[i])) ++i;
        if (i >= n || !NameStart(text[i])) break;
        if (text.substr(i, 5) == "xmlns" && ++namespaces > kMaxNamespaces) {
          return "it declares more than " + std::to_string(kMaxNamespaces) +
                 " XML namespaces, where a character file declares none";
        }
        while (i < n && NameChar(text[i])) ++i;
        while (i < n && Blank(text[i])) ++i;
        if (i >= n || text[i] != '=') break;
        ++i;
        while (i < n && Blank(text[i])) ++i;
        if (i >= n || (text[i] != '"' && text[i] != '\'')) break;
        const char quote[] = {text[i], '<', '\0'};
        const std::size_t end = text.find_first_of(quote, i + 1);
        if (end == std::string_view::npos || text[end] == '<') {
          i = end;
          break;
        }
        i = end + 1;
        if (++count > kMaxAttributes) {
          return "an element in it holds more than " + std::to_string(kMaxAttributes) +
                 " attributes, far more than a character file's";
        }
      }
    }
    at = i;
  }
  return {};
}

// The encoding the text declares in its XML declaration, or the empty text.
std::string DeclaredEncoding(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !Blank(text[5])) return {};
  text = text.substr(0, text.find("?>"));
  const std::size_t key = text.find("encoding");
  if (key == std::string_view::npos) return {};
  std::size_t i = key + 8;
  while (i < text.size() && Blank(text[i])) ++i;
  if (i >= text.size() || text[i] != '=') return {};
  ++i;
  while (i < text.size() && Blank(text[i])) ++i;
  if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return {};
  const std::size_t end = text.find(text[i], i + 1);
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(i + 1, end - i - 1));
}

// The encodings read: those in which every byte below 0x80 is the ASCII character, and no
// character is made of such bytes, so that the attribute count above sees what the parser
// sees. Answers the name to give the parser, or nothing.
std::optional<std::string> ReadableEncoding(std::string_view declared) {
  std::string upper(declared);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.empty() || upper == "UTF-8" || upper == "UTF8") return "UTF-8";
  if (upper == "US-ASCII" || upper == "ASCII") return "US-ASCII";
  const auto numbered = [&](std::string_view prefix, std::size_t digits) {
    return upper.size() > prefix.size() && upper.size() <= prefix.size() + digits &&
           upper.compare(0, prefix.size(), prefix) == 0 &&
           upper.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
  };
  if (numbered("ISO-8859-", 2) || numbered("WINDOWS-125", 1)) return upper;
  return std::nullopt;
}

// Stops the parser at a document type declaration, before its internal subset (where entities
// would be declared) is read.
void StopAtDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  *static_cast<bool*>(parser->_private) = true;
  xmlStopParser(parser);
}

std::string ParseError(xmlParserCtxtPtr parser) {
  const xmlError* error = xmlCtxtGetLastError(parser);
  if (error == nullptr || error->message == nullptr) return "it is not well-formed XML";
  // The parser's message may quote a name of thousands of characters.
  std::string message = store::Excerpt(error->message, 200);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return "it is not well-formed XML (line " + std::to_string(error->line) + ": " + message + ")";
}

}  // namespace

store::Result<std::string> WriteDocumentText(const CharacterDocument& document) {
  PrepareLibraries();
  xsltStylesheetPtr style = IdentityStylesheet();
  if (style == nullptr) return store::Result<std::string>::Fail("the XSLT library failed");
  Doc tree = BuildTree(document);
  Doc result(xsltApplyStylesheet(style, tree.get(), nullptr));
  if (!result) return store::Result<std::string>::Fail("the XSLT transformation failed");
  xmlChar* raw = nullptr;
  int length = 0;
  if (xsltSaveResultToString(&raw, &length, result.get(), style) != 0 || raw == nullptr) {
    xmlFree(raw);
    return store::Result<std::string>::Fail("the XML text could not be made");
  }
  std::unique_ptr<xmlChar, XmlFree> text(raw);
  // What is written must open again.
  if (static_cast<std::size_t>(length) > kMaxFileBytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%.1f", length / (1024.0 * 1024.0));
    return store::Result<std::string>::Fail(
        std::string("the file would be ") + size + " MB, more than the " +
        std::to_string(kMaxFileBytes / (1024 * 1024)) + " MB the program opens");
  }
  return store::Result<std::string>::Ok(
      std::string(reinterpret_cast<const char*>(text.get()), static_cast<std::size_t>(length)));
}

store::Result<CharacterDocument> ReadDocumentText(std::string_view text) {
  using Answer = store::Result<CharacterDocument>;
  if (text.size() > kMaxFileBytes) {
    return Answer::Fail("it is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
                        " MB, far more than any character file");
  }
  // A NUL byte never stands in XML text; in UTF-16 or UCS-4 every ASCII character holds one.
  if (text.find('\0') != std::string_view::npos || text.substr(0, 4) == "\x4C\x6F\xA7\x94") {
    return Answer::Fail("it is not in an encoding the program reads (UTF-8, ISO-8859, Windows)");
  }
  const std::string declared = DeclaredEncoding(text);
  const std::optional<std::string> encoding = ReadableEncoding(declared);
  if (!encoding) {
    return Answer::Fail("it is in the encoding \"" + store::Excerpt(declared, 40) +
                        "\", which the program does not read (UTF-8, ISO-8859, Windows)");
  }
  if (const std::string why = MarkupRefusal(text); !why.empty()) return Answer::Fail(why);
  PrepareLibraries();
  std::unique_ptr<xmlParserCtxt, ContextFree> parser(xmlNewParserCtxt());
  if (!parser) return Answer::Fail("the XML library failed");
  bool doctype = false;
  parser->_private = &doctype;
  parser->sax->internalSubset = StopAtDoctype;
  // Only these options: no entity substitution, no DTD loading, no network, no XInclude.
  // The encoding found above is the one the parser uses, whatever the declaration says.
  const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR |
                      XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
  Doc doc(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr,
                            encoding->c_str(), options));
  if (doctype || (doc && (doc->intSubset != nullptr || doc->extSubset != nullptr))) {
    return Answer::Fail("it holds a document type declaration, which character files never have");
  }
  if (!doc || !parser->wellFormed) return Answer::Fail(ParseError(parser.get()));
  try {
    return Answer::Ok(ReadTree(xmlDocGetRootElement(doc.get())));
  } catch (const Refused& refused) {
    return Answer::Fail(refused.what());
  }
}

}  // namespace halvard::charfile
