// The batch's file names: the suggested name when it is free, numbered copies when it is not,
// each within the 255 bytes a file name may have.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestRecord.h"
#include "batch/CharacterBatch.h"

namespace halvard::test {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& path) {
  std::ofstream file(path);
  ASSERT_TRUE(file.good()) << path;
}

TEST(CharacterBatch, NamesTheFirstFreeCopy) {
  TempFolder folder;
  const fs::path& at = folder.path();
  EXPECT_EQ(batch::UniquePath(at, "Ada Vorn.vch1"), at / "Ada Vorn.vch1");
  Touch(at / "Ada Vorn.vch1");
  EXPECT_EQ(batch::UniquePath(at, "Ada Vorn.vch1"), at / "Ada Vorn (2).vch1");
  Touch(at / "Ada Vorn (2).vch1");
  EXPECT_EQ(batch::UniquePath(at, "Ada Vorn.vch1"), at / "Ada Vorn (3).vch1");
  // A dangling link is taken too: it names something.
  fs::create_symlink(at / "nowhere", at / "Bo.vch1");
  EXPECT_EQ(batch::UniquePath(at, "Bo.vch1"), at / "Bo (2).vch1");
}

TEST(CharacterBatch, CutsALongNameToFitItsCopyNumber) {
  TempFolder folder;
  // 250 bytes of two-byte letters after one ASCII letter: any cut must land between letters.
  std::string stem = "A";
  while (stem.size() + 2 <= 250) stem += "\xC3\xA9";  // é
  const std::string name = stem + ".vch1";
  ASSERT_LE(name.size(), 255u);
  Touch(folder.path() / name);

  const fs::path copy = batch::UniquePath(folder.path(), name);
  const std::string copyName = copy.filename().string();
  EXPECT_LE(copyName.size(), 255u);
  EXPECT_EQ(copyName.substr(copyName.size() - 9), " (2).vch1");
  const std::string kept = copyName.substr(0, copyName.size() - 9);
  EXPECT_EQ(stem.compare(0, kept.size(), kept), 0) << "the start of the name is kept";
  EXPECT_EQ(kept.size() % 2, 1u) << "cut between two letters";
  Touch(copy);
  EXPECT_TRUE(fs::exists(copy));
}

}  // namespace
}  // namespace halvard::test
