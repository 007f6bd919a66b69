/*
 * Draws a world with no window and can save the picture as a PNG. Render fills the draw list from
 * the world and has the compositor paint it; pixels and WritePng then read the compositor's own
 * buffer, so they show what the latest Render left there.
 */
#include "engine/headless/Offscreen.h"

#include <cairo.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/raster/Compositor.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer()
    : compositor_(std::make_unique<Compositor>(kScreenWidth, kScreenHeight)) {}

// Defined here, where Compositor is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Render(World& world) {
  scene_.Build(world, list_);
  compositor_->Draw(list_, true);
}

const std::uint32_t* OffscreenRenderer::pixels() const { return compositor_->pixels(); }

bool OffscreenRenderer::WritePng(const std::string& path) const {
  const Compositor& c = *compositor_;
  // The frame is opaque, so its pixels read the same as Cairo's RGB24 ones.
  cairo_surface_t* cs = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.width(), c.height());
  cairo_surface_flush(cs);
  unsigned char* dst = cairo_image_surface_get_data(cs);
  const int dstStride = cairo_image_surface_get_stride(cs);
  // Copied row by row, as Cairo's stride is in bytes and may pad a row, while the compositor's
  // counts pixels.
  for (int y = 0; y < c.height(); ++y)
    std::memcpy(dst + std::size_t(y) * std::size_t(dstStride),
                c.pixels() + std::size_t(y) * std::size_t(c.stride()), std::size_t(c.width()) * 4);
  cairo_surface_mark_dirty(cs);
  cairo_status_t st = cairo_surface_write_to_png(cs, path.c_str());
  cairo_surface_destroy(cs);
  if (st != CAIRO_STATUS_SUCCESS) {
    LogError("screenshot: cannot write \"" + path + "\": " + cairo_status_to_string(st));
    return false;
  }
  LogInfo("screenshot: " + path);
  return true;
}

bool SaveScreenshot(World& world, const std::string& path) {
  OffscreenRenderer r;
  r.Render(world);
  return r.WritePng(path);
}

}  // namespace engine
