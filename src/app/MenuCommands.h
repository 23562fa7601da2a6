#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/AboutBox.h"
#include "ui/ExportCommands.h"
#include "ui/GenerateDialog.h"
#include "ui/PrintCommands.h"
#include "ui/QtFileDialogs.h"
#include "ui/SkillBrowser.h"
#include "ui/Workspace.h"

class QAction;
class QMenuBar;

namespace halvard::app {

// The application's menus and their commands over one workspace: the menu bar "MenuBar1" on the
// main window, the log and skill browser switches, the About box, the character file commands,
// the page setup and printing (the page setup kept while the program runs), and the Edit items
// acting on the focused text field.
class MenuCommands final : public QObject {
  Q_OBJECT

 public:
  // The desktop setting that keeps "Roll My Own Dice" between runs.
  static constexpr const char* kOwnDiceKey = "dice/rollMyOwn";

  MenuCommands(ui::Workspace& workspace, int majorVersion, int minorVersion);
  ~MenuCommands() override;

  // A menu item by its name ("ShowLogMenuItem").
  QAction* Item(const QString& name) const;
  QMenuBar* menuBar() const { return menuBar_; }
  ui::AboutBox* aboutBox() const { return about_; }
  ui::SkillBrowser* skillBrowser() const { return browser_; }
  ui::GenerateDialog* generateDialog() const { return generate_; }

  void FileOpenMenuItem_Action();
  void FileSaveMenuItem_Action();
  void FileExportMenuItem_Action();
  void FileGenerateMenuItem_Action();
  void EditCopyCharacterMenuItem_Action();
  void FilePageSetupMenuItem_Action();
  void FilePrintMenuItem_Action();
  void ShowLogMenuItem_Action();
  void ShowSkillsMenuItem_Action();
  void ShowRollsMenuItem_Action();
  void AboutMenuItem_Action();
  // The desktop asked to open a character file. Answers false when the user chose to keep the
  // character shown (the question of a changed character cancelled).
  bool OpenDocument(const QString& path);

 private:
  void BuildMenus();

  ui::Workspace& workspace_;
  int majorVersion_;
  int minorVersion_;
  ui::PrintCommands print_;
  ui::ExportCommands export_;
  ui::QtFileDialogs fileDialogs_;
  ui::LocaleToday today_;
  QMenuBar* menuBar_ = nullptr;
  QPointer<ui::AboutBox> about_;
  QPointer<ui::SkillBrowser> browser_;
  QPointer<ui::GenerateDialog> generate_;
};

}  // namespace halvard::app
