/*
 * Draws the button plates, the banner plate, the glow and the side-bet spot, each on a canvas of
 * its own. The button and banner plates are stacked shapes, so shadow, rim and body show only
 * where the next layer leaves them uncovered, and the order of painting matters. PlateColour and
 * ButtonPlatePath both switch on the ButtonPlate, so a new button needs a case in each.
 */
#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/PlateArt.h"
#include "content/art/SuitShapes.h"

namespace content::art {
namespace {

const Rgb kPlateGold = Hex(0xdcb75e);

// There is no default case, so compilers can warn about a plate left out. The last return gives
// grey for values outside the enum.
Rgb PlateColour(ButtonPlate plate) {
  switch (plate) {
    case ButtonPlate::Hit:
      return Hex(0x2e9d4a);
    case ButtonPlate::Stand:
      return Hex(0xc93a36);
    case ButtonPlate::Double:
      return Hex(0xe08a1e);
    case ButtonPlate::Split:
      return Hex(0x2f6fd0);
    case ButtonPlate::Surrender:
      return Hex(0x6e7680);
    case ButtonPlate::Deal:
      return Hex(0xd9a52e);
  }
  return Hex(0x6e7680);
}

}  // namespace

// On a 240 by 110 plate the shadow covers y 9 to 107, the rim 5 to 101 and the body 8 to 98, which
// leaves 3 pixels of rim and 6 of shadow below it. The corner radius shrinks with the inset to
// keep the curves even.
engine::Image DrawButtonPlate(ButtonPlate plate) {
  const bool deal = plate == ButtonPlate::Deal;
  const int w = deal ? kDealPlateWidth : kActionPlateWidth, h = deal ? kDealPlateHeight : kActionPlateHeight;
  const Rgb c = PlateColour(plate);
  const double r = h * 0.32, m = 5;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  // Drop shadow, rim, body, inner gloss.
  RoundedRect(cr, m, m + 4, w - 2 * m, h - 2 * m - 2, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m - 4, r);
  SetVertical(cr, m, h - m, Lighter(kPlateGold, 0.4), Darker(kPlateGold, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 10, r - 3);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, m, 0, h - m);
  AddStop(body, 0, Lighter(c, 0.3));
  AddStop(body, 0.5, c);
  // Two stops only 0.01 apart make a sharp change of shade at mid height instead of a slow blend.
  AddStop(body, 0.51, Darker(c, 0.1));
  AddStop(body, 1, Darker(c, 0.35));
  cairo_set_source(cr, body);
  cairo_pattern_destroy(body);
  cairo_fill(cr);
  RoundedRect(cr, m + 8, m + 6, w - 2 * m - 16, (h - 2 * m) * 0.42, r - 6);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, m + 6, 0, m + 6 + (h - 2 * m) * 0.42);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.4);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, gloss);
  cairo_pattern_destroy(gloss);
  cairo_fill(cr);
  return canvas.Finish();
}

std::string ButtonPlatePath(ButtonPlate plate) {
  // A value outside the enum keeps this name and so yields the Hit path.
  const char* name = "Hit";
  switch (plate) {
    case ButtonPlate::Hit:
      name = "Hit";
      break;
    case ButtonPlate::Stand:
      name = "Stand";
      break;
    case ButtonPlate::Double:
      name = "Double";
      break;
    case ButtonPlate::Split:
      name = "Split";
      break;
    case ButtonPlate::Surrender:
      name = "Surrender";
      break;
    case ButtonPlate::Deal:
      name = "Deal";
      break;
  }
  return std::string("Textures/UI/Buttons/") + name;
}

engine::Image DrawBannerPlate() {
  const double w = kBannerWidth, h = kBannerHeight;
  Canvas canvas(kBannerWidth, kBannerHeight);
  cairo_t* cr = canvas.cr();
  // Ribbon tails behind the plate.
  for (int side = -1; side <= 1; side += 2) {
    // The plate spans x 86 to 794 and is painted later, so it hides the tails' inner ends at 120
    // and 760.
    const double x = side < 0 ? 20 : w - 20, in = side < 0 ? 120 : w - 120;
    cairo_move_to(cr, in, 70);
    cairo_line_to(cr, x, 70);
    // side * -30 points towards the middle on both sides and cuts the notch: 20 goes to 50, and
    // 860 to 830.
    cairo_line_to(cr, x + side * -30, 125);
    cairo_line_to(cr, x, 180);
    cairo_line_to(cr, in, 180);
    cairo_close_path(cr);
    SetVertical(cr, 70, 180, Hex(0x9b1c24), Hex(0x5a0c12));
    cairo_fill_preserve(cr);
    SetRgb(cr, kPlateGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Plate.
  RoundedRect(cr, 90, 26, w - 180, h - 52, 34);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  RoundedRect(cr, 86, 20, w - 172, h - 50, 34);
  SetVertical(cr, 20, h - 30, Lighter(kPlateGold, 0.45), Darker(kPlateGold, 0.4));
  cairo_fill(cr);
  RoundedRect(cr, 94, 28, w - 188, h - 66, 28);
  SetVertical(cr, 28, h - 38, Hex(0x2a1a2e), Hex(0x0f0a12));
  cairo_fill(cr);
  RoundedRect(cr, 104, 38, w - 208, h - 86, 20);
  SetRgb(cr, kPlateGold, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    // The centres fall at x 136 and 744. Moving up 6 pixels follows the plate, whose rim spans y
    // 20 to 190 and so sits above the picture's middle.
    SuitPath(cr, side < 0 ? kSpades : kHearts, w / 2 + side * (w / 2 - 136), h / 2 - 6, 30);
    SetRgb(cr, kPlateGold, 0.8);
    cairo_fill(cr);
  }
  return canvas.Finish();
}

engine::Image DrawGlow() {
  const double c = kGlowSize / 2.0;
  Canvas canvas(kGlowSize, kGlowSize);
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.15);
  // This stop has to stay fully clear: cairo carries it on beyond radius 128, into the corners,
  // where any alpha would show the square. Halfway out, between the stops at 0.35 and 0.7, the
  // alpha is about 0.41.
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_paint(cr);
  return canvas.Finish();
}

engine::Image DrawSideBetSpot() {
  // r leaves 8 pixels around the ring, and half of its 4-pixel line takes 2 of them.
  const double c = kSideBetSpotSize / 2.0, r = c - 8;
  Canvas canvas(kSideBetSpotSize, kSideBetSpotSize);
  cairo_t* cr = canvas.cr();
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_fill_preserve(cr);
  SetRgb(cr, kPlateGold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, r - 9, 0, 2 * M_PI);
  SetRgb(cr, kPlateGold, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A pair of cards, the side bet's sign.
  for (int k = 0; k < 2; ++k) {
    // Each card starts again from the picture's own origin; without the save and restore the
    // second would be placed in the first one's turned frame.
    cairo_save(cr);
    cairo_translate(cr, c + (k ? 12 : -12), c);
    cairo_rotate(cr, k ? 0.22 : -0.22);
    RoundedRect(cr, -19, -27, 38, 54, 5);
    SetRgb(cr, kPlateGold, 0.22);
    cairo_fill_preserve(cr);
    SetRgb(cr, kPlateGold, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    SuitPath(cr, k ? kHearts : kSpades, 0, 0, 20);
    SetRgb(cr, kPlateGold, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Its name and pays are printed beside it by the table, in the player's language.
  return canvas.Finish();
}

}  // namespace content::art
