#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <deque>
#include <functional>

#include "state/Record.h"
#include "store/Choices.h"
#include "store/Dice.h"
#include "store/Messages.h"

namespace halvard::test {

// Messages kept for the test to look at.
class RecordedMessages final : public store::Messages {
 public:
  void Beep() override { ++beeps; }
  void Show(const std::string& text) override { shown.push_back(text); }

  int beeps = 0;
  std::vector<std::string> shown;
};

// Choices kept for the test to look at: every caption and menu offered, and for the weapon
// choice whether option 1 was enabled for each weapon. Queued answers are given in turn; with
// none queued "Select" takes the first item, as the dialogs preselect it.
class RecordedChoices final : public store::Choices {
 public:
  std::string ChooseSkill(const std::string& caption,
                          const std::vector<std::string>& items) override;
  WeaponAnswer ChooseWeapon(const std::vector<std::string>& weapons,
                            const std::function<bool(const std::string&)>& raiseEnabled) override;

  std::deque<std::string> skillAnswers;
  std::deque<WeaponAnswer> weaponAnswers;
  std::vector<std::string> captions;
  std::vector<std::vector<std::string>> menus;
  std::vector<std::vector<std::pair<std::string, bool>>> weaponMenus;
};

// A temporary folder removed at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The built resources folder.
std::filesystem::path BuiltResources();

// A record on private copies of the built store and rules database, with scripted dice,
// recorded messages and recorded choices.
class TestRecord {
 public:
  TestRecord();

  std::filesystem::path chardb() const { return folder.path() / "chardata.rsd"; }
  std::filesystem::path staticdb() const { return folder.path() / "staticdata.rsd"; }

  // Points the record at a small rules database made from the SQL text, so a test can show one
  // rule apart from the authored rules data. Fails the test when the SQL does not run.
  void UseRules(const std::string& sql);
  // Points the record at a rules database that does not exist.
  void UseMissingRules();

  TempFolder folder;
  RecordedMessages messages;
  store::ScriptedDice dice;
  RecordedChoices choices;
  state::Record record;
};

// The log's lines, plain.
std::vector<std::string> LogLines(const state::Record& record);

}  // namespace halvard::test
