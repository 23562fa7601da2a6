/*
 * Runs a batch of character generation on a worker thread from a dialog of policies, then lists
 * the characters made in a sortable roster and offers roster export, printing, a PDF of the forms
 * and opening the output folder. Generate validates the seed and folder, turns the widgets into
 * BatchOptions and starts worker_, which calls batch::RunBatch and reports progress and the final
 * outcome back to the window's thread through queued calls. stop_, made_ and progressPosted_ are
 * shared between the two threads; running_, summary_ and batchFolder_ are read and written on the
 * window's thread, and SetRunning derives every button's state from them. Done joins the worker
 * before taking the summary, and the destructor stops and joins it.
 */
#include "GenerateDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <limits>

#include "QtFormSurface.h"
#include "RosterModel.h"
#include "print/PdfForm.h"
#include "state/HeaderFields.h"

namespace halvard::ui {

namespace fs = std::filesystem;

namespace {

QString FromPath(const fs::path& path) {
  return QString::fromStdString(path.string());
}

fs::path ToPath(const QString& text) {
  return fs::path(text.toStdString());
}

// "45 s", "3 min 05 s", "1 h 02 min".
QString Duration(qint64 seconds) {
  // Example: 185 gives "3 min 05 s" (185 / 60 = 3, 185 % 60 = 5 padded to two digits); 3720 gives
  // "1 h 02 min" (3720 / 3600 = 1, 3720 / 60 = 62, 62 % 60 = 2).
  if (seconds < 60) return QStringLiteral("%1 s").arg(seconds);
  if (seconds < 3600) {
    return QStringLiteral("%1 min %2 s")
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  }
  return QStringLiteral("%1 h %2 min")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

// A reason from the core, to end a sentence that adds its own full stop.
QString Reason(const std::string& text) {
  QString reason = QString::fromStdString(text).trimmed();
  while (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
  return reason;
}

// A label whose mnemonic moves the focus to the field.
QLabel* Buddy(const char* text, QWidget* field) {
  // Made without a parent; the form layout that receives it takes it over.
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setBuddy(field);
  return label;
}

}  // namespace

// Prints one page per form; page numbers are 1-based while forms are 0-based. Example with 5 forms
// and a range of 2 to 9: first = 1, last = min(4, 8) = 4, so forms 2 to 5 print. A range whose end
// is below its start prints the start page only, and a start beyond the end prints only the last
// form. No forms gives false with nothing printed.
bool PrintForms(QPrinter& printer, const std::vector<std::vector<print::FormElement>>& forms) {
  if (forms.empty()) return false;
  std::size_t first = 0;
  std::size_t last = forms.size() - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::min(last, static_cast<std::size_t>(printer.fromPage() - 1));
    last = std::min(last,
                    static_cast<std::size_t>(std::max(printer.toPage(), printer.fromPage()) - 1));
  }
  QPainter painter;
  bool printed = painter.begin(&printer);
  // begin already opened the first page, so newPage is called only between forms; any failure of
  // begin or newPage ends the loop.
  for (std::size_t i = first; printed && i <= last; ++i) {
    if (i > first) printed = printer.newPage();
    // A fresh surface per form, all drawing through the one painter.
    QtFormSurface surface(painter);
    print::DrawForm(forms[i], surface);
  }
  // end is called only if begin succeeded; a failed end makes the result false even when every
  // page was drawn.
  if (painter.isActive()) printed = painter.end() && printed;
  return printed;
}

GenerateDialog::GenerateDialog(fs::path resources, QWidget* parent)
    : QDialog(parent), resources_(std::move(resources)) {
  setObjectName(QStringLiteral("GenerateDialog"));
  setWindowTitle(QStringLiteral("Generate Characters"));
  // openUrl is a replaceable member; this default hands the URL to the desktop.
  openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  BuildForm();
  // Sets the first enabled states: with summary_ and batchFolder_ still empty, every roster button
  // starts disabled.
  SetRunning(false);
  count_->setFocus();
}

GenerateDialog::~GenerateDialog() {
  // Asks RunBatch to stop and waits here, in the destructor's body, so the worker has finished
  // before any member it uses is destroyed.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void GenerateDialog::BuildForm() {
  auto* policies = new QGroupBox(QStringLiteral("Policies"), this);
  policies_ = policies;

  count_ = new QSpinBox;
  count_->setObjectName(QStringLiteral("CountSpin"));
  count_->setRange(1, batch::kMaxCount);
  count_->setValue(10);
  count_->setGroupSeparatorShown(true);

  service_ = new QComboBox;
  service_->setObjectName(QStringLiteral("ServiceCombo"));
  service_->addItem(QStringLiteral("Any"), static_cast<int>(batch::ServiceChoice::Any));
  service_->addItem(QStringLiteral("Army"), static_cast<int>(batch::ServiceChoice::Army));
  service_->addItem(QStringLiteral("Marines"), static_cast<int>(batch::ServiceChoice::Marines));

  terms_ = new QSpinBox;
  terms_->setObjectName(QStringLiteral("TermsSpin"));
  // The value 0 shows the special text and stands for any number of terms.
  terms_->setRange(0, 8);
  terms_->setSpecialValueText(QStringLiteral("Any (1 to 7)"));

  sex_ = new QComboBox;
  sex_->setObjectName(QStringLiteral("SexCombo"));
  sex_->addItem(QStringLiteral("Any"), static_cast<int>(batch::SexChoice::Any));
  sex_->addItem(QStringLiteral("Male"), static_cast<int>(batch::SexChoice::Male));
  sex_->addItem(QStringLiteral("Female"), static_cast<int>(batch::SexChoice::Female));

  homeTL_ = new QComboBox;
  homeTL_->setObjectName(QStringLiteral("HomeTLCombo"));
  // The item data 0 stands for no chosen home TL; the other items carry the level itself.
  homeTL_->addItem(QStringLiteral("Any"), 0);
  for (const int level : state::HeaderFields::kHomeTechLevels) {
    homeTL_->addItem(QString::number(level), level);
  }

  survivors_ = new QCheckBox(QStringLiteral("&Survivors only: replace the dead and the refused"));
  survivors_->setObjectName(QStringLiteral("SurvivorsCheck"));
  survivors_->setChecked(true);
  officers_ = new QCheckBox(QStringLiteral("&Officers: academy, college, ROTC and OCS"));
  officers_->setObjectName(QStringLiteral("OfficersCheck"));
  names_ = new QCheckBox(QStringLiteral("Given na&mes and surnames"));
  names_->setObjectName(QStringLiteral("NamesCheck"));
  names_->setChecked(true);

  seed_ = new QLineEdit;
  seed_->setObjectName(QStringLiteral("SeedEdit"));
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed_));
  newSeed_ = new QPushButton(QStringLiteral("&New Seed"));
  newSeed_->setObjectName(QStringLiteral("NewSeedButton"));
  newSeed_->setAutoDefault(false);
  connect(newSeed_, &QPushButton::clicked, this, &GenerateDialog::NewSeed);
  // A random seed is filled in at once, so the field is never empty when the dialog opens.
  NewSeed();

  folder_ = new QLineEdit;
  folder_->setObjectName(QStringLiteral("FolderEdit"));
  folder_->setText(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                       .filePath(QStringLiteral("Halvard Characters")));
  // Wide enough for about 30 "x" characters, so a usual path stays readable.
  folder_->setMinimumWidth(folder_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 30);
  chooseFolder_ = new QPushButton(QStringLiteral("Bro&wse…"));
  chooseFolder_->setObjectName(QStringLiteral("BrowseButton"));
  chooseFolder_->setAutoDefault(false);
  connect(chooseFolder_, &QPushButton::clicked, this, &GenerateDialog::ChooseFolder);

  auto* left = new QFormLayout;
  left->addRow(Buddy("&Count:", count_), count_);
  left->addRow(Buddy("S&ervice:", service_), service_);
  left->addRow(Buddy("&Terms:", terms_), terms_);
  left->addRow(Buddy("Se&x:", sex_), sex_);
  left->addRow(Buddy("&Home TL:", homeTL_), homeTL_);

  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(newSeed_);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(chooseFolder_);
  auto* right = new QFormLayout;
  right->addRow(survivors_);
  right->addRow(officers_);
  right->addRow(names_);
  right->addRow(Buddy("See&d:", seed_), seedRow);
  right->addRow(Buddy("Fo&lder:", folder_), folderRow);

  auto* columns = new QHBoxLayout(policies);
  columns->addLayout(left);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  progress_ = new QProgressBar;
  progress_->setObjectName(QStringLiteral("GenerateProgress"));
  // No count until a batch starts.
  progress_->setFormat(QString());
  progress_->setValue(0);
  status_ = new QLabel(QStringLiteral("Set the policies, then press Generate."));
  status_->setObjectName(QStringLiteral("GenerateStatus"));
  status_->setWordWrap(true);

  model_ = new RosterModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  // The proxy sorts by the model's own sort role, not by the displayed text.
  sorted_->setSortRole(RosterModel::kSortRole);
  sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
  sorted_->setSortLocaleAware(true);
  table_ = new QTableView;
  table_->setObjectName(QStringLiteral("RosterTable"));
  table_->setModel(sorted_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->setAlternatingRowColors(true);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Unsorted until a heading is clicked: the characters in the order they were made.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  // The filter lets Return and Enter open the current roster row (see eventFilter).
  table_->installEventFilter(this);
  connect(table_, &QTableView::doubleClicked, this, &GenerateDialog::OpenRow);

  // Makes the four roster buttons; none is auto-default, so Enter keeps going to Generate.
  const auto button = [this](const char* name, const char* text, void (GenerateDialog::*slot)()) {
    auto* made = new QPushButton(QString::fromUtf8(text));
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    connect(made, &QPushButton::clicked, this, slot);
    // Some room around the caption, as the window's own buttons have.
    made->setMinimumWidth(made->sizeHint().width() + made->fontMetrics().averageCharWidth() * 2);
    return made;
  };
  exportRoster_ = button("ExportRosterButton", "Export &Roster…", &GenerateDialog::ExportRoster);
  printForms_ = button("PrintFormsButton", "&Print Forms…", &GenerateDialog::PrintForms);
  saveForms_ = button("SaveFormsButton", "Sa&ve Forms as PDF…", &GenerateDialog::SaveFormsPdf);
  openFolder_ = button("ShowFolderButton", "Show &in File Manager", &GenerateDialog::OpenFolder);
  auto* rosterButtons = new QHBoxLayout;
  for (QPushButton* b : {exportRoster_, printForms_, saveForms_, openFolder_}) {
    rosterButtons->addWidget(b);
  }
  rosterButtons->addStretch(1);

  auto* box = new QDialogButtonBox;
  generate_ = box->addButton(QStringLiteral("&Generate"), QDialogButtonBox::AcceptRole);
  generate_->setObjectName(QStringLiteral("GenerateButton"));
  generate_->setDefault(true);
  close_ = box->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
  close_->setObjectName(QStringLiteral("CloseButton"));
  close_->setAutoDefault(false);
  connect(generate_, &QPushButton::clicked, this, &GenerateDialog::Generate);
  connect(close_, &QPushButton::clicked, this, &GenerateDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(policies);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addWidget(table_, 1);
  layout->addLayout(rosterButtons);
  layout->addWidget(box);

  const QFontMetrics metrics = fontMetrics();
  // At least 150 average characters wide and 42 lines high, cut to 90% of the available screen,
  // then grown back to the minimum size hint so the layout is never squeezed below what it needs.
  QSize size(std::max(sizeHint().width(), metrics.averageCharWidth() * 150),
             std::max(sizeHint().height(), metrics.height() * 42));
  // Never larger than the screen: the roster is the part that gives way.
  const QScreen* screen =
      parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size.expandedTo(minimumSizeHint()));
}

batch::BatchOptions GenerateDialog::Options() const {
  batch::BatchOptions options;
  options.count = count_->value();
  // Generate checks the seed before calling Options, so the conversion here has a valid 32-bit
  // number.
  options.seed = static_cast<std::uint32_t>(seed_->text().toULongLong());
  options.out = ToPath(folder_->text().trimmed());
  // hardware_concurrency may return 0, so at least one job is kept.
  options.jobs = std::max(1U, std::thread::hardware_concurrency());
  options.names = names_->isChecked();
  options.resources = resources_;
  // The forms are kept in the summary for Print Forms and Save Forms as PDF.
  options.keepForms = true;
  // The workers give way to the window's thread, which then answers throughout.
  options.workerNice = 10;
  options.policy.service = static_cast<batch::ServiceChoice>(service_->currentData().toInt());
  options.policy.survivors = survivors_->isChecked();
  options.policy.terms = terms_->value();
  options.policy.officers = officers_->isChecked();
  options.policy.sex = static_cast<batch::SexChoice>(sex_->currentData().toInt());
  options.policy.homeTL = homeTL_->currentData().toInt();
  return options;
}

void GenerateDialog::NewSeed() {
  // generate() yields a 32-bit value, so the new seed is always within the accepted range.
  seed_->setText(QString::number(QRandomGenerator::global()->generate()));
}

void GenerateDialog::ChooseFolder() {
  QFileDialog dialog(this, QStringLiteral("Folder for the Characters"), folder_->text());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setWindowModality(Qt::WindowModal);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (chosen) folder_->setText(QDir::toNativeSeparators(dialog.selectedFiles().front()));
  // Back to the folder's field, with this dialog in front again.
  activateWindow();
  folder_->setFocus();
}

void GenerateDialog::Generate() {
  // Guards against a second start while a batch runs.
  if (running_) return;
  const QString folder = folder_->text().trimmed();
  bool seedRead = false;
  const qulonglong seed = seed_->text().toULongLong(&seedRead);
  // Example: "4294967296" parses but is one above the 32-bit maximum, so it is refused; text that
  // is not a number fails the parse.
  if (!seedRead || seed > std::numeric_limits<std::uint32_t>::max()) {
    Warn(QStringLiteral("The seed must be a whole number from 0 to %1.")
             .arg(std::numeric_limits<std::uint32_t>::max()));
    seed_->setFocus();
    return;
  }
  if (folder.isEmpty()) {
    Warn(QStringLiteral("Choose a folder for the characters."));
    folder_->setFocus();
    return;
  }
  const batch::BatchOptions options = Options();
  const auto checked = batch::CheckOptions(options);
  if (!checked.ok()) {
    Warn(QStringLiteral("No characters can be made in the folder “%1”: %2.")
             .arg(folder, Reason(checked.error())));
    folder_->setFocus();
    return;
  }

  // The previous batch's summary and rows are cleared before starting, so SetRunning and the
  // roster no longer show it.
  summary_ = {};
  model_->SetRows({});
  batchFolder_ = options.out;
  stop_ = false;
  made_ = 0;
  // Cleared so the first progress report of this batch is posted.
  progressPosted_ = false;
  progress_->setRange(0, options.count);
  progress_->setValue(0);
  progress_->setFormat(QStringLiteral("%v of %m"));
  status_->setText(QStringLiteral("Making %L1 characters…").arg(options.count));
  SetRunning(true);
  elapsed_.start();
  const int count = options.count;
  // options and count are captured by value, so the worker never reads the widgets.
  worker_ = std::jthread([this, options, count] {
    // Progress comes one call at a time; only the latest is shown, one queued call at a time,
    // so a fast batch never floods the window's event queue.
    const auto progress = [this, count](const batch::BatchProgress& p) {
      made_ = p.made;
      // exchange gives the previous value: when a call is already queued it will show the newest
      // made_ when it runs, so nothing more is posted.
      if (progressPosted_.exchange(true)) return;
      QMetaObject::invokeMethod(
          this,
          [this, count] {
            // Cleared before showing, so the next report can post a new call.
            progressPosted_ = false;
            ShowProgress(made_, count);
          },
          Qt::QueuedConnection);
    };
    // The summary (with every form) is copied and the batch's own let go here, off the
    // window's thread, before the window is told.
    auto outcome = std::make_shared<std::pair<std::string, batch::BatchSummary>>();
    {
      // result lives only in this block, so the batch's own copy is released on the worker thread.
      const auto result = batch::RunBatch(options, progress, stop_);
      if (result.ok()) {
        outcome->second = result.value();
      } else {
        // Done takes an empty error as success, so an empty failure text is replaced to keep the
        // error path.
        outcome->first = result.error().empty() ? "the batch failed" : result.error();
      }
    }
    QMetaObject::invokeMethod(
        this, [this, outcome] { Done(outcome->first, std::move(outcome->second)); },
        Qt::QueuedConnection);
  });
}

void GenerateDialog::Cancel() {
  if (!running_) return;
  // Only asks the batch to stop; the worker ends normally and Done still arrives. The button is
  // disabled until SetRunning enables it again.
  stop_ = true;
  close_->setEnabled(false);
  status_->setText(QStringLiteral("Stopping after the characters in hand…"));
}

void GenerateDialog::reject() {
  // Escape and the Close/Cancel button both arrive here; while a batch runs they cancel it instead
  // of closing.
  if (running_) {
    Cancel();
    return;
  }
  QDialog::reject();
}

void GenerateDialog::ShowProgress(int made, int count) {
  // A queued progress call that arrives after Done is ignored.
  if (!running_) return;
  progress_->setValue(made);
  // Once a stop is asked, the bar still moves but the "Stopping…" text stays.
  if (stop_) return;
  QString text = QStringLiteral("%L1 of %L2 made").arg(made).arg(count);
  if (made > 0 && made < count) {
    // Remaining time from the average so far: 20000 ms elapsed with 40 of 100 made gives 20000 ×
    // 60 / 40 / 1000 = 30 s.
    const qint64 left = elapsed_.elapsed() * (count - made) / made / 1000;
    text += QStringLiteral(", about %1 left").arg(Duration(left));
  }
  status_->setText(text);
}

void GenerateDialog::Done(const std::string& error, batch::BatchSummary summary) {
  // The worker has posted this call as its last act; joining frees worker_ for the next batch.
  if (worker_.joinable()) worker_.join();
  // The count set on the bar when the batch started.
  const int count = progress_->maximum();
  SetRunning(false);
  const QString folder = FromPath(batchFolder_);
  if (!error.empty()) {
    // The last progress count reported before the error.
    const int made = made_;
    status_->setText(made > 0 ? QStringLiteral("Stopped by an error after %L1 characters; the "
                                               "files written are whole.")
                                    .arg(made)
                              : QStringLiteral("No characters were made."));
    Warn(QStringLiteral("The characters could not be made in the folder “%1”: %2.")
             .arg(folder, Reason(error)));
    emit Finished();
    return;
  }
  summary_ = std::move(summary);
  progress_->setValue(summary_.made);
  // The roster rows and summary_.files share one order, which OpenRow relies on.
  model_->SetRows(summary_.rows);
  FitColumns();
  QString text = summary_.stopped
                     ? QStringLiteral(
                           "Stopped: %L1 of %L2 characters made in %3; every file "
                           "written is whole.")
                           .arg(summary_.made)
                           .arg(count)
                           .arg(folder)
                     : QStringLiteral("%L1 characters made in %2.").arg(summary_.made).arg(folder);
  if (summary_.replaced > 0) {
    text += QStringLiteral(" %L1 replaced after a death or a refusal.").arg(summary_.replaced);
  }
  status_->setText(text);
  SetRunning(false);  // again, now that the summary's rows and forms enable their buttons
  if (summary_.made > 0) {
    table_->setFocus();
    // Row 0 of the view, which is the first row in the current sort.
    table_->selectRow(0);
  }
  emit Finished();
}

void GenerateDialog::FitColumns() {
  // The first rows only: measuring thousands would stall the window.
  constexpr int kRowsMeasured = 50;
  const QFontMetrics metrics = table_->fontMetrics();
  const int padding = metrics.averageCharWidth() * 2;
  QHeaderView* header = table_->horizontalHeader();
  const int rows = std::min(sorted_->rowCount(), kRowsMeasured);
  // The last column is skipped, as it stretches to fill the table.
  for (int column = 0; column + 1 < RosterModel::kColumns; ++column) {
    // Starting from the heading's hint keeps each column at least as wide as its heading.
    int width = header->sectionSizeHint(column);
    for (int row = 0; row < rows; ++row) {
      const QString text = sorted_->index(row, column).data().toString();
      width = std::max(width, metrics.horizontalAdvance(text) + padding);
    }
    header->resizeSection(column, width);
  }
}

void GenerateDialog::SetRunning(bool running) {
  running_ = running;
  policies_->setEnabled(!running);
  generate_->setEnabled(!running);
  // Re-enabled in both states, undoing Cancel's disabling.
  close_->setEnabled(true);
  close_->setText(running ? QStringLiteral("Cancel") : QStringLiteral("Close"));
  const bool rows = !running && !summary_.rows.empty();
  // Printing and the PDF need forms as well as rows.
  const bool forms = rows && !summary_.forms.empty();
  exportRoster_->setEnabled(rows);
  printForms_->setEnabled(forms);
  saveForms_->setEnabled(forms);
  openFolder_->setEnabled(!running && !batchFolder_.empty());
  // Generate is disabled while running, so the focus goes to the Cancel button.
  if (running) close_->setFocus();
}

bool GenerateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Only with a current row is the key taken; otherwise it goes on to the dialog.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
      OpenRow(table_->currentIndex());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void GenerateDialog::OpenRow(const QModelIndex& index) {
  if (!index.isValid()) return;
  // The view may be sorted, so the row is mapped back to the model's order, which matches
  // summary_.files.
  const int row = sorted_->mapToSource(index).row();
  if (row < 0 || row >= static_cast<int>(summary_.files.size())) return;
  emit OpenCharacter(FromPath(summary_.files[static_cast<std::size_t>(row)]));
}

void GenerateDialog::ExportRoster() {
  const QString csv = QStringLiteral("CSV (*.csv)");
  const QString markdown = QStringLiteral("Markdown (*.md)");
  QFileDialog dialog(this, QStringLiteral("Export Roster"),
                     QDir(FromPath(batchFolder_)).filePath(QStringLiteral("roster.csv")),
                     csv + QStringLiteral(";;") + markdown);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(filter == markdown ? QStringLiteral("md") : QStringLiteral("csv"));
  });
  dialog.setWindowModality(Qt::WindowModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  fs::path path = ToPath(dialog.selectedFiles().front());
  batch::RosterFormat format{};
  // When the chosen path does not give a format, the selected filter decides and its extension is
  // appended, so "team" with the Markdown filter becomes "team.md".
  if (!batch::RosterFormatOf(path, format)) {
    format = dialog.selectedNameFilter() == markdown ? batch::RosterFormat::Markdown
                                                     : batch::RosterFormat::Csv;
    path += format == batch::RosterFormat::Markdown ? ".md" : ".csv";
  }
  // The roster is written from summary_.rows in the batch's order, not the table's sort.
  const auto written = batch::WriteWholeFile(path, batch::RosterText(summary_.rows, format));
  if (!written.ok()) {
    Warn(QStringLiteral("The roster could not be written: %1.").arg(Reason(written.error())));
  }
}

void GenerateDialog::PrintForms() {
  const auto& forms = summary_.forms;
  if (forms.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  // pageLayout is an optional hook; a layout it returns is applied before the print dialog opens.
  if (const auto layout = pageLayout ? pageLayout() : std::nullopt) printer.setPageLayout(*layout);
  printer.setDocName(QStringLiteral("VAS Form 2-Halvard"));
  QPrintDialog dialog(&printer, this);
  // The page range is limited to the number of forms, which PrintForms maps one page per form.
  dialog.setMinMax(1, static_cast<int>(forms.size()));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!ui::PrintForms(printer, forms)) Warn(QStringLiteral("The forms could not be printed."));
}

void GenerateDialog::SaveFormsPdf() {
  if (summary_.forms.empty()) return;
  QFileDialog dialog(this, QStringLiteral("Save Forms as PDF"),
                     QDir(FromPath(batchFolder_)).filePath(QStringLiteral("forms.pdf")),
                     QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setWindowModality(Qt::WindowModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The wait cursor is restored right after the write, whatever its outcome.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto written = print::WriteFormsPdf(summary_.forms, ToPath(dialog.selectedFiles().front()));
  QApplication::restoreOverrideCursor();
  if (!written.ok()) {
    Warn(QStringLiteral("The forms could not be saved: %1.").arg(Reason(written.error())));
  }
}

void GenerateDialog::OpenFolder() {
  const QString folder = FromPath(batchFolder_);
  // An empty openUrl, or one that fails, gives the same warning.
  if (!openUrl || !openUrl(QUrl::fromLocalFile(folder))) {
    Warn(QStringLiteral("The folder “%1” could not be shown.").arg(folder));
  }
}

void GenerateDialog::Warn(const QString& text) {
  // Every warning beeps, then shows a modal box titled with this dialog's title.
  QApplication::beep();
  QMessageBox::warning(this, windowTitle(), text);
}

}  // namespace halvard::ui
