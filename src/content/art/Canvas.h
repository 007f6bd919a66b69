// Internal drawing helpers shared by the art files: a Cairo surface over an
// engine::Image, colours, and the paths every piece of art uses.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "engine/Image.h"

namespace content::art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t rgb) {
  return {double((rgb >> 16) & 0xff) / 255.0, double((rgb >> 8) & 0xff) / 255.0, double(rgb & 0xff) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
inline Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// A Cairo context drawing straight into a fresh transparent image. One per
// call, so art can be drawn on several threads at once.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  // Ends drawing and hands the pixels over; the canvas is spent afterwards.
  engine::Image Finish();

 private:
  engine::Image image_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// A read-only Cairo view of an image, for painting it into another picture.
// Destroy it with cairo_surface_destroy; the image must outlive it.
// A picture drawn at a detail of its own paints at its nominal size.
cairo_surface_t* WrapImage(const engine::Image& image);
// The nominal size of a picture (its pixels, unless drawn finer or coarser).
inline double NominalWidth(const engine::Image& image) { return image.width / double(image.detail); }
inline double NominalHeight(const engine::Image& image) { return image.height / double(image.detail); }

// Paths (appended to the current path; nothing is filled or stroked).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Closed star polygon with `points` tips between radius rIn and rOut.
void Star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double rotation = 0);

// Vertical two-colour gradient over [y0, y1] set as the source.
void SetVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Fills the current path with a top-lit metal (gold, silver) gradient, keeping the path.
void FillMetal(cairo_t* cr, double y0, double y1, Rgb base);

// Sets `pattern` (a gradient, in the current units) as the source over
// (0, 0)-(w, h), computed at a quarter of the pixels each way and stretched
// smoothly: a radial gradient costs cairo some ten nanoseconds a pixel, and
// one that changes by less than a level across four pixels looks the same
// stretched. PaintSmooth paints it over the whole of that box.
void SetSmoothSource(cairo_t* cr, cairo_pattern_t* pattern, double w, double h);
void PaintSmooth(cairo_t* cr, cairo_pattern_t* pattern, double w, double h);

}  // namespace content::art
