/*
 * Helpers for laying out fixed-size windows by hand: fonts taken from the application font,
 * placement that never cuts a widget below its size hint, a test of whether text fits a line
 * field, labels, and the frame and title bar of a side panel.
 */
#include "Widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace halvard::ui {

QFont SystemFont(bool bold) {
  QFont font = QApplication::font();
  font.setBold(bold);
  return font;
}

QFont SmallFont(bool bold) {
  QFont font = SystemFont(bold);
  // The small system font is about 85% of the system font (11 to 13 points on desktops that
  // name both), never below 7 points.
  font.setPointSizeF(std::max(7.0, font.pointSizeF() * 0.85));
  return font;
}

void Place(QWidget* widget, int x, int y, int width, int height, Anchor anchor) {
  const QSize natural = widget->sizeHint();
  const int w = width > 0 ? width : natural.width();
  const int h = std::max(height, natural.height());
  // Example: y 63, height 20 and natural height 26 give h 26 and top 60, the extra split around
  // the row; a height of 0 means no given row, so top stays y.
  const int top = anchor == Anchor::kMiddle && height > 0 ? y - (h - height) / 2 : y;
  widget->setGeometry(x, top, w, h);
}

bool TextFits(QLineEdit* field, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  // Matches how the field sets up its own style option, so the contents rectangle is the one it
  // draws its text in.
  option.lineWidth =
      field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QRect contents =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const QMargins margins = field->textMargins();
  constexpr int kLineEditMargin = 2;  // the field's own margin on each side of its text
  // Example: contents 100 pixels wide with no text margins leave 96 pixels for the text.
  const int room = contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
  return field->fontMetrics().horizontalAdvance(text) <= room &&
         field->fontMetrics().height() <= contents.height();
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

QVBoxLayout* SetUpSidePanel(QFrame* panel, const QString& title, int width,
                            const std::function<void()>& closed) {
  panel->setObjectName(title);
  panel->setWindowTitle(title);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFixedWidth(width);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(20, 6, 20, 20);
  layout->setSpacing(8);
  auto* bar = new QHBoxLayout;
  auto* label = MakeLabel(panel, title + QStringLiteral("Title"), title, SystemFont(true),
                          Qt::AlignLeft | Qt::AlignVCenter);
  auto* close = new QToolButton(panel);
  close->setObjectName(title + QStringLiteral("CloseBox"));
  close->setIcon(panel->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  close->setToolTip(QStringLiteral("Hide ") + title);
  close->setAccessibleName(QStringLiteral("Hide ") + title);
  close->setFocusPolicy(Qt::NoFocus);
  // closed is copied into the lambda, since the function the caller passed may not outlive this
  // call.
  QObject::connect(close, &QToolButton::clicked, panel, [panel, closed] {
    panel->hide();
    closed();
  });
  bar->addWidget(label);
  bar->addStretch();
  bar->addWidget(close);
  // Adding the bar to the layout gives it a parent; the layout itself belongs to the panel.
  layout->addLayout(bar);
  return layout;
}

}  // namespace halvard::ui
