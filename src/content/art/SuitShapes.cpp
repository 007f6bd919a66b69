/*
 * Traces suit outlines as cairo paths and leaves the painting to the caller, who picks a colour
 * and fills or strokes afterwards. SuitPath moves the origin to the wanted centre, turns and
 * scales the axes, then lets one helper draw in unit coordinates. The transform is restored before
 * returning, but the path keeps its place, so several suits can be gathered in one path and filled
 * together.
 */
#include "content/art/SuitShapes.h"

#include <cmath>

namespace content::art {
namespace {

// Outlines in a unit box: height 1 from y = -0.5 to 0.5, centred on x = 0.

void Heart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.16, 0.33, -0.52, 0.12, -0.52, -0.19);
  cairo_curve_to(cr, -0.52, -0.39, -0.38, -0.5, -0.26, -0.5);
  cairo_curve_to(cr, -0.12, -0.5, -0.03, -0.42, 0, -0.31);
  cairo_curve_to(cr, 0.03, -0.42, 0.12, -0.5, 0.26, -0.5);
  cairo_curve_to(cr, 0.38, -0.5, 0.52, -0.39, 0.52, -0.19);
  cairo_curve_to(cr, 0.52, 0.12, 0.16, 0.33, 0, 0.5);
  cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.11, -0.32, 0.25, -0.15, 0.39, 0);
  cairo_curve_to(cr, 0.25, 0.15, 0.11, 0.32, 0, 0.5);
  cairo_curve_to(cr, -0.11, 0.32, -0.25, 0.15, -0.39, 0);
  cairo_curve_to(cr, -0.25, -0.15, -0.11, -0.32, 0, -0.5);
  cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.08, -0.37, 0.2, -0.27, 0.33, -0.16);
  cairo_curve_to(cr, 0.46, -0.06, 0.51, 0.03, 0.51, 0.12);
  cairo_curve_to(cr, 0.51, 0.27, 0.39, 0.35, 0.27, 0.35);
  cairo_curve_to(cr, 0.17, 0.35, 0.09, 0.3, 0.04, 0.22);
  cairo_curve_to(cr, 0.06, 0.35, 0.12, 0.44, 0.22, 0.5);
  cairo_line_to(cr, -0.22, 0.5);
  cairo_curve_to(cr, -0.12, 0.44, -0.06, 0.35, -0.04, 0.22);
  cairo_curve_to(cr, -0.09, 0.3, -0.17, 0.35, -0.27, 0.35);
  cairo_curve_to(cr, -0.39, 0.35, -0.51, 0.27, -0.51, 0.12);
  cairo_curve_to(cr, -0.51, 0.03, -0.46, -0.06, -0.33, -0.16);
  cairo_curve_to(cr, -0.2, -0.27, -0.08, -0.37, 0, -0.5);
  cairo_close_path(cr);
}

void Club(cairo_t* cr) {
  // Three leaves and a filler, all wound the same way so they merge.
  const double r = 0.235;
  // Without a new sub-path, cairo_arc would draw a line from the current point to the start of the
  // circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.5 + r, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.5 + r + 0.005, 0.08, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.5 - r - 0.005, 0.08, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.02, 0.13, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The stem runs down its right side and up its left, clockwise on screen like the arcs, so the
  // nonzero fill rule leaves no holes where they overlap.
  cairo_move_to(cr, 0.045, 0.1);
  cairo_curve_to(cr, 0.06, 0.32, 0.12, 0.44, 0.22, 0.5);
  cairo_line_to(cr, -0.22, 0.5);
  cairo_curve_to(cr, -0.12, 0.44, -0.06, 0.32, -0.045, 0.1);
  cairo_close_path(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double height, bool upsideDown) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (upsideDown) cairo_rotate(cr, M_PI);
  // The unit outlines are 1 high, so the scale is the height itself: at 28, the heart's widest
  // points at x = ±0.52 land 14.56 px from the centre.
  cairo_scale(cr, height, height);
  switch (suit) {
    case kSpades:
      Spade(cr);
      break;
    case kClubs:
      Club(cr);
      break;
    case kHearts:
      Heart(cr);
      break;
    // Diamonds and any number outside the enum both end here.
    default:
      Diamond(cr);
      break;
  }
  cairo_restore(cr);
}

}  // namespace content::art
