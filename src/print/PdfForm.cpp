#include "PdfForm.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "charfile/FileIo.h"

namespace halvard::print {

namespace fs = std::filesystem;

namespace {

struct LayoutFree {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
struct FontFree {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

// The form surface on a cairo context, its text laid out by Pango, which takes a letter that
// the form's font lacks (CJK, emoji…) from another font that has it, as the window's printer
// does. Cairo's unit is the point, so lengths pass unchanged.
class CairoSurface final : public FormSurface {
 public:
  CairoSurface(cairo_t* cr, double width, double height)
      : cr_(cr), width_(width), height_(height), layout_(pango_cairo_create_layout(cr)) {
    PangoContext* context = pango_layout_get_context(layout_.get());
    // Sizes are in points and so is the page: one point a unit.
    pango_cairo_context_set_resolution(context, 72);
    // Widths as the font's design gives them, unchanged by hinting, so they scale with the size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout_.get());
  }

  double PageWidth() const override { return width_; }
  double PageHeight() const override { return height_; }

  void SetColor(Rgb color) override {
    cairo_set_source_rgb(cr_, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
  }
  void FillRect(const Box& box) override {
    cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
    cairo_fill(cr_);
  }
  void SetPen(double width) override { cairo_set_line_width(cr_, width); }
  void DrawRect(const Box& box) override {
    cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
    cairo_stroke(cr_);
  }
  void SetFont(const Font& font) override {
    std::unique_ptr<PangoFontDescription, FontFree> description(pango_font_description_new());
    const std::string family(font.family);
    pango_font_description_set_family(description.get(), family.c_str());
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);
    pango_font_description_set_style(description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_weight(description.get(),
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_.get(), description.get());
  }
  void DrawText(const std::string& text, Point baseline) override {
    SetText(text);
    const double above = pango_layout_get_baseline(layout_.get()) / double(PANGO_SCALE);
    cairo_move_to(cr_, baseline.x, baseline.y - above);
    pango_cairo_show_layout(cr_, layout_.get());
  }
  double TextWidth(const std::string& text) override {
    SetText(text);
    PangoRectangle logical{};
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
  }

 private:
  void SetText(const std::string& text) {
    pango_layout_set_text(layout_.get(), text.data(), static_cast<int>(text.size()));
  }

  cairo_t* cr_;
  double width_;
  double height_;
  std::unique_ptr<PangoLayout, LayoutFree> layout_;
};

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

store::Result<fs::path> WriteFormsPdf(const std::vector<std::vector<FormElement>>& forms,
                                      const fs::path& path, double pageWidth, double pageHeight) {
  using Written = store::Result<fs::path>;
  if (forms.empty()) return Written::Fail(path.string() + ": there is no form to write");

  std::string bytes;
  cairo_surface_t* pdf =
      cairo_pdf_surface_create_for_stream(Collect, &bytes, pageWidth, pageHeight);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, "VAS Form 2-Halvard");
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Halvard");
  cairo_t* cr = cairo_create(pdf);
  {
    CairoSurface surface(cr, pageWidth, pageHeight);
    for (const std::vector<FormElement>& form : forms) {
      DrawForm(form, surface);
      cairo_show_page(cr);
    }
  }
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);
  if (status != CAIRO_STATUS_SUCCESS) {
    return Written::Fail(path.string() + ": " + cairo_status_to_string(status));
  }

  const auto written = charfile::WriteFileAtomically(path.string(), bytes);
  if (!written.ok()) return Written::Fail(path.string() + ": " + written.error());
  return Written::Ok(path);
}

store::Result<fs::path> WriteFormPdf(const std::vector<FormElement>& form, const fs::path& path,
                                     double pageWidth, double pageHeight) {
  return WriteFormsPdf({form}, path, pageWidth, pageHeight);
}

}  // namespace halvard::print
