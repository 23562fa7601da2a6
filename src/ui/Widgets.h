#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QFrame;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace halvard::ui {

// A UTF-8 text of the core as Qt's text; QString::toStdString() is the way back.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The small system font (rule texts, small check boxes), optionally bold.
QFont SmallFont(bool bold = false);
// The system font, optionally bold.
QFont SystemFont(bool bold = false);

// How a control is anchored when its natural height exceeds the height it was given: single
// lines keep their middle on the given row, multi-line texts keep their top.
enum class Anchor { kMiddle, kTop };

// Places the widget at x, y (in its parent's coordinates). A width or height of 0 takes the
// widget's natural size; a height never goes below the natural height (a control is never cut
// off at the bottom), the growth spread around the given row.
void Place(QWidget* widget, int x, int y, int width = 0, int height = 0,
           Anchor anchor = Anchor::kMiddle);

// Whether the text fits the line field without scrolling, and its letters are not cut off at the
// top or bottom.
bool TextFits(QLineEdit* field, const QString& text);

// A label with its text, font and alignment.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Sets up a panel beside the window ("Log", "Rolls"): named and titled after the title, framed,
// of the width, with a title bar holding the title in bold and a close box ("Hide " and the
// title; named "LogTitle", "LogCloseBox"). The close box hides the panel, then calls closed.
// Returns the panel's layout, the title bar in it, for the panel's own content.
QVBoxLayout* SetUpSidePanel(QFrame* panel, const QString& title, int width,
                            const std::function<void()>& closed);

}  // namespace halvard::ui
