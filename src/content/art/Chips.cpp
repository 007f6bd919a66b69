// Chips seen from above: edge spots round the rim, an inlay with a dashed
// ring, the value in the middle. Higher values get gold trim.
#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/ChipArt.h"
#include "content/art/Text.h"
#include "engine/Log.h"

namespace content::art {
namespace {

// Draws a chip of a given value as a square image with a transparent-free order of layers: body,
// edge spots, rings, inlay, label and a sheen over everything. ChipLookOf finds the colours by
// value, and ChipLabel the text, shortened through Short. DrawChip turns away values below 1
// before either is used. The shapes share one centre, and their radii derive from the chip size,
// so the parts keep their proportions. Each step consumes its path before the next begins.
struct ChipLook {
  int value;
  Rgb base, spot, inlay, text;
  bool gold;  // gold trim ring and stars
};

// ChipLookOf searches by value, so the order of rows does not matter, but a value should appear
// once because the first match wins.
const ChipLook kChipLooks[] = {
    {5, Hex(0xc62828), Hex(0xffffff), Hex(0xfffaf0), Hex(0xb71c1c), false},
    {10, Hex(0x1565c0), Hex(0xffffff), Hex(0xfffaf0), Hex(0x0d47a1), false},
    {50, Hex(0xef6c00), Hex(0xffffff), Hex(0xfffaf0), Hex(0xd35400), false},
    {100, Hex(0x222222), Hex(0xffffff), Hex(0xfffaf0), Hex(0x1a1a1a), false},
    {500, Hex(0x6a1b9a), Hex(0xffffff), Hex(0xfffaf0), Hex(0x5b1487), false},
    {1000, Hex(0xf2b705), Hex(0x1f1f1f), Hex(0xfffaf0), Hex(0x8a5a00), false},
    {2000, Hex(0x00897b), Hex(0xffffff), Hex(0xfffaf0), Hex(0x00695c), false},
    {5000, Hex(0x6d4c41), Hex(0xffd54f), Hex(0xfffaf0), Hex(0x4e342e), false},
    {10000, Hex(0xc2185b), Hex(0xffffff), Hex(0xfffaf0), Hex(0xad1457), false},
    {50000, Hex(0x2e7d32), Hex(0xffd54f), Hex(0xfffaf0), Hex(0x1b5e20), false},
    {100000, Hex(0x90a4ae), Hex(0x1c2b36), Hex(0xfdfdfd), Hex(0x263238), true},
    {250000, Hex(0x1a237e), Hex(0xe6c35c), Hex(0xfffaf0), Hex(0x1a237e), true},
    {500000, Hex(0x7b1230), Hex(0xe6c35c), Hex(0xfffaf0), Hex(0x6d0f2a), true},
    {1000000, Hex(0xc9a23a), Hex(0x141414), Hex(0x1a1a1a), Hex(0xe8c766), true},
};

// Values not in the table get a grey chip without gold trim, so each positive value has a look.
ChipLook ChipLookOf(int value) {
  for (const ChipLook& look : kChipLooks)
    if (look.value == value) return look;
  return {value, Hex(0x7d8288), Hex(0xffffff), Hex(0xfffaf0), Hex(0x3d4248), false};
}

// Shortens only when at most one decimal says it exactly: with unit 1000, 250000 gives 250K and
// 2500 gives 2.5K, while 1234 stays 1234 rather than being rounded.
std::string Short(int value, int unit, const char* suffix) {
  if (value % unit == 0) return std::to_string(value / unit) + suffix;
  const int tenth = unit / 10;
  if (value % tenth == 0)
    return std::to_string(value / unit) + "." + std::to_string((value % unit) / tenth) + suffix;
  return std::to_string(value);
}

}  // namespace

std::string ChipLabel(int value) {
  // The larger unit must be tested first, or 1000000 would come out as 1000K.
  if (value >= 1000000) return Short(value, 1000000, "M");
  if (value >= 1000) return Short(value, 1000, "K");
  return std::to_string(value);
}

engine::Image DrawChip(int value) {
  if (value < 1) {
    engine::LogError("art: no chip of value " + std::to_string(value));
    return {};
  }
  const ChipLook look = ChipLookOf(value);
  // For a size of 160, c is 80 and R is 78.5; the 1.5 left over keeps the smoothed rim off the
  // image border.
  const double c = kChipSize / 2.0, R = c - 1.5;
  const double spotIn = R * 0.77, inlayR = R * 0.64;
  Canvas canvas(kChipSize, kChipSize);
  cairo_t* cr = canvas.cr();

  // Body, lit from the upper left.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, R, 0, 2 * M_PI);
  // The small inner circle sits up and to the left, which places the highlight there. The outer
  // circle exceeds the body, so the rim stops just short of the darkest stop.
  cairo_pattern_t* body = cairo_pattern_create_radial(c - R * 0.35, c - R * 0.4, R * 0.1, c, c, R * 1.05);
  AddStop(body, 0, Lighter(look.base, 0.22));
  AddStop(body, 0.7, look.base);
  AddStop(body, 1, Darker(look.base, 0.25));
  cairo_set_source(cr, body);
  cairo_pattern_destroy(body);
  cairo_fill(cr);

  // Edge spots: eight inserts round the rim.
  const int spots = 8;
  // Half the angle of one spot: 22.5 degrees times 0.42 is 9.45, so a spot covers 18.9 of its 45
  // degrees.
  const double half = M_PI / spots * 0.42;
  for (int i = 0; i < spots; ++i) {
    const double a = 2 * M_PI * i / spots - M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, R - 0.5, a - half, a + half);
    // Running back along the inner radius closes the wedge; the factor 0.92 narrows it slightly
    // toward the centre.
    cairo_arc_negative(cr, c, c, spotIn, a + half * 0.92, a - half * 0.92);
    cairo_close_path(cr);
  }
  SetRgb(cr, look.spot);
  cairo_fill(cr);
  if (value >= 1000) {  // stripes across the spots mark the big chips
    for (int i = 0; i < spots; ++i) {
      const double a = 2 * M_PI * i / spots - M_PI / 2;
      for (int k = -1; k <= 1; k += 2) {
        // Two stripes per spot, at 0.4 of the half angle either side of its middle, in the body
        // colour so they look like cuts.
        const double b = a + k * half * 0.4;
        cairo_move_to(cr, c + spotIn * std::cos(b), c + spotIn * std::sin(b));
        cairo_line_to(cr, c + R * std::cos(b), c + R * std::sin(b));
      }
    }
    SetRgb(cr, look.base);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }

  // Rim and inner rings.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, R - 0.6, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, spotIn - 1, 0, 2 * M_PI);
  if (look.gold) {
    SetRgb(cr, Hex(0xe6c35c));
    cairo_set_line_width(cr, 3);
  } else {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 1.5);
  }
  cairo_stroke(cr);

  // Inlay with a dashed ring.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, inlayR, 0, 2 * M_PI);
  SetVertical(cr, c - inlayR, c + inlayR, Lighter(look.inlay, 0.3), Darker(look.inlay, 0.06));
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, inlayR - 6, 0, 2 * M_PI);
  // One dash and gap fill exactly 1/48 of the circumference, split 60 to 40, so the pattern meets
  // itself without a seam. Recompute both if the ring's radius changes.
  const double dashes[] = {2 * M_PI * (inlayR - 6) / 48 * 0.6, 2 * M_PI * (inlayR - 6) / 48 * 0.4};
  cairo_set_dash(cr, dashes, 2, 0);
  SetRgb(cr, look.gold ? Hex(0xd4aa4a) : look.base, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The dash pattern belongs to the context and would carry over to any later stroke.
  cairo_set_dash(cr, nullptr, 0, 0);

  // The value.
  const std::string label = ChipLabel(value);
  // Longer labels get smaller type: 50 is set at 44, 10K at 38 and 250K at 32.
  const double px = label.size() <= 2 ? 44 : label.size() == 3 ? 38 : 32;
  // Gold chips set the label 3 lower to make room for the stars above it.
  CenteredTextPath(cr, label, {"DejaVu Sans", true, px, 0.84}, c, c + (look.gold ? 3 : 0), inlayR * 1.45);
  SetRgb(cr, look.text);
  cairo_fill(cr);
  if (look.gold) {
    for (int k = -1; k <= 1; ++k) Star(cr, c + k * 12, c - inlayR * 0.58, 4.5, 1.9, 5);
    SetRgb(cr, Hex(0xd4aa4a));
    cairo_fill(cr);
  }

  // Sheen.
  cairo_new_sub_path(cr);
  // Covers the whole chip, label included: white fades out by the middle, then a faint shadow
  // grows toward the bottom.
  cairo_arc(cr, c, c, R, 0, 2 * M_PI);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, c - R, 0, c + R);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.12);
  cairo_set_source(cr, sheen);
  cairo_pattern_destroy(sheen);
  cairo_fill(cr);
  return canvas.Finish();
}

}  // namespace content::art
