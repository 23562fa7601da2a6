// The driver's start: a character left in the store by an earlier run (a script never resets at
// its end; a run may be killed) is gone before the first command.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "FinishedCharacter.h"
#include "Runner.h"
#include "TestRecord.h"
#include "charfile/DocumentXml.h"

namespace halvard::test {
namespace {

TEST(Runner, ACharacterLeftInTheStoreByAnEarlierRunIsGoneAtStart) {
  TestRecord earlier;
  MakeFinishedCharacter(earlier.record);
  store::DatabaseLocations locations;
  locations.chardbFile = earlier.chardb().string();
  locations.staticdbFile = earlier.staticdb().string();
  std::ostringstream out;
  scenario::Runner runner(locations, out);
  const std::string path = (earlier.folder.path() / "next.vch1").string();
  runner.Run({"menu", "FileSaveMenuItem", path});
  EXPECT_EQ(out.str(), "");
  std::ifstream in(path, std::ios::binary);
  const auto read = charfile::ReadDocumentText(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().upp, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(read.value().cash, "0");
  EXPECT_EQ(read.value().college_grad, "No");
  EXPECT_TRUE(read.value().skills.empty());
  EXPECT_TRUE(read.value().possessions.empty());
}

}  // namespace
}  // namespace halvard::test
