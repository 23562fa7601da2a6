// halvard-mkdb OUT.rsd IN.sql: builds a database file from its SQL text (run by the build).
#include <fstream>
#include <iostream>
#include <sstream>

#include "store/Resources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: halvard-mkdb OUT.rsd IN.sql\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "halvard-mkdb: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::ostringstream sql;
  sql << in.rdbuf();
  const auto made = halvard::store::CreateDatabase(argv[1], sql.str());
  if (!made.ok()) {
    std::cerr << "halvard-mkdb: " << made.error() << "\n";
    return 1;
  }
  return 0;
}
