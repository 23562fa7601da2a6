/*
 * Supplies the test fixtures. TempFolder makes and removes a private folder, and TestRecord copies
 * the built store and rules database into one and opens a Record over them with scripted dice,
 * recorded messages and recorded choices. RecordedChoices answers dialogs from queues. The Record
 * can only be built after its folder holds the copies, which rests on folder being declared before
 * record in TestRecord.
 */
#include "TestRecord.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "store/Resources.h"

namespace halvard::test {

namespace fs = std::filesystem;

namespace {
fs::path CopiedResources(const fs::path& folder) {
  for (const char* name : {"chardata.rsd", "staticdata.rsd"}) {
    // copy_file with default options throws if the target exists, which a fresh folder rules out.
    fs::copy_file(BuiltResources() / name, folder / name);
  }
  return folder;
}
}  // namespace

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "halvard-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the buffer must be writable, and afterwards it
  // holds the created name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Gives the owner full rights on the folder first, so a test that narrowed them does not block
  // removal; errors are ignored because the destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

fs::path BuiltResources() {
  return HALVARD_RESOURCES_DIR;
}

TestRecord::TestRecord()
    : record((CopiedResources(folder.path()) / "chardata.rsd").string(),
             (folder.path() / "staticdata.rsd").string(), messages, dice, choices) {}

void TestRecord::UseRules(const std::string& sql) {
  // Numbers each rules file so that repeated calls, even within one test, never reuse a name.
  static int made = 0;
  const auto rules =
      store::CreateDatabase(folder.path() / ("rules-" + std::to_string(++made) + ".rsd"), sql);
  ASSERT_TRUE(rules.ok()) << rules.error();
  record.staticdbFile = rules.value().string();
}

void TestRecord::UseMissingRules() {
  record.staticdbFile = (folder.path() / "missing-rules.rsd").string();
}

std::string RecordedChoices::ChooseSkill(const std::string& caption,
                                         const std::vector<std::string>& items) {
  captions.push_back(caption);
  menus.push_back(items);
  if (!skillAnswers.empty()) {
    std::string answer = skillAnswers.front();
    skillAnswers.pop_front();
    return answer;
  }
  // With nothing queued the first item is the answer, and an empty menu gives an empty string.
  return items.empty() ? std::string() : items.front();
}

store::Choices::WeaponAnswer RecordedChoices::ChooseWeapon(
    const std::vector<std::string>& weapons,
    const std::function<bool(const std::string&)>& raiseEnabled) {
  std::vector<std::pair<std::string, bool>> menu;
  // raiseEnabled is asked for every weapon at the moment of the call, so the recorded menu shows
  // which weapons allowed a raise then.
  for (const std::string& weapon : weapons) menu.emplace_back(weapon, raiseEnabled(weapon));
  weaponMenus.push_back(menu);
  if (!weaponAnswers.empty()) {
    WeaponAnswer answer = weaponAnswers.front();
    weaponAnswers.pop_front();
    return answer;
  }
  return {weapons.empty() ? std::string() : weapons.front(), 0};
}

std::vector<std::string> LogLines(const state::Record& record) {
  std::vector<std::string> lines;
  for (const store::LogLine& line : record.log.Lines()) lines.push_back(line.text);
  return lines;
}

}  // namespace halvard::test
