/*
 * Paints the icon in layers: felt, then card, then chip, each over the one before. The three
 * helpers use fixed coordinates on the 256-unit square and PaintGameIcon alone sets the scale, so
 * a change to the drawing holds for every size. DrawGameIcon runs the same painting on a pixel
 * canvas.
 */
#include "content/art/GameIcon.h"

#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/SuitShapes.h"
#include "content/art/Text.h"

namespace content::art {
namespace {

// The drawing is made on a 256-unit square and scaled to the size asked for.
constexpr double kUnits = 256;

void Felt(cairo_t* cr) {
  RoundedRect(cr, 8, 8, 240, 240, 46);
  cairo_pattern_t* felt = cairo_pattern_create_radial(110, 90, 20, 128, 128, 190);
  AddStop(felt, 0, Hex(0x2f9e5b));
  AddStop(felt, 1, Hex(0x0d4f2c));
  cairo_set_source(cr, felt);
  // The context holds its own reference once the source is set, so the pattern can be released
  // before the fill.
  cairo_pattern_destroy(felt);
  cairo_fill_preserve(cr);
  SetRgb(cr, Hex(0xd9b24c));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

void Card(cairo_t* cr) {
  cairo_save(cr);
  // Puts the origin at the card's middle and tilts it about 11 degrees anticlockwise, so the card
  // runs from -58 to 58 and from -82 to 82.
  cairo_translate(cr, 112, 120);
  cairo_rotate(cr, -0.2);
  // Shadow, then the card.
  RoundedRect(cr, -58 + 5, -82 + 6, 116, 164, 14);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  RoundedRect(cr, -58, -82, 116, 164, 14);
  SetVertical(cr, -82, 82, Hex(0xffffff), Hex(0xe9e4d8));
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SetRgb(cr, Hex(0x151515));
  CenteredTextPath(cr, "A", Font{"DejaVu Serif", true, 40}, -36, -56);
  SuitPath(cr, kSpades, 6, 8, 84);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Chip(cairo_t* cr) {
  const double cx = 184, cy = 184, r = 50;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + 3, cy + 5, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - 18, cy - 20, 5, cx, cy, r * 1.05);
  AddStop(body, 0, Hex(0xe53935));
  AddStop(body, 1, Hex(0x8e1b1b));
  cairo_set_source(cr, body);
  cairo_pattern_destroy(body);
  cairo_fill(cr);
  // Six white edge spots and a cream inlay, as the table's chips have.
  for (int i = 0; i < 6; ++i) {
    // The first spot is at the top, the others follow in steps of 60 degrees.
    const double a = 2 * M_PI * i / 6 - M_PI / 2, half = 0.22;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r - 1, a - half, a + half);
    // Runs back along the inner edge; plain cairo_arc only sweeps towards larger angles and would
    // go the long way round.
    cairo_arc_negative(cr, cx, cy, r * 0.74, a + half, a - half);
    cairo_close_path(cr);
  }
  SetRgb(cr, Hex(0xffffff));
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
  SetRgb(cr, Hex(0xfff6e0));
  cairo_fill_preserve(cr);
  SetRgb(cr, Hex(0xd9b24c));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  SetRgb(cr, Hex(0xa61c1c));
  CenteredTextPath(cr, "21", Font{"DejaVu Sans", true, 26}, cx, cy);
  cairo_fill(cr);
}

}  // namespace

void PaintGameIcon(cairo_t* cr, double size) {
  cairo_save(cr);
  // At size 64 the scale is 0.25, so the 7-unit felt rim comes out 1.75 pixels wide.
  cairo_scale(cr, size / kUnits, size / kUnits);
  Felt(cr);
  Card(cr);
  Chip(cr);
  cairo_restore(cr);
}

engine::Image DrawGameIcon(int size) {
  Canvas canvas(size, size);
  PaintGameIcon(canvas.cr(), size);
  return canvas.Finish();
}

}  // namespace content::art
