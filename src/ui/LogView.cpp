/*
 * Keeps a side panel's text area in step with the creation log's vector of lines by remembering
 * which of them it shows. Show compares those lines with the log and chooses between Append, which
 * adds only the new lines in one edit, and Rebuild, which clears the text and keeps the last lines
 * within the line and character bounds. Both leave shown_, shownEnd_, shownChars_ and paragraphs_
 * describing the text, which the next Show compares against.
 */
#include "LogView.h"

#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Widgets.h"
#include "store/Text.h"

namespace halvard::ui {

LogView::LogView(QWidget* parent) : QFrame(parent) {
  QVBoxLayout* layout =
      SetUpSidePanel(this, QStringLiteral("Log"), kNaturalWidth, [this] { emit Closed(); });

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("LogTextArea"));
  text_->setReadOnly(true);
  text_->setFont(SystemFont());
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setAccessibleName(QStringLiteral("Creation log"));
  // Undo is off because the text is only set by code; otherwise the undo history would keep every
  // appended edit.
  text_->setUndoRedoEnabled(false);
  layout->addWidget(text_);
}

namespace {

// The line as the view shows it: cut after kShownLineChars characters.
QString ShownText(const std::string& text) {
  if (text.size() <= LogView::kShownLineChars) return ToQString(text);
  return ToQString(store::Excerpt(text, LogView::kShownLineChars));
}

// The characters a line takes in the view, by the same measure as its cut.
std::size_t ShownChars(const std::string& text) {
  // A cut line counts as kShownLineChars + 1, so a 5000-character line counts 1001, and the bounds
  // in Show and Rebuild never depend on a line's full length.
  return std::min(text.size(), LogView::kShownLineChars + 1);
}

bool SameLine(const store::LogLine& a, const store::LogLine& b) {
  return a.bold == b.bold && a.text == b.text;
}

}  // namespace

void LogView::Show(const std::vector<store::LogLine>& lines) {
  // The log only grows between resets; anything else starts the text again. Only the lines in
  // view are compared.
  const std::size_t first = shownEnd_ - shown_.size();
  const bool grows = shownEnd_ <= lines.size() &&
                     std::equal(shown_.begin(), shown_.end(), lines.begin() + first, SameLine);
  // Nothing new to show: it returns before ScrollToEnd, so a view the user scrolled back stays
  // where it is.
  if (grows && shownEnd_ == lines.size()) return;
  std::size_t added = 0;
  if (grows) {
    // Counting stops once past kShownChars; any larger sum fails the check below the same way.
    for (std::size_t i = shownEnd_; i < lines.size() && added <= kShownChars; ++i) {
      added += ShownChars(lines[i].text);
    }
  }
  // E.g. 1990 lines shown plus 20 new exceeds kShownLines (2000), so the text is rebuilt rather
  // than grown.
  if (grows && shown_.size() + (lines.size() - shownEnd_) <= kShownLines &&
      shownChars_ + added <= kShownChars) {
    Append(lines, shownEnd_);
  } else {
    Rebuild(lines);
  }
  ScrollToEnd();
}

void LogView::Rebuild(const std::vector<store::LogLine>& lines) {
  std::size_t start = lines.size();
  std::size_t chars = 0;
  // Walks back from the last line. The last line is always taken, even when it alone passes
  // kShownChars, so a log that is not empty never shows without lines. E.g. 2500 short lines stop
  // at start 500, and the note says 500 earlier lines.
  while (start > 0 && lines.size() - start < kShownLines) {
    const std::size_t more = ShownChars(lines[start - 1].text);
    if (chars + more > kShownChars && start < lines.size()) break;
    chars += more;
    --start;
  }
  text_->clear();
  shown_.clear();
  shownChars_ = 0;
  shownEnd_ = start;
  paragraphs_ = 0;
  if (start > 0) {
    ++paragraphs_;
    QTextCursor cursor(text_->document());
    QTextCharFormat format;
    format.setFontItalic(true);
    cursor.insertText(QStringLiteral("(%L1 earlier lines are not shown here; they are kept, and "
                                     "saved with the character.)")
                          .arg(start),
                      format);
  }
  Append(lines, start);
}

void LogView::Append(const std::vector<store::LogLine>& lines, std::size_t from) {
  QTextCursor cursor(text_->document());
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  for (std::size_t i = from; i < lines.size(); ++i) {
    const store::LogLine& line = lines[i];
    QTextCharFormat format;
    format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
    // Every line ends with a line end: the first line fills the empty first paragraph.
    if (paragraphs_ > 0) cursor.insertBlock(QTextBlockFormat(), format);
    ++paragraphs_;
    cursor.setBlockCharFormat(format);
    cursor.insertText(ShownText(line.text), format);
    shown_.push_back(line);
    shownChars_ += ShownChars(line.text);
  }
  cursor.endEditBlock();
  shownEnd_ = lines.size();
}

void LogView::ScrollToEnd() {
  text_->moveCursor(QTextCursor::End);
  text_->ensureCursorVisible();
  // The bar is also set to its maximum, so the view ends at the text's bottom.
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

}  // namespace halvard::ui
