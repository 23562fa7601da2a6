/*
 * Carries out the print form's drawing calls on a QPainter and converts every length from points
 * to device pixels, using the device's logical resolution read once at construction. The colour,
 * pen width and font are state: a set call stores them and later drawing calls use them, so each
 * set call must come before the drawing it should affect.
 */
#include "QtFormSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QString>

namespace halvard::ui {

// One point is 1/72 inch, so pixels per point is dots per inch divided by 72; at 1200 dpi that is
// 1200 / 72 ≈ 16.67 pixels a point.
QtFormSurface::QtFormSurface(QPainter& painter)
    : painter_(painter),
      pixelsPerPointX_(painter.device()->logicalDpiX() / 72.0),
      pixelsPerPointY_(painter.device()->logicalDpiY() / 72.0) {}

double QtFormSurface::PageWidth() const {
  // Converts the device width in pixels back to points; for example, 9917 pixels at 1200 dpi give
  // about 595 points.
  return painter_.device()->width() / pixelsPerPointX_;
}

double QtFormSurface::PageHeight() const {
  return painter_.device()->height() / pixelsPerPointY_;
}

void QtFormSurface::SetColor(print::Rgb color) {
  color_ = QColor(color.red, color.green, color.blue);
}

void QtFormSurface::FillRect(const print::Box& box) {
  // Fills with the current colour only; the pen is not used.
  painter_.fillRect(Device(box), color_);
}

void QtFormSurface::SetPen(double width) {
  pen_ = width;
}

// The pen width in points is converted to pixels with the horizontal resolution alone.
void QtFormSurface::DrawRect(const print::Box& box) {
  // Square corners, as a thick frame on paper has.
  painter_.setPen(
      QPen(color_, pen_ * pixelsPerPointX_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // With no brush the rectangle is only outlined, even after a FillRect.
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(Device(box));
}

void QtFormSurface::SetFont(const print::Font& font) {
  // A size of zero or less leaves the painter's current font unchanged.
  if (font.size <= 0) return;
  QFont f(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())));
  // A point size is resolved at the device's own resolution, so it needs no conversion.
  f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  painter_.setFont(f);
}

void QtFormSurface::DrawText(const std::string& text, print::Point baseline) {
  // Text gets a plain pen in the current colour, so a thick pen left by DrawRect does not affect
  // it.
  painter_.setPen(QPen(color_));
  painter_.drawText(QPointF(baseline.x * pixelsPerPointX_, baseline.y * pixelsPerPointY_),
                    QString::fromStdString(text));
}

double QtFormSurface::TextWidth(const std::string& text) {
  // Measures with the font at the device's own resolution, then divides the width in pixels back
  // into points to match the form's units.
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  return metrics.horizontalAdvance(QString::fromStdString(text)) / pixelsPerPointX_;
}

QRectF QtFormSurface::Device(const print::Box& box) const {
  return QRectF(box.left * pixelsPerPointX_, box.top * pixelsPerPointY_,
                box.width * pixelsPerPointX_, box.height * pixelsPerPointY_);
}

}  // namespace halvard::ui
