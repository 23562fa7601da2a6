/*
 * Builds the main window's menu bar and wires each item to the workspace: opening and saving go
 * through the controller inside the window's Act wrapper, while export, copy, print and page setup
 * go to the export and print helpers. The Edit items act on whichever line or text field has
 * focus, and their enabled state is narrowed only while that menu is open. The generate dialog,
 * skill browser and about box are made on first use and kept. The destructor deletes them and
 * clears the save command the constructor gave the window, since that command captures this.
 */
#include "MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTextEdit>

#include "career/CascadeSkills.h"
#include "career/SkillList.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/SkillBrowser.h"
#include "ui/Workspace.h"

namespace halvard::app {

namespace {

// The Edit items act on the focused text field, a line or a text area, as the desktop's own
// editing keys do.
struct FocusedText {
  // At most one of these is non-null, because a widget cannot be both a QLineEdit and a QTextEdit;
  // both are null when focus is on another widget or nowhere.
  QLineEdit* line = nullptr;
  QTextEdit* area = nullptr;

  static FocusedText Get() {
    QWidget* focus = QApplication::focusWidget();
    return {qobject_cast<QLineEdit*>(focus), qobject_cast<QTextEdit*>(focus)};
  }
  // Read-only fields still allow Copy and Select All, so only the editing commands check this.
  bool editable() const {
    return (line != nullptr && !line->isReadOnly()) || (area != nullptr && !area->isReadOnly());
  }
  bool hasSelection() const {
    return (line != nullptr && line->hasSelectedText()) ||
           (area != nullptr && area->textCursor().hasSelection());
  }
  // A read-only field reports no undo even when its undo history has steps.
  bool canUndo() const {
    return editable() && ((line != nullptr && line->isUndoAvailable()) ||
                          (area != nullptr && area->document()->isUndoAvailable()));
  }
  // Select All is offered only when there is something to select.
  bool hasText() const {
    return (line != nullptr && !line->text().isEmpty()) ||
           (area != nullptr && !area->document()->isEmpty());
  }
};

}  // namespace

MenuCommands::MenuCommands(ui::Workspace& workspace, int majorVersion, int minorVersion)
    : workspace_(workspace),
      majorVersion_(majorVersion),
      minorVersion_(minorVersion),
      fileDialogs_(&workspace.window()) {
  BuildMenus();
  // "Save" in the window's question before a character is thrown away.
  workspace.window().SetSaveCommand([this] {
    // Stays false unless the controller's save runs inside Act and returns true; the window's
    // question reads this result to decide whether to go on.
    bool saved = false;
    workspace_.window().Act(
        [&] { saved = workspace_.controller().FileSaveMenuItem_Action(fileDialogs_, today_); });
    return saved;
  });
}

// The save command is cleared first because it captures this, so the window cannot call back into
// a destroyed object. Deleting a null pointer does nothing, so windows that were never opened need
// no check.
MenuCommands::~MenuCommands() {
  workspace_.window().SetSaveCommand({});
  delete about_;
  delete browser_;
  delete generate_;
}

void MenuCommands::BuildMenus() {
  ui::MainWindow& window = workspace_.window();
  // setMenuBar makes the window own the bar.
  menuBar_ = new QMenuBar(&window);
  menuBar_->setObjectName(QStringLiteral("MenuBar1"));
  window.setMenuBar(menuBar_);

  const auto menu = [this](const char* name, const char* text) {
    QMenu* made = menuBar_->addMenu(QString::fromUtf8(text));
    made->setObjectName(QString::fromLatin1(name));
    return made;
  };
  const auto item = [this](QMenu* in, const char* name, const char* text, const char* keys,
                           void (MenuCommands::*handler)()) {
    QAction* action = in->addAction(QString::fromUtf8(text));
    // Item looks actions up by these names, so the log and skills handlers depend on
    // ShowLogMenuItem and ShowSkillsMenuItem keeping theirs.
    action->setObjectName(QString::fromLatin1(name));
    // An empty keys string means no shortcut. A null handler leaves the action unconnected, for
    // the caller to wire by hand.
    if (*keys != '\0') action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    if (handler != nullptr) connect(action, &QAction::triggered, this, handler);
    return action;
  };
  const auto separator = [](QMenu* in, const char* name) {
    in->addSeparator()->setObjectName(QString::fromLatin1(name));
  };

  QMenu* file = menu("FileMenu", "&File");
  item(file, "FileOpenMenuItem", "Open Character…", "Ctrl+O",
       &MenuCommands::FileOpenMenuItem_Action);
  separator(file, "UntitledSeparator0");
  item(file, "FileSaveMenuItem", "Save Character…", "Ctrl+S",
       &MenuCommands::FileSaveMenuItem_Action);
  QAction* exportItem =
      item(file, "FileExportMenuItem", "&Export…", "", &MenuCommands::FileExportMenuItem_Action);
  item(file, "FileGenerateMenuItem", "&Generate Characters…", "Ctrl+G",
       &MenuCommands::FileGenerateMenuItem_Action);
  separator(file, "UntitledSeparator");
  item(file, "FilePageSetupMenuItem", "Page &Setup…", "Shift+Ctrl+P",
       &MenuCommands::FilePageSetupMenuItem_Action);
  item(file, "FilePrintMenuItem", "&Print VAS Form 2…", "Ctrl+P",
       &MenuCommands::FilePrintMenuItem_Action);
  // Quit has no handler of its own: it closes the main window, so any close handling in the window
  // still runs. QuitRole lets Qt move it to the platform's application menu.
  QAction* quit = item(file, "FileQuit", "&Quit", "Ctrl+Q", nullptr);
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, &window, &QWidget::close);

  QMenu* edit = menu("EditMenu", "&Edit");
  // These get no member handler; the lambdas below send each one to the focused field.
  QAction* undo = item(edit, "EditUndo", "&Undo", "Ctrl+Z", nullptr);
  separator(edit, "UntitledMenu1");
  QAction* cut = item(edit, "EditCut", "Cu&t", "Ctrl+X", nullptr);
  QAction* copy = item(edit, "EditCopy", "&Copy", "Ctrl+C", nullptr);
  QAction* copyCharacter = item(edit, "EditCopyCharacterMenuItem", "Copy C&haracter",
                                "Ctrl+Shift+C", &MenuCommands::EditCopyCharacterMenuItem_Action);
  QAction* paste = item(edit, "EditPaste", "&Paste", "Ctrl+V", nullptr);
  QAction* clear = item(edit, "EditClear", "&Delete", "", nullptr);
  separator(edit, "UntitledMenu0");
  QAction* selectAll = item(edit, "EditSelectAll", "Select &All", "Ctrl+A", nullptr);
  separator(edit, "DiceSeparator");
  // The user's own dice, remembered between runs.
  QAction* ownDice = item(edit, "RollMyOwnDiceMenuItem", "Roll My &Own Dice", "", nullptr);
  ownDice->setCheckable(true);
  // The saved state is restored before the toggled connection exists, so restoring it neither
  // fires the handler nor writes the setting back. For that reason the dice are told directly on
  // the next line.
  ownDice->setChecked(QSettings().value(QLatin1String(kOwnDiceKey), false).toBool());
  workspace_.dice().SetAsking(ownDice->isChecked());
  connect(ownDice, &QAction::toggled, this, [this](bool on) {
    workspace_.dice().SetAsking(on);
    QSettings().setValue(QLatin1String(kOwnDiceKey), on);
  });
  connect(undo, &QAction::triggered, this, [] {
    const FocusedText t = FocusedText::Get();
    if (!t.editable()) return;
    if (t.line) t.line->undo();
    if (t.area) t.area->undo();
  });
  connect(cut, &QAction::triggered, this, [] {
    const FocusedText t = FocusedText::Get();
    if (!t.editable()) return;
    if (t.line) t.line->cut();
    if (t.area) t.area->cut();
  });
  // Copy and Select All skip the editable check, so they also work in read-only fields.
  connect(copy, &QAction::triggered, this, [] {
    const FocusedText t = FocusedText::Get();
    if (t.line) t.line->copy();
    if (t.area) t.area->copy();
  });
  connect(paste, &QAction::triggered, this, [] {
    const FocusedText t = FocusedText::Get();
    if (!t.editable()) return;
    if (t.line) t.line->paste();
    if (t.area) t.area->paste();
  });
  connect(clear, &QAction::triggered, this, [] {
    const FocusedText t = FocusedText::Get();
    // A selection is required because QLineEdit::del with none selected would delete the character
    // after the cursor.
    if (!t.editable() || !t.hasSelection()) return;
    if (t.line) t.line->del();
    if (t.area) t.area->textCursor().removeSelectedText();
  });
  connect(selectAll, &QAction::triggered, this, [] {
    const FocusedText t = FocusedText::Get();
    if (t.line) t.line->selectAll();
    if (t.area) t.area->selectAll();
  });
  // The Edit items are enabled for what the focused field allows while the menu is open, and
  // all enabled again after, so their shortcuts always reach the field.
  connect(edit, &QMenu::aboutToShow, this, [=] {
    const FocusedText t = FocusedText::Get();
    undo->setEnabled(t.canUndo());
    cut->setEnabled(t.editable() && t.hasSelection());
    clear->setEnabled(t.editable() && t.hasSelection());
    copy->setEnabled(t.hasSelection());
    paste->setEnabled(t.editable());
    selectAll->setEnabled(t.hasText());
  });
  connect(edit, &QMenu::aboutToHide, this, [=] {
    for (QAction* action : {undo, cut, copy, paste, clear, selectAll}) action->setEnabled(true);
  });

  // A character is shared once one is rolled or opened: its characteristics are then shown.
  const auto enableSharing = [this, exportItem, copyCharacter] {
    const bool has = ui::HasCharacter(workspace_.record());
    exportItem->setEnabled(has);
    copyCharacter->setEnabled(has);
  };
  // Strength is filled once a character exists, so its text changes drive both items. Without that
  // field the items keep the state set below.
  if (auto* strength = qobject_cast<QLineEdit*>(window.Control("StrText"))) {
    connect(strength, &QLineEdit::textChanged, this, enableSharing);
  }
  // Runs once now, before any text changes, so both items start out matching the record.
  enableSharing();

  // Ctrl+K would be a text field's "delete to the end of the line" on this desktop.
  QMenu* view = menu("ViewMenu", "&View");
  QAction* log =
      item(view, "ShowLogMenuItem", "Show Log", "Ctrl+L", &MenuCommands::ShowLogMenuItem_Action);
  item(view, "ShowSkillsMenuItem", "Show Skills", "Ctrl+Shift+K",
       &MenuCommands::ShowSkillsMenuItem_Action);
  QAction* rolls = item(view, "ShowRollsMenuItem", "Show Rolls", "Ctrl+Shift+L",
                        &MenuCommands::ShowRollsMenuItem_Action);
  // The text follows the window's own signal, so it stays right however the panel was toggled; the
  // Show Rolls handler just flips RollsShown.
  connect(&window, &ui::MainWindow::RollsShownChanged, rolls, [rolls](bool shown) {
    rolls->setText(shown ? QStringLiteral("Hide Rolls") : QStringLiteral("Show Rolls"));
  });
  connect(&window, &ui::MainWindow::LogShownChanged, log, [log](bool shown) {
    log->setText(shown ? QStringLiteral("Hide Log") : QStringLiteral("Show Log"));
  });
  // The connection only catches later changes, so a log that is already shown at build time gets
  // its text set here. The rolls item has no such check.
  if (window.LogShown()) log->setText(QStringLiteral("Hide Log"));

  QMenu* help = menu("HelpMenu", "&Help");
  QAction* about =
      item(help, "AboutMenuItem", "About Halvard", "", &MenuCommands::AboutMenuItem_Action);
  // AboutRole lets Qt move the item to the platform's application menu.
  about->setMenuRole(QAction::AboutRole);
  separator(help, "AboutSeparator");
}

// Searches the menu bar's descendants by the object names the item helper set.
QAction* MenuCommands::Item(const QString& name) const {
  return menuBar_->findChild<QAction*>(name);
}

// If the user chooses to keep the current character, nothing opens and no dialog appears.
void MenuCommands::FileOpenMenuItem_Action() {
  if (!workspace_.window().MaybeKeepCharacter()) return;
  workspace_.window().Act(
      [this] { workspace_.controller().FileOpenMenuItem_Action(fileDialogs_); });
}

void MenuCommands::FileSaveMenuItem_Action() {
  workspace_.window().Act(
      [this] { workspace_.controller().FileSaveMenuItem_Action(fileDialogs_, today_); });
}

void MenuCommands::FileExportMenuItem_Action() {
  // The date is taken at each export, in the locale's short form.
  workspace_.window().Act(
      [this] { export_.Export(&workspace_.window(), workspace_.record(), ui::LocaleShortDate()); });
}

void MenuCommands::FileGenerateMenuItem_Action() {
  // The dialog is made once and then kept, so later calls only bring it to the front with its
  // state as the user left it.
  if (generate_ == nullptr) {
    // The batch reads the rules database and the name file from the resources folder.
    const std::filesystem::path resources =
        std::filesystem::path(workspace_.record().staticdbFile).parent_path();
    generate_ = new ui::GenerateDialog(resources, &workspace_.window());
    // The dialog stays open while the page setup may change: it asks for it at each print.
    generate_->pageLayout = [this] { return print_.PrintSetup; };
    // The character opened is shown in front; a cancelled question leaves the roster in front.
    connect(generate_, &ui::GenerateDialog::OpenCharacter, this, [this](const QString& path) {
      if (!OpenDocument(path)) return;
      workspace_.window().raise();
      workspace_.window().activateWindow();
    });
  }
  generate_->show();
  generate_->raise();
  generate_->activateWindow();
}

void MenuCommands::EditCopyCharacterMenuItem_Action() {
  workspace_.window().Act(
      [this] { export_.CopyCharacter(workspace_.record(), ui::LocaleShortDate()); });
}

void MenuCommands::FilePageSetupMenuItem_Action() {
  // Unlike printing, page setup is not wrapped in Act. The layout it chooses stays in print_,
  // where both Print and the generate dialog's pageLayout read it.
  print_.PageSetup(&workspace_.window());
}

void MenuCommands::FilePrintMenuItem_Action() {
  workspace_.window().Act(
      [this] { print_.Print(&workspace_.window(), workspace_.record(), ui::LocaleShortDate()); });
}

// Returns false only when the user keeps the current character. True means the controller was
// asked to open the path, not that the file loaded.
bool MenuCommands::OpenDocument(const QString& path) {
  if (!workspace_.window().MaybeKeepCharacter()) return false;
  workspace_.window().Act(
      [this, &path] { workspace_.controller().OpenDocument(path.toStdString()); });
  return true;
}

// Chooses by the item's current text, which the LogShownChanged connection keeps in step with the
// window. Text matching neither label leaves the log unchanged.
void MenuCommands::ShowLogMenuItem_Action() {
  const QString text = Item(QStringLiteral("ShowLogMenuItem"))->text();
  if (text.compare(QStringLiteral("Show Log"), Qt::CaseInsensitive) == 0) {
    workspace_.window().SetLogShown(true);
  } else if (text.compare(QStringLiteral("Hide Log"), Qt::CaseInsensitive) == 0) {
    workspace_.window().SetLogShown(false);
  }
}

void MenuCommands::ShowRollsMenuItem_Action() {
  workspace_.window().SetRollsShown(!workspace_.window().RollsShown());
}

// Unlike the log and rolls, whether skills are shown is tracked only in the item's text; the
// browser's Closed signal resets it when the user closes the browser directly.
void MenuCommands::ShowSkillsMenuItem_Action() {
  QAction* item = Item(QStringLiteral("ShowSkillsMenuItem"));
  const QString text = item->text();
  if (text.compare(QStringLiteral("Show Skills"), Qt::CaseInsensitive) == 0) {
    if (browser_ == nullptr) {
      state::Record& record = workspace_.record();
      // The callbacks capture the record by reference, so each query reads the record as it is at
      // that moment, not as it was when the browser was built.
      browser_ = new ui::SkillBrowser(
          [&record] { return career::GetAllSkills(record); },
          [&record](const std::string& name) { return career::GetSkillDescription(record, name); },
          &workspace_.window());
      // The item is the connection's context, so the connection ends if the action is destroyed
      // first.
      connect(browser_, &ui::SkillBrowser::Closed, item,
              [item] { item->setText(QStringLiteral("Show Skills")); });
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    item->setText(QStringLiteral("Hide Skills"));
  } else if (text.compare(QStringLiteral("Hide Skills"), Qt::CaseInsensitive) == 0) {
    // Hidden, not deleted, so the next Show reuses the same browser.
    if (browser_ != nullptr) browser_->hide();
    item->setText(QStringLiteral("Show Skills"));
  }
}

void MenuCommands::AboutMenuItem_Action() {
  if (about_ == nullptr) {
    // Centred only when first made; later openings leave it wherever it was moved. For a 1920 x
    // 1040 available area and a 400 x 300 box, the centres are (959, 519) and (199, 149), so the
    // box moves to (760, 370).
    about_ = new ui::AboutBox(majorVersion_, minorVersion_, &workspace_.window());
    if (QScreen* screen = workspace_.window().screen()) {
      about_->move(screen->availableGeometry().center() - about_->rect().center());
    }
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

}  // namespace halvard::app
