#pragma once

#include <string>
#include <vector>

namespace halvard::testdata {

// Checks the rules database file at rsdPath against everything the career rules
// expect of its tables: the schema, the roll ranges every table must cover, the
// fixed contents the pages print, and that every skill a table or a school names
// is known to the skills table. Opens the file read-only. Returns one readable
// text per violation, each starting with the table concerned; an empty result
// means the file is sound. A file that cannot be opened gives one violation.
std::vector<std::string> CheckRulesData(const std::string& rsdPath);

}  // namespace halvard::testdata
