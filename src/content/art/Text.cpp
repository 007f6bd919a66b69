/*
 * Turns strings into cairo outlines through Pango, leaving colour and fill to the caller. Each
 * call builds a short-lived Layout, which shapes and measures the text at once, then appends its
 * outline under a temporary transform. All layouts on one cairo context share a Pango context with
 * the same font options, so measured widths match the drawn glyphs.
 */
#include "content/art/Text.h"

#include <pango/pangocairo.h>

#include <string>

namespace content::art {
namespace {

// One Pango context per Cairo context, kept on it as user data, so the many
// small texts of a picture do not each set up their own. Hinting is off so
// that a shape is the same at every size and on every thread.
const cairo_user_data_key_t kContextKey{};

PangoContext* ContextFor(cairo_t* cr) {
  auto* context = static_cast<PangoContext*>(cairo_get_user_data(cr, &kContextKey));
  if (!context) {
    context = pango_cairo_create_context(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // The cairo context now owns the Pango context and releases it through g_object_unref when it
    // is destroyed. Callers only borrow the pointer.
    cairo_set_user_data(cr, &kContextKey, context, g_object_unref);
  }
  return context;
}

// A layout for one piece of text.
class Layout {
 public:
  Layout(cairo_t* cr, std::string_view text, const Font& font) {
    layout_ = pango_layout_new(ContextFor(cr));
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.family);
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, not points, so resolution has no effect: 20 px becomes
    // 20 * 1024 Pango units.
    pango_font_description_set_absolute_size(desc, font.px * PANGO_SCALE);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout_, text.data(), int(text.size()));
    pango_layout_get_extents(layout_, &ink_, &logical_);
  }
  ~Layout() { g_object_unref(layout_); }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  PangoLayout* get() const { return layout_; }
  double InkX() const { return double(ink_.x) / PANGO_SCALE; }
  double InkY() const { return double(ink_.y) / PANGO_SCALE; }
  double InkW() const { return double(ink_.width) / PANGO_SCALE; }
  double InkH() const { return double(ink_.height) / PANGO_SCALE; }
  double Advance() const { return double(logical_.width) / PANGO_SCALE; }
  double Baseline() const { return double(pango_layout_get_baseline(layout_)) / PANGO_SCALE; }

 private:
  PangoLayout* layout_ = nullptr;
  PangoRectangle ink_{}, logical_{};
};

}  // namespace

double MeasureAdvance(cairo_t* cr, std::string_view text, const Font& font) {
  return Layout(cr, text, font).Advance() * font.stretch;
}

void CenteredTextPath(cairo_t* cr, std::string_view text, const Font& font, double cx, double cy,
                      double maxWidth) {
  Layout layout(cr, text, font);
  double squeeze = font.stretch;
  // Text is only ever narrowed here: ink 200 wide with a limit of 150 gives 0.75. A limit of zero
  // or less turns this off, and empty ink never reaches the division.
  if (maxWidth > 0 && layout.InkW() * squeeze > maxWidth) squeeze = maxWidth / layout.InkW();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squeeze, 1.0);
  // Centring uses the ink box rather than the advance, so side bearings and unused line height do
  // not push the glyphs off centre.
  cairo_move_to(cr, -layout.InkX() - layout.InkW() / 2, -layout.InkY() - layout.InkH() / 2);
  pango_cairo_layout_path(cr, layout.get());
  cairo_restore(cr);
}

void BaselineTextPath(cairo_t* cr, std::string_view text, const Font& font, double x, double y) {
  Layout layout(cr, text, font);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, font.stretch, 1.0);
  // Pango places the layout's top left corner at the current point, so moving up by the baseline
  // puts the letters' feet on y.
  cairo_move_to(cr, 0, -layout.Baseline());
  pango_cairo_layout_path(cr, layout.get());
  cairo_restore(cr);
}

}  // namespace content::art
