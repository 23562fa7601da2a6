#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CharacterDocument.h"
#include "store/Result.h"

namespace halvard::charfile {

// The largest character file the reader takes: far beyond any career's, small enough to read
// at once.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
// The most entries one list of a file may hold: far beyond any career's, few enough to rebuild
// at once.
inline constexpr std::size_t kMaxListEntries = 1000;

// The most attributes one element of a file may hold: the format gives an element at most 19.
inline constexpr std::size_t kMaxAttributes = 64;
// The most XML namespace declarations a file may hold: the format uses none.
inline constexpr std::size_t kMaxNamespaces = 64;

// The text of a character file holding the document: XML 1.0 in UTF-8 with a declaration, one
// element per line, indented, made by the XSLT identity transformation. Elements and
// attributes stand in their fixed order; line ends in a value travel as character references,
// so they read back exactly. A character no XML document can hold (a control character, broken
// UTF-8) is written as U+FFFD. Fails when the text would be larger than kMaxFileBytes, which
// the reader refuses (escaping can make a value read from a file up to six times longer when
// written), or when the XML libraries fail.
store::Result<std::string> WriteDocumentText(const CharacterDocument& document);

// Reads the text of a character file, finding every part by its place among the elements and
// every value by its attribute name. Nothing is fetched and no entity from outside the text is
// read: a document type declaration refuses the file before it is read further. When the
// schema is not "1" the document holds only its schema. Fails, saying why, on a text larger
// than kMaxFileBytes, one in an encoding other than UTF-8 (or ASCII, ISO-8859-n or
// Windows-125n as its declaration says), one with an element of more than kMaxAttributes
// attributes or more than kMaxNamespaces namespace declarations, one that is not well-formed
// XML, one lacking an element that is read by its place, or a list of more than
// kMaxListEntries entries. Its time grows in step with the size of the text.
store::Result<CharacterDocument> ReadDocumentText(std::string_view text);

}  // namespace halvard::charfile
