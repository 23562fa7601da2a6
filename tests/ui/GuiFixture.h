#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestRecord.h"
#include "app/MenuCommands.h"
#include "store/Dice.h"
#include "ui/MainWindow.h"
#include "ui/RollDialog.h"
#include "ui/SelectSkillDialog.h"
#include "ui/SelectWeaponDialog.h"
#include "ui/Workspace.h"

namespace halvard::test {

// A shown main window with its menus on private copies of the built databases, scripted dice,
// and a watcher that answers every dialog the window opens (through key events, as a user
// would) and records the message boxes it closes.
class GuiTest : public ::testing::Test {
 protected:
  GuiTest();
  ~GuiTest() override;

  ui::MainWindow& window() { return workspace->window(); }
  state::Record& record() { return workspace->record(); }

  template <class T = QWidget>
  T* Widget(const std::string& name) {
    QWidget* found = window().Control(name);
    EXPECT_NE(found, nullptr) << name;
    return qobject_cast<T*>(found);
  }

  // A menu item by its name ("FileSaveMenuItem").
  QAction* MenuItem(const std::string& name);
  // A mouse click on a named control.
  void Click(const std::string& name);
  // The widget with the keyboard focus (the active window itself when none has it).
  static QWidget* Focused();
  // Presses a key on the focused widget.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Presses Tab until the target has the focus; false when it never gets it.
  static bool TabTo(QWidget* target);
  // The Roll button with the dice for the six characteristics.
  void Roll(const std::vector<int>& faces);

  // How the next dialogs are answered; by default the first item and option 0, through keys.
  std::function<void(ui::SelectSkillDialog&)> answerSkill;
  std::function<void(ui::SelectWeaponDialog&)> answerWeapon;
  // How a file dialog is answered: with a path, or cancelled when empty.
  std::string answerFile;
  // How the question before a changed character is thrown away is answered, and how often it
  // was asked.
  ui::MainWindow::KeepAnswer keepAnswer = ui::MainWindow::KeepAnswer::kDiscard;
  int keepQuestions = 0;
  // Run on a file dialog before it is answered, when set (to choose a filter, say).
  std::function<void(QFileDialog&)> beforeFileAnswer;
  // The faces typed into the next roll dialogs, one text a dialog, each followed by Return; and
  // the purposes of the rolls asked.
  std::deque<std::string> typedFaces;
  std::vector<std::string> rollsAsked;
  // How a roll dialog is answered; by default the next typed faces.
  std::function<void(ui::RollDialog&)> answerRoll;
  int skillDialogs = 0;
  int weaponDialogs = 0;
  std::vector<std::string> messages;
  // The class names of the other dialogs opened, and how they are answered (cancelled unless set).
  std::vector<std::string> dialogs;
  std::function<void(QDialog&)> answerOther;

  TempFolder folder;
  store::ScriptedDice dice;
  std::unique_ptr<ui::Workspace> workspace;
  std::unique_ptr<app::MenuCommands> menus;

 private:
  void AnswerDialogs();
  QTimer watcher_;
  bool answering_ = false;
};

// The folder the pictures of the window go to (made when missing).
std::string ScreenshotFolder();

}  // namespace halvard::test
