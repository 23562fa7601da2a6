#pragma once

#include <string_view>

namespace halvard::store {

// The SQL text that creates an empty character store: the eight tables and the twenty-one
// scalar rows. Built into the program so that a missing store can be made anywhere.
std::string_view StoreSchema();

}  // namespace halvard::store
