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

namespace halvard::ui {

LogView::LogView(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Log"));
  setWindowTitle(QStringLiteral("Log"));
  setFrameShape(QFrame::StyledPanel);
  setFixedWidth(kNaturalWidth);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 6, 20, 20);
  layout->setSpacing(8);
  auto* bar = new QHBoxLayout;
  auto* title = MakeLabel(this, QStringLiteral("LogTitle"), QStringLiteral("Log"), SystemFont(true),
                          Qt::AlignLeft | Qt::AlignVCenter);
  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("LogCloseBox"));
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  close->setToolTip(QStringLiteral("Hide Log"));
  close->setAccessibleName(QStringLiteral("Hide Log"));
  close->setFocusPolicy(Qt::NoFocus);
  bar->addWidget(title);
  bar->addStretch();
  bar->addWidget(close);
  layout->addLayout(bar);
  connect(close, &QToolButton::clicked, this, [this] {
    hide();
    emit Closed();
  });

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("LogTextArea"));
  text_->setReadOnly(true);
  text_->setFont(SystemFont());
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setAccessibleName(QStringLiteral("Creation log"));
  layout->addWidget(text_);
}

void LogView::Show(const std::vector<store::LogLine>& lines) {
  const auto same = [](const store::LogLine& a, const store::LogLine& b) {
    return a.text == b.text && a.bold == b.bold;
  };
  // The log only grows between resets; anything else starts the text again.
  const bool grows = shown_.size() <= lines.size() &&
                     std::equal(shown_.begin(), shown_.end(), lines.begin(), same);
  if (!grows) {
    text_->clear();
    shown_.clear();
  }
  for (std::size_t i = shown_.size(); i < lines.size(); ++i) {
    Append(lines[i]);
    shown_.push_back(lines[i]);
  }
}

void LogView::Append(const store::LogLine& line) {
  QTextCursor cursor(text_->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
  // Every line ends with a line end: the first line fills the empty first paragraph.
  if (!shown_.empty()) cursor.insertBlock(QTextBlockFormat(), format);
  cursor.setBlockCharFormat(format);
  cursor.insertText(Q(line.text), format);
  // The end of the log comes into view after every line.
  text_->moveCursor(QTextCursor::End);
  text_->ensureCursorVisible();
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

}  // namespace halvard::ui
