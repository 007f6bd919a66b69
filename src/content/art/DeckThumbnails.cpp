// The card-design picker's pictures: a back and two faces of the design,
// fanned out.
#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/CardArt.h"
#include "engine/Log.h"

namespace content::art {

engine::Image DrawDeckThumbnail(int design) {
  if (design < 1 || design > kCardDesigns) {
    engine::LogError("art: no deck thumbnail " + std::to_string(design));
    return {};
  }
  const engine::Image cards[3] = {DrawCardBack(design), DrawCard(design, 1, 0), DrawCard(design, 13, 2)};
  Canvas canvas(kDeckThumbWidth, kDeckThumbHeight);
  cairo_t* cr = canvas.cr();
  // Fanned about a point below the picture, as cards held in a hand.
  const double scale = 0.6, angles[3] = {-0.33, 0.0, 0.33}, pivotY = kDeckThumbHeight + 120.0, reach = 282;
  for (int i = 0; i < 3; ++i) {
    cairo_surface_t* s = WrapImage(cards[i]);
    cairo_save(cr);
    cairo_translate(cr, kDeckThumbWidth / 2.0, pivotY);
    cairo_rotate(cr, angles[i]);
    cairo_translate(cr, 0, -reach);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kCardWidth / 2.0, -kCardHeight / 2.0);
    RoundedRect(cr, 3, 6, kCardWidth, kCardHeight, 14);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
  return canvas.Finish();
}

}  // namespace content::art
