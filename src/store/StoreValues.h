#pragma once

#include <string>
#include <string_view>

#include "CharacterStore.h"

namespace halvard::store {

// Short reads and writes of the store's scalar rows by attribute name ("Education",
// "Officer", "Service"), through the store's accessors (a failure shows the database error
// message and gives the neutral value). Every scalar row is read and written through these.
inline std::string CharacteristicQuery(std::string_view attribute) {
  return "SELECT Value FROM Characteristics WHERE Attribute = '" + std::string(attribute) + "'";
}

inline std::string FlagQuery(std::string_view attribute) {
  return "SELECT Value FROM Booleans WHERE Attribute = '" + std::string(attribute) + "'";
}

inline std::string TextQuery(std::string_view attribute) {
  return "SELECT Value FROM Strings WHERE Attribute = '" + std::string(attribute) + "'";
}

inline int GetCharacteristic(CharacterStore& store, std::string_view attribute) {
  return store.GetInt(CharacteristicQuery(attribute));
}

inline void SetCharacteristic(CharacterStore& store, std::string_view attribute, int value) {
  store.SaveInt(CharacteristicQuery(attribute), value);
}

inline bool GetFlag(CharacterStore& store, std::string_view attribute) {
  return store.GetBool(FlagQuery(attribute));
}

inline void SetFlag(CharacterStore& store, std::string_view attribute, bool value) {
  store.SaveBool(FlagQuery(attribute), value);
}

inline std::string GetText(CharacterStore& store, std::string_view attribute) {
  return store.GetString(TextQuery(attribute));
}

inline void SetText(CharacterStore& store, std::string_view attribute, const std::string& value) {
  store.SaveStr(TextQuery(attribute), value);
}

}  // namespace halvard::store
