/*
 * Draws the interface's pictures with cairo and registers each under its path as a function that
 * makes the image. Plate serves three of them, with different sizes, corner radii, opacities and
 * edges.
 */
#include "content/kit/UiArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/Canvas.h"

namespace content::kit {
namespace {

engine::Image Plate(int w, int h, double radius, double alpha, bool goldEdge) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  // The outline is inset by 2 pixels because the 3 pixel stroke straddles it: 1.5 pixels fall
  // outside, which leaves half a pixel to the image border.
  art::RoundedRect(cr, 2, 2, w - 4, h - 4, radius);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.12, 0.08, 0.10, alpha);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.04, 0.02, 0.04, alpha);
  cairo_set_source(cr, fill);
  // The context keeps its own reference to the pattern, so this gives up only the local one.
  cairo_pattern_destroy(fill);
  cairo_fill_preserve(cr);
  if (goldEdge)
    cairo_set_source_rgba(cr, 0.86, 0.72, 0.37, 1.0);
  else
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return canvas.Finish();
}

engine::Image RoundButton() {
  art::Canvas canvas(120, 120);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 60, 60, 56, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.06, 0.04, 0.05, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.86, 0.72, 0.37, 1.0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Three bars: the menu.
  for (int i = -1; i <= 1; ++i) {
    // The bar tops land at 38, 53 and 68; each bar is 7 high, with a gap of 8 to the next.
    art::RoundedRect(cr, 34, 56 + 15 * i - 3, 52, 7, 3);
    cairo_set_source_rgba(cr, 0.95, 0.88, 0.68, 1.0);
    cairo_fill(cr);
  }
  return canvas.Finish();
}

engine::Image Dim() {
  engine::Image img(4, 4);
  for (auto& px : img.pixels) px = 0xB4000000u;  // premultiplied black, 70 %
  return img;
}

}  // namespace

void RegisterUiArt(engine::Resources& resources) {
  // One path stands for all five, since they are registered together.
  if (resources.HasSprite(kPlatePath)) return;
  resources.RegisterSprite(
      kPlatePath, [] { return Plate(360, 80, 38, 0.82, true); }, 1.0f);
  resources.RegisterSprite(
      kPillPath, [] { return Plate(120, 60, 29, 0.85, false); }, 1.0f);
  resources.RegisterSprite(
      kPanelPath, [] { return Plate(400, 400, 36, 0.96, true); }, 1.0f);
  resources.RegisterSprite(kRoundButtonPath, RoundButton, 1.0f);
  resources.RegisterSprite(kDimPath, Dim, 1.0f);
}

// A picture added to RegisterUiArt has to be listed here as well to be made ahead of a scene.
std::vector<std::string> UiArtPaths() {
  return {kPlatePath, kPillPath, kPanelPath, kRoundButtonPath, kDimPath};
}

}  // namespace content::kit
