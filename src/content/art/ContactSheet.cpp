/*
 * Arranges finished images for viewing and saves them. ContactSheet sizes a grid from the largest
 * scaled picture, then draws each picture with its label, while Compose lays pictures over a
 * ground in list order. Both return new images and leave their inputs alone. They and WritePng
 * reach the pixels through a temporary cairo surface from WrapImage, which is destroyed once used.
 */
#include "content/art/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/Text.h"
#include "engine/Log.h"

namespace content::art {
engine::Image ContactSheet(const std::vector<SheetItem>& items, int columns, double scale) {
  const double pad = 16, label = 22;
  double cellW = 0, cellH = 0;
  for (const SheetItem& item : items) {
    // A null picture adds nothing to the cell size but still takes a cell and shows its label.
    if (!item.image) continue;
    cellW = std::max(cellW, item.image->width * scale);
    cellH = std::max(cellH, item.image->height * scale);
  }
  // At least one column avoids a division by zero below, even for an empty list or a zero
  // argument; more columns than items would only leave blank space.
  columns = std::max(1, std::min<int>(columns, int(items.size())));
  // Rounds up so a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (int(items.size()) + columns - 1) / columns;
  const int w = int(std::ceil(pad + columns * (cellW + pad)));
  const int h = int(std::ceil(pad + rows * (cellH + label + pad)));
  Canvas canvas(std::max(1, w), std::max(1, h));
  cairo_t* cr = canvas.cr();
  SetRgb(cr, Hex(0x3c4a44));
  cairo_paint(cr);
  for (size_t i = 0; i < items.size(); ++i) {
    const double x = pad + double(i % columns) * (cellW + pad);
    const double y = pad + double(i / columns) * (cellH + label + pad);
    const engine::Image* img = items[i].image;
    if (img && !img->empty()) {
      cairo_surface_t* s = WrapImage(*img);
      cairo_save(cr);
      // Centres a picture smaller than the cell in the space it leaves.
      cairo_translate(cr, x + (cellW - img->width * scale) / 2, y + (cellH - img->height * scale) / 2);
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(s);
    }
    CenteredTextPath(cr, items[i].label, {"DejaVu Sans", false, 13}, x + cellW / 2, y + cellH + label / 2 + 2,
                     cellW + pad);
    SetRgb(cr, Hex(0xe8e8e0));
    cairo_fill(cr);
  }
  return canvas.Finish();
}

engine::Image Compose(const engine::Image& ground, const std::vector<Placed>& items) {
  Canvas canvas(std::max(1, int(std::lround(NominalWidth(ground)))),
                std::max(1, int(std::lround(NominalHeight(ground)))));
  cairo_t* cr = canvas.cr();
  auto paint = [&](const engine::Image& img, double x, double y, double scale, double angle) {
    if (img.empty()) return;
    cairo_surface_t* s = WrapImage(img);
    cairo_save(cr);
    // Points are scaled first, then turned, then moved, so the picture turns about its own centre
    // and not the canvas corner.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // Moves the picture's middle to the origin, the point that the turn and scale leave in place.
    cairo_set_source_surface(cr, s, -NominalWidth(img) / 2.0, -NominalHeight(img) / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  };
  // The ground takes the same route, so its centre is given at half its size to make it fill the
  // canvas.
  paint(ground, NominalWidth(ground) / 2.0, NominalHeight(ground) / 2.0, 1, 0);
  for (const Placed& p : items)
    if (p.image) paint(*p.image, p.x, p.y, p.scale, p.angle);
  return canvas.Finish();
}

bool WritePng(const engine::Image& image, const std::string& path) {
  if (image.empty()) {
    engine::LogError("art: nothing to write to " + path);
    return false;
  }
  cairo_surface_t* s = WrapImage(image);
  cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  // Released before the status is examined, so failure and success both free the surface.
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) {
    engine::LogError("art: cannot write " + path + ": " + cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace content::art
