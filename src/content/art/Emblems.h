// Small drawn emblems shared by court cards, card backs and shoes: crowns, a
// jack's cap, laurel sprigs. Each draws itself completely (fill and outline).
#pragma once

#include <cairo.h>

#include "content/art/Canvas.h"

namespace content::art {

struct EmblemColours {
  Rgb metal = Hex(0xd4a93a);  // gold body
  Rgb jewel = Hex(0xc0182a);
  Rgb jewel2 = Hex(0x1f4fa8);
  Rgb outline = Hex(0x3a2a14);
  double outlineWidth = 1.2;  // 0: no outline
};

// (cx, bottom) is the middle of the lower edge; the crown fits in width × height.
void DrawKingCrown(cairo_t* cr, double cx, double bottom, double width, double height,
                   const EmblemColours& c);
void DrawQueenTiara(cairo_t* cr, double cx, double bottom, double width, double height,
                    const EmblemColours& c);
// A soft cap with a plume; `metal` is the cap band, jewel the cap, jewel2 the plume.
void DrawJackCap(cairo_t* cr, double cx, double bottom, double width, double height, const EmblemColours& c);
// The rank's headgear: 13 king crown, 12 tiara, 11 cap.
void DrawCourtHeadgear(cairo_t* cr, int rank, double cx, double bottom, double width, double height,
                       const EmblemColours& c);

// A sprig of leaves along a circle arc from angle a0 to a1 (radians, clockwise
// on screen), leaves `leaf` px long.
void DrawLaurel(cairo_t* cr, double cx, double cy, double radius, double a0, double a1, double leaf,
                Rgb colour);

}  // namespace content::art
