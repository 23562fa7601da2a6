#pragma once

#include <string>
#include <string_view>

#include "store/Record.h"

namespace halvard::career {

// Short reads and writes of the store's scalar rows by attribute name ("Education",
// "Officer", "Service"), through the store's accessors (a failure shows the database error
// message and gives the neutral value).
inline int GetCharacteristic(store::Record& record, std::string_view attribute) {
  return record.store.GetInt("SELECT Value FROM Characteristics WHERE Attribute = '" +
                             std::string(attribute) + "'");
}

inline void SetCharacteristic(store::Record& record, std::string_view attribute, int value) {
  record.store.SaveInt(
      "SELECT Value FROM Characteristics WHERE Attribute = '" + std::string(attribute) + "'",
      value);
}

inline bool GetFlag(store::Record& record, std::string_view attribute) {
  return record.store.GetBool("SELECT Value FROM Booleans WHERE Attribute = '" +
                              std::string(attribute) + "'");
}

inline void SetFlag(store::Record& record, std::string_view attribute, bool value) {
  record.store.SaveBool(
      "SELECT Value FROM Booleans WHERE Attribute = '" + std::string(attribute) + "'", value);
}

inline std::string GetText(store::Record& record, std::string_view attribute) {
  return record.store.GetString("SELECT Value FROM Strings WHERE Attribute = '" +
                                std::string(attribute) + "'");
}

inline void SetText(store::Record& record, std::string_view attribute, const std::string& value) {
  record.store.SaveStr(
      "SELECT Value FROM Strings WHERE Attribute = '" + std::string(attribute) + "'", value);
}

}  // namespace halvard::career
