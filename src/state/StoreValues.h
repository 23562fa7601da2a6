#pragma once

#include <string>
#include <string_view>

#include "state/Record.h"
#include "store/StoreValues.h"

namespace halvard::state {

// The store's scalar rows of the record's character by attribute name: the store's helpers
// (store/StoreValues.h) reached through the record.
inline int GetCharacteristic(Record& record, std::string_view attribute) {
  return store::GetCharacteristic(record.store, attribute);
}

inline void SetCharacteristic(Record& record, std::string_view attribute, int value) {
  store::SetCharacteristic(record.store, attribute, value);
}

inline bool GetFlag(Record& record, std::string_view attribute) {
  return store::GetFlag(record.store, attribute);
}

inline void SetFlag(Record& record, std::string_view attribute, bool value) {
  store::SetFlag(record.store, attribute, value);
}

inline std::string GetText(Record& record, std::string_view attribute) {
  return store::GetText(record.store, attribute);
}

inline void SetText(Record& record, std::string_view attribute, const std::string& value) {
  store::SetText(record.store, attribute, value);
}

}  // namespace halvard::state
