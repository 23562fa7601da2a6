#pragma once

#include <string>
#include <string_view>

#include "Character.h"

namespace halvard::exporting {

// The character as a Markdown sheet for wikis and notes: a title, the personal data, the
// characteristics, the service history and the inventory in tables, each list in a table of its
// own ("None." when empty), and the creation log as a list with its term lines as subheadings.
// Every text of the character is escaped, so a name never turns into markup.
std::string Markdown(const Character& character);

// The text with every character that Markdown could read as markup escaped by a backslash, and
// line ends as spaces.
std::string MarkdownEscaped(std::string_view text);

}  // namespace halvard::exporting
