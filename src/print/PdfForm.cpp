/*
 * Writes personnel forms to a PDF through cairo. CairoSurface passes each FormSurface call
 * straight to a cairo context. WriteFormsPdf runs DrawForm once per page into a ".part" file
 * beside the target. It renames that file over the target only when cairo reports no error.
 */
#include "PdfForm.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>
#include <system_error>

namespace halvard::print {

namespace fs = std::filesystem;

namespace {

// The form surface on a cairo context; cairo's unit is the point, so lengths pass unchanged.
class CairoSurface final : public FormSurface {
 public:
  // cr is not owned; WriteFormsPdf creates and destroys it. TextWidth is not overridden, so it
  // returns 0 and nothing is fitted.
  CairoSurface(cairo_t* cr, double width, double height)
      : cr_(cr), width_(width), height_(height) {}

  double PageWidth() const override { return width_; }
  double PageHeight() const override { return height_; }

  void SetColor(Rgb color) override {
    // Channels map from 0 to 255 onto cairo's 0 to 1, e.g. 255 gives 1.0.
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
    const std::string family(font.family);
    // cairo's simple font selection takes the family as a C string, so the string_view is copied
    // to be terminated.
    cairo_select_font_face(cr_, family.c_str(),
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, font.size);
  }
  void DrawText(const std::string& text, Point baseline) override {
    cairo_move_to(cr_, baseline.x, baseline.y);
    cairo_show_text(cr_, text.c_str());
  }

 private:
  cairo_t* cr_;
  double width_;
  double height_;
};

// The message names the target path, not the temporary one.
std::string Failure(const fs::path& path, cairo_status_t status) {
  return path.string() + ": " + cairo_status_to_string(status);
}

}  // namespace

store::Result<fs::path> WriteFormsPdf(const std::vector<std::vector<FormElement>>& forms,
                                      const fs::path& path, double pageWidth, double pageHeight) {
  using Written = store::Result<fs::path>;
  fs::path temporary = path;
  // For example, "form.pdf" is written as "form.pdf.part".
  temporary += ".part";

  cairo_surface_t* pdf = cairo_pdf_surface_create(temporary.c_str(), pageWidth, pageHeight);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, "VAS Form 2-Halvard");
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Halvard");
  cairo_t* cr = cairo_create(pdf);
  for (const std::vector<FormElement>& form : forms) {
    CairoSurface surface(cr, pageWidth, pageHeight);
    DrawForm(form, surface);
    cairo_show_page(cr);
  }
  // The context's status is read before it is destroyed. The surface's status is read only after
  // finishing, which completes the file, and only when the context had no error, so the first
  // error is the one reported.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);

  std::error_code error;
  if (status != CAIRO_STATUS_SUCCESS) {
    // The partial file is removed; a failure to remove it is ignored.
    fs::remove(temporary, error);
    return Written::Fail(Failure(path, status));
  }
  fs::rename(temporary, path, error);
  if (error) {
    // The reason is copied first, because the same error_code is reused by remove.
    const std::string why = error.message();
    fs::remove(temporary, error);
    return Written::Fail(path.string() + ": " + why);
  }
  return Written::Ok(path);
}

store::Result<fs::path> WriteFormPdf(const std::vector<FormElement>& form, const fs::path& path,
                                     double pageWidth, double pageHeight) {
  // The single form becomes a one-element list, giving a one-page file.
  return WriteFormsPdf({form}, path, pageWidth, pageHeight);
}

}  // namespace halvard::print
