#pragma once

#include <QColor>
#include <QPainter>

#include "print/FormSurface.h"

namespace halvard::ui {

// The form surface on a QPainter. Lengths in points become device pixels at the device's
// resolution (a high-resolution printer paints at 1200 dpi), so the form has the same size on
// any device; the painter is not scaled, which would thin the pens and scale the fonts twice.
// The page is the device's paintable area, whose corner is the painter's origin.
class QtFormSurface final : public print::FormSurface {
 public:
  explicit QtFormSurface(QPainter& painter);

  double PageWidth() const override;
  double PageHeight() const override;
  void SetColor(print::Rgb color) override;
  void FillRect(const print::Box& box) override;
  void SetPen(double width) override;
  void DrawRect(const print::Box& box) override;
  void SetFont(const print::Font& font) override;
  void DrawText(const std::string& text, print::Point baseline) override;
  double TextWidth(const std::string& text) override;

 private:
  QRectF Device(const print::Box& box) const;

  QPainter& painter_;
  double pixelsPerPointX_;
  double pixelsPerPointY_;
  QColor color_ = Qt::black;
  double pen_ = 1;
};

}  // namespace halvard::ui
