/*
 * Turns a draw list into SDL copies in list order, so later items land on top. Draw asks
 * TextureFor for each item's texture, which is made on first use and found again by the item's id;
 * an item without a picture gets a shared white texel that its colour tints. The frame counter
 * stamps each use of a cached texture, and a periodic sweep in Draw drops textures by that stamp.
 * Presenting the result is left to the caller.
 */
#include "engine/sdl/SdlRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace engine {

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer) : renderer_(renderer) {
  std::uint32_t px = 0xFFFFFFFFu;
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white_) {
    SDL_UpdateTexture(white_, nullptr, &px, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
}

// Must run while the renderer still exists: SDL frees a renderer's textures along with it, and
// these handles would then be stale.
SdlRasterizer::~SdlRasterizer() {
  for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
  if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlRasterizer::TextureFor(const DrawItem& item) {
  if (!item.image || item.image->empty()) return white_;
  auto it = textures_.find(item.textureId);
  if (it != textures_.end()) {
    it->second.lastFrame = frame_;
    return it->second.texture;
  }
  const Image& img = *item.image;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
  // Nothing is stored on failure, so the next draw of this picture tries again; meanwhile it shows
  // as a tinted rectangle.
  if (!tex) {
    LogError(std::string("texture: ") + SDL_GetError());
    return white_;
  }
  // SDL blends straight alpha; our pictures are premultiplied.
  std::vector<std::uint32_t> straight(img.pixels.size());
  for (std::size_t i = 0; i < img.pixels.size(); ++i) {
    std::uint32_t p = img.pixels[i];
    std::uint32_t a = p >> 24;
    if (a == 0) {
      straight[i] = 0;
    } else if (a == 255) {
      straight[i] = p;
    } else {
      // With alpha 128, a red of 64 becomes 64 * 255 / 128 = 127. A channel larger than its alpha
      // would pass 255 and spill into the neighbouring bits, hence the min.
      std::uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a, b = (p & 0xFF) * 255 / a;
      straight[i] = a << 24 | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
    }
  }
  SDL_UpdateTexture(tex, nullptr, straight.data(), img.width * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  textures_[item.textureId] = {tex, item.image, frame_};
  return tex;
}

void SdlRasterizer::Draw(const DrawList& list) {
  ++frame_;
  auto to8 = [](float v) { return Uint8(std::clamp(int(std::lround(v * 255.0f)), 0, 255)); };
  SDL_SetRenderDrawColor(renderer_, to8(list.background.r), to8(list.background.g), to8(list.background.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  bool clipping = false;
  for (const DrawItem& it : list.items) {
    if (it.clipped) {
      SDL_Rect clip{it.clipX, it.clipY, it.clipW, it.clipH};
      SDL_RenderSetClipRect(renderer_, &clip);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping = false;
    }
    SDL_Texture* tex = TextureFor(it);
    if (!tex) continue;
    // The mods stay on a texture between copies and items can share one, so both are set for each
    // item.
    SDL_SetTextureColorMod(tex, to8(it.color.r), to8(it.color.g), to8(it.color.b));
    SDL_SetTextureAlphaMod(tex, to8(it.color.a));
    SDL_FRect dst{it.center.x - it.width * 0.5f, it.center.y - it.height * 0.5f, it.width, it.height};
    SDL_Rect src{0, 0, 1, 1};
    const SDL_Rect* srcp = nullptr;
    if (it.image && it.srcW > 0 && it.srcW < it.image->width) {
      src = {0, 0, it.srcW, it.image->height};
      srcp = &src;
    }
    int flip = (it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0);
    if (std::fabs(it.angleDeg) < 0.01f && flip == 0)
      SDL_RenderCopyF(renderer_, tex, srcp, &dst);
    else
      SDL_RenderCopyExF(renderer_, tex, srcp, &dst, it.angleDeg, nullptr, SDL_RendererFlip(flip));
  }
  if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
  // Textures of pictures no longer drawn are let go now and then.
  if (frame_ % 300 == 0) {
    for (auto it = textures_.begin(); it != textures_.end();) {
      // A texture last used at frame 299 goes at frame 600; one last used at 300 is exactly 300
      // old by then and stays until 900.
      if (frame_ - it->second.lastFrame > 300) {
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace engine
