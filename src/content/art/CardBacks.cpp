// Card backs: a lattice for the classic red deck, a guilloche rosette for royal
// blue, art-deco scales for emerald, gold filigree for black & gold.
#include <cmath>

#include "content/art/CardArt.h"
#include "content/art/CardStyle.h"
#include "content/art/Emblems.h"
#include "content/art/SuitShapes.h"

namespace content::art {
namespace {

constexpr double W = kCardWidth, H = kCardHeight;

// Fine all-over patterns are drawn once into a small seamless tile and
// repeated: far cheaper than stroking thousands of tiny shapes.
template <typename Motif>
void PaintTiled(cairo_t* cr, int tw, int th, Motif motif) {
  // The motif paints itself on the tile's context, in tile coordinates.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* tc = cairo_create(tile);
  // The motif is drawn nine times, shifted by one tile each way, so that whatever sticks out over
  // one edge comes back in at the opposite one and the repeats join without a seam.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      cairo_save(tc);
      cairo_translate(tc, dx * tw, dy * th);
      motif(tc);
      cairo_restore(tc);
    }
  }
  cairo_destroy(tc);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, p);
  // Covers everything in the current clip, so callers clip to their field first. The tile remains
  // the source afterwards, and a new colour must be set before the next fill.
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(tile);
}

// Adds a rounded rectangle the same distance in from all four card edges; inset 12 gives 216 ×
// 324.
void Field(cairo_t* cr, double inset, double radius) {
  RoundedRect(cr, inset, inset, W - 2 * inset, H - 2 * inset, radius);
}

void WhiteBorder(cairo_t* cr, Rgb edge) { CardGround(cr, Hex(0xffffff), Hex(0xf1eee6), edge); }

// Builds up from the border through the red field and its lattice to the medallion, each layer
// covering the middle of the one before.
void ClassicRed(cairo_t* cr) {
  const Rgb red = Hex(0xb3152b);
  WhiteBorder(cr, Hex(0xa8a395));
  const double in = 12;
  Field(cr, in, 8);
  SetVertical(cr, in, H - in, Hex(0xc41d33), Hex(0x9c1024));
  cairo_fill(cr);
  cairo_save(cr);
  Field(cr, in + 5, 5);
  cairo_clip(cr);
  // Fine diamond lattice with a dot at every crossing.
  PaintTiled(cr, 13, 13, [](cairo_t* t) {
    // The two diagonals cross in the middle of the tile and meet the neighbours' at its corners,
    // so there are two crossings per tile. The dot at (0, 0) shows a quarter here, and the shifted
    // copies supply the other three corners.
    cairo_move_to(t, 0, 0);
    cairo_line_to(t, 13, 13);
    cairo_move_to(t, 13, 0);
    cairo_line_to(t, 0, 13);
    cairo_set_source_rgba(t, 1, 1, 1, 0.42);
    cairo_set_line_width(t, 1.1);
    cairo_stroke(t);
    cairo_new_sub_path(t);
    cairo_arc(t, 0, 0, 1.6, 0, 2 * M_PI);
    cairo_new_sub_path(t);
    cairo_arc(t, 6.5, 6.5, 1.6, 0, 2 * M_PI);
    cairo_set_source_rgba(t, 1, 1, 1, 0.6);
    cairo_fill(t);
  });
  cairo_restore(cr);
  Field(cr, in + 5, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Central medallion with a spade.
  const double cx = W / 2, cy = H / 2;
  Ellipse(cr, cx, cy, 50, 68);
  SetRgb(cr, red);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A hairline 7 inside the rim; it reuses the white still set as the source.
  Ellipse(cr, cx, cy, 43, 61);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SuitPath(cr, kSpades, cx, cy + 4, 56);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
  EmblemColours c;
  c.metal = Hex(0xffffff);
  c.jewel = red;
  c.jewel2 = red;
  c.outline = Hex(0x7a0c1a);
  c.outlineWidth = 0.8;
  DrawKingCrown(cr, cx, cy - 30, 30, 20, c);
}

// Lays the pattern down roughly, over a square-cornered area, and then covers the excess with the
// border, so the border has to come after the corner rosettes.
void RoyalBlue(cairo_t* cr) {
  WhiteBorder(cr, Hex(0x98a2b8));
  const double in = 9;
  Field(cr, in, 9);
  cairo_pattern_t* p = cairo_pattern_create_radial(W / 2, H / 2, 20, W / 2, H / 2, H * 0.6);
  AddStop(p, 0, Hex(0x2f5fc8));
  AddStop(p, 1, Hex(0x132f7a));
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill(cr);
  cairo_save(cr);
  // A rectangular clip is cheap; the white border is laid over the corners after.
  cairo_rectangle(cr, in, in, W - 2 * in, H - 2 * in);
  cairo_clip(cr);
  // Guilloche: a rosette of turned ellipses in the middle and quarter
  // rosettes in the corners, over fine wave lines.
  PaintTiled(cr, 24, 6, [](cairo_t* t) {
    cairo_move_to(t, 0, 3);
    // One full sine period over the tile's 24 units brings the line back to y 3 at the right edge,
    // where the next tile goes on. It swings between 1 and 5, inside the height of 6.
    for (double x = 1; x <= 24; x += 1) cairo_line_to(t, x, 3 + 2.0 * std::sin(x * 2 * M_PI / 24));
    cairo_set_source_rgba(t, 1, 1, 1, 0.08);
    cairo_set_line_width(t, 1);
    cairo_stroke(t);
  });
  cairo_set_tolerance(cr, 0.25);  // hairline curves: a coarser flattening is invisible
  auto rosette = [&](double cx, double cy, double r, int n) {
    for (int i = 0; i < n; ++i) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // An ellipse looks the same after half a turn, so n of them are spread over 180 degrees: 24
      // are 7.5 degrees apart.
      cairo_rotate(cr, M_PI * i / n);
      cairo_scale(cr, r, r * 0.38);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // Undoes the squeeze before stroke runs; otherwise the lines would come out thick and thin.
      cairo_restore(cr);
    }
  };
  auto stroke = [&](double alpha) {
    cairo_set_source_rgba(cr, 0.85, 0.9, 1, alpha);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  };
  // Centred on the field's corners, so the clip leaves a quarter of each rosette.
  rosette(in, in, 60, 14);
  rosette(W - in, in, 60, 14);
  rosette(in, H - in, 60, 14);
  rosette(W - in, H - in, 60, 14);
  stroke(0.35);
  cairo_restore(cr);
  // Needs no clip: it reaches 88 from the centre, and the field's sides are 120 - 9 = 111 away.
  rosette(W / 2, H / 2, 88, 24);
  stroke(0.55);
  rosette(W / 2, H / 2, 52, 18);
  stroke(0.7);
  CardOutline(cr, 0.75);
  Field(cr, in, 9);
  // Paints just the band between the card's outline and the field, as even-odd leaves out what
  // both enclose. This rounds off the field's corners.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetVertical(cr, 0, H, Hex(0xffffff), Hex(0xf1eee6));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  CardOutline(cr, 0.75);
  SetRgb(cr, Hex(0x98a2b8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Rgb gold = Hex(0xe2bd5c);
  Field(cr, in + 6, 5);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Field(cr, in + 10, 3);
  SetRgb(cr, gold, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, W / 2, H / 2, 22, 0, 2 * M_PI);
  FillMetal(cr, H / 2 - 22, H / 2 + 22, gold);
  // FillMetal keeps its path. Without this the disc would join the star's fill and turn blue
  // altogether.
  cairo_new_path(cr);
  Star(cr, W / 2, H / 2, 15, 6.5, 8);
  SetRgb(cr, Hex(0x132f7a));
  cairo_fill(cr);
}

void Emerald(cairo_t* cr) {
  const Rgb gold = Hex(0xd4aa4a);
  CardGround(cr, Hex(0x17855a), Hex(0x0b5336), Hex(0x06331f));
  cairo_save(cr);
  Field(cr, 10, 6);
  cairo_clip(cr);
  // Art-deco fan scales, row on row.
  PaintTiled(cr, 32, 24, [](cairo_t* t) {
    // Each scale is three upper half circles of radius 16, 11.5 and 7. The second row is shifted
    // by half a tile, 16 across and 12 down, so its scales sit between those of the first; the
    // shifted tile copies complete the ones cut by an edge.
    const double r = 16;
    for (int row = 0; row < 2; ++row) {
      for (int k = 0; k < 3; ++k) {
        cairo_new_sub_path(t);
        cairo_arc(t, row * r, row * 12, r - k * 4.5, M_PI, 2 * M_PI);
      }
    }
    SetRgb(t, Hex(0x9fe0c0), 0.28);
    cairo_set_line_width(t, 1);
    cairo_stroke(t);
  });
  cairo_restore(cr);
  Field(cr, 10, 6);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Field(cr, 15, 4);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // A gold lozenge with a club in the middle.
  const double cx = W / 2, cy = H / 2;
  // Scaled about the card's centre: 1.0 is the gold plate, 0.9 the green inlay that leaves a gold
  // rim, 0.8 a hairline. The gradient limits follow the scale, 80 × 0.9 = 72.
  auto lozenge = [&](double s) {
    cairo_move_to(cr, cx, cy - 80 * s);
    cairo_line_to(cr, cx + 54 * s, cy);
    cairo_line_to(cr, cx, cy + 80 * s);
    cairo_line_to(cr, cx - 54 * s, cy);
    cairo_close_path(cr);
  };
  lozenge(1.0);
  FillMetal(cr, cy - 80, cy + 80, gold);
  cairo_new_path(cr);
  lozenge(0.9);
  SetVertical(cr, cy - 72, cy + 72, Hex(0x127a50), Hex(0x0a4a30));
  cairo_fill(cr);
  lozenge(0.8);
  SetRgb(cr, gold, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SuitPath(cr, kClubs, cx, cy, 46);
  FillMetal(cr, cy - 23, cy + 23, gold);
  // Clears the club that FillMetal left as the path, so it does not leak into later drawing.
  cairo_new_path(cr);
}

void BlackGold(cairo_t* cr) {
  const Rgb gold = Hex(0xd4aa4f);
  CardGround(cr, Hex(0x202024), Hex(0x0a0a0c), Hex(0x8a7330));
  cairo_save(cr);
  Field(cr, 12, 6);
  cairo_clip(cr);
  // Filigree: a grid of small gold diamonds joined by hairlines.
  const double step = 20;
  // Two 45 degree lines start from every d along the top. The range goes a card height past both
  // sides because lines from out there still cross the card: the one from d = -348 reaches x = 0
  // at the bottom.
  for (double d = -H; d < W + H; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + H, H);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - H, H);
  }
  SetRgb(cr, gold, 0.25);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  int row = 0;
  for (double y = 0; y < H + step; y += step / 2, ++row) {
    // Rows are 10 apart and odd ones start 10 further right, which staggers the diamonds.
    for (double x = (row % 2) * step / 2; x < W + step; x += step) {
      cairo_move_to(cr, x, y - 3.5);
      cairo_line_to(cr, x + 2.5, y);
      cairo_line_to(cr, x, y + 3.5);
      cairo_line_to(cr, x - 2.5, y);
      cairo_close_path(cr);
    }
  }
  SetRgb(cr, gold, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  // A strong outer frame at inset 8, then a thin, fainter one at 13 with a tighter corner.
  for (int i = 0; i < 2; ++i) {
    Field(cr, 8 + i * 5, 8 - i * 2);
    SetRgb(cr, gold, i ? 0.6 : 1.0);
    cairo_set_line_width(cr, i ? 0.8 : 2);
    cairo_stroke(cr);
  }
  const double cx = W / 2, cy = H / 2;
  for (int i = 0; i < 64; ++i) {
    double a = 2 * M_PI * i / 64;
    // Long and short rays alternate. All begin at 46, just clear of the ring drawn next, whose
    // outer edge is 44 + 1.25 = 45.25.
    double r1 = (i % 2) ? 64 : 76;
    cairo_move_to(cr, cx + 46 * std::cos(a), cy + 46 * std::sin(a));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
  }
  SetRgb(cr, gold, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
  SetRgb(cr, Hex(0x0c0c0e));
  cairo_fill_preserve(cr);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 39, 0, 2 * M_PI);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  EmblemColours c;
  c.metal = gold;
  c.jewel = Hex(0xe63946);
  c.jewel2 = Hex(0x101010);
  c.outline = Hex(0x3a2a08);
  c.outlineWidth = 0.8;
  DrawKingCrown(cr, cx, cy + 16, 50, 36, c);
}

}  // namespace

// Paints into the caller's context at card size, so a back can also be part of a larger picture.
// Any design other than 1 to 3 gets BlackGold; the range is not checked here.
void PaintCardBack(cairo_t* cr, int design) {
  switch (design) {
    case 1:
      ClassicRed(cr);
      break;
    case 2:
      RoyalBlue(cr);
      break;
    case 3:
      Emerald(cr);
      break;
    default:
      BlackGold(cr);
      break;
  }
}

}  // namespace content::art
