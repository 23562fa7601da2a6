#pragma once

#include <string>
#include <string_view>

namespace halvard::print {

// A point on the page, in points (1/72 inch) from the top-left corner of the printable area,
// y growing downward.
struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// A rectangle in points: left, top, width, height.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Box&) const = default;
};

// An opaque colour, 0 to 255 per channel.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// A font by family name, size in points and face.
struct Font {
  std::string_view family;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

// Where the personnel form is drawn: a printer page, a PDF file or a recording in a test.
// Every length is in points; a surface converts to its own device units. Text is UTF-8.
class FormSurface {
 public:
  virtual ~FormSurface() = default;

  // The size of the printable area.
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;

  // The colour of fills, outlines and text drawn from now on.
  virtual void SetColor(Rgb color) = 0;
  virtual void FillRect(const Box& box) = 0;
  // The width of the outlines drawn from now on.
  virtual void SetPen(double width) = 0;
  // The outline of the box, its line centred on the box's edges.
  virtual void DrawRect(const Box& box) = 0;
  // The font of the texts drawn from now on.
  virtual void SetFont(const Font& font) = 0;
  // The text with the left end of its baseline at the point.
  virtual void DrawText(const std::string& text, Point baseline) = 0;
  // The width the text takes in the current font, in points; 0 on a surface that cannot
  // measure text (nothing is then made to fit).
  virtual double TextWidth(const std::string& text) {
    (void)text;
    return 0;
  }
};

}  // namespace halvard::print
