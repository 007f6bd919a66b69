#include "engine/headless/Offscreen.h"

#include <SDL.h>
#include <cairo.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/raster/SdlRasterizer.h"

namespace engine {

struct OffscreenRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlRasterizer> raster;
  SceneRenderer scene;
};

OffscreenRenderer::OffscreenRenderer() : impl_(std::make_unique<Impl>()) {
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    LogError(std::string("offscreen renderer: ") + SDL_GetError());
    return;
  }
  impl_->raster = std::make_unique<SdlRasterizer>(impl_->renderer, impl_->surface);
}

OffscreenRenderer::~OffscreenRenderer() {
  impl_->raster.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

void OffscreenRenderer::Render(World& world) {
  impl_->scene.Build(world, list_);
  if (impl_->raster) {
    impl_->raster->Draw(list_, true);
    SDL_RenderPresent(impl_->renderer);
  }
}

const std::uint32_t* OffscreenRenderer::pixels() const {
  return impl_->surface ? static_cast<const std::uint32_t*>(impl_->surface->pixels) : nullptr;
}

bool OffscreenRenderer::WritePng(const std::string& path) const {
  SDL_Surface* s = impl_->surface;
  if (!s) return false;
  // The frame is opaque, so its pixels read the same as Cairo's premultiplied ones.
  cairo_surface_t* cs = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s->w, s->h);
  cairo_surface_flush(cs);
  unsigned char* dst = cairo_image_surface_get_data(cs);
  int dstStride = cairo_image_surface_get_stride(cs);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(dst + y * dstStride, static_cast<unsigned char*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4);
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
