// Jacks, queens and kings. Each design has its own treatment: a classic
// double-headed figure, a crowned monogram, a heraldic shield, an art-deco
// sunburst.
#include <cmath>

#include "content/art/CardArt.h"
#include "content/art/CardStyle.h"
#include "content/art/Emblems.h"
#include "content/art/SuitShapes.h"

namespace content::art {
namespace {

// Paints the figure of a jack, queen or king inside the style's panel, with one routine per design
// chosen by DrawCourtFigure. The classic routine draws half a figure twice, the second time turned
// by half a turn; the others build a single emblem around a centre point from a letter, headgear
// and suits. All paint back to front on the shared cairo context, so the order of the steps
// decides what covers what. Ink and FillInk end with a stroke that clears the path, while steps
// that keep a path do so to outline it.
const char* Letter(int rank) { return rank == 13 ? "K" : rank == 12 ? "Q" : "J"; }

struct Robe {
  Rgb main, second;
};

// Diamonds are the default case. The second colour serves the sleeves, the front strip and the
// jack's collar.
Robe ClassicRobe(int suit) {
  switch (suit) {
    case kSpades:
      return {Hex(0x2b4c9b), Hex(0xc23b2a)};
    case kClubs:
      return {Hex(0x2f6b3c), Hex(0xd9a21b)};
    case kHearts:
      return {Hex(0xb3202c), Hex(0x2b4c9b)};
    default:
      return {Hex(0xd9961b), Hex(0x2b4c9b)};
  }
}

const Rgb kInk = Hex(0x2e2218);
const Rgb kSkin = Hex(0xf4d3b0);
const Rgb kGold = Hex(0xd8ab3c);

// Strokes the current path and uses it up. Colour, width and the round join remain set on the
// context afterwards.
void Ink(cairo_t* cr, double width = 1.2) {
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The fill comes first so that the inner half of the outline stays visible on top of it.
void FillInk(cairo_t* cr, Rgb fill, double width = 1.2) {
  SetRgb(cr, fill);
  cairo_fill_preserve(cr);
  Ink(cr, width);
}

// Upper half of the classic figure, in coordinates with u = 0 at the card's
// middle and v = 0 at the panel's top; the half ends at v = half.
void ClassicHalf(cairo_t* cr, const CardStyle& s, int rank, int suit, double half) {
  const Robe robe = ClassicRobe(suit);
  const double b = half;  // the robe runs into the middle line

  // Long hair falls behind the shoulders.
  if (rank == 12) {
    // Painted before the robe, whose shoulders then cover the lower ends of the hair.
    cairo_move_to(cr, -22, 36);
    cairo_curve_to(cr, -36, 62, -36, 90, -26, 102);
    cairo_line_to(cr, 26, 102);
    cairo_curve_to(cr, 36, 90, 36, 62, 22, 36);
    cairo_close_path(cr);
    FillInk(cr, Hex(0xe2b04a));
  }

  // Robe: square shoulders, sleeves, a placket down the middle, gold chevrons.
  cairo_move_to(cr, -62, b);
  cairo_line_to(cr, -62, 104);
  cairo_curve_to(cr, -62, 92, -50, 86, -30, 84);
  cairo_line_to(cr, 30, 84);
  cairo_curve_to(cr, 50, 86, 62, 92, 62, 104);
  cairo_line_to(cr, 62, b);
  cairo_close_path(cr);
  FillInk(cr, robe.main);
  // One set of coordinates serves both arms, with side flipping x. The sleeve covers the outer 16
  // units of the robe, from 46 to 62.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 62, b);
    cairo_line_to(cr, side * 62, 104);
    cairo_curve_to(cr, side * 62, 96, side * 58, 92, side * 52, 90);
    cairo_curve_to(cr, side * 48, 100, side * 46, 112, side * 46, b);
    cairo_close_path(cr);
    FillInk(cr, robe.second);
    for (int i = 0; i < 3; ++i) {
      // Chevrons sit at 100, 109 and 118 with peaks 6 higher, all above the middle line at 128 of
      // the classic panel.
      double y = 100 + i * 9;
      cairo_move_to(cr, side * 18, y);
      cairo_line_to(cr, side * 30, y - 6);
      cairo_line_to(cr, side * 42, y);
    }
    SetRgb(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, -10, 86, 20, b - 86);
  FillInk(cr, robe.second);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 98 + i * 11, 2.6, 0, 2 * M_PI);
    FillInk(cr, kGold, 0.8);
  }

  // Neck, collar and head.
  cairo_rectangle(cr, -6, 64, 12, 20);
  FillInk(cr, kSkin);
  cairo_move_to(cr, -33, 82);
  cairo_curve_to(cr, -20, 102, 20, 102, 33, 82);
  cairo_curve_to(cr, 20, 90, -20, 90, -33, 82);
  cairo_close_path(cr);
  FillInk(cr, rank == 13 ? Hex(0xfbfaf5) : rank == 12 ? Hex(0xf3e9c6) : robe.second);
  if (rank == 13) {
    for (int i = -2; i <= 2; ++i) {
      // Only the outermost spots, where i is -2 or 2, rise by 3, from 91 to 88, to follow the
      // collar's upturned ends.
      Ellipse(cr, i * 9, 91 + (i * i == 4 ? -3 : 0), 1.3, 2.4);
      SetRgb(cr, kInk);
      cairo_fill(cr);
    }
  }
  // The queen's hair is already painted behind the robe. Here the head must come afterwards,
  // because it hides the inner part of both side locks.
  if (rank != 12) {  // hair at the sides of the head
    Rgb hair = rank == 13 ? Hex(0xe9e6df) : Hex(0x7a4a24);
    Ellipse(cr, -16, 48, 6.5, 13);
    FillInk(cr, hair);
    Ellipse(cr, 16, 48, 6.5, 13);
    FillInk(cr, hair);
  }
  Ellipse(cr, 0, 50, 16.5, 20);
  FillInk(cr, kSkin);
  if (rank == 12) {  // fringe
    cairo_move_to(cr, -16.5, 46);
    cairo_curve_to(cr, -15, 28, 15, 28, 16.5, 46);
    cairo_curve_to(cr, 8, 37, -4, 35, -16.5, 46);
    cairo_close_path(cr);
    FillInk(cr, Hex(0xe2b04a), 1);
  }
  // Face.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 6, 48, 2.3, 1.6);
    SetRgb(cr, kInk);
    cairo_fill(cr);
    // The brows set no colour of their own; they use the ink left from filling the eye, so they
    // must stay before the cheek.
    cairo_move_to(cr, side * 2.5, 44.5);
    cairo_curve_to(cr, side * 4.5, 43, side * 7.5, 43, side * 9.5, 44.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Ellipse(cr, side * 9, 56, 3.2, 2.1);
    SetRgb(cr, Hex(0xe58a80), 0.45);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0.5, 49);
  cairo_line_to(cr, -1.7, 56);
  cairo_line_to(cr, 1.3, 57);
  Ink(cr, 0.9);
  if (rank == 13) {  // beard and moustache
    // Painted after the head, neck and collar because it hangs over them, down to 90. The king
    // gets this in place of the mouth that the others have.
    cairo_move_to(cr, -16.5, 54);
    cairo_curve_to(cr, -16.5, 76, -7, 88, 0, 90);
    cairo_curve_to(cr, 7, 88, 16.5, 76, 16.5, 54);
    cairo_curve_to(cr, 11, 66, -11, 66, -16.5, 54);
    cairo_close_path(cr);
    FillInk(cr, Hex(0xe9e6df), 1);
    cairo_move_to(cr, -9, 63);
    cairo_curve_to(cr, -4, 58.5, 4, 58.5, 9, 63);
    cairo_curve_to(cr, 4, 61, -4, 61, -9, 63);
    FillInk(cr, Hex(0xd8d3c8), 0.8);
  } else {
    cairo_move_to(cr, -4.5, 61);
    cairo_curve_to(cr, -2, 63.5, 2, 63.5, 4.5, 61);
    SetRgb(cr, Hex(0xb3303a));
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);
  }

  EmblemColours crown;
  crown.metal = kGold;
  // The jack's jewels follow his robe and so differ by suit; queens and kings wear the same red
  // and blue in all suits.
  crown.jewel = rank == 11 ? robe.main : Hex(0xc0182a);
  crown.jewel2 = rank == 11 ? Hex(0xf3efe2) : Hex(0x1f4fa8);
  crown.outline = kInk;
  crown.outlineWidth = 1;
  DrawCourtHeadgear(cr, rank, 0, 36, 44, 34, crown);

  // What the figure holds, in its hand at the side.
  if (rank == 13) {  // sword
    // The blade runs down to the middle line with the hilt at the top. The grip comes later, over
    // the blade's upper end, which begins at 18 while the grip reaches 24.
    cairo_rectangle(cr, 43, 18, 6, b - 18);
    FillInk(cr, Hex(0xdfe3e8));
    cairo_move_to(cr, 46, 22);
    cairo_line_to(cr, 46, b);
    SetRgb(cr, Hex(0x9aa3ad));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRect(cr, 34, 24, 24, 6, 3);
    FillInk(cr, kGold);
    cairo_rectangle(cr, 43.5, 8, 5, 16);
    FillInk(cr, Hex(0x7a4a24));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 46, 7, 4, 0, 2 * M_PI);
    FillInk(cr, kGold);
  } else if (rank == 12) {  // a flower
    cairo_move_to(cr, -44, 112);
    cairo_curve_to(cr, -47, 96, -40, 80, -42, 64);
    SetRgb(cr, Hex(0x2f6b3c));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Ellipse(cr, -48, 84, 6, 3);
    SetRgb(cr, Hex(0x2f6b3c));
    cairo_fill(cr);
    // The six petals form one path around (-42, 58), so one call fills and outlines them all; the
    // disc drawn next hides where they meet.
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      Ellipse(cr, -42 + 6.5 * std::cos(a), 58 + 6.5 * std::sin(a), 5, 5);
    }
    FillInk(cr, IsRedSuit(suit) ? Hex(0xe0505a) : Hex(0xf0c040), 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -42, 58, 3.8, 0, 2 * M_PI);
    FillInk(cr, Hex(0xf7e7a0), 1);
  } else {  // halberd
    cairo_rectangle(cr, 43, 6, 5, b - 6);
    FillInk(cr, Hex(0x8a5a2c));
    cairo_move_to(cr, 48, 12);
    cairo_curve_to(cr, 64, 10, 66, 26, 62, 34);
    cairo_curve_to(cr, 56, 28, 52, 26, 48, 28);
    cairo_close_path(cr);
    FillInk(cr, Hex(0xdfe3e8));
    cairo_move_to(cr, 45.5, -1);
    cairo_line_to(cr, 50, 7);
    cairo_line_to(cr, 41, 7);
    cairo_close_path(cr);
    FillInk(cr, Hex(0xdfe3e8));
  }
  // The queen's hand is at the left, on the foot of the stem at (-44, 112), and the others' at the
  // right on the shaft. It is drawn last so it closes over what it holds.
  const double handX = rank == 12 ? -44 : 45.5, handY = rank == 12 ? 112 : 112;
  Ellipse(cr, handX, handY, 6, 5.5);
  FillInk(cr, kSkin);

  // The suit, small, in the panel's upper corner.
  SuitPath(cr, suit, -50, 16, 18);
  // The ink range is the suit's centre plus and minus half its height: 16 - 9 = 7 to 16 + 9 = 25.
  SetSuitInk(cr, s, suit, 7, 25);
  cairo_fill(cr);
}

void ClassicCourt(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  const double x = s.panelX, y = s.panelY, w = s.panelW, h = s.panelH;
  const double cx = kCardWidth / 2.0, cy = y + h / 2;
  RoundedRect(cr, x, y, w, h, 5);
  SetRgb(cr, Hex(0xfbf5e4));
  cairo_fill_preserve(cr);
  SetRgb(cr, kGold);
  cairo_set_line_width(cr, 3);
  // The same path is stroked twice: 3 wide in gold, then 1 wide in ink, which leaves a gold line
  // on each side of the dark one.
  cairo_stroke_preserve(cr);
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {  // an exact half turn keeps the clip pixel-aligned
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, -1, -1);
      cairo_translate(cr, -cx, -cy);
    }
    // Limits the figure to its half, so robe and weapon cannot spill into the other. The inset of
    // 1.5 is half the gold line's width and keeps the figure off the border.
    cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h / 2 - 1.5);
    cairo_clip(cr);
    // Moves the origin to the middle of the panel's top edge, as ClassicHalf expects. In the
    // second pass this happens inside the turned space, so the same code draws the lower half.
    cairo_translate(cr, cx, y);
    ClassicHalf(cr, s, rank, suit, h / 2);
    cairo_restore(cr);
  }
  // Comes after both halves to cover the seam where their robes meet.
  cairo_move_to(cr, x + 2, cy);
  cairo_line_to(cr, x + w - 2, cy);
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Royal blue: a crowned monogram on a navy panel.
void MonogramCourt(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  // The default panel grows 4 taller and 4 narrower about its centre: x 52, y 44, width 136,
  // height 260.
  const double x = s.panelX + 2, y = s.panelY - 2, w = s.panelW - 4, h = s.panelH + 4;
  const double cx = kCardWidth / 2.0, cy = y + h / 2;
  const Rgb gold = Hex(0xe2bd5c);
  RoundedRect(cr, x, y, w, h, 9);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 10, cx, cy, h * 0.6);
  AddStop(p, 0, Hex(0x2d56b8));
  AddStop(p, 1, Hex(0x122a66));
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill(cr);
  // Fine diagonal hatching for a printed feel.
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, 9);
  cairo_clip(cr);
  // Each line slants left by h on its way down, so the starts must run h beyond the right side to
  // reach the lower right corner. The clip trims the rest.
  for (double d = -h; d < w + h; d += 7) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d - h, y + h);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 6);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // Medallion.
  const double r = 44;
  cairo_new_sub_path(cr);
  // A metal disc 49 in radius lies under a pale one of 44, which leaves a rim 5 wide.
  cairo_arc(cr, cx, cy + 4, r + 5, 0, 2 * M_PI);
  FillMetal(cr, cy - r, cy + r, gold);
  // Makes sure no outline of the larger disc is left, or the pale fill would cover the rim too.
  cairo_new_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + 4, r, 0, 2 * M_PI);
  SetVertical(cr, cy - r, cy + r, Hex(0xffffff), Hex(0xe9edf7));
  cairo_fill(cr);
  CenteredTextPath(cr, Letter(rank), {"DejaVu Serif", true, 64}, cx, cy + 4);
  SetSuitInk(cr, s, suit, cy - 30, cy + 30);
  cairo_fill(cr);

  EmblemColours c;
  c.metal = gold;
  c.outline = Hex(0x0d1f4d);
  c.jewel = Hex(0xc41e3a);
  c.jewel2 = Hex(0xf4f4f4);
  // The anchor is at cy - 47, 2 above the top of the medallion's rim at cy - 45.
  DrawCourtHeadgear(cr, rank, cx, cy + 4 - r - 7, 58, 40, c);
  DrawLaurel(cr, cx, cy + 4, r + 14, M_PI * 0.55, M_PI * 1.2, 13, gold);
  // Mirrors the branch above, since pi - 0.55 pi = 0.45 pi and pi - 1.2 pi = -0.2 pi.
  DrawLaurel(cr, cx, cy + 4, r + 14, M_PI * 0.45, -M_PI * 0.2, 13, gold);

  // Suit below, white on navy.
  SuitPath(cr, suit, cx, cy + r + 32, 28);
  // Sets its own colours because the style's dark inks would hardly show on the navy panel.
  SetRgb(cr, IsRedSuit(suit) ? Hex(0xff5a6e) : Hex(0xffffff));
  cairo_fill(cr);
  // Adds four small suits to one path for a single gold fill, the lower two with the last argument
  // set.
  for (int side = -1; side <= 1; side += 2) {
    SuitPath(cr, suit, cx + side * 40, y + 22, 14);
    SuitPath(cr, suit, cx + side * 40, y + h - 22, 14, true);
  }
  SetRgb(cr, gold);
  cairo_fill(cr);
}

// Emerald: a heraldic shield under the rank's headgear, in a laurel wreath.
void ShieldPath(cairo_t* cr, double cx, double top, double w, double h) {
  // The sides are straight for 45 percent of the height, then two matching curves meet in the
  // point at top + h. The path is only built; the caller paints it.
  cairo_move_to(cr, cx - w / 2, top);
  cairo_line_to(cr, cx + w / 2, top);
  cairo_line_to(cr, cx + w / 2, top + h * 0.45);
  cairo_curve_to(cr, cx + w / 2, top + h * 0.78, cx + w * 0.2, top + h * 0.92, cx, top + h);
  cairo_curve_to(cr, cx - w * 0.2, top + h * 0.92, cx - w / 2, top + h * 0.78, cx - w / 2, top + h * 0.45);
  cairo_close_path(cr);
}

void ShieldCourt(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  const double x = s.panelX, y = s.panelY, w = s.panelW, h = s.panelH;
  const double cx = kCardWidth / 2.0, cy = y + h / 2;
  const Rgb emerald = Hex(0x1d7a52), gold = Hex(0xd4aa4a);
  RoundedRect(cr, x, y, w, h, 6);
  SetVertical(cr, y, y + h, Hex(0xeef6ef), Hex(0xdcebdf));
  cairo_fill(cr);
  // Rays behind the shield.
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, 6);
  cairo_clip(cr);
  for (int i = 0; i < 36; ++i) {
    double a = 2 * M_PI * i / 36;
    cairo_move_to(cr, cx, cy);
    // A length of 300 overshoots the panel in every direction, so the clip, not the ray, decides
    // where each one ends.
    cairo_line_to(cr, cx + 300 * std::cos(a), cy + 300 * std::sin(a));
  }
  SetRgb(cr, emerald, 0.12);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRect(cr, x, y, w, h, 6);
  SetRgb(cr, emerald);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedRect(cr, x + 5, y + 5, w - 10, h - 10, 3);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  const double sw = 84, sh = 104, top = cy - 42;
  // The wreath comes before the shield, which covers its inner parts. Both branches start straight
  // down, at pi / 2, and mirror each other.
  DrawLaurel(cr, cx, top + 46, 60, M_PI * 0.5, M_PI * 1.15, 16, emerald);
  DrawLaurel(cr, cx, top + 46, 60, M_PI * 0.5, -M_PI * 0.15, 16, emerald);
  // The gold shield is 8 wider and taller and starts 4 higher than the coloured one, so a rim of 4
  // shows at the sides, top and point.
  ShieldPath(cr, cx, top, sw + 8, sh + 8);
  FillMetal(cr, top, top + sh, gold);
  cairo_new_path(cr);
  ShieldPath(cr, cx, top + 4, sw, sh);
  Rgb field = IsRedSuit(suit) ? Hex(0xb3122b) : Hex(0x123d2a);
  SetVertical(cr, top, top + sh, Lighter(field, 0.12), Darker(field, 0.2));
  cairo_fill(cr);
  CenteredTextPath(cr, Letter(rank), {"DejaVu Serif", true, 54}, cx, top + 40);
  SetRgb(cr, Hex(0xfbf6e6));
  cairo_fill(cr);
  SuitPath(cr, suit, cx, top + 80, 22);
  FillMetal(cr, top + 70, top + 90, gold);
  // Drops any path left over from the suit, so it cannot join the headgear's shapes.
  cairo_new_path(cr);

  EmblemColours c;
  c.metal = gold;
  c.outline = Hex(0x0e2a1c);
  c.jewel = Hex(0xb3122b);
  c.jewel2 = emerald;
  DrawCourtHeadgear(cr, rank, cx, top - 6, 62, 42, c);
  CenteredTextPath(cr, Letter(rank), {"DejaVu Serif", true, 18}, cx, y + h - 20);
  SetRgb(cr, emerald);
  cairo_fill(cr);
}

// Black & gold: a gold monogram in an art-deco sunburst.
void DecoCourt(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  const double x = s.panelX, y = s.panelY, w = s.panelW, h = s.panelH;
  // The centre lies 10 below the panel's middle, 52 + 122 + 10 = 184, which leaves more height
  // above for the headgear.
  const double cx = kCardWidth / 2.0, cy = y + h / 2 + 10;
  const Rgb gold = Hex(0xd4aa4f);
  cairo_save(cr);
  // Stepped deco frame.
  auto frame = [&](double in) {
    // The corner cut shrinks as the frame moves inward, from 12 at inset 0 to 9.5 at inset 5.
    const double c = 12 - in * 0.5;
    cairo_move_to(cr, x + in + c, y + in);
    cairo_line_to(cr, x + w - in - c, y + in);
    cairo_line_to(cr, x + w - in, y + in + c);
    cairo_line_to(cr, x + w - in, y + h - in - c);
    cairo_line_to(cr, x + w - in - c, y + h - in);
    cairo_line_to(cr, x + in + c, y + h - in);
    cairo_line_to(cr, x + in, y + h - in - c);
    cairo_line_to(cr, x + in, y + in + c);
    cairo_close_path(cr);
  };
  frame(0);
  // Keeps the path for the fill that follows, and the clip then also holds the rays inside the
  // frame.
  cairo_clip_preserve(cr);
  SetRgb(cr, Hex(0x121214));
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {
    double a = 2 * M_PI * i / 40;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 300 * std::cos(a), cy + 300 * std::sin(a));
  }
  SetRgb(cr, gold, 0.22);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The clip has to go before the border is stroked, or the outer half of its line would be cut
  // away.
  cairo_restore(cr);
  frame(0);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  frame(5);
  SetRgb(cr, gold, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  // Rings around the letter.
  for (int i = 0; i < 2; ++i) {
    // Separate sub-paths prevent a line joining the two circles. Both run the same way, so the
    // fill covers the whole disc of 46, and the stroke then draws rings at 46 and 41.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 46 - i * 5, 0, 2 * M_PI);
  }
  SetRgb(cr, Hex(0x121214));
  cairo_fill_preserve(cr);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  CenteredTextPath(cr, Letter(rank), {"DejaVu Serif", true, 62}, cx, cy);
  // Passing spades whatever the card's suit gives the letter gold foil on red cards too.
  SetSuitInk(cr, s, kSpades, cy - 30, cy + 30);
  cairo_fill_preserve(cr);
  SetRgb(cr, Hex(0x5a4311));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  EmblemColours c;
  c.metal = gold;
  c.outline = Hex(0x3a2a08);
  c.jewel = s.red;
  c.jewel2 = Hex(0xefe6cf);
  DrawCourtHeadgear(cr, rank, cx, cy - 52, 60, 42, c);
  SuitPath(cr, suit, cx, cy + 70, 30);
  SetSuitInk(cr, s, suit, cy + 55, cy + 85);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    SuitPath(cr, suit, cx + side * 54, cy, 16);
    // The range is the suit's centre plus and minus 8, half its height of 16, so the gradient
    // spans the small suit fully.
    SetSuitInk(cr, s, suit, cy - 8, cy + 8);
    cairo_fill(cr);
  }
}

}  // namespace

// Expects a rank of 11..13, since Letter turns anything but 12 and 13 into J. Design 4 takes the
// default branch.
void DrawCourtFigure(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  switch (s.design) {
    case 1:
      ClassicCourt(cr, s, rank, suit);
      break;
    case 2:
      MonogramCourt(cr, s, rank, suit);
      break;
    case 3:
      ShieldCourt(cr, s, rank, suit);
      break;
    default:
      DecoCourt(cr, s, rank, suit);
      break;
  }
}

}  // namespace content::art
