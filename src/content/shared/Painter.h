// Drawing into engine pictures with Cairo: a surface over an Image's pixels.
#pragma once

#include <cairo.h>

#include "engine/Image.h"

namespace content {

// Owns a Cairo surface and context laid straight over the image's pixels, so the image must
// outlive the painter and keep its buffer where it is.
class Painter {
 public:
  explicit Painter(engine::Image& img)
      : surface_(cairo_image_surface_create_for_data(img.bytes(), CAIRO_FORMAT_ARGB32, img.width, img.height,
                                                     img.stride())),
        cr_(cairo_create(surface_)) {}
  // The context goes before its surface, and the flush completes pending drawing into the image.
  ~Painter() {
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  cairo_t* cr() const { return cr_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace content
