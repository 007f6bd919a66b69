/*
 * Wraps Cairo for the art code: a Canvas owns an image and a context that draws into it, and the
 * free functions add paths or set sources on any context. Drawing goes through cr() and ends with
 * Finish, which gives the image away. Coordinates stay in nominal units throughout, as the surface
 * carries the detail as its device scale.
 */
#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/DrawingDetail.h"

namespace content::art {

// Linear in each channel: t = 0 gives a, t = 1 gives b. Nothing is clamped, so t should stay
// within 0 to 1.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

Canvas::Canvas(int width, int height) {
  // Drawn at the detail asked for: more (or fewer) pixels, the same drawing
  // in nominal units.
  const float detail = engine::DrawingDetail();
  if (detail == 1.0f) {
    image_ = engine::Image(width, height);
  } else {
    // Rounded up so that a part pixel at the far edge is kept: 5 units at detail 0.5 are 2.5, so 3
    // pixels.
    image_ = engine::Image(std::max(1, int(std::ceil(width * detail))),
                           std::max(1, int(std::ceil(height * detail))));
    // Travels with the image, so that WrapImage and NominalWidth can get back to the nominal size.
    image_.detail = detail;
  }
  // The surface uses the image's own memory, without a copy, so image_ must not be resized or
  // moved while the surface exists.
  surface_ = cairo_image_surface_create_for_data(image_.bytes(), CAIRO_FORMAT_ARGB32, image_.width,
                                                 image_.height, image_.stride());
  cairo_surface_set_device_scale(surface_, detail, detail);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// After Finish both pointers are null and nothing is released twice.
Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

engine::Image Canvas::Finish() {
  // Pending drawing must reach the pixels, and the surface must let go of them, before the image
  // is moved out.
  cairo_surface_flush(surface_);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  return std::move(image_);
}

cairo_surface_t* WrapImage(const engine::Image& image) {
  // Cairo only reads from a source surface; the cast does not lead to writes.
  auto* data = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(image.pixels.data()));
  cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width,
                                                           image.height, image.stride());
  // A picture drawn finer paints at its nominal size.
  cairo_surface_set_device_scale(s, image.detail, image.detail);
  return s;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // At most half the shorter side, or the corners would overlap: a 26 × 20 box asked for radius 14
  // gets 10.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  // Clockwise from the top right corner; cairo_arc joins each arc to the one before with a
  // straight line, which makes the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit circle is stretched only while the path is built. Restoring before any stroke keeps
  // the line width even. Neither radius may be zero, as Cairo rejects such a scale.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top and steps by half a tip: 8 points give 16 corners, 22.5 degrees apart,
    // even ones on rOut and odd ones on rIn.
    double a = rotation - M_PI / 2 + M_PI * i / points;
    double r = (i % 2 == 0) ? rOut : rIn;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void SetVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void SetSmoothSource(cairo_t* cr, cairo_pattern_t* pattern, double w, double h) {
  constexpr int kReduce = 4;
  // A pixel spare past the far edges, so that every pixel stretched has its neighbours.
  const int sw = int(std::ceil(w / kReduce)) + 1, sh = int(std::ceil(h / kReduce)) + 1;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* s = cairo_create(small);
  cairo_scale(s, 1.0 / kReduce, 1.0 / kReduce);
  cairo_set_source(s, pattern);
  cairo_paint(s);
  cairo_destroy(s);
  cairo_pattern_t* stretched = cairo_pattern_create_for_surface(small);
  cairo_matrix_t m;
  // A pattern matrix maps from drawing units to the pattern's pixels, hence 1/4 and not 4.
  cairo_matrix_init_scale(&m, 1.0 / kReduce, 1.0 / kReduce);
  cairo_pattern_set_matrix(stretched, &m);
  cairo_pattern_set_filter(stretched, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(stretched, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, stretched);
  cairo_pattern_destroy(stretched);
  cairo_surface_destroy(small);
}

void PaintSmooth(cairo_t* cr, cairo_pattern_t* pattern, double w, double h) {
  SetSmoothSource(cr, pattern, w, h);
  // Fills the whole clip, with edge colours continued past the box, so clip first where that
  // matters.
  cairo_paint(cr);
}

void FillMetal(cairo_t* cr, double y0, double y1, Rgb base) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0.0, Lighter(base, 0.55));
  // The quick drop from base to darker between 0.45 and 0.55 gives the look of a reflected
  // horizon.
  AddStop(p, 0.45, base);
  AddStop(p, 0.55, Darker(base, 0.18));
  AddStop(p, 1.0, Lighter(base, 0.2));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace content::art
