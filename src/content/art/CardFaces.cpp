// Card fronts: paper, corner indices, pips in the usual patterns, and the
// framing that tells the four designs apart.
#include <cmath>
#include <string>
#include <vector>

#include "content/art/CardArt.h"
#include "content/art/CardStyle.h"
#include "content/art/Emblems.h"
#include "content/art/SuitShapes.h"
#include "engine/Log.h"

namespace content::art {
namespace {

// Paints card fronts from a design, a rank and a suit. MakeStyle fills one CardStyle per design,
// StyleOf keeps the four for the life of the program, and the painters read their sizes, fonts and
// colours from there. DrawCard checks its arguments, then lays down paper, either a court figure
// or a frame with ace or pips, and last the corner indices, so later layers cover earlier ones.
// The helpers share the cairo context: they build a path, set a source, then fill or stroke, which
// uses the path up before the next shape. DrawCardBack hands its canvas to PaintCardBack.
CardStyle MakeStyle(int design) {
  // Member defaults from CardStyle.h stand wherever a case sets nothing; the classic design keeps
  // the default pip, ace and panel geometry.
  CardStyle s;
  s.design = design;
  switch (design) {
    case 1:  // classic red: serif index, the familiar layout
      s.paperTop = Hex(0xffffff);
      s.paperBottom = Hex(0xf4f1e8);
      s.edge = Hex(0xa8a395);
      s.red = Hex(0xc8102e);
      s.black = Hex(0x141414);
      s.index = {"DejaVu Serif", true, 40};
      break;
    case 2:  // royal blue: sans index, pips inside a blue frame
      s.paperTop = Hex(0xffffff);
      s.paperBottom = Hex(0xeef1f7);
      s.edge = Hex(0x98a2b8);
      s.red = Hex(0xc41e3a);
      s.black = Hex(0x0f1a3a);
      s.index = {"DejaVu Sans", true, 37};
      // The tighter pip field keeps the default midpoints, (80 + 160) / 2 = 120 across and (72 +
      // 276) / 2 = 174 down, so it shrinks without shifting.
      s.colL = 80, s.colR = 160, s.rowTop = 72, s.rowBottom = 276, s.pipH = 42;
      s.aceH = 92;
      break;
    case 3:  // emerald: condensed index in all four corners
      s.paperTop = Hex(0xfdfbf3);
      s.paperBottom = Hex(0xf1eddd);
      s.edge = Hex(0xa3a48e);
      s.red = Hex(0xb3122b);
      s.black = Hex(0x0e2219);
      s.index = {"DejaVu Sans", true, 42, 0.82};
      s.indexCx = 25, s.rankCy = 32, s.suitCy = 66, s.indexSuitH = 24, s.indexMaxW = 34;
      s.fourCorners = true;
      s.colL = 82, s.colR = 158, s.rowTop = 72, s.rowBottom = 276, s.pipH = 40;
      s.aceH = 92;
      // Keep the panel centred when resizing it: 54 + 132 / 2 = 120 and 50 + 248 / 2 = 174, the
      // same midpoints as the pip field.
      s.panelX = 54, s.panelY = 50, s.panelW = 132, s.panelH = 248;
      break;
    default:  // black & gold: dark face, gold foil, gold border
      s.paperTop = Hex(0x26262a);
      s.paperBottom = Hex(0x0d0d0f);
      s.edge = Hex(0x8a7330);
      s.red = Hex(0xe63946);
      s.black = Hex(0xd9b45a);
      // With this flag SetSuitInk returns a foil gradient before it gets to the flat s.black.
      s.goldBlack = true;
      s.index = {"DejaVu Serif", true, 38};
      s.indexCx = 28, s.rankCy = 36, s.suitCy = 70, s.indexSuitH = 24, s.indexMaxW = 34;
      s.colL = 80, s.colR = 160, s.rowTop = 72, s.rowBottom = 276, s.pipH = 42;
      s.aceH = 92;
      s.panelX = 54, s.panelY = 52, s.panelW = 132, s.panelH = 244;
      break;
  }
  return s;
}

// The rank must be 1..13, as it indexes the table without a check; DrawCard turns other ranks away
// first.
const char* RankText(int rank) {
  static const char* const kText[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return kText[rank - 1];
}

// Pip places for ranks 2..10: column (-1 left, 0 middle, 1 right) and row
// from 0 (top) to 1 (bottom).
struct Pip {
  int col;
  double row;
};
// Ranks index the table directly, so slots 0 and 1 are empty placeholders. The table is static,
// which keeps the returned reference valid after the call.
const std::vector<Pip>& PipsOf(int rank) {
  static const std::vector<Pip> kPips[11] = {
      {},
      {},
      {{0, 0}, {0, 1}},
      {{0, 0}, {0, 0.5}, {0, 1}},
      {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {-1, 1 / 3.0}, {1, 1 / 3.0}, {0, 0.5}, {-1, 2 / 3.0}, {1, 2 / 3.0}, {-1, 1}, {1, 1}},
      {{-1, 0},
       {1, 0},
       {0, 1 / 6.0},
       {-1, 1 / 3.0},
       {1, 1 / 3.0},
       {-1, 2 / 3.0},
       {1, 2 / 3.0},
       {0, 5 / 6.0},
       {-1, 1},
       {1, 1}},
  };
  return kPips[rank];
}

void PaintPaper(cairo_t* cr, const CardStyle& s) {
  CardGround(cr, s.paperTop, s.paperBottom, s.edge);
  // Gold double border just inside the edge.
  if (s.design == 4) DoubleFrame(cr, 6, 6, kCardWidth - 12, kCardHeight - 12, 10, Hex(0xc9a44c), 0.55);
}

// One corner index: rank over a small suit, upright at the top left.
void IndexAt(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  CenteredTextPath(cr, RankText(rank), s.index, s.indexCx, s.rankCy, s.indexMaxW);
  // Only gradient inks use the range. It spans the glyph, so on the black and gold design, with
  // rankCy 36, the foil runs from 16 to 56.
  SetSuitInk(cr, s, suit, s.rankCy - 20, s.rankCy + 20);
  cairo_fill(cr);
  SuitPath(cr, suit, s.indexCx, s.suitCy, s.indexSuitH);
  SetSuitInk(cr, s, suit, s.suitCy - 12, s.suitCy + 12);
  cairo_fill(cr);
}

void PaintIndices(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
  for (int corner = 0; corner < (s.fourCorners ? 4 : 2); ++corner) {
    // Each corner starts from the untransformed card; without the save and restore pair the turns
    // and shifts would add up.
    cairo_save(cr);
    if (corner == 1) {  // bottom right, turned half a turn
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -cx, -cy);
    } else if (corner == 2) {  // top right, mirrored
      // A plain shift, so the text still reads normally: indexCx moves to kCardWidth - indexCx.
      cairo_translate(cr, kCardWidth - 2 * s.indexCx, 0);
    } else if (corner == 3) {  // bottom left
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -cx, -cy);
      // Cairo applies the latest transform to the points first, so the index moves to the top
      // right and the half turn then carries it to the bottom left.
      cairo_translate(cr, kCardWidth - 2 * s.indexCx, 0);
    }
    IndexAt(cr, s, rank, suit);
    cairo_restore(cr);
  }
}

// Designs 1 and 4 match neither branch and get no frame around their pips.
void PaintPipFrame(cairo_t* cr, const CardStyle& s) {
  if (s.design == 2) {
    DoubleFrame(cr, 50, 42, kCardWidth - 100, kCardHeight - 84, 9, Hex(0x2a4fa8), 0.45);
  } else if (s.design == 3) {
    // Thin emerald corner brackets around the pip field.
    const double x0 = 54, y0 = 46, x1 = kCardWidth - 54, y1 = kCardHeight - 46, l = 16;
    SetRgb(cr, Hex(0x1d7a52));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each row holds a corner and the directions that lead inward from it. The second bracket runs
    // from (x1, y0 + 16) to the corner and on to (x1 - 16, y0).
    const double cs[4][4] = {{x0, y0, 1, 1}, {x1, y0, -1, 1}, {x0, y1, 1, -1}, {x1, y1, -1, -1}};
    for (const auto& c : cs) {
      cairo_move_to(cr, c[0], c[1] + c[3] * l);
      cairo_line_to(cr, c[0], c[1]);
      cairo_line_to(cr, c[0] + c[2] * l, c[1]);
    }
    cairo_stroke(cr);
  }
}

// Collects the pips in one path and fills them together, so a foil gradient runs once down the
// whole field instead of restarting in each pip.
void PaintPips(cairo_t* cr, const CardStyle& s, int rank, int suit) {
  const double cy = kCardHeight / 2.0;
  for (const Pip& p : PipsOf(rank)) {
    double x = p.col < 0 ? s.colL : p.col > 0 ? s.colR : kCardWidth / 2.0;
    // With rows from 72 to 276, a pip at row 1/3 lands at 72 + 204 / 3 = 140.
    double y = s.rowTop + (s.rowBottom - s.rowTop) * p.row;
    // Pips below the middle are flagged in the last argument. The margin of 0.5 keeps rounding
    // from counting a pip on the middle line as a lower one.
    SuitPath(cr, suit, x, y, s.pipH, y > cy + 0.5);
  }
  // Rows are pip centres, so the ink reaches half a pip further each way: 72 - 21 = 51 to 276 + 21
  // = 297 for a pip height of 42.
  SetSuitInk(cr, s, suit, s.rowTop - s.pipH / 2, s.rowBottom + s.pipH / 2);
  cairo_fill(cr);
}

// The design's ornament goes down first and the suit over it. Only the classic ace of spades
// changes the height from s.aceH.
void PaintAce(cairo_t* cr, const CardStyle& s, int suit) {
  const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
  double h = s.aceH;
  switch (s.design) {
    case 1:
      if (suit == kSpades) {
        // The ace of spades gets its traditional large ornate pip.
        h = 132;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 86, 0, 2 * M_PI);
        SetRgb(cr, s.black);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 80, 0, 2 * M_PI);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      break;
    case 2:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI);
      SetRgb(cr, Hex(0x2a4fa8), 0.12);
      cairo_fill_preserve(cr);
      SetRgb(cr, Hex(0x2a4fa8));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    case 3:
      DrawLaurel(cr, cx, cy + 4, 72, M_PI * 0.62, M_PI * 1.42, 20, Hex(0x1d7a52));
      // The mirror image of the branch above about the vertical axis: pi - 0.62 pi = 0.38 pi and
      // pi - 1.42 pi = -0.42 pi. Change both pairs together.
      DrawLaurel(cr, cx, cy + 4, 72, M_PI * 0.38, -M_PI * 0.42, 20, Hex(0x1d7a52));
      break;
    default:
      for (int i = 0; i < 48; ++i) {
        double a = M_PI * 2 * i / 48;
        // Rays stand 7.5 degrees apart, with even ones reaching 92 and odd ones 80; starting at 58
        // leaves the middle free for the suit.
        double r0 = 58, r1 = (i % 2 == 0) ? 92 : 80;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
      }
      SetRgb(cr, Hex(0xc9a44c), 0.7);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
  }
  SuitPath(cr, suit, cx, cy, h);
  SetSuitInk(cr, s, suit, cy - h / 2, cy + h / 2);
  cairo_fill(cr);
  if (s.design == 1 && suit == kSpades) {
    // A fine inner line echoes the outline, as on printed aces.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -cx, -cy);
    SuitPath(cr, suit, cx, cy, h);
    // Path points are already transformed when added, so restoring here keeps the outline at 0.8
    // size while the pen stays 1.6 wide.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

bool ValidDesign(int design) { return design >= 1 && design <= kCardDesigns; }

}  // namespace

// The mask wraps any number into the table: 5 gives style 1 and 0 gives style 4. Callers that must
// refuse such numbers check ValidDesign first.
const CardStyle& StyleOf(int design) {
  static const CardStyle kStyles[4] = {MakeStyle(1), MakeStyle(2), MakeStyle(3), MakeStyle(4)};
  return kStyles[(design - 1) & 3];
}

void CardOutline(cairo_t* cr, double inset) {
  // The radius shrinks with the inset so the corner arcs stay concentric: an inset of 0.75 gives
  // 13.25.
  RoundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, kCardRadius - inset);
}

void CardGround(cairo_t* cr, Rgb top, Rgb bottom, Rgb edge) {
  // The inset is half the 1.5 line width, which puts the outer side of the edge line exactly on
  // the card's border.
  CardOutline(cr, 0.75);
  SetVertical(cr, 0, kCardHeight, top, bottom);
  cairo_fill_preserve(cr);
  SetRgb(cr, edge);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void DoubleFrame(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour, double innerAlpha) {
  RoundedRect(cr, x, y, w, h, radius);
  SetRgb(cr, colour);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, radius - 3);
  SetRgb(cr, colour, innerAlpha);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Flat inks ignore y0 and y1. Gradients are fixed in the user space current at this call, so set
// any transform before it.
void SetSuitInk(cairo_t* cr, const CardStyle& s, int suit, double y0, double y1) {
  if (IsRedSuit(suit)) {
    if (s.design == 4) {
      cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
      AddStop(p, 0, Lighter(s.red, 0.25));
      AddStop(p, 1, Darker(s.red, 0.15));
      cairo_set_source(cr, p);
      // The context holds its own reference to the pattern, so this releases only the local one.
      cairo_pattern_destroy(p);
    } else {
      SetRgb(cr, s.red);
    }
    return;
  }
  if (s.goldBlack) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, Hex(0xf6e3a1));
    AddStop(p, 0.5, Hex(0xd4aa4f));
    AddStop(p, 1, Hex(0xa87f2c));
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    return;
  }
  SetRgb(cr, s.black);
}

engine::Image DrawCard(int design, int rank, int suit) {
  // The painters index their tables by rank without checking, so bad values must stop here; the
  // caller gets an empty image.
  if (!ValidDesign(design) || rank < 1 || rank > 13 || suit < 0 || suit > 3) {
    engine::LogError("art: no card " + std::to_string(design) + "/" + std::to_string(rank) + "/" +
                     std::to_string(suit));
    return {};
  }
  const CardStyle& s = StyleOf(design);
  Canvas canvas(kCardWidth, kCardHeight);
  cairo_t* cr = canvas.cr();
  PaintPaper(cr, s);
  if (rank >= 11) {
    DrawCourtFigure(cr, s, rank, suit);
  } else {
    PaintPipFrame(cr, s);
    if (rank == 1)
      PaintAce(cr, s, suit);
    else
      PaintPips(cr, s, rank, suit);
  }
  PaintIndices(cr, s, rank, suit);
  return canvas.Finish();
}

engine::Image DrawCardBack(int design) {
  if (!ValidDesign(design)) {
    engine::LogError("art: no card back " + std::to_string(design));
    return {};
  }
  Canvas canvas(kCardWidth, kCardHeight);
  PaintCardBack(canvas.cr(), design);
  return canvas.Finish();
}

}  // namespace content::art
