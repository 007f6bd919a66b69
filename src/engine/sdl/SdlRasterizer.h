// Draws a draw list with an SDL renderer: the window's, or a software
// renderer over a surface for headless screenshots. Textures are made from
// pictures on first use and kept while they are drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/DrawList.h"

namespace engine {

class SdlRasterizer {
 public:
  explicit SdlRasterizer(SDL_Renderer* renderer);
  ~SdlRasterizer();
  SdlRasterizer(const SdlRasterizer&) = delete;
  SdlRasterizer& operator=(const SdlRasterizer&) = delete;

  void Draw(const DrawList& list);

 private:
  SDL_Texture* TextureFor(const DrawItem& item);
  struct Entry {
    SDL_Texture* texture;
    ImagePtr image;  // keeps the picture alive while its texture is
    std::uint64_t lastFrame;
  };
  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;
  std::unordered_map<std::uint64_t, Entry> textures_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
