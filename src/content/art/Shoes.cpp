// A dealing shoe seen from the side, front to the right: a lacquered wedge in
// the colour of its deck, with the top card's back showing in the mouth.
#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/CardArt.h"
#include "content/art/CardStyle.h"
#include "content/art/ShoeArt.h"
#include "content/art/SuitShapes.h"
#include "engine/Log.h"

namespace content::art {
namespace {

struct ShoeLook {
  Rgb body;
  Rgb trim;
  int suit;
};

ShoeLook ShoeLookOf(int design) {
  switch (design) {
    case 1:
      return {Hex(0xa8142a), Hex(0xe0c070), kSpades};
    case 2:
      return {Hex(0x1f43a0), Hex(0xe2bd5c), kDiamonds};
    case 3:
      return {Hex(0x0f6e47), Hex(0xd4aa4a), kClubs};
    default:
      return {Hex(0x1b1b1f), Hex(0xd4aa4f), kHearts};
  }
}

struct Pt {
  double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }

void Quad(cairo_t* cr, Pt a, Pt b, Pt c, Pt d) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
}

}  // namespace

engine::Image DrawShoe(int design) {
  if (design < 1 || design > kCardDesigns) {
    engine::LogError("art: no dealing shoe " + std::to_string(design));
    return {};
  }
  const ShoeLook look = ShoeLookOf(design);
  Canvas canvas(kShoeWidth, kShoeHeight);
  cairo_t* cr = canvas.cr();

  // Shadow on the cloth.
  Ellipse(cr, 162, 220, 152, 14);
  cairo_pattern_t* shadow = cairo_pattern_create_radial(162, 218, 10, 162, 218, 150);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shadow);
  cairo_pattern_destroy(shadow);
  cairo_fill(cr);

  // Seen from the front left and a little above: the long side faces the
  // viewer, the slanted mouth with the top card is at the right.
  const Pt a{18, 208}, b{18, 92}, c{60, 72}, d{206, 134}, e{262, 164}, f{262, 208};
  const Pt depth{40, -26};
  const Rgb dark = Darker(look.body, 0.45), light = Lighter(look.body, 0.3);
  const Rgb edge = Darker(look.body, 0.65);
  auto outline = [&] {
    SetRgb(cr, edge);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  };

  // Base slab.
  Quad(cr, Pt{10, 200}, Pt{10, 218}, Pt{272, 218}, Pt{272, 200});
  Quad(cr, Pt{272, 200}, Pt{272, 218}, Pt{272, 218} + depth, Pt{272, 200} + depth);
  Quad(cr, Pt{10, 200}, Pt{10, 200} + depth, Pt{272, 200} + depth, Pt{272, 200});
  FillMetal(cr, 174, 218, look.trim);
  SetRgb(cr, Darker(look.trim, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

  // Top faces, back to front.
  Quad(cr, b, b + depth, c + depth, c);
  SetRgb(cr, light);
  cairo_fill_preserve(cr);
  outline();
  Quad(cr, c, c + depth, d + depth, d);
  SetVertical(cr, 46, 134, Lighter(look.body, 0.4), Lighter(look.body, 0.15));
  cairo_fill_preserve(cr);
  outline();
  // The front: the vertical lip face.
  Quad(cr, e, e + depth, f + depth, f);
  SetRgb(cr, dark);
  cairo_fill_preserve(cr);
  outline();
  // The mouth: the top card's back lies on the slanted face.
  Quad(cr, d, d + depth, e + depth, e);
  SetRgb(cr, Darker(look.body, 0.3));
  cairo_fill_preserve(cr);
  outline();
  cairo_save(cr);
  const Pt m0{d.x + 4, d.y + 1}, u{depth.x * 0.86, depth.y * 0.86}, v{(e.x - d.x) * 0.9, (e.y - d.y) * 0.9};
  cairo_matrix_t m;
  cairo_matrix_init(&m, u.x / kCardWidth, u.y / kCardWidth, v.x / kCardHeight, v.y / kCardHeight, m0.x, m0.y);
  cairo_transform(cr, &m);
  CardOutline(cr, 0);
  cairo_clip(cr);
  PaintCardBack(cr, design);
  cairo_restore(cr);

  // Side face.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_line_to(cr, e.x, e.y);
  cairo_line_to(cr, f.x, f.y);
  cairo_close_path(cr);
  cairo_pattern_t* side = cairo_pattern_create_linear(0, 72, 0, 208);
  AddStop(side, 0, Lighter(look.body, 0.12));
  AddStop(side, 0.4, look.body);
  AddStop(side, 1, dark);
  cairo_set_source(cr, side);
  cairo_pattern_destroy(side);
  cairo_fill_preserve(cr);
  outline();
  // Lacquer highlight and gold bands.
  cairo_move_to(cr, 26, 96);
  cairo_line_to(cr, 60, 81);
  cairo_line_to(cr, 200, 141);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 18, 188);
  cairo_line_to(cr, 262, 188);
  SetRgb(cr, look.trim, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, d.x, d.y);
  cairo_line_to(cr, e.x, e.y);
  cairo_line_to(cr, e.x + depth.x, e.y + depth.y);
  SetRgb(cr, look.trim);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  // A gold plaque on the side with the deck's suit.
  RoundedRect(cr, 56, 120, 92, 54, 10);
  FillMetal(cr, 120, 174, look.trim);
  SetRgb(cr, Darker(look.trim, 0.55));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  RoundedRect(cr, 62, 126, 80, 42, 7);
  SetRgb(cr, Darker(look.body, 0.2));
  cairo_fill(cr);
  SuitPath(cr, look.suit, 102, 147, 28);
  FillMetal(cr, 133, 161, look.trim);
  cairo_new_path(cr);
  return canvas.Finish();
}

}  // namespace content::art
