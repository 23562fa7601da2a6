/*
 * Implements FormSurface without drawing: every setter and draw call appends a Call to calls, and
 * the tests read them back in order. Boxes and Texts replay that list, carrying the last pen or
 * font forward so each rectangle or text comes with the state in effect when it was drawn.
 * TextWidth gives layout code a measurable width controlled by charWidth, which is 0 by default so
 * every text fits. The stream operators let gtest print boxes, points, fonts and drawn items in
 * failure messages.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "print/FormSurface.h"

namespace halvard::print {

// A surface that keeps every call, for the tests to read back.
class RecordingSurface final : public FormSurface {
 public:
  // Only the field belonging to op is filled in by the recording method (Text calls fill both text
  // and at); the others keep their defaults.
  struct Call {
    enum class Op { Color, Fill, Pen, Rect, Font, Text };
    Op op = Op::Color;
    Rgb color;
    Box box;
    double pen = 0;
    Font font;
    std::string text;
    Point at;
  };
  // A box as drawn, with the pen in effect.
  struct DrawnBox {
    Box box;
    double pen;
    bool operator==(const DrawnBox&) const = default;
  };
  // A text as drawn, with the font in effect.
  struct DrawnText {
    std::string text;
    Point at;
    Font font;
    bool operator==(const DrawnText&) const = default;
  };

  // Defaults to US letter in points, the size the expected coordinates assume.
  RecordingSurface(double width = 612, double height = 792) : width_(width), height_(height) {}

  double PageWidth() const override { return width_; }
  double PageHeight() const override { return height_; }
  void SetColor(Rgb color) override { Add(Call::Op::Color).color = color; }
  void FillRect(const Box& box) override { Add(Call::Op::Fill).box = box; }
  void SetPen(double width) override { Add(Call::Op::Pen).pen = width; }
  void DrawRect(const Box& box) override { Add(Call::Op::Rect).box = box; }
  // font_ also keeps the current font, because TextWidth measures with its size.
  void SetFont(const Font& font) override {
    Add(Call::Op::Font).font = font;
    font_ = font;
  }
  void DrawText(const std::string& text, Point baseline) override {
    Call& c = Add(Call::Op::Text);
    c.text = text;
    c.at = baseline;
  }
  // Every character as wide as charWidth times the font's size; nothing when it is 0.
  double TextWidth(const std::string& text) override {
    double characters = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once. For example, "ab…" is five bytes but three characters, and at charWidth 0.5 in a
    // 6-point font it measures 0.5*6*3=9.
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return charWidth * font_.size * characters;
  }

  double charWidth = 0;

  std::vector<Call> calls;

  std::vector<DrawnBox> Boxes() const {
    std::vector<DrawnBox> boxes;
    // Starts at 0, so a rectangle drawn before any SetPen is reported with pen 0.
    double pen = 0;
    for (const Call& c : calls) {
      if (c.op == Call::Op::Pen) pen = c.pen;
      if (c.op == Call::Op::Rect) boxes.push_back({c.box, pen});
    }
    return boxes;
  }

  std::vector<DrawnText> Texts() const {
    std::vector<DrawnText> texts;
    // Before any SetFont call, texts carry a default-constructed font.
    Font font;
    for (const Call& c : calls) {
      if (c.op == Call::Op::Font) font = c.font;
      if (c.op == Call::Op::Text) texts.push_back({c.text, c.at, font});
    }
    return texts;
  }

  // The texts drawn at the point, whatever their font.
  std::vector<std::string> TextsAt(Point at) const {
    std::vector<std::string> found;
    for (const DrawnText& t : Texts()) {
      // Points match only when both coordinates are exactly equal.
      if (t.at == at) found.push_back(t.text);
    }
    return found;
  }

 private:
  // The returned reference points into calls and is used at once, because the next emplace_back
  // may move the elements.
  Call& Add(Call::Op op) {
    calls.emplace_back();
    calls.back().op = op;
    return calls.back();
  }

  double width_;
  double height_;
  Font font_;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Font& f) {
  return out << f.family << " " << f.size << (f.bold ? " bold" : "") << (f.italic ? " italic" : "");
}
inline std::ostream& operator<<(std::ostream& out, const RecordingSurface::DrawnBox& b) {
  return out << b.box << " pen " << b.pen;
}
inline std::ostream& operator<<(std::ostream& out, const RecordingSurface::DrawnText& t) {
  return out << "\"" << t.text << "\" at " << t.at << " in " << t.font;
}

}  // namespace halvard::print
