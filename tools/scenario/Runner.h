#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "charfile/FileDialogs.h"
#include "sequence/Controller.h"
#include "store/Choices.h"
#include "store/Dice.h"
#include "store/Messages.h"
#include "store/Resources.h"
#include "store/Today.h"

namespace halvard::scenario {

// Messages printed at once: "message| " and the text, "beep" for a beep.
class PrintedMessages final : public store::Messages {
 public:
  explicit PrintedMessages(std::ostream& out) : out_(out) {}
  void Beep() override;
  void Show(const std::string& text) override;

 private:
  std::ostream& out_;
};

// File dialogs answered by the script: the path of the command that opens them, or a cancel.
class ScriptedDialogs final : public charfile::FileDialogs {
 public:
  std::optional<std::string> AskSavePath(const charfile::SaveRequest&) override { return answer; }
  std::optional<std::string> AskOpenPath(const charfile::OpenRequest&) override { return answer; }

  std::optional<std::string> answer;
};

// Runs script commands against one headless application.
class Runner {
 public:
  Runner(const store::DatabaseLocations& locations, std::ostream& out);

  // Runs the command of one line's tokens; a fault of the script is a ScriptError.
  void Run(const std::vector<std::string>& tokens);

 private:
  void Menu(const std::vector<std::string>& tokens);
  void Pick(const std::vector<std::string>& tokens);
  void Click(const std::string& control);
  void Check(const std::vector<std::string>& tokens);
  // A script error when the control's page is not the one shown.
  void NotShown(const std::string& control) const;

  std::ostream& out_;
  PrintedMessages messages_;
  store::ScriptedDice dice_;
  ScriptedDialogs dialogs_;
  // Scripts print the same dates every day.
  store::FixedToday today_{"1/1/25"};
  store::ScriptedChoices choices_;
  state::Record record_;
  sequence::Controller controller_;
};

}  // namespace halvard::scenario
