#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QString>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "batch/Generator.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class QUrl;

namespace halvard::ui {

class RosterModel;

// Prints the forms on the printer, a page each, in order; only the pages of a page range the
// print dialog was given. False when the printer cannot be painted on, or there is no form.
bool PrintForms(QPrinter& printer, const std::vector<std::vector<print::FormElement>>& forms);

// File > Generate Characters: the batch's policies, its progress and, once it ends, its roster.
// The batch runs on a worker thread; its progress comes back to the window's thread queued, so
// the window and this dialog answer throughout. Cancel stops the batch after the characters in
// hand: every file written is whole. The roster sorts by any column; double-click or Return on
// a row asks to open that character (OpenCharacter). The roster can be exported, every form
// printed or saved as one PDF, and the folder shown in the desktop's file manager.
class GenerateDialog final : public QDialog {
  Q_OBJECT

 public:
  // `resources`: the folder of the rules database and the name file.
  explicit GenerateDialog(std::filesystem::path resources, QWidget* parent = nullptr);
  // Stops a running batch and waits for it.
  ~GenerateDialog() override;

  // The batch the form describes.
  batch::BatchOptions Options() const;
  bool Running() const { return running_; }
  // The last batch's outcome: what was made (empty before the first and after a failure).
  const batch::BatchSummary& Summary() const { return summary_; }

  // Starts the batch the form describes (the Generate button); an option the batch refuses is
  // told in a message naming the folder and the reason.
  void Generate();
  // Asks the running batch to stop after the characters in hand.
  void Cancel();

  // The page layout forms are printed on, asked at each print: the page setup the user has
  // confirmed by then, if any (none when unset).
  std::function<std::optional<QPageLayout>()> pageLayout;
  // Shows a folder in the desktop's file manager (QDesktopServices unless replaced).
  std::function<bool(const QUrl&)> openUrl;

  QTableView* RosterTable() const { return table_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* Status() const { return status_; }

 signals:
  // The user asked to open a character of the roster in the main window.
  void OpenCharacter(const QString& path);
  // A batch ended: made, stopped or failed.
  void Finished();

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildForm();
  void ChooseFolder();
  void NewSeed();
  void ShowProgress(int made, int count);
  // The batch's end on the window's thread: its error, or what it made.
  void Done(const std::string& error, batch::BatchSummary summary);
  // Widens the roster's columns to their heading and the first rows.
  void FitColumns();
  void SetRunning(bool running);
  void OpenRow(const QModelIndex& index);
  void ExportRoster();
  void PrintForms();
  void SaveFormsPdf();
  void OpenFolder();
  void Warn(const QString& text);

  std::filesystem::path resources_;
  QSpinBox* count_ = nullptr;
  QComboBox* service_ = nullptr;
  QCheckBox* survivors_ = nullptr;
  QSpinBox* terms_ = nullptr;
  QCheckBox* officers_ = nullptr;
  QComboBox* sex_ = nullptr;
  QComboBox* homeTL_ = nullptr;
  QCheckBox* names_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QPushButton* newSeed_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QPushButton* chooseFolder_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QTableView* table_ = nullptr;
  RosterModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QPushButton* exportRoster_ = nullptr;
  QPushButton* printForms_ = nullptr;
  QPushButton* saveForms_ = nullptr;
  QPushButton* openFolder_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* close_ = nullptr;
  QWidget* policies_ = nullptr;

  bool running_ = false;
  std::atomic<bool> stop_{false};
  // The latest progress, and whether a call to show it is already on its way.
  std::atomic<int> made_{0};
  std::atomic<bool> progressPosted_{false};
  QElapsedTimer elapsed_;
  batch::BatchSummary summary_;
  std::filesystem::path batchFolder_;
  std::jthread worker_;
};

}  // namespace halvard::ui
