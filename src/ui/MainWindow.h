#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "sequence/Controller.h"
#include "state/Record.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QFrame;
class QLabel;
class QHBoxLayout;
class QScrollArea;

namespace halvard::ui {

class LogView;
class RollsView;

// The main window "Halvard": the header and the page panel with its thirteen pages, a view over
// the record's header fields and page panel. Every user event goes to the controller; after every
// event the whole state is shown again. The window holds no rules.
//
// Every control carries its name as its object name ("ArmRadioButton[2]", "GAEduCheckBox",
// "NameText"); the page panel's controls are made from the panel's own list, so a control the
// rules know is always on the window.
class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(state::Record& record, sequence::Controller& controller, QWidget* parent = nullptr);

  // Shows the header fields, the current page, every control's state and the log.
  void Render();

  // Runs one user event on the controller, reports an error it throws, then shows the state.
  // When the event showed another page, or disabled or hid the control that had the focus, the
  // focus goes to the page shown (FocusPage).
  void Act(const std::function<void()>& action);

  // Puts the focus on the page shown: its selected option, else its first enabled option or
  // check box, else its Continue; the Roll button when the page offers nothing.
  void FocusPage();

  // The answers to "keep the character?" before it is thrown away.
  enum class KeepAnswer { kSave, kDiscard, kCancel };
  // Before a command throws away the character on screen (quit, close, open, a new roll after a
  // finished one): when it changed since it was last saved or opened, asks whether to save it.
  // True when the command may go on: nothing to keep, "Discard", or "Save" and the save
  // succeeded.
  bool MaybeKeepCharacter();
  // How the question is asked (a message box unless set) and how "Save" saves (set by the
  // application: the save command, true when the file was written).
  void SetKeepQuestion(std::function<KeepAnswer()> ask) { askKeep_ = std::move(ask); }
  void SetSaveCommand(std::function<bool()> save) { save_ = std::move(save); }

  // The 600 x 518 content: the header and the page panel.
  QWidget* Content() const { return content_; }
  // The view of the content: it scrolls only when the content does not fit on the screen.
  QScrollArea* ContentView() const { return view_; }
  // A named control of the header or of a page.
  // A page's controls are made when the page is first shown, or first asked for here.
  QWidget* Control(const std::string& name);
  // The framed panel of a page.
  QFrame* PageFrame(int page) const { return frames_[page]; }
  // The current page's Continue button; nullptr for a page without one.
  QPushButton* CurrentContinue();
  // The page panel's status line: the outcome of the last step that the log notes (a refusal, a
  // death, "Press Roll to start over"), what to do at start and on the final page.
  QLabel* Status() const { return status_; }

  // The log view, attached to the window's side; nullptr until first used.
  LogView* Log() const { return log_; }
  bool LogShown() const;
  void SetLogShown(bool shown);

  // The roll journal's panel, beside the log; nullptr until first shown.
  RollsView* Rolls() const { return rolls_; }
  bool RollsShown() const;
  void SetRollsShown(bool shown);

 signals:
  // The log view was shown or hidden (by the menu, its close box, or its first use).
  void LogShownChanged(bool shown);
  // The rolls panel was shown or hidden (by the menu or its close box).
  void RollsShownChanged(bool shown);
  // The window was closed (the record is reset by then).
  void Closed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildHeader(QWidget* central);
  void BuildPages(QWidget* central);
  // Makes a page's title, controls and fixed texts, once.
  void BuildPage(int page);
  void BuildRemainingPages();
  // Makes the next page not yet made on a later turn of the event loop, and so on.
  void BuildNextPageLater();
  void BuildPanelControl(const state::NamedControl& named);
  void ShowState(const state::NamedControl& named, QWidget* widget);
  // One Tab stop per option group of the page: the selected option, else the first enabled.
  void SetTabStops();
  // An arrow key on an option chooses the next (or previous) enabled option of its group.
  bool ArrowToOption(const state::NamedControl& from, int step);
  void EnsureLog();
  // Sizes the window to its content and the log, each cut down to what the screen's available
  // area leaves (the content then scrolls, the log narrows), then keeps the window in the area.
  // True when a size changed.
  bool FitToScreen();
  // Follows the screen the window is on: a change of screen or of its area fits the window again.
  void WatchScreen();
  // Moves the window back into the screen's available area when it grew out of it.
  void KeepOnScreen();
  // Shows the status line on the page shown (beside its Continue), or on the empty panel.
  void ShowStatus();

  state::Record& record_;
  sequence::Controller& controller_;

  QLineEdit* name_ = nullptr;
  QComboBox* homeTL_ = nullptr;
  std::array<QRadioButton*, 2> sex_{};
  std::array<QLineEdit*, 6> upp_{};
  QLineEdit* nobility_ = nullptr;
  QLineEdit* age_ = nullptr;
  QLineEdit* service_ = nullptr;
  QLineEdit* arm_ = nullptr;
  QLineEdit* rank_ = nullptr;
  QLineEdit* term_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::array<QFrame*, 13> frames_{};
  std::array<bool, 13> built_{};
  bool pagesScheduled_ = false;
  std::unordered_map<std::string, QWidget*> controls_;
  LogView* log_ = nullptr;
  RollsView* rolls_ = nullptr;
  QWidget* content_ = nullptr;
  QScrollArea* view_ = nullptr;
  QMetaObject::Connection areaWatch_;
  bool screenWatched_ = false;
  bool fitting_ = false;
  QLabel* logo_ = nullptr;
  QHBoxLayout* bodyLayout_ = nullptr;
  QPushButton* roll_ = nullptr;
  QLabel* status_ = nullptr;
  // The lines of note that the last step wrote, joined.
  QString note_;
  std::function<KeepAnswer()> askKeep_;
  std::function<bool()> save_;
};

}  // namespace halvard::ui
