/*
 * Presents batch roster rows to Qt views as a flat table of text. Each cell's text comes from the
 * row field that matches its column. SetRows replaces all rows inside a model reset, so attached
 * views reload. The numeric columns align right and give a number under kSortRole, so a proxy
 * sorting by that role orders them by value.
 */
#include "RosterModel.h"

#include <array>

namespace halvard::ui {

namespace {

// One heading per column, in the order of the Column enum.
const std::array<const char*, RosterModel::kColumns> kHeadings = {
    "Name", "Sex", "Title", "Service", "Arm",        "Rank", "Terms",
    "Age",  "UPP", "Cash",  "Pension", "Top Skills", "File"};

const std::string& Field(const batch::RosterRow& row, int column) {
  switch (column) {
    case RosterModel::kName:
      return row.name;
    case RosterModel::kSex:
      return row.sex;
    case RosterModel::kTitle:
      return row.title;
    case RosterModel::kService:
      return row.service;
    case RosterModel::kArm:
      return row.arm;
    case RosterModel::kRank:
      return row.rank;
    case RosterModel::kTerms:
      return row.terms;
    case RosterModel::kAge:
      return row.age;
    case RosterModel::kUpp:
      return row.upp;
    case RosterModel::kCash:
      return row.cash;
    case RosterModel::kPension:
      return row.pension;
    case RosterModel::kSkills:
      return row.topSkills;
    // Any other column, including one out of range, reads the file field.
    default:
      return row.file;
  }
}

// Terms, age, cash and pension are the numeric columns.
bool Numeric(int column) {
  return column == RosterModel::kTerms || column == RosterModel::kAge ||
         column == RosterModel::kCash || column == RosterModel::kPension;
}

}  // namespace

void RosterModel::SetRows(std::vector<batch::RosterRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int RosterModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: only the invisible root has children, so any valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RosterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
  // Invalid indexes and rows past the end give no data; the column is not checked here, because
  // Field maps any unlisted column to the file.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const QString text = QString::fromStdString(Field(rows_[index.row()], index.column()));
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return text;
    case Qt::TextAlignmentRole:
      return Numeric(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    // Numeric columns give a 64-bit integer, so "12" sorts after "9"; text that does not parse as
    // a number becomes 0.
    case kSortRole:
      // An empty number (a character who died before mustering out) sorts first.
      return Numeric(index.column()) ? QVariant(text.toLongLong()) : QVariant(text);
    default:
      return {};
  }
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
    // Other roles and vertical headers fall back to the base class, which numbers rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return section >= 0 && section < kColumns ? QString::fromLatin1(kHeadings[section]) : QVariant();
}

}  // namespace halvard::ui
