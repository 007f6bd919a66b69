// Text on art (card ranks, chip values, table print) through Pango with the
// DejaVu fonts. Text is added as a path, so it can be filled with gradients
// and outlined like any other shape.
#pragma once

#include <cairo.h>

#include <string_view>

namespace content::art {

struct Font {
  const char* family = "DejaVu Sans";  // "DejaVu Sans" or "DejaVu Serif" (fonts-dejavu-core)
  bool bold = true;
  double px = 32;      // em size in pixels
  double stretch = 1;  // horizontal scale: below 1 for a condensed look
};

// Width the text advances (for placing glyphs one by one).
double MeasureAdvance(cairo_t* cr, std::string_view text, const Font& font);

// Appends the outline of `text` with its inked area centred on (cx, cy). Text
// wider than maxWidth (when > 0) is squeezed horizontally to fit.
void CenteredTextPath(cairo_t* cr, std::string_view text, const Font& font, double cx, double cy,
                      double maxWidth = 0);

// Appends the outline of `text` with its left end at x and its baseline at y.
void BaselineTextPath(cairo_t* cr, std::string_view text, const Font& font, double x, double y);

}  // namespace content::art
