// Table felt: a lit cloth with a printed arc, the main bet ring, a dealer's
// chip float at the top and the padded rail and wooden chip tray at the
// player's edge. Each background has its own cloth colour and a faint motif.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/SuitShapes.h"
#include "content/art/TableArt.h"
#include "content/art/Text.h"
#include "engine/Log.h"

namespace content::art {
namespace {

// The painters work in these full-size units whatever the output size; being doubles, they also
// keep the ratios below out of integer division.
constexpr double kFeltW = kTableWidth, kFeltH = kTableHeight;

// The two colours shade the cloth from the lit middle outwards, and are mixed again for the lining
// of the chip tray.
struct TableLook {
  Rgb centre, edge;
  int motif;  // 0 none, 1 rays, 2 lattice, 3 scales, 4 stars, 5 suits
};

// The index must already be within 1..kTableCount, which the public functions check through Valid.
// The reference points into a static table and stays valid.
const TableLook& TableLookOf(int index) {
  static const TableLook kLooks[kTableCount] = {
      {Hex(0xa43a1c), Hex(0x3c0f05), 1},  // 1: rust
      {Hex(0x2463a8), Hex(0x0a2142), 2},  // 2: blue
      {Hex(0x17903a), Hex(0x053312), 0},  // 3: classic green
      {Hex(0x22948a), Hex(0x06332e), 3},  // 4: teal
      {Hex(0x60319a), Hex(0x1d0b36), 4},  // 5: purple
      {Hex(0x951d45), Hex(0x300615), 5},  // 6: crimson
  };
  return kLooks[index - 1];
}

const Rgb kFeltGold = Hex(0xdcb75e);

// A fixed mix of shifts and wrapping multiplications, with no seed or state, so specks, stars and
// wood grain come out the same on each drawing. Zero maps to zero, which is why callers add an
// offset.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// A tile of fine light and dark specks that gives the cloth its nap.
cairo_surface_t* NoiseTile() {
  // The tile is repeated by the caller, who also owns the returned surface and must destroy it.
  const int n = 128;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
  auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
  // Cairo gives the stride in bytes; dividing by 4 turns it into 32-bit pixels for the index
  // below.
  const int stride = cairo_image_surface_get_stride(tile) / 4;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      std::uint32_t h = Hash(std::uint32_t(y * n + x) * 2654435761U + 12345U);
      // The low byte sets the opacity: 128 gives 128 * 22 / 255 = 11, and 255 gives the maximum of
      // 22. Bit 8 then picks light or dark independently of it.
      std::uint32_t a = (h & 0xff) * 22 / 255;  // up to ~9% opacity
      std::uint32_t v = (h & 0x100) ? a : 0;    // premultiplied white or black
      px[y * stride + x] = (a << 24) | (v << 16) | (v << 8) | v;
    }
  }
  // The pixels were written behind cairo's back, so it has to be told before the surface is used
  // as a source.
  cairo_surface_mark_dirty(tile);
  return tile;
}

// Smooth shading (cloth colour, lamp light, vignette) has no detail worth
// full resolution: it is drawn an eighth of the size and scaled up, which
// costs a fraction of full-size radial gradients.
template <typename Paint>
void PaintSmooth(cairo_t* cr, cairo_operator_t op, Paint paint) {
  // The size is taken in device pixels, so the saving follows the output: the full picture gets a
  // 135 x 240 buffer, the quarter-size thumbnail 34 x 60.
  double dw = kFeltW, dh = kFeltH;
  cairo_user_to_device_distance(cr, &dw, &dh);
  const int lw = std::max(8, int(std::ceil(std::fabs(dw) / 8))),
            lh = std::max(8, int(std::ceil(std::fabs(dh) / 8)));
  cairo_surface_t* low = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
  cairo_t* lc = cairo_create(low);
  // The painter keeps using full table coordinates; this scale fits them into the small buffer.
  cairo_scale(lc, lw / kFeltW, lh / kFeltH);
  paint(lc);
  cairo_destroy(lc);
  cairo_save(cr);
  // The scale must come before the source is set, because cairo ties a source to the transform in
  // force at that moment.
  cairo_scale(cr, kFeltW / lw, kFeltH / lh);
  cairo_set_source_surface(cr, low, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // Padding repeats the border pixels; otherwise the bilinear filter would blend the picture's
  // edges with transparency.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, op);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(low);
}

// The opaque cloth gradient goes first and covers everything; the lamp and the top shade are
// translucent layers over it. The bottom corners lie about 1186 from the gradient's centre, some
// 90% of the way along it, so they come close to the edge colour without quite reaching it.
void PaintClothShade(cairo_t* cr, const TableLook& look) {
  cairo_pattern_t* p =
      cairo_pattern_create_radial(kFeltW / 2, kFeltH * 0.45, 60, kFeltW / 2, kFeltH * 0.45, kFeltH * 0.68);
  AddStop(p, 0, Lighter(look.centre, 0.08));
  AddStop(p, 0.55, look.centre);
  AddStop(p, 1, look.edge);
  cairo_set_source(cr, p);
  // The context holds its own reference to the source, so ours can be dropped before painting. The
  // same pattern is used throughout.
  cairo_pattern_destroy(p);
  cairo_paint(cr);
  // The lamp over the middle of the table.
  cairo_pattern_t* lamp =
      cairo_pattern_create_radial(kFeltW / 2, kFeltH * 0.47, 0, kFeltW / 2, kFeltH * 0.47, 760);
  cairo_pattern_add_color_stop_rgba(lamp, 0, 1, 1, 0.92, 0.11);
  cairo_pattern_add_color_stop_rgba(lamp, 1, 1, 1, 0.92, 0);
  cairo_set_source(cr, lamp);
  cairo_pattern_destroy(lamp);
  cairo_paint(cr);
  // Darker at the top, where the balance and menu sit.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, 260);
  cairo_pattern_add_color_stop_rgba(top, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(top, 1, 0, 0, 0, 0);
  cairo_set_source(cr, top);
  cairo_pattern_destroy(top);
  cairo_paint(cr);
}

void PaintNap(cairo_t* cr) {
  cairo_surface_t* tile = NoiseTile();
  cairo_pattern_t* noise = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(noise, CAIRO_EXTEND_REPEAT);
  // One speck per screen pixel at any scale (the thumbnails too).
  cairo_matrix_t toDevice;
  cairo_get_matrix(cr, &toDevice);
  // A pattern matrix maps user space to pattern space. Using the current transform here cancels
  // the scaling, so one tile pixel falls on one device pixel.
  cairo_pattern_set_matrix(noise, &toDevice);
  cairo_pattern_set_filter(noise, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, noise);
  // Small copies keep the same speck size, so they get fainter specks.
  double unit = 1, zero = 0;
  cairo_user_to_device_distance(cr, &unit, &zero);
  // At full size the unit is 1 and the alpha is capped at 1; at thumbnail scale it is 0.25, giving
  // 0.5.
  cairo_paint_with_alpha(cr, std::min(1.0, std::fabs(unit) * 2));
  cairo_pattern_destroy(noise);
  cairo_surface_destroy(tile);
}

// Each motif gathers its whole path and paints it once, so overlapping shapes do not add up to a
// stronger tint. An unknown number draws nothing.
void PaintMotif(cairo_t* cr, int motif) {
  cairo_save(cr);
  switch (motif) {
    case 1:  // rays from behind the dealer
      for (int i = 0; i < 48; ++i) {
        // The 48 rays fan from 9 to 171 degrees, about 3.4 degrees apart, and start above the
        // picture so that their meeting point stays hidden.
        const double a = M_PI * (0.05 + 0.9 * i / 47.0), da = 0.0035;
        cairo_move_to(cr, kFeltW / 2, -200);
        cairo_line_to(cr, kFeltW / 2 + 3000 * std::cos(a - da), -200 + 3000 * std::sin(a - da));
        cairo_line_to(cr, kFeltW / 2 + 3000 * std::cos(a + da), -200 + 3000 * std::sin(a + da));
        cairo_close_path(cr);
      }
      cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.045);
      cairo_fill(cr);
      break;
    case 2:  // lattice
      // Starting a full picture height to the left and ending as far to the right lets the slanted
      // lines reach the bottom corners too.
      for (double d = -kFeltH; d < kFeltW + kFeltH; d += 90) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kFeltH, kFeltH);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kFeltH, kFeltH);
      }
      cairo_set_source_rgba(cr, 1, 1, 1, 0.045);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case 3: {  // scales
      const double r = 70;
      // Odd rows shift by one radius, half the spacing of the arcs, so each arc sits over the
      // joint between two in the next row.
      int row = 0;
      for (double y = 0; y < kFeltH + r; y += r * 0.7, ++row)
        for (double x = (row % 2) * r - r; x < kFeltW + r; x += 2 * r) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
        }
      cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    }
    case 4:  // stars
      for (int i = 0; i < 70; ++i) {
        // Different bit ranges of one hash place and size a star: x below 1080, y below 1500 and a
        // size from 8 to 21.
        std::uint32_t h = Hash(std::uint32_t(i) * 7919U + 17U);
        double x = double(h % 1080), y = double((h >> 11) % 1500);
        double s = 8 + double((h >> 22) % 14);
        Star(cr, x, y, s, s * 0.42, 5, double(h % 100) / 100.0);
      }
      cairo_set_source_rgba(cr, 1, 0.95, 1, 0.06);
      cairo_fill(cr);
      break;
    case 5: {  // suits
      // Odd rows start at x = 120 instead of 40, and adding the row to the column number shifts
      // the suit order, so row 1 begins with clubs where row 0 begins with spades.
      int row = 0;
      for (double y = 40; y < kFeltH; y += 120, ++row)
        for (double x = (row % 2) * 80 + 40; x < kFeltW; x += 160)
          SuitPath(cr, (int(x / 160) + row) % 4, x, y, 44);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
      cairo_fill(cr);
      break;
    }
    default:
      break;
  }
  cairo_restore(cr);
}

// Glyphs one by one along a circle below its centre, reading left to right.
void ArcText(cairo_t* cr, const char* text, const Font& font, double cx, double cy, double radius,
             double spacing) {
  // Glyphs are measured first, since the total length is needed to centre them. They are only
  // added to the path; the caller fills it.
  std::vector<std::string> glyphs;
  for (const char* p = text; *p;) {
    const auto lead = static_cast<unsigned char>(*p);  // UTF-8: the lead byte tells the length
    // An ASCII byte gives 1, 0xc3 gives 2 and 0xe2 gives 3. The text must be complete UTF-8,
    // because len bytes are copied without looking for the terminator.
    const int len = 1 + (lead >= 0xc0) + (lead >= 0xe0) + (lead >= 0xf0);
    glyphs.emplace_back(p, len);
    p += len;
  }
  std::vector<double> adv;
  double total = 0;
  for (const std::string& g : glyphs) {
    adv.push_back(MeasureAdvance(cr, g, font) + spacing);
    total += adv.back();
  }
  // The last glyph has no gap after it. With widths 30, 20, 30 and spacing 6 the total is 92, so s
  // starts at -46 and the middle glyph is centred on 0.
  total -= spacing;
  double s = -total / 2;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const double mid = s + (adv[i] - spacing) / 2;
    // Arc length divided by radius gives radians, so the spacing holds along the baseline circle.
    const double a = mid / radius;  // angle from straight down, positive to the right
    cairo_save(cr);
    cairo_translate(cr, cx + radius * std::sin(a), cy + radius * std::cos(a));
    // Turning against the angle tilts each glyph along the curve: those on the right lean
    // counterclockwise, as the baseline rises there.
    cairo_rotate(cr, -a);
    BaselineTextPath(cr, glyphs[i], font, -(adv[i] - spacing) / 2, 0);
    cairo_restore(cr);
    s += adv[i];
  }
}

// Cairo's angles grow from the right towards the bottom, so pi / 2 points straight down and the
// arc spreads evenly to both sides. Any pending path is discarded, so fill lettering before
// calling this.
void ArcLine(cairo_t* cr, double cx, double cy, double r, double halfAngle, double width, double alpha) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, M_PI / 2 - halfAngle, M_PI / 2 + halfAngle);
  SetRgb(cr, kFeltGold, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void PaintPrint(cairo_t* cr) {
  const double cx = kFeltW / 2, cy = -300;
  const double rText = 1000;  // baseline of the lettering at the bottom of the arc: y = 700
  // Half the opening angle in radians. On the outer line, radius 1020, it reaches about 542 to
  // each side, just past the picture's edges.
  const double span = 0.56;
  ArcLine(cr, cx, cy, rText + 20, span, 3, 0.9);
  ArcLine(cr, cx, cy, rText - 62, span, 3, 0.9);
  ArcText(cr, "BLACKJACK  3 : 2", {"DejaVu Serif", true, 54}, cx, cy, rText, 6);
  cairo_pattern_t* foil = cairo_pattern_create_linear(0, 620, 0, 700);
  AddStop(foil, 0, Hex(0xf7e2a0));
  AddStop(foil, 1, Hex(0xc99a3a));
  cairo_set_source(cr, foil);
  cairo_pattern_destroy(foil);
  cairo_fill(cr);

  // The insurance band: suits along a thin double line, the odds in the middle.
  const double rBand = rText + 92;
  ArcLine(cr, cx, cy, rBand + 24, span * 0.9, 2, 0.75);
  ArcLine(cr, cx, cy, rBand - 30, span * 0.9, 2, 0.75);
  ArcText(cr, "2 : 1", {"DejaVu Serif", true, 36}, cx, cy, rBand + 10, 4);
  SetRgb(cr, kFeltGold, 0.95);
  cairo_fill(cr);
  // The suits sit at angles from 0.106 to 0.502, just inside the lines, which end at 0.504. The
  // smaller ones are left free for the odds. The right side is one suit ahead, so the halves do
  // not mirror each other.
  for (int i = 1; i <= 12; ++i) {
    for (int side = -1; side <= 1; side += 2) {
      const double a = side * (0.07 + 0.036 * i);
      SuitPath(cr, (i + (side > 0 ? 1 : 0)) % 4, cx + (rBand - 3) * std::sin(a),
               cy + (rBand - 3) * std::cos(a), 22);
    }
  }
  SetRgb(cr, kFeltGold, 0.55);
  cairo_fill(cr);
}

void PaintBetSpot(cairo_t* cr) {
  const TableSpot s = kMainBetSpot;
  cairo_new_sub_path(cr);
  cairo_arc(cr, s.x, s.y, s.radius, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
  // The path is kept so that the ring is stroked around the same circle.
  cairo_fill_preserve(cr);
  SetRgb(cr, kFeltGold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, s.x, s.y, s.radius - 12, 0, 2 * M_PI);
  SetRgb(cr, kFeltGold, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, s.x, s.y, s.radius - 24, 0, 2 * M_PI);
  const double dash[] = {10, 9};
  cairo_set_dash(cr, dash, 2, 0);
  SetRgb(cr, kFeltGold, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // There is no save and restore here, so the dash must be cleared or later strokes would be
  // broken too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void PaintDealerFloat(cairo_t* cr) {
  // The dealer's chip float: columns of chips seen edge-on in a tray.
  const double x0 = 290, y0 = 118, w = 500, h = 84;
  RoundedRect(cr, x0, y0 + 6, w, h, 16);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  RoundedRect(cr, x0, y0, w, h, 16);
  SetVertical(cr, y0, y0 + h, Hex(0x4a2a18), Hex(0x24130a));
  cairo_fill_preserve(cr);
  SetRgb(cr, kFeltGold, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const Rgb colours[] = {Hex(0xc62828), Hex(0x1565c0), Hex(0xef6c00), Hex(0x222222), Hex(0x6a1b9a),
                         Hex(0xf2b705), Hex(0x00897b), Hex(0x6d4c41), Hex(0xc2185b), Hex(0x2e7d32)};
  const int n = 10;
  // Each column gets 46 px, of which 40 are chips and 6 the gap to the next; the first starts at x
  // = 313.
  const double cw = (w - 40) / n;
  for (int i = 0; i < n; ++i) {
    const double x = x0 + 20 + i * cw + 3;
    RoundedRect(cr, x, y0 + 12, cw - 6, h - 24, 6);
    SetRgb(cr, colours[i]);
    cairo_fill(cr);
    for (double y = y0 + 16; y < y0 + h - 14; y += 7) {
      cairo_rectangle(cr, x + 4, y, cw - 14, 2);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    // The fill above used up the path, so the column is traced again. The shading goes on last,
    // rounding off chips and separating lines together.
    RoundedRect(cr, x, y0 + 12, cw - 6, h - 24, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + cw - 6, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
  }
}

void PaintRailAndTray(cairo_t* cr, const TableLook& look) {
  // The padded rail is a wide arc; everything below it is the wooden apron.
  const double R = 3000, cx = kFeltW / 2, cy = kRailTopY - R, rail = 64;
  // Here the angle is acos(0.18), about 1.39 radians. The arc meets the sides at about y = 1371,
  // some 49 px higher than in the middle.
  const double edge = std::acos((kFeltW - cx) / R);  // angle of the arc at the picture's sides
  cairo_move_to(cr, 0, kFeltH);
  cairo_line_to(cr, kFeltW, kFeltH);
  // The current point is the bottom right corner, and cairo joins it to the arc's right end, which
  // closes the apron's side.
  cairo_arc(cr, cx, cy, R, edge, M_PI - edge);
  cairo_close_path(cr);
  SetVertical(cr, kRailTopY - 60, kFeltH, Hex(0x6b3419), Hex(0x2e1409));
  cairo_fill(cr);
  // Grain follows the curve of the table; strokes are batched by shade.
  for (int shade = 0; shade < 6; ++shade) {
    for (int i = shade; i < 90; i += 6) {
      std::uint32_t h = Hash(std::uint32_t(i) * 97U + 5U);
      // The first strokes start just below the rail, and small offsets from the hash keep their
      // spacing uneven.
      const double r = R + rail + 4 + i * 5.5 + double(h % 5);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy + double((h >> 8) % 7), r, M_PI / 2 - 0.2, M_PI / 2 + 0.2);
    }
    const bool dark = shade % 2 == 0;
    cairo_set_source_rgba(cr, dark ? 0 : 1, dark ? 0 : 0.85, dark ? 0 : 0.6, 0.03 + shade * 0.01);
    cairo_set_line_width(cr, 1 + shade % 3);
    cairo_stroke(cr);
  }
  // Leather rail with a rolled highlight and stitching.
  cairo_new_path(cr);
  // The rail is one thick stroke along its centre line: 64 wide at R + 32, it covers R to R + 64,
  // the span of the leather gradient. At 0.3 radians the ends lie well outside the picture.
  cairo_arc(cr, cx, cy, R + rail / 2, M_PI / 2 - 0.3, M_PI / 2 + 0.3);
  cairo_set_line_width(cr, rail);
  cairo_pattern_t* leather = cairo_pattern_create_radial(cx, cy, R, cx, cy, R + rail);
  AddStop(leather, 0, Hex(0x2a1a12));
  AddStop(leather, 0.3, Hex(0x5a3a28));
  AddStop(leather, 0.55, Hex(0x3a2518));
  AddStop(leather, 1, Hex(0x140b07));
  cairo_set_source(cr, leather);
  cairo_pattern_destroy(leather);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, R + rail * 0.62, M_PI / 2 - 0.3, M_PI / 2 + 0.3);
  const double stitch[] = {9, 7};
  cairo_set_dash(cr, stitch, 2, 0);
  SetRgb(cr, Hex(0xb08a5a), 0.55);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Gold trim where the cloth meets the rail.
  cairo_new_path(cr);
  // At R - 3 and 4 wide, the trim covers R - 5 to R - 1 and stays on the cloth side of the rail.
  cairo_arc(cr, cx, cy, R - 3, M_PI / 2 - 0.3, M_PI / 2 + 0.3);
  SetRgb(cr, kFeltGold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, R + 18, M_PI / 2 - 0.3, M_PI / 2 + 0.3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);

  // The chip tray: a felt-lined groove the rack chips rest in.
  const double tx = 28, tw = kFeltW - 56, th = 172, ty = kChipTrayY - th / 2;
  // The tray is centred on kChipTrayY and spans y = 1508 to 1680, so moving that constant moves
  // all its layers.
  RoundedRect(cr, tx, ty, tw, th, 30);
  SetVertical(cr, ty, ty + th, Hex(0x1e0e06), Hex(0x4a2412));
  cairo_fill(cr);
  RoundedRect(cr, tx + 8, ty + 8, tw - 16, th - 16, 24);
  // Dark above and lighter below makes the lining look sunken; the inner shadow that follows
  // deepens the upper edge.
  SetVertical(cr, ty, ty + th, Darker(look.edge, 0.35), Mix(look.edge, look.centre, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, tx + 8, ty + 8, tw - 16, th - 16, 24);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, ty + 8, 0, ty + th - 8);
  cairo_pattern_add_color_stop_rgba(inner, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(inner, 0.25, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(inner, 1, 1, 1, 1, 0.04);
  cairo_set_source(cr, inner);
  cairo_pattern_destroy(inner);
  cairo_fill(cr);
  RoundedRect(cr, tx, ty, tw, th, 30);
  SetRgb(cr, kFeltGold, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Nothing is darkened within 672 px of the centre. The corners, about 1101 away, get a black of
// roughly 0.25 opacity.
void PaintVignette(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_radial(kFeltW / 2, kFeltH / 2, kFeltH * 0.35, kFeltW / 2,
                                                   kFeltH / 2, kFeltH * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_paint(cr);
}

// Expects a context scaled to table units and a checked index. The order matters: the shade
// replaces what is there, the rail covers the motif's lower part, and the vignette comes last to
// darken rail and tray along with the cloth.
void PaintTable(cairo_t* cr, int index) {
  const TableLook& look = TableLookOf(index);
  PaintSmooth(cr, CAIRO_OPERATOR_SOURCE, [&](cairo_t* lo) { PaintClothShade(lo, look); });
  PaintNap(cr);
  PaintMotif(cr, look.motif);
  PaintPrint(cr);
  PaintBetSpot(cr);
  PaintDealerFloat(cr);
  PaintRailAndTray(cr, look);
  PaintSmooth(cr, CAIRO_OPERATOR_OVER, PaintVignette);
}

// Logs the rejected number itself, so callers just return an empty image.
bool Valid(int index, const char* what) {
  if (index >= 1 && index <= kTableCount) return true;
  engine::LogError(std::string("art: no ") + what + " " + std::to_string(index));
  return false;
}

}  // namespace

engine::Image DrawTableBackground(int index) {
  if (!Valid(index, "table background")) return {};
  Canvas canvas(kTableWidth, kTableHeight);
  PaintTable(canvas.cr(), index);
  return canvas.Finish();
}

engine::Image DrawTableThumbnail(int index) {
  if (!Valid(index, "table thumbnail")) return {};
  Canvas canvas(kTableThumbWidth, kTableThumbHeight);
  cairo_t* cr = canvas.cr();
  RoundedRect(cr, 0, 0, kTableThumbWidth, kTableThumbHeight, 18);
  // Clipping comes before the scale, so the corner radius is 18 thumbnail pixels. The clip stays
  // in place while the table is drawn at a quarter of its size.
  cairo_clip(cr);
  cairo_scale(cr, double(kTableThumbWidth) / kFeltW, double(kTableThumbHeight) / kFeltH);
  PaintTable(cr, index);
  return canvas.Finish();
}

}  // namespace content::art
