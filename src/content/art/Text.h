// Text on art (card ranks, chip values, table print) through Pango with the
// DejaVu fonts. Text is added as a path, so it can be filled with gradients
// and outlined like any other shape.
#pragma once

#include <cairo.h>

#include <string_view>

namespace content::art {

struct Font {
  const char* family = "DejaVu Sans";  // a fontconfig family, "DejaVu Serif", "DejaVu Sans Condensed"...
  bool bold = true;
  double px = 32;  // em size in pixels
};

struct InkBox {
  double width = 0, height = 0;
};

// Size of the text's inked area, before any squeeze.
InkBox MeasureInk(cairo_t* cr, std::string_view text, const Font& font);
// Width the text advances (for placing glyphs one by one).
double MeasureAdvance(cairo_t* cr, std::string_view text, const Font& font);

// Appends the outline of `text` with its inked area centred on (cx, cy). Text
// wider than maxWidth (when > 0) is squeezed horizontally to fit.
void CenteredTextPath(cairo_t* cr, std::string_view text, const Font& font, double cx, double cy,
                      double maxWidth = 0);

// Appends the outline of `text` with its left end at x and its baseline at y.
void BaselineTextPath(cairo_t* cr, std::string_view text, const Font& font, double x, double y);

}  // namespace content::art
