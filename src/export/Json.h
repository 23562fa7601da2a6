#pragma once

#include <string>
#include <string_view>

#include "Character.h"
#include "store/Result.h"

namespace halvard::exporting {

// The name and version of the JSON form, written at its top.
inline constexpr std::string_view kJsonFormat = "halvard-character";
inline constexpr int kJsonVersion = 1;

// The character as JSON (UTF-8, indented by two spaces, ending with a line end): the format
// name and version, then every value of the character file typed (numbers as numbers, Yes/No as
// booleans, an empty age or term count as null), the lists as arrays of objects in stored order
// and the log as an array of lines with their bold mark; beside them the UPP, each world's tech
// level, the ROTC flag and whether the character died, for readers' convenience. The schema
// "halvard-character.schema.json" describes it.
std::string Json(const Character& character);

// Reads JSON written by Json() back into the character (the convenience values are not read).
// Fails, saying why, on text that is not JSON, names another format or version, or lacks a
// value or holds one of the wrong type.
store::Result<Character> CharacterFromJson(std::string_view text);

}  // namespace halvard::exporting
