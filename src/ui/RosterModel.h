#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "batch/Roster.h"

namespace halvard::ui {

// A batch's roster as a table: one row per character, the roster's columns. The numeric
// columns (terms, age, cash, pension) sort by their numbers through kSortRole.
class RosterModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kName,
    kSex,
    kTitle,
    kService,
    kArm,
    kRank,
    kTerms,
    kAge,
    kUpp,
    kCash,
    kPension,
    kSkills,
    kFile,
    kColumns
  };
  static constexpr int kSortRole = Qt::UserRole + 1;

  explicit RosterModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetRows(std::vector<batch::RosterRow> rows);
  const std::vector<batch::RosterRow>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<batch::RosterRow> rows_;
};

}  // namespace halvard::ui
