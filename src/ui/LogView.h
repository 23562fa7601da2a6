#pragma once

#include <QFrame>
#include <vector>

#include "store/CreationLog.h"

class QTextEdit;

namespace halvard::ui {

// The creation log's view: a panel titled "Log", with a close box, attached to the right side of
// the main window (a drawer), with a read-only text area. Showing the log appends the lines it does
// not show yet (or starts again when the log was emptied), term lines in bold, and scrolls to the
// end after each line.
class LogView final : public QFrame {
  Q_OBJECT

 public:
  // The log's width beside the window, and the narrowest it becomes on a small screen.
  static constexpr int kNaturalWidth = 337;
  static constexpr int kNarrowestWidth = 220;

  explicit LogView(QWidget* parent = nullptr);

  // Brings the text area up to the log's lines.
  void Show(const std::vector<store::LogLine>& lines);

  QTextEdit* textArea() const { return text_; }

 signals:
  // The close box was used (the panel is hidden by then).
  void Closed();

 private:
  void Append(const store::LogLine& line);

  QTextEdit* text_;
  std::vector<store::LogLine> shown_;
};

}  // namespace halvard::ui
