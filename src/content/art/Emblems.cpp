/*
 * Paints crowns, a jack's cap and laurel sprigs into the caller's cairo context, layer over layer.
 * Headgear shapes are fractions of the width and height passed in, measured up from the lower
 * edge, so they scale freely while the outline keeps its set width. A part's path is built and
 * filled, then Outline uses it up. Colour, line width and line join are not put back afterwards.
 */
#include "content/art/Emblems.h"

#include <cmath>

namespace content::art {
namespace {

// Callers fill with the path kept, so both branches have to end it: cairo_stroke clears it, and
// cairo_new_path does so when no outline is wanted. A path left behind would be filled again in
// the next shape's colour.
void Outline(cairo_t* cr, const EmblemColours& c) {
  if (c.outlineWidth <= 0) {
    cairo_new_path(cr);
    return;
  }
  SetRgb(cr, c.outline);
  cairo_set_line_width(cr, c.outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Gem(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour, const EmblemColours& c) {
  Ellipse(cr, x, y, rx, ry);
  SetRgb(cr, colour);
  cairo_fill_preserve(cr);
  Outline(cr, c);
  Ellipse(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
}

void Ball(cairo_t* cr, double x, double y, double r, Rgb colour, const EmblemColours& c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillMetal(cr, y - r, y + r, colour);
  Outline(cr, c);
}

}  // namespace

void DrawKingCrown(cairo_t* cr, double cx, double bottom, double w, double h, const EmblemColours& c) {
  const double band = 0.26 * h;
  const double top = bottom - h;
  const double ball = 0.065 * w;
  const double tipX[5] = {-0.46, -0.23, 0, 0.23, 0.46};
  const double tipY[5] = {0.78, 0.7, 0.9, 0.7, 0.78};
  cairo_move_to(cr, cx - 0.5 * w, bottom - band);
  for (int i = 0; i < 5; ++i) {
    cairo_line_to(cr, cx + tipX[i] * w, bottom - tipY[i] * (h - ball * 2));
    if (i < 4) cairo_line_to(cr, cx + (tipX[i] + tipX[i + 1]) / 2 * w, bottom - 0.44 * h);
  }
  cairo_line_to(cr, cx + 0.5 * w, bottom - band);
  cairo_close_path(cr);
  FillMetal(cr, top, bottom, c.metal);
  Outline(cr, c);
  RoundedRect(cr, cx - 0.53 * w, bottom - band, 1.06 * w, band, band * 0.3);
  FillMetal(cr, bottom - band, bottom, c.metal);
  Outline(cr, c);
  for (int i = 0; i < 5; ++i)
    Ball(cr, cx + tipX[i] * w, bottom - tipY[i] * (h - ball * 2) - ball * 0.6, ball, c.metal, c);
  Gem(cr, cx, bottom - band / 2, band * 0.42, band * 0.32, c.jewel, c);
  Gem(cr, cx - 0.3 * w, bottom - band / 2, band * 0.3, band * 0.28, c.jewel2, c);
  Gem(cr, cx + 0.3 * w, bottom - band / 2, band * 0.3, band * 0.28, c.jewel2, c);
  Gem(cr, cx, bottom - 0.58 * h, 0.06 * w, 0.09 * h, c.jewel, c);
}

void DrawQueenTiara(cairo_t* cr, double cx, double bottom, double w, double h, const EmblemColours& c) {
  const double band = 0.22 * h;
  const double peaks[5] = {0.42, 0.62, 0.92, 0.62, 0.42};
  const double pearl = 0.05 * w;
  cairo_move_to(cr, cx - 0.5 * w, bottom - band);
  for (int i = 0; i < 5; ++i) {
    // For i = 2 the arch runs from x0 -0.1 to x1 0.1 with its peak at 0. The control points beside
    // the peak share its height, so the two curves meet in a level, rounded top.
    double x0 = -0.5 + 0.2 * i, x1 = x0 + 0.2, xm = (x0 + x1) / 2;
    double py = bottom - peaks[i] * (h - pearl * 2);
    cairo_curve_to(cr, cx + (x0 + 0.02) * w, bottom - band - 0.1 * h, cx + (xm - 0.06) * w, py, cx + xm * w,
                   py);
    cairo_curve_to(cr, cx + (xm + 0.06) * w, py, cx + (x1 - 0.02) * w, bottom - band - 0.1 * h, cx + x1 * w,
                   bottom - band);
  }
  cairo_close_path(cr);
  FillMetal(cr, bottom - h, bottom, c.metal);
  Outline(cr, c);
  RoundedRect(cr, cx - 0.52 * w, bottom - band, 1.04 * w, band, band * 0.45);
  FillMetal(cr, bottom - band, bottom, c.metal);
  Outline(cr, c);
  for (int i = 0; i < 5; ++i) {
    double x = cx + (-0.4 + 0.2 * i) * w;
    double y = bottom - peaks[i] * (h - pearl * 2) - pearl * 0.7;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, pearl, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xfbf6ea));
    cairo_fill_preserve(cr);
    Outline(cr, c);
  }
  Gem(cr, cx, bottom - 0.5 * h, 0.07 * w, 0.12 * h, c.jewel, c);
  for (int i = -2; i <= 2; ++i) {
    if (i == 0) continue;
    // i % 2 is non-zero for -1 as well as 1, so the inner pair gets jewel2 and the outer pair
    // jewel.
    Gem(cr, cx + i * 0.2 * w, bottom - band / 2, band * 0.26, band * 0.26, i % 2 ? c.jewel2 : c.jewel, c);
  }
}

void DrawJackCap(cairo_t* cr, double cx, double bottom, double w, double h, const EmblemColours& c) {
  // Plume first, so the cap covers its root.
  cairo_move_to(cr, cx + 0.18 * w, bottom - 0.45 * h);
  // The plume ends 0.62 w right of the middle, beyond the cap's own 0.5 w, so it needs room on
  // that side.
  cairo_curve_to(cr, cx + 0.3 * w, bottom - 1.05 * h, cx + 0.75 * w, bottom - 1.0 * h, cx + 0.62 * w,
                 bottom - 0.72 * h);
  cairo_curve_to(cr, cx + 0.5 * w, bottom - 0.85 * h, cx + 0.38 * w, bottom - 0.7 * h, cx + 0.3 * w,
                 bottom - 0.42 * h);
  cairo_close_path(cr);
  SetRgb(cr, c.jewel2);
  cairo_fill_preserve(cr);
  Outline(cr, c);
  // Cap crown.
  cairo_move_to(cr, cx - 0.5 * w, bottom - 0.25 * h);
  cairo_curve_to(cr, cx - 0.55 * w, bottom - 0.85 * h, cx + 0.45 * w, bottom - 0.95 * h, cx + 0.5 * w,
                 bottom - 0.25 * h);
  cairo_close_path(cr);
  SetRgb(cr, c.jewel);
  cairo_fill_preserve(cr);
  Outline(cr, c);
  RoundedRect(cr, cx - 0.52 * w, bottom - 0.3 * h, 1.04 * w, 0.3 * h, 0.12 * h);
  FillMetal(cr, bottom - 0.3 * h, bottom, c.metal);
  Outline(cr, c);
  Gem(cr, cx, bottom - 0.15 * h, 0.07 * w, 0.09 * h, c.jewel2, c);
}

void DrawCourtHeadgear(cairo_t* cr, int rank, double cx, double bottom, double w, double h,
                       const EmblemColours& c) {
  // Any rank other than 13 or 12 gets the cap. The sizes are reduced but bottom is not, so all
  // three rest on the same line.
  if (rank == 13)
    DrawKingCrown(cr, cx, bottom, w, h, c);
  else if (rank == 12)
    DrawQueenTiara(cr, cx, bottom, w, h * 0.85, c);
  else
    DrawJackCap(cr, cx, bottom, w * 0.9, h * 0.8, c);
}

void DrawLaurel(cairo_t* cr, double cx, double cy, double radius, double a0, double a1, double leaf,
                Rgb colour) {
  cairo_new_path(cr);
  // cairo_arc adds full turns to an end angle smaller than the start; unsorted, a sprig running
  // backwards would draw the rest of the circle.
  cairo_arc(cr, cx, cy, radius, std::min(a0, a1), std::max(a0, a1));
  SetRgb(cr, colour);
  cairo_set_line_width(cr, std::max(1.0, leaf * 0.12));
  cairo_stroke(cr);
  // One pair of leaves per 0.75 leaf of arc: radius 100, leaf 20 and a span of 1.6 give step 0.15
  // and n = 10. Both radius and leaf must be above zero, as each ends up as a divisor.
  const double step = leaf * 0.75 / radius;
  const int n = std::max(2, int(std::fabs(a1 - a0) / step));
  const double dir = a1 > a0 ? 1 : -1;
  for (int i = 0; i < n; ++i) {
    double a = a0 + (a1 - a0) * (i + 0.5) / n;
    double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // Leaves lean forward along the sprig, one out and one in.
      cairo_rotate(cr, a + M_PI / 2 * dir + side * 0.55 * dir);
      // The leaf's centre is 0.45 leaf from the sprig and its half length is 0.5, so the root
      // overlaps the stem. side 1 goes outward and -1 inward, whichever way the sprig runs.
      cairo_translate(cr, 0, -leaf * 0.45 * side * dir);
      Ellipse(cr, 0, 0, leaf * 0.2, leaf * 0.5);
      cairo_restore(cr);
      cairo_fill(cr);
    }
  }
}

}  // namespace content::art
