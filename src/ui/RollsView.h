#pragma once

#include <QFrame>
#include <cstddef>

#include "store/RollJournal.h"

class QPlainTextEdit;

namespace halvard::ui {

// The roll journal's view: a panel titled "Rolls", with a close box, beside the log, with a
// read-only text area of one line a roll, kept at its end as rolls come. With no rolls it says
// why: none made yet, or a character opened from a file (whose rolls were not kept).
class RollsView final : public QFrame {
  Q_OBJECT

 public:
  explicit RollsView(QWidget* parent = nullptr);

  // Brings the text area up to the journal; hasCharacter tells an opened character from none.
  void Show(const store::RollJournal& rolls, bool hasCharacter);

  QPlainTextEdit* textArea() const { return text_; }

 signals:
  // The close box was used (the panel is hidden by then).
  void Closed();

 private:
  QPlainTextEdit* text_;
  // The journal's entries shown; the text is a note instead when none are.
  std::size_t shown_ = 0;
  std::size_t clears_ = 0;
  QString note_;
};

}  // namespace halvard::ui
