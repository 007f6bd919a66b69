// How the four card designs differ: paper, inks, index type and where the pips
// go. Shared by the face, court and back drawing.
#pragma once

#include <cairo.h>

#include "content/art/Canvas.h"
#include "content/art/Text.h"

namespace content::art {

struct CardStyle {
  int design = 1;
  Rgb paperTop, paperBottom, edge;
  Rgb red, black;
  bool goldBlack = false;  // black suits printed in gold foil (the black & gold design)
  Font index;
  double indexCx = 26, rankCy = 33, suitCy = 68, indexSuitH = 26, indexMaxW = 36;
  bool fourCorners = false;
  double colL = 74, colR = 166, rowTop = 66, rowBottom = 282, pipH = 48;
  double aceH = 100;
  // The panel that court cards draw their figure in.
  double panelX = 50, panelY = 46, panelW = 140, panelH = 256;
};

const CardStyle& StyleOf(int design);

// The card's rounded outline.
void CardOutline(cairo_t* cr, double inset = 0);
inline constexpr double kCardRadius = 14;
// The whole card in a top-to-bottom gradient, with a thin edge line.
void CardGround(cairo_t* cr, Rgb top, Rgb bottom, Rgb edge);
// A line frame of `colour` with a fainter, finer one 4 px inside it.
void DoubleFrame(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour, double innerAlpha);

// Sets the source for printing a suit of this style (ink or foil) over y0..y1.
void SetSuitInk(cairo_t* cr, const CardStyle& s, int suit, double y0, double y1);

// Draws the court figure of rank 11..13 in the style's panel.
void DrawCourtFigure(cairo_t* cr, const CardStyle& s, int rank, int suit);

// Paints a card back of the design over the whole card.
void PaintCardBack(cairo_t* cr, int design);

}  // namespace content::art
