/*
 * Shows the roll journal in a side panel's read-only text area and appends only the entries not
 * yet shown. It keeps the count of entries shown and the journal's clear count, so a Show after a
 * clear rebuilds the text. With no entries it shows a note instead, chosen by whether a character
 * is present.
 */
#include "RollsView.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "LogView.h"
#include "Widgets.h"

namespace halvard::ui {

RollsView::RollsView(QWidget* parent) : QFrame(parent) {
  // The panel's close box emits Closed.
  QVBoxLayout* layout = SetUpSidePanel(this, QStringLiteral("Rolls"), LogView::kNaturalWidth,
                                       [this] { emit Closed(); });

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("RollsTextArea"));
  text_->setReadOnly(true);
  text_->setFont(SmallFont());
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setAccessibleName(QStringLiteral("Roll journal"));
  text_->setUndoRedoEnabled(false);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(text_);
}

void RollsView::Show(const store::RollJournal& rolls, bool hasCharacter) {
  const std::vector<store::RollEntry>& entries = rolls.Entries();
  if (entries.empty()) {
    const QString note = hasCharacter
                             ? QStringLiteral(
                                   "This character was opened from a file: its rolls "
                                   "were not kept.")
                             : QStringLiteral("No rolls yet: press Roll to start a character.");
    // The note is rewritten only when it replaces entries or changes, so repeated calls do not
    // reset the text needlessly.
    if (shown_ != 0 || note != note_) {
      text_->setPlainText(note);
      note_ = note;
      shown_ = 0;
    }
    return;
  }
  // A changed clear count means the journal was emptied since the last Show, and shown_ of 0 means
  // the text holds a note; either way the text is cleared and every entry is written afresh.
  if (rolls.Clears() != clears_ || shown_ == 0) {
    clears_ = rolls.Clears();
    text_->clear();
    note_.clear();
    shown_ = 0;
  }
  // Nothing is new since the last call.
  if (entries.size() == shown_) return;
  QStringList lines;
  // For example, with 5 shown and 8 entries, lines for entries 5 to 7 are appended as one block.
  for (std::size_t i = shown_; i < entries.size(); ++i) {
    lines << ToQString(store::RollLine(entries[i]));
  }
  text_->appendPlainText(lines.join(QLatin1Char('\n')));
  shown_ = entries.size();
  // Scrolls to the end so the newest roll is visible.
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

}  // namespace halvard::ui
