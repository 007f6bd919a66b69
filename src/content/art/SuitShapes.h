// The four suits as vector outlines, so pips stay crisp at any size.
#pragma once

#include <cairo.h>

#include "content/art/Canvas.h"

namespace content::art {

// Suit numbers used by all card art: 0 spades, 1 clubs, 2 hearts, 3 diamonds.
enum Suit { kSpades = 0, kClubs = 1, kHearts = 2, kDiamonds = 3 };
inline bool IsRedSuit(int suit) { return suit == kHearts || suit == kDiamonds; }

// Appends the outline of `suit`, `height` px tall, centred on (cx, cy);
// upsideDown turns it half a turn, as on the lower half of a card.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double height, bool upsideDown = false);

}  // namespace content::art
