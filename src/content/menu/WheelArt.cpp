#include "content/menu/WheelArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/SuitShapes.h"

namespace content::menu {
namespace {

using art::Rgb;

constexpr Rgb kWheelGold = art::Hex(0xD4AC55);
constexpr Rgb kRed = art::Hex(0xB3192C);
constexpr Rgb kBlack = art::Hex(0x18171D);
constexpr Rgb kGreen = art::Hex(0x0E7A48);
constexpr double kDeg = M_PI / 180.0;

// Sector k covers the resting angles [45k - 2, 45k + 43) under the pointer;
// at rest it lies clockwise from the top, so on the picture (Cairo angles,
// clockwise from +x) it spans [-92 + 45k, -47 + 45k] degrees. Its colour:
// red and black in turn, green for the largest prize (sector 2).
Rgb SectorColour(int k) { return k == 2 ? kGreen : (k % 2 == 0 ? kRed : kBlack); }

void Bulb(cairo_t* cr, double x, double y, double r) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r * 2.2);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, r * 2.2, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 0.98, 0.88);
  cairo_fill(cr);
}

// The wheel at `size` px; `detail` adds the lights and the fine rings (off
// for the small button copy).
engine::Image DrawWheel(int size, bool detail) {
  art::Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double s = size / 900.0;  // drawn on a 900 px design
  const double c = size / 2.0;
  // A soft shadow under the rim.
  cairo_arc(cr, c, c + 6 * s, 446 * s, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  // The rim.
  cairo_arc(cr, c, c, 446 * s, 0, 2 * M_PI);
  art::FillMetal(cr, c - 446 * s, c + 446 * s, kWheelGold);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 404 * s, 0, 2 * M_PI);
  art::SetRgb(cr, art::Darker(kWheelGold, 0.55));
  cairo_fill(cr);
  // The sectors, darker towards the hub.
  for (int k = 0; k < 8; ++k) {
    const double a0 = (-92 + 45 * k) * kDeg, a1 = (-47 + 45 * k) * kDeg;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, 396 * s, a0, a1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 60 * s, c, c, 396 * s);
    art::AddStop(p, 0, art::Darker(SectorColour(k), 0.45));
    art::AddStop(p, 0.75, SectorColour(k));
    art::AddStop(p, 1, art::Lighter(SectorColour(k), 0.12));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Gold spokes between the sectors.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 8; ++k) {
    const double a = (-92 + 45 * k) * kDeg;
    cairo_move_to(cr, c + std::cos(a) * 100 * s, c + std::sin(a) * 100 * s);
    cairo_line_to(cr, c + std::cos(a) * 398 * s, c + std::sin(a) * 398 * s);
  }
  art::SetRgb(cr, kWheelGold);
  cairo_set_line_width(cr, 7 * s);
  cairo_stroke(cr);
  if (detail) {
    // A fine ring inside the rim, and a ring of pips near the hub.
    cairo_arc(cr, c, c, 392 * s, 0, 2 * M_PI);
    art::SetRgb(cr, art::Lighter(kWheelGold, 0.2), 0.7);
    cairo_set_line_width(cr, 2.5 * s);
    cairo_stroke(cr);
    for (int k = 0; k < 8; ++k) {
      const double a = (-69.5 + 45 * k) * kDeg;  // the middle of sector k
      art::SuitPath(cr, k % 4, c + std::cos(a) * 150 * s, c + std::sin(a) * 150 * s, 34 * s);
      art::SetRgb(cr, art::Lighter(kWheelGold, 0.15), 0.8);
      cairo_fill(cr);
    }
    // The lights on the rim, one between every two.
    for (int i = 0; i < 24; ++i) {
      const double a = (-90 + 15 * i) * kDeg;
      Bulb(cr, c + std::cos(a) * 425 * s, c + std::sin(a) * 425 * s, 8 * s);
    }
  }
  // The hub.
  cairo_arc(cr, c, c, 96 * s, 0, 2 * M_PI);
  art::FillMetal(cr, c - 96 * s, c + 96 * s, kWheelGold);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 72 * s, 0, 2 * M_PI);
  art::SetRgb(cr, kBlack);
  cairo_fill(cr);
  art::SuitPath(cr, art::kSpades, c, c, 80 * s);
  art::FillMetal(cr, c - 40 * s, c + 40 * s, kWheelGold);
  cairo_new_path(cr);
  return canvas.Finish();
}

engine::Image DrawPin() {
  art::Canvas canvas(kWheelPinWidth, kWheelPinHeight);
  cairo_t* cr = canvas.cr();
  const double w = kWheelPinWidth, h = kWheelPinHeight;
  // A gold drop pointing down, with a red stone.
  auto drop = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h - 6 - inset);
    cairo_curve_to(cr, w * 0.2 + inset, h * 0.55, 8 + inset, h * 0.32, w / 2 - 0.01, 8 + inset);
    cairo_curve_to(cr, w / 2 + 0.01, 8 + inset, w - 8 - inset, h * 0.32, w * 0.8 - inset, h * 0.55);
    cairo_close_path(cr);
  };
  drop(0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_save(cr);
  cairo_translate(cr, 0, 5);
  cairo_fill(cr);
  cairo_restore(cr);
  drop(0);
  art::FillMetal(cr, 0, h, kWheelGold);
  cairo_set_source_rgba(cr, 0.35, 0.22, 0.05, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2, h * 0.36, 20, 0, 2 * M_PI);
  cairo_pattern_t* stone = cairo_pattern_create_radial(w / 2 - 6, h * 0.36 - 6, 2, w / 2, h * 0.36, 20);
  cairo_pattern_add_color_stop_rgb(stone, 0, 1, 0.6, 0.6);
  cairo_pattern_add_color_stop_rgb(stone, 1, 0.55, 0.02, 0.08);
  cairo_set_source(cr, stone);
  cairo_fill(cr);
  cairo_pattern_destroy(stone);
  return canvas.Finish();
}

}  // namespace

void RegisterWheelArt(engine::Resources& resources) {
  if (resources.HasSprite(kWheelPath)) return;
  resources.RegisterSprite(
      kWheelPath, [] { return DrawWheel(kWheelSize, true); }, 1.0f);
  resources.RegisterSprite(kWheelPinPath, DrawPin, 1.0f);
  resources.RegisterSprite(
      kWheelButtonPath, [] { return DrawWheel(kWheelButtonSize, false); }, 1.0f);
}

std::vector<std::string> WheelArtPaths() { return {kWheelPath, kWheelPinPath, kWheelButtonPath}; }

}  // namespace content::menu
