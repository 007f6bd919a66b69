/*
 * Draws the title screen's two pictures with Cairo: the felt backdrop, and the emblem of two cards
 * on a chip. The small helpers split the work: Spade and Heart only trace paths, which Card fills
 * in the colour it has set, while Label draws its text at once. DrawStartupEmblem moves the origin
 * to the point both cards turn about before it calls Card, so the coordinates after that move are
 * relative to this point.
 */
#include "content/shared/TitleArt.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

#include "content/art/Canvas.h"

namespace content {
namespace {

// Traces the outline from the top tip down the right side, across the foot and up the mirrored
// left side. `s` is half the height: 78 gives a spade 156 high, with a foot 62.4 wide.
void Spade(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.55, cx + s, cy - s * 0.2, cx + s * 0.75, cy + s * 0.35);
  cairo_curve_to(cr, cx + s * 0.55, cy + s * 0.75, cx + s * 0.15, cy + s * 0.6, cx + s * 0.05, cy + s * 0.35);
  cairo_curve_to(cr, cx + s * 0.1, cy + s * 0.7, cx + s * 0.25, cy + s * 0.95, cx + s * 0.4, cy + s);
  cairo_line_to(cr, cx - s * 0.4, cy + s);
  cairo_curve_to(cr, cx - s * 0.25, cy + s * 0.95, cx - s * 0.1, cy + s * 0.7, cx - s * 0.05, cy + s * 0.35);
  cairo_curve_to(cr, cx - s * 0.15, cy + s * 0.6, cx - s * 0.55, cy + s * 0.75, cx - s * 0.75, cy + s * 0.35);
  cairo_curve_to(cr, cx - s, cy - s * 0.2, cx - s * 0.2, cy - s * 0.55, cx, cy - s);
  cairo_close_path(cr);
}

// Starts at the bottom tip, 0.9 s below the centre, climbs the left lobe to the notch 0.5 s above
// it, and mirrors that on the right.
void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.55, cx - s, cy + s * 0.1, cx - s * 0.95, cy - s * 0.4);
  cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.95, cx - s * 0.2, cy - s * 1.0, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.0, cx + s * 0.9, cy - s * 0.95, cx + s * 0.95, cy - s * 0.4);
  cairo_curve_to(cr, cx + s, cy + s * 0.1, cx + s * 0.3, cy + s * 0.55, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

// Draws the text centred on (x, y), in the colour already set on the context.
void Label(cairo_t* cr, const std::string& text, double size, double x, double y) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string("DejaVu Serif Bold");
  // An absolute size is in drawing units, not points, so the text does not depend on a font
  // resolution.
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_layout_set_text(layout, text.c_str(), -1);
  int w, h;
  pango_layout_get_pixel_size(layout, &w, &h);
  // Pango draws from the layout's top left corner, so half the measured size is taken off;
  // dividing by 2.0 keeps the half pixel of odd sizes.
  cairo_move_to(cr, x - w / 2.0, y - h / 2.0);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(fd);
  g_object_unref(layout);
}

// The origin is the middle of the card's bottom edge: the face covers x -130 to 130 and y -370 to
// 0, so cards drawn at different angles fan out from one point.
void Card(cairo_t* cr, double angle, const std::string& rank, bool red, bool spade) {
  const double w = 260, h = 370;
  // Undone at the end, so that one card's turn does not add to the next one's.
  cairo_save(cr);
  cairo_rotate(cr, angle);
  // Shadow, face, thin border.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  art::RoundedRect(cr, -w / 2 + 8, -h + 14, w, h, 22);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.99, 0.98, 0.95);
  art::RoundedRect(cr, -w / 2, -h, w, h, 22);
  // Keeps the path for the border stroke.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.75, 0.72, 0.66);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (red)
    cairo_set_source_rgb(cr, 0.78, 0.09, 0.13);
  else
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
  // The rank is centred at (-88, -322) and the small suit 64 below it, at (-88, -258).
  Label(cr, rank, 64, -w / 2 + 42, -h + 48);
  if (spade)
    Spade(cr, -w / 2 + 42, -h + 112, 22);
  else
    Heart(cr, -w / 2 + 42, -h + 112, 22);
  cairo_fill(cr);
  if (spade)
    Spade(cr, 0, -h / 2, 78);
  else
    Heart(cr, 0, -h / 2, 78);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

engine::Image DrawStartupBackdrop() {
  art::Canvas canvas(1080, 1920);
  cairo_t* cr = canvas.cr();
  // The light starts around (540, 820), above the picture's middle, and spreads to a circle of
  // radius 1200 about the middle. The corners are about 1101 from there, so the gradient covers
  // the whole picture.
  cairo_pattern_t* g = cairo_pattern_create_radial(540, 820, 60, 540, 960, 1200);
  cairo_pattern_add_color_stop_rgb(g, 0.0, 0.10, 0.42, 0.24);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.04, 0.25, 0.14);
  cairo_pattern_add_color_stop_rgb(g, 1.0, 0.01, 0.09, 0.05);
  art::PaintSmooth(cr, g, 1080, 1920);
  cairo_pattern_destroy(g);
  // A fine weave, so the felt does not look like plastic: a faint line of a
  // pixel every twelve (filled as rows of pixels, which they are).
  for (int y = 6; y < 1920; y += 12) cairo_rectangle(cr, 0, y, 1080, 1);
  // One fill colours all 160 rows, from y = 6 to y = 1914.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.018);
  cairo_fill(cr);
  // Gold rim lines near the top and bottom.
  cairo_set_source_rgba(cr, 0.85, 0.68, 0.30, 0.55);
  cairo_set_line_width(cr, 4);
  art::RoundedRect(cr, 40, 40, 1000, 1840, 48);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.5);
  art::RoundedRect(cr, 56, 56, 968, 1808, 38);
  cairo_stroke(cr);
  return canvas.Finish();
}

engine::Image DrawStartupEmblem() {
  art::Canvas canvas(640, 560);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, 320, 470);
  // A chip behind the cards.
  cairo_arc(cr, 0, -200, 215, 0, 2 * M_PI);
  // The shadow's circle is 5 wider than the chip and centred 10 lower, so it shows mostly below.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_arc(cr, 0, -210, 210, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.62, 0.08, 0.10);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    // Eight pale blocks start 45 degrees apart and span 18 each: block 1 runs from 45 to 63
    // degrees.
    double a0 = i * M_PI / 4, a1 = a0 + M_PI / 10;
    cairo_arc(cr, 0, -210, 210, a0, a1);
    // Going back along the inner radius closes the block as a piece of a ring, 42 deep.
    cairo_arc_negative(cr, 0, -210, 168, a1, a0);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.97, 0.95, 0.90);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -210, 150, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.85, 0.68, 0.30, 0.9);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Angles are in radians, clockwise when positive: the jack leans about 16 degrees left, and the
  // ace, drawn second, about 10 right and over it.
  Card(cr, -0.28, "J", true, false);
  Card(cr, 0.18, "A", false, true);
  return canvas.Finish();
}

}  // namespace content
