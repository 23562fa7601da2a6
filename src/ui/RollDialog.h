#pragma once

#include <QDialog>
#include <vector>

#include "store/RollJournal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace halvard::ui {

// One roll of the user's own dice: what it is for, how many dice, the modifiers and the target,
// and a field for the faces, one digit 1 to 6 a die. Anything else typed is refused with the
// reason below the field; Return (or "Roll") accepts once every face is given. It has no
// cancel: it closes only with the faces.
class RollDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit RollDialog(const store::RollRequest& request, QWidget* parent = nullptr);

  // The faces given, in order.
  std::vector<int> Faces() const;

  QLineEdit* facesField() const { return faces_; }
  // The reason for the last refusal; empty when there is none.
  QLabel* problem() const { return problem_; }
  QPushButton* rollButton() const { return roll_; }

 public slots:
  // Escape and the window's close box do nothing: the roll needs its faces.
  void reject() override {}

 private:
  // Keeps the digits 1 to 6, up to one a die, and says why anything else was refused.
  void Filter(const QString& typed);
  void TryAccept();
  void ShowTotal();

  store::RollRequest request_;
  QLineEdit* faces_;
  QLabel* problem_;
  QLabel* total_;
  QPushButton* roll_;
};

}  // namespace halvard::ui
