// Round portrait avatars in a flat illustrated style: six men ("b") and six
// women ("g"), each with their own hair, skin, clothes and backdrop.
#include <cmath>

#include "content/art/AvatarArt.h"
#include "content/art/Canvas.h"
#include "engine/Log.h"

namespace content::art {
namespace {

// The style picks the shapes in both HairBack and HairFront, so a new one needs a case in
// HairFront, and one in HairBack too if hair shows behind the head.
enum class Hair { Crop, Quiff, Buzz, SidePart, Cap, Curly, Long, Bun, Afro, Bob, Fringe, Ponytail };

// Colours and switches that the drawing steps below read; the geometry is the same for all the
// avatars.
struct AvatarLook {
  const char* id;
  Rgb backdrop, skin, hair, top;
  Hair style;
  bool beard = false;
  bool glasses = false;
  bool female = false;
};

// The row order is the order AvatarIds returns, and Find takes the first match, so ids must stay
// unique. The trailing flags go by position (beard, glasses, female): g6 with false, true, true
// has no beard, but has glasses and the female features.
const AvatarLook kAvatarLooks[] = {
    {"b1", Hex(0x2aa198), Hex(0xf2c9a0), Hex(0x5b3a1e), Hex(0x2c5fa8), Hair::Crop},
    {"g1", Hex(0x3b6fd1), Hex(0xf4d0b0), Hex(0x6b3f22), Hex(0xe0588a), Hair::Long, false, false, true},
    {"b2", Hex(0xe07b39), Hex(0xc68e62), Hex(0x1b1410), Hex(0xb8322e), Hair::Quiff, true},
    {"g2", Hex(0xd9a62e), Hex(0xc99469), Hex(0x1a1210), Hex(0xb3202c), Hair::Bun, false, false, true},
    {"b3", Hex(0x7a4cc2), Hex(0x8a5a3c), Hex(0x140e0a), Hex(0x2e8b57), Hair::Buzz},
    {"g3", Hex(0x1f9e8e), Hex(0x7d4e33), Hex(0x1a120c), Hex(0xf2b705), Hair::Afro, false, false, true},
    {"b4", Hex(0x2f6fd0), Hex(0xf6d5b8), Hex(0xe0b860), Hex(0x50575f), Hair::SidePart, false, true},
    {"g4", Hex(0x8e44ad), Hex(0xf7d9c0), Hex(0xf0cc72), Hex(0x2f80d0), Hair::Bob, false, false, true},
    {"b5", Hex(0xc0392b), Hex(0xd9a47a), Hex(0x3a2414), Hex(0x1f1f24), Hair::Cap, true},
    {"g5", Hex(0xe9765b), Hex(0xdcac84), Hex(0x120c0a), Hex(0x27ae60), Hair::Fringe, false, false, true},
    {"b6", Hex(0x27ae60), Hex(0xf3cfae), Hex(0xb5562a), Hex(0xd9a52e), Hair::Curly, true},
    {"g6", Hex(0x24407a), Hex(0xf5d3b8), Hex(0xb23a1e), Hex(0x9b59b6), Hair::Ponytail, false, true, true},
};

// The centre of the square picture, 128 both across and down. Most x coordinates are written as
// offsets from it, which keeps the left and right halves easy to compare.
constexpr double C = kAvatarSize / 2.0;
// With these the face spans y 64 to 168 and x 84 to 172. Several shapes, such as the back hair and
// the neck, use plain y values fitted to that span, so moving the head means adjusting them too.
constexpr double kHeadY = 116, kHeadRx = 44, kHeadRy = 52;

// Fills the current path with a gradient from a lighter tint at y0 to a darker one at y1, and uses
// the path up. Beyond y0 and y1 the end colours simply continue, so the range need not match the
// shape exactly.
void FillShade(cairo_t* cr, Rgb c, double y0, double y1) {
  SetVertical(cr, y0, y1, Lighter(c, 0.12), Darker(c, 0.12));
  cairo_fill(cr);
}

// Draws the hair that lies behind the neck and face, so it has to come before Body and Head, which
// cover its middle. HairFront adds the hairline later.
void HairBack(cairo_t* cr, const AvatarLook& a) {
  switch (a.style) {
    case Hair::Long:
    case Hair::Fringe:
      cairo_move_to(cr, C - 50, 110);
      cairo_curve_to(cr, C - 56, 56, C - 24, 46, C, 46);
      cairo_curve_to(cr, C + 24, 46, C + 56, 56, C + 50, 110);
      cairo_curve_to(cr, C + 54, 160, C + 62, 196, C + 60, 214);
      cairo_curve_to(cr, C + 30, 226, C - 30, 226, C - 60, 214);
      cairo_curve_to(cr, C - 62, 196, C - 54, 160, C - 50, 110);
      cairo_close_path(cr);
      FillShade(cr, a.hair, 46, 226);
      break;
    case Hair::Bob:
      cairo_move_to(cr, C - 54, 150);
      cairo_curve_to(cr, C - 62, 56, C - 24, 48, C, 48);
      cairo_curve_to(cr, C + 24, 48, C + 62, 56, C + 54, 150);
      cairo_curve_to(cr, C + 50, 166, C + 34, 170, C + 24, 166);
      cairo_line_to(cr, C - 24, 166);
      cairo_curve_to(cr, C - 34, 170, C - 50, 166, C - 54, 150);
      cairo_close_path(cr);
      FillShade(cr, a.hair, 48, 170);
      break;
    case Hair::Afro:
      // Eighteen puffs, 20 degrees apart, make the bumpy edge, and the ellipse fills the middle.
      // All are one path, and the winding rule merges the overlaps. The puffs reach from y 104 -
      // 56 - 26 = 22 to 186, just inside the gradient's 20 to 190.
      for (int i = 0; i < 18; ++i) {
        const double t = 2 * M_PI * i / 18;
        cairo_new_sub_path(cr);
        cairo_arc(cr, C + 62 * std::cos(t), 104 + 56 * std::sin(t), 26, 0, 2 * M_PI);
      }
      Ellipse(cr, C, 104, 66, 60);
      FillShade(cr, a.hair, 20, 190);
      break;
    case Hair::Bun:
      // The knot spans y 26 to 74; its lower end goes under the head, which starts at 64.
      cairo_new_sub_path(cr);
      cairo_arc(cr, C, 50, 24, 0, 2 * M_PI);
      FillShade(cr, a.hair, 26, 74);
      break;
    case Hair::Ponytail:
      cairo_move_to(cr, C + 34, 76);
      cairo_curve_to(cr, C + 90, 70, C + 86, 150, C + 66, 186);
      cairo_curve_to(cr, C + 70, 140, C + 60, 110, C + 36, 104);
      cairo_close_path(cr);
      FillShade(cr, a.hair, 70, 186);
      break;
    // The remaining styles have nothing behind the head; HairFront draws them whole.
    default:
      break;
  }
}

// The head is painted after this and hides the top of the neck, which starts at y 150 while the
// chin is at 168. The shoulders run to y 262, past the picture's 256, and the round clip set by
// DrawAvatar trims them.
void Body(cairo_t* cr, const AvatarLook& a) {
  // Neck, then shoulders in the top's colour with a collar.
  cairo_rectangle(cr, C - 17, 150, 34, 44);
  // Darker than the face, so that the chin stands out against the neck.
  SetRgb(cr, Darker(a.skin, 0.12));
  cairo_fill(cr);
  cairo_move_to(cr, C - 96, 262);
  cairo_curve_to(cr, C - 96, 210, C - 60, 188, C - 24, 184);
  cairo_line_to(cr, C + 24, 184);
  cairo_curve_to(cr, C + 60, 188, C + 96, 210, C + 96, 262);
  cairo_close_path(cr);
  FillShade(cr, a.top, 184, 262);
  // A round neckline in skin colour is laid over the top, cutting it open without changing the
  // shoulder path.
  if (a.female) {
    cairo_move_to(cr, C - 24, 184);
    cairo_curve_to(cr, C - 18, 212, C + 18, 212, C + 24, 184);
    cairo_close_path(cr);
    SetRgb(cr, Darker(a.skin, 0.08));
    cairo_fill(cr);
    // The chain starts at y 196 with control points at 214, so its lowest point is 196/4 + 214 ×
    // 3/4 = 209.5. The pendant centred at 212 therefore hangs on it; the two must be moved
    // together.
    cairo_move_to(cr, C - 22, 196);
    cairo_curve_to(cr, C - 10, 214, C + 10, 214, C + 22, 196);
    SetRgb(cr, Hex(0xf7f1e3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, C, 212, 5, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xe6c35c));
    cairo_fill(cr);
  } else {
    // The collar is one polygon: down to a point at y 214, up the other side, and back along a
    // shallower notch at 196.
    cairo_move_to(cr, C - 26, 184);
    cairo_line_to(cr, C, 214);
    cairo_line_to(cr, C + 26, 184);
    cairo_line_to(cr, C + 14, 182);
    cairo_line_to(cr, C, 196);
    cairo_line_to(cr, C - 14, 182);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0xf7f5f0));
    cairo_fill(cr);
    // The side parting doubles as the sign for a suit, so giving this style to another man gives
    // him the tie as well.
    if (a.style == Hair::SidePart) {  // a tie with the suit
      cairo_move_to(cr, C - 6, 198);
      cairo_line_to(cr, C + 6, 198);
      cairo_line_to(cr, C + 9, 250);
      cairo_line_to(cr, C, 258);
      cairo_line_to(cr, C - 9, 250);
      cairo_close_path(cr);
      SetRgb(cr, Hex(0xb3202c));
      cairo_fill(cr);
    }
  }
}

// Works from back to front: ears, face, then the features on top. The loops run with side -1 and
// 1, and offsets multiplied by side are mirrored about the centre line.
void Head(cairo_t* cr, const AvatarLook& a) {
  for (int side = -1; side <= 1; side += 2) {
    // The ears are centred 46 from the middle and the face reaches 44, so the face ellipse covers
    // their inner part and about 11 units stay visible.
    Ellipse(cr, C + side * (kHeadRx + 2), kHeadY + 6, 9, 13);
    SetRgb(cr, Darker(a.skin, 0.06));
    cairo_fill(cr);
  }
  Ellipse(cr, C, kHeadY, kHeadRx, kHeadRy);
  SetVertical(cr, kHeadY - kHeadRy, kHeadY + kHeadRy, Lighter(a.skin, 0.08), Darker(a.skin, 0.06));
  cairo_fill(cr);
  const Rgb ink = Hex(0x2a1c14);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = C + side * 17, ey = kHeadY + 4;
    Ellipse(cr, ex, ey, 7.5, 5.5);
    SetRgb(cr, Hex(0xffffff));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, ex, ey + 0.5, 4.2, 0, 2 * M_PI);
    SetRgb(cr, ink);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // The glint is not multiplied by side: it sits up and to the right in both eyes, as light from
    // one direction would.
    cairo_arc(cr, ex + 1.4, ey - 1.2, 1.3, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xffffff));
    cairo_fill(cr);
    // Runs from the inner end of the brow to the outer one. The colour comes from the hair, so
    // brows match it even under the cap.
    cairo_move_to(cr, ex - side * 9, ey - 12);
    cairo_curve_to(cr, ex - side * 4, ey - 16, ex + side * 4, ey - 16, ex + side * 9, ey - 11);
    SetRgb(cr, Darker(a.hair, 0.2));
    cairo_set_line_width(cr, a.female ? 2.4 : 3.6);
    // The round cap stays set for the later strokes (lashes, nose, mouth, bridge of the glasses)
    // until DrawAvatar restores the state.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (a.female) {
      cairo_move_to(cr, ex + side * 6.5, ey - 3);
      cairo_line_to(cr, ex + side * 10.5, ey - 6);
      SetRgb(cr, ink);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    Ellipse(cr, C + side * 27, kHeadY + 22, 7, 4.5);
    // Partly transparent, so the one blush colour mixes with whatever skin lies beneath.
    SetRgb(cr, Hex(0xe8786a), a.female ? 0.35 : 0.18);
    cairo_fill(cr);
  }
  cairo_move_to(cr, C - 2, kHeadY + 10);
  cairo_curve_to(cr, C - 5, kHeadY + 20, C - 4, kHeadY + 24, C + 3, kHeadY + 24);
  SetRgb(cr, Darker(a.skin, 0.25));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Women get filled lips between two curves and a pair of ear studs; men get a single stroked
  // curve.
  if (a.female) {
    cairo_move_to(cr, C - 11, kHeadY + 33);
    cairo_curve_to(cr, C - 4, kHeadY + 42, C + 4, kHeadY + 42, C + 11, kHeadY + 33);
    cairo_curve_to(cr, C + 4, kHeadY + 35, C - 4, kHeadY + 35, C - 11, kHeadY + 33);
    SetRgb(cr, Hex(0xc4404e));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, C + side * (kHeadRx + 3), kHeadY + 22, 3.5, 0, 2 * M_PI);
    }
    SetRgb(cr, Hex(0xe6c35c));
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, C - 12, kHeadY + 33);
    cairo_curve_to(cr, C - 5, kHeadY + 40, C + 5, kHeadY + 40, C + 12, kHeadY + 33);
    SetRgb(cr, Hex(0x8a3a2e));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
}

// Covers the jaw from eye level at y 120 to y 176, 8 below the chin. The path goes round the
// outside from left to right and comes back along the upper edge, under the nose. It must follow
// Head, whose jaw it covers.
void Beard(cairo_t* cr, const AvatarLook& a) {
  cairo_move_to(cr, C - kHeadRx + 2, kHeadY + 4);
  cairo_curve_to(cr, C - kHeadRx + 4, kHeadY + 52, C - 16, kHeadY + 60, C, kHeadY + 60);
  cairo_curve_to(cr, C + 16, kHeadY + 60, C + kHeadRx - 4, kHeadY + 52, C + kHeadRx - 2, kHeadY + 4);
  cairo_curve_to(cr, C + 30, kHeadY + 26, C + 18, kHeadY + 28, C + 14, kHeadY + 28);
  cairo_curve_to(cr, C + 6, kHeadY + 24, C - 6, kHeadY + 24, C - 14, kHeadY + 28);
  cairo_curve_to(cr, C - 18, kHeadY + 28, C - 30, kHeadY + 26, C - kHeadRx + 2, kHeadY + 4);
  cairo_close_path(cr);
  // Leave the mouth clear.
  Ellipse(cr, C, kHeadY + 36, 12, 5);
  // Under the even-odd rule the ellipse, lying inside the beard, becomes a hole. It spans y 147 to
  // 157, around a mouth that curves from 149 down to about 154.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetRgb(cr, a.hair, 0.95);
  cairo_fill(cr);
  // The rule would otherwise carry over into HairFront. For b6, who has both a beard and curls,
  // the overlaps between the curls would then turn into holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Draws the hair over the forehead and temples, after the face and beard. The shapes hang on top,
// the y of the crown of the head (116 - 52 = 64), so they follow the head if it moves.
void HairFront(cairo_t* cr, const AvatarLook& a) {
  const double top = kHeadY - kHeadRy;
  switch (a.style) {
    case Hair::Crop:
    case Hair::SidePart:
      cairo_move_to(cr, C - kHeadRx - 2, kHeadY);
      // The control points lie at y 38, but the curve gets only three quarters of the way there:
      // it peaks at 116/4 + 38 × 3/4 = 57.5, a little above the crown at 64. The other curves here
      // overshoot for the same reason.
      cairo_curve_to(cr, C - kHeadRx - 6, top - 26, C + kHeadRx + 6, top - 26, C + kHeadRx + 2, kHeadY);
      cairo_curve_to(cr, C + kHeadRx - 4, kHeadY - 24, C + 20, top + 18, C + 6, top + 20);
      // The two styles share the outline and differ in the last stretch of the hairline.
      if (a.style == Hair::SidePart) {
        cairo_curve_to(cr, C - 10, top + 24, C - 30, top + 20, C - 36, top + 34);
      } else {
        cairo_curve_to(cr, C - 16, top + 22, C - kHeadRx + 4, kHeadY - 26, C - kHeadRx + 2, kHeadY - 10);
      }
      cairo_line_to(cr, C - kHeadRx - 2, kHeadY);
      cairo_close_path(cr);
      FillShade(cr, a.hair, top - 8, kHeadY);
      break;
    case Hair::Quiff:
      cairo_move_to(cr, C - kHeadRx - 2, kHeadY - 4);
      cairo_curve_to(cr, C - kHeadRx - 6, top + 4, C - 20, top - 14, C + 4, top - 16);
      cairo_curve_to(cr, C + 30, top - 20, C + 50, top - 4, C + kHeadRx + 2, kHeadY - 4);
      cairo_curve_to(cr, C + 36, top + 22, C + 10, top + 16, C - 10, top + 22);
      cairo_curve_to(cr, C - 26, top + 26, C - 36, kHeadY - 20, C - kHeadRx - 2, kHeadY - 4);
      cairo_close_path(cr);
      FillShade(cr, a.hair, top - 20, kHeadY);
      break;
    case Hair::Buzz:
      cairo_move_to(cr, C - kHeadRx, kHeadY - 12);
      cairo_curve_to(cr, C - kHeadRx - 2, top - 2, C + kHeadRx + 2, top - 2, C + kHeadRx, kHeadY - 12);
      cairo_curve_to(cr, C + 30, top + 12, C - 30, top + 12, C - kHeadRx, kHeadY - 12);
      cairo_close_path(cr);
      SetRgb(cr, a.hair, 0.9);
      cairo_fill(cr);
      break;
    case Hair::Curly:
      // Eleven curls go from angle pi to 2 pi, left temple over the crown to the right one, since
      // y grows downwards and the sine is negative there. At i = 5 the centre is at y 108 - 50 =
      // 58. Neighbours are about 15 apart with radius 13, so they merge into a band.
      for (int i = 0; i < 11; ++i) {
        const double t = M_PI * (1.0 + i / 10.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, C + (kHeadRx + 2) * std::cos(t), kHeadY - 8 + (kHeadRy - 2) * std::sin(t), 13, 0,
                  2 * M_PI);
      }
      FillShade(cr, a.hair, top - 14, kHeadY);
      break;
    case Hair::Cap:
      cairo_move_to(cr, C - kHeadRx - 4, kHeadY - 16);
      cairo_curve_to(cr, C - kHeadRx - 6, top - 14, C + kHeadRx + 6, top - 14, C + kHeadRx + 4, kHeadY - 16);
      cairo_close_path(cr);
      // The cap has its own blue and hides the hair colour, which still shows in the brows and
      // beard.
      FillShade(cr, Hex(0x1f4fa8), top - 14, kHeadY);
      cairo_move_to(cr, C - kHeadRx - 4, kHeadY - 16);
      // The peak sticks out to one side, to C + 70, where the crown of the cap ends at C + 48.
      cairo_curve_to(cr, C - 20, kHeadY - 26, C + 40, kHeadY - 30, C + kHeadRx + 26, kHeadY - 14);
      cairo_curve_to(cr, C + 40, kHeadY - 10, C - 20, kHeadY - 8, C - kHeadRx - 4, kHeadY - 16);
      cairo_close_path(cr);
      SetRgb(cr, Hex(0x163a80));
      cairo_fill(cr);
      cairo_new_sub_path(cr);
      cairo_arc(cr, C, top - 4, 5, 0, 2 * M_PI);
      SetRgb(cr, Hex(0x163a80));
      cairo_fill(cr);
      break;
    case Hair::Long:
      // Lopsided on purpose of the shape: the left lock falls to y 146, while the right side ends
      // at 110 and meets the hair from HairBack.
      cairo_move_to(cr, C - kHeadRx - 4, kHeadY + 30);
      cairo_curve_to(cr, C - kHeadRx - 10, top - 26, C + 16, top - 30, C + kHeadRx + 4, kHeadY - 6);
      cairo_curve_to(cr, C + 20, top + 14, C - 10, top + 20, C - 30, kHeadY - 16);
      cairo_curve_to(cr, C - 38, kHeadY, C - 38, kHeadY + 20, C - kHeadRx - 4, kHeadY + 30);
      cairo_close_path(cr);
      FillShade(cr, a.hair, top - 10, kHeadY + 30);
      break;
    case Hair::Fringe:
      cairo_move_to(cr, C - kHeadRx - 4, kHeadY + 36);
      cairo_curve_to(cr, C - kHeadRx - 10, top - 28, C + kHeadRx + 10, top - 28, C + kHeadRx + 4,
                     kHeadY + 36);
      // The straight edge at y 102 sits just above the brows, which peak near 105.
      cairo_line_to(cr, C + kHeadRx - 6, kHeadY - 14);
      cairo_line_to(cr, C - kHeadRx + 6, kHeadY - 14);
      cairo_close_path(cr);
      FillShade(cr, a.hair, top - 8, kHeadY + 36);
      break;
    case Hair::Bob:
    case Hair::Bun:
    case Hair::Ponytail:
      // The bob brings its sides down to y 142 to join the hair behind; the other two stop at 116,
      // as if pulled back.
      cairo_move_to(cr, C - kHeadRx - 2, kHeadY + (a.style == Hair::Bob ? 26 : 0));
      cairo_curve_to(cr, C - kHeadRx - 6, top - 26, C + kHeadRx + 6, top - 26, C + kHeadRx + 2,
                     kHeadY + (a.style == Hair::Bob ? 26 : 0));
      cairo_curve_to(cr, C + kHeadRx - 6, kHeadY - 20, C + 10, top + 22, C - 4, top + 16);
      cairo_curve_to(cr, C - 22, top + 26, C - kHeadRx + 4, kHeadY - 24, C - kHeadRx - 2,
                     kHeadY + (a.style == Hair::Bob ? 26 : 0));
      cairo_close_path(cr);
      FillShade(cr, a.hair, top - 6, kHeadY + 26);
      break;
    case Hair::Afro:
      cairo_move_to(cr, C - kHeadRx, kHeadY - 10);
      cairo_curve_to(cr, C - kHeadRx, top + 6, C + kHeadRx, top + 6, C + kHeadRx, kHeadY - 10);
      cairo_curve_to(cr, C + 20, top + 20, C - 20, top + 20, C - kHeadRx, kHeadY - 10);
      cairo_close_path(cr);
      FillShade(cr, a.hair, top, kHeadY);
      break;
  }
}

void Glasses(cairo_t* cr) {
  // Each lens is 26 wide and centred on an eye, 17 from the middle. That leaves a gap from C - 4
  // to C + 4, which the bridge below spans. Lenses and bridge are stroked as one path.
  for (int side = -1; side <= 1; side += 2) RoundedRect(cr, C + side * 17 - 13, kHeadY - 6, 26, 20, 7);
  cairo_move_to(cr, C - 4, kHeadY + 1);
  cairo_curve_to(cr, C - 2, kHeadY - 2, C + 2, kHeadY - 2, C + 4, kHeadY + 1);
  SetRgb(cr, Hex(0x1e1e24));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Compares the text itself, case included. The pointer leads into the constant table and so stays
// valid; an unknown id gives nullptr.
const AvatarLook* Find(std::string_view id) {
  for (const AvatarLook& look : kAvatarLooks)
    if (id == look.id) return &look;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& AvatarIds() {
  // Built once, on the first call; C++ guards this initialisation when several threads arrive
  // together. The returned reference stays good until the program ends.
  static const std::vector<std::string> kIds = [] {
    std::vector<std::string> ids;
    for (const AvatarLook& look : kAvatarLooks) ids.emplace_back(look.id);
    return ids;
  }();
  return kIds;
}

// Paints a backdrop disc, clips to it, stacks the figure from back to front and finishes with the
// rim. The order of the layer calls is what hides the joins between them.
engine::Image DrawAvatar(std::string_view id) {
  const AvatarLook* look = Find(id);
  if (!look) {
    engine::LogError("art: no avatar \"" + std::string(id) + "\"");
    return {};
  }
  const AvatarLook& a = *look;
  Canvas canvas(kAvatarSize, kAvatarSize);
  cairo_t* cr = canvas.cr();
  // The rim is 5 wide and centred on this radius, so it reaches 125 + 2.5 = 127.5 and just fits in
  // the half width of 128.
  const double r = C - 3;
  cairo_new_sub_path(cr);
  cairo_arc(cr, C, C, r, 0, 2 * M_PI);
  cairo_pattern_t* bg = cairo_pattern_create_radial(C, C * 0.7, 10, C, C, r);
  AddStop(bg, 0, Lighter(a.backdrop, 0.3));
  AddStop(bg, 1, Darker(a.backdrop, 0.15));
  cairo_set_source(cr, bg);
  // The context holds its own reference to the source, so the pattern can be released before the
  // fill.
  cairo_pattern_destroy(bg);
  // Keeps the circle as the path for cairo_clip; cairo_save does not affect the path.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  HairBack(cr, a);
  Body(cr, a);
  Head(cr, a);
  if (a.beard) Beard(cr, a);
  HairFront(cr, a);
  if (a.glasses) Glasses(cr);
  // Drops the clip, which would cut off the outer half of the rim. The rim then also covers the
  // clipped edge of the figure.
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, C, C, r, 0, 2 * M_PI);
  SetRgb(cr, Hex(0xf3e6c0));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return canvas.Finish();
}

}  // namespace content::art
