// The game's former way of drawing a draw list: SDL's software renderer over
// a surface, with a hand-written blend for upright pictures. Kept with the
// tests as the picture the compositor (engine/raster/Compositor.h) is
// checked against.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class SdlRasterizer {
 public:
  // With `target`, the surface a software renderer draws into, plain
  // pictures are blended straight into its pixels.
  explicit SdlRasterizer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
  ~SdlRasterizer();
  SdlRasterizer(const SdlRasterizer&) = delete;
  SdlRasterizer& operator=(const SdlRasterizer&) = delete;

  // Draws the whole list. When `incremental`, the target is assumed to still
  // hold the last frame drawn, and only the parts of the screen whose content
  // changed are drawn again (software targets keep their pixels; a window's
  // back buffer does not).
  void Draw(const DrawList& list, bool incremental = false);

 private:
  void DrawItems(const DrawList& list, const SDL_Rect* region);
  void DrawWithSdl(const DrawItem& item, const SDL_Rect& clip);
  void DirtyRegions(const DrawList& list, std::vector<SDL_Rect>& out);
  SDL_Texture* TextureFor(const DrawItem& item, bool& opaque);
  // The picture already scaled to w x h, for an item drawn at that size in
  // more than one frame; nullptr the first time (then it is drawn scaled).
  // A software target blends a stretched texture by stretching it anew on
  // every draw, which costs far more than blending a copy of the right size.
  SDL_Texture* ScaledTextureFor(const DrawItem& item, int w, int h, bool& opaque);
  struct Entry {
    SDL_Texture* texture;
    ImagePtr image;  // keeps the picture alive while its texture is
    bool opaque;     // every pixel fully covers: can be copied without blending
    std::uint64_t lastFrame;
  };
  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;
  std::unordered_map<std::uint64_t, Entry> textures_;
  // Draws the item into target_ itself; false when SDL has to.
  bool DrawDirect(const DrawItem& item, const SDL_Rect& clip);
  struct ScaledEntry {
    std::vector<std::uint32_t> pixels;  // premultiplied, made the second frame the size is asked for
    SDL_Texture* texture = nullptr;     // made from them when SDL draws the picture
    bool opaque = false;
    std::uint64_t lastFrame = 0;
  };
  // The picture stretched to w x h; nullptr the first time a size is asked for.
  ScaledEntry* ScaledFor(const DrawItem& item, int w, int h);
  // The one colour of a small picture that holds nothing else, tinted by the item.
  std::optional<Color> FlatColourOf(const DrawItem& item);
  std::unordered_map<std::uint64_t, std::optional<std::uint32_t>> flat_;  // by texture id
  // A blending texture from premultiplied pixels; reports whether all are opaque.
  SDL_Texture* MakeTexture(const std::uint32_t* premultiplied, int w, int h, bool& opaque);
  SDL_Surface* target_ = nullptr;
  bool sdlPending_ = false;  // SDL has queued draws not yet flushed into target_
  std::unordered_map<std::uint64_t, ScaledEntry> scaled_;
  std::uint64_t frame_ = 0;
  // Per screen tile, a hash of what the last frame drew there.
  std::vector<std::uint64_t> tiles_;
  std::vector<SDL_Rect> bounds_;
  bool haveFrame_ = false;
  Color lastBackground_;
};

}  // namespace engine
