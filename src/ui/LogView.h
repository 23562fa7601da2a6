#pragma once

#include <QFrame>
#include <cstddef>
#include <vector>

#include "store/CreationLog.h"

class QTextEdit;

namespace halvard::ui {

// The creation log's view: a panel titled "Log", with a close box, attached to the right side of
// the main window (a drawer), with a read-only text area. Showing the log appends the lines it does
// not show yet (or starts again when the log was emptied), term lines in bold, and brings the end
// into view. A log of any size is shown at once: the view holds at most its last kShownLines
// lines and kShownChars characters, each line cut after kShownLineChars characters, with a first
// line saying how many earlier lines it leaves out. The log itself keeps every line.
class LogView final : public QFrame {
  Q_OBJECT

 public:
  static constexpr std::size_t kShownLines = 2000;
  static constexpr std::size_t kShownChars = 100000;
  static constexpr std::size_t kShownLineChars = 1000;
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
  // Shows the log's last lines, as many as the bounds allow, in place of the text.
  void Rebuild(const std::vector<store::LogLine>& lines);
  // Adds lines[from..] after the text, in one edit.
  void Append(const std::vector<store::LogLine>& lines, std::size_t from);
  void ScrollToEnd();

  QTextEdit* text_;
  // The log's lines in view, which are its lines from shownEnd_ - shown_.size() to shownEnd_.
  std::vector<store::LogLine> shown_;
  std::size_t shownEnd_ = 0;
  std::size_t shownChars_ = 0;
  // The paragraphs of the text: the first line fills the empty first paragraph.
  std::size_t paragraphs_ = 0;
};

}  // namespace halvard::ui
