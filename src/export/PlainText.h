#pragma once

#include <string>
#include <vector>

#include "Character.h"

namespace halvard::exporting {

// The character as a short stat block for chats and forums, one item a line, each line ended
// by "\n": rank, name, UPP, age, terms served and cash; service and arm with the schooling; the
// noble title; retirement and pension; skills as "Name-Level" (highest level first, then by
// name); decorations, special assignments and material benefits by name, a count above 1 as
// " x2"; the home tech level and the date of preparation. Empty items and lists are left out.
std::string PlainText(const Character& character);

// The skills from the highest level down, a level's skills by name (ignoring letter case).
std::vector<CountedItem> SkillsByLevel(std::vector<CountedItem> skills);

// The entries by name, ignoring letter case.
std::vector<CountedItem> ByName(std::vector<CountedItem> items);

// "Rank Name" or whichever of the two the character has.
std::string Title(const Character& character);

}  // namespace halvard::exporting
