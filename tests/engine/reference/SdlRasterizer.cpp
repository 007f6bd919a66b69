/*
 * Paints a draw list in order, either through an SDL renderer or, when there is a target surface,
 * straight into its pixels with SDL as the fallback. Draw advances the frame counter and repaints
 * everything or just the rectangles DirtyRegions finds changed; DrawItems clears each area and
 * hands every item that touches it to DrawDirect or DrawWithSdl. Textures and stretched copies are
 * cached by texture id and dated with the frame counter, so idle ones can be dropped. SDL queues
 * its draws, so they must be flushed before pixels are written directly.
 */
#include "engine/reference/SdlRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/reference/DirectBlit.h"

#include <cstring>

namespace engine {

// The single white pixel is stretched and tinted for items without a picture. If it cannot be
// made, white_ stays null and DrawWithSdl skips those items.
SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {
  std::uint32_t px = 0xFFFFFFFFu;
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white_) {
    SDL_UpdateTexture(white_, nullptr, &px, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
}

// The textures belong to the renderer, so this object has to go before the renderer does. Neither
// the renderer nor the target surface is freed here.
SdlRasterizer::~SdlRasterizer() {
  for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [id, e] : scaled_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  if (white_) SDL_DestroyTexture(white_);
}

namespace {

// SDL blends straight alpha; our pictures are premultiplied.
std::uint32_t Straight(std::uint32_t p) {
  // Dividing by alpha undoes the premultiplying: 0x80400000 has alpha 128 and red 64, and 64 * 255
  // / 128 gives red 127. Alpha 0 leaves early to avoid dividing by zero, and the min holds colours
  // that exceed their alpha within a byte.
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  std::uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a, b = (p & 0xFF) * 255 / a;
  return a << 24 | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
}

}  // namespace

// The caller owns the texture. On failure the result is null and `opaque` is left as it was;
// otherwise it is true only if each pixel has alpha 255.
SDL_Texture* SdlRasterizer::MakeTexture(const std::uint32_t* premultiplied, int w, int h, bool& opaque) {
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) {
    LogError(std::string("texture: ") + SDL_GetError());
    return nullptr;
  }
  const std::size_t n = std::size_t(w) * std::size_t(h);
  std::vector<std::uint32_t> straight(n);
  opaque = true;
  for (std::size_t i = 0; i < n; ++i) {
    opaque = opaque && (premultiplied[i] >> 24) == 255;
    straight[i] = Straight(premultiplied[i]);
  }
  SDL_UpdateTexture(tex, nullptr, straight.data(), w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

// Gives the picture stretched to w x h, but only from the second frame that asks for this size.
// The first request just records the frame and returns null, so a size that changes each frame
// never pays for a stretch that would be used once.
SdlRasterizer::ScaledEntry* SdlRasterizer::ScaledFor(const DrawItem& item, int w, int h) {
  if (!item.image || item.image->empty() || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  std::uint64_t key = (item.textureId * 0x100000001b3ull ^ std::uint64_t(w)) * 0x100000001b3ull ^ std::uint64_t(h);
  ScaledEntry& e = scaled_[key];
  // Asking twice within one frame does not count as seen before; only a request from an earlier
  // frame does.
  bool seenBefore = e.lastFrame != 0 && e.lastFrame != frame_;
  e.lastFrame = frame_;
  if (!e.pixels.empty()) return &e;
  if (!seenBefore) return nullptr;
  const Image& img = *item.image;
  // This surface borrows the image's pixels without copying them, so freeing it below leaves the
  // image intact. The stretch only reads from it, which is what makes the const_cast acceptable.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels.data()), img.width,
                                                        img.height, 32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Stretched while premultiplied, so edges blend as the picture does.
  if (src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) {
    e.pixels.resize(std::size_t(w) * std::size_t(h));
    // Copied row by row because SDL may pad a surface's rows beyond w * 4 bytes, while the entry's
    // rows are packed.
    for (int y = 0; y < h; ++y)
      std::memcpy(e.pixels.data() + std::size_t(y) * std::size_t(w),
                  static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch, std::size_t(w) * 4);
  }
  if (src) SDL_FreeSurface(src);
  if (dst) SDL_FreeSurface(dst);
  // After a failed stretch the entry stays empty, and the next frame that asks tries again.
  return e.pixels.empty() ? nullptr : &e;
}

// Needs an item with an image. The scan runs once per texture id, and a "no" is remembered as well
// as a colour.
std::optional<Color> SdlRasterizer::FlatColourOf(const DrawItem& item) {
  const Image& img = *item.image;
  constexpr std::size_t kSmall = 64 * 64;  // larger pictures are never one colour in this game
  if (img.pixels.empty() || img.pixels.size() > kSmall) return std::nullopt;
  auto found = flat_.find(item.textureId);
  if (found == flat_.end()) {
    const std::uint32_t first = img.pixels.front();
    bool one = true;
    for (std::uint32_t p : img.pixels) one = one && p == first;
    found = flat_.emplace(item.textureId, one ? std::optional<std::uint32_t>(first) : std::nullopt).first;
  }
  if (!found->second) return std::nullopt;
  // Premultiplied to straight alpha, then tinted as a colour mod tints.
  const std::uint32_t p = *found->second, a = p >> 24;
  // A clear picture has no colour to recover and would divide by zero below; FillOver draws
  // nothing for alpha 0.
  if (a == 0) return Color{0, 0, 0, 0};
  // FillOver premultiplies by itself, so it must be given straight colour: red 64 at alpha 128
  // becomes 0.5.
  auto channel = [&](int shift) { return float((p >> shift) & 0xFF) / float(a); };
  return Color{channel(16) * item.color.r, channel(8) * item.color.g, channel(0) * item.color.b,
               float(a) / 255.0f * item.color.a};
}

SDL_Texture* SdlRasterizer::ScaledTextureFor(const DrawItem& item, int w, int h, bool& opaque) {
  ScaledEntry* e = ScaledFor(item, w, h);
  if (!e) return nullptr;
  // Made on first request and kept in the entry, which owns it from then on.
  if (!e->texture) e->texture = MakeTexture(e->pixels.data(), w, h, e->opaque);
  opaque = e->opaque;
  return e->texture;
}

// Returns true once the item is dealt with, even if clipping left nothing to see. False means no
// pixel was touched, so SDL can draw the whole item. Needs target_ with 32-bit ARGB pixels.
bool SdlRasterizer::DrawDirect(const DrawItem& it, const SDL_Rect& sdlClip) {
  // SDL counts the pitch in bytes, PixelTarget in pixels.
  const PixelTarget target{static_cast<std::uint32_t*>(target_->pixels), target_->w, target_->h, target_->pitch / 4};
  const PixelRect clip{sdlClip.x, sdlClip.y, sdlClip.w, sdlClip.h};
  if (it.flipX || it.flipY) return false;
  if (std::fabs(it.angleDeg) >= 0.01f) {
    // A turned picture shown whole (the wheel, its shine, their labels).
    if (!it.image || it.image->empty() || (it.srcW > 0 && it.srcW < it.image->width)) return false;
    const Image& img = *it.image;
    BlendRotated(target, img.pixels.data(), img.width, img.height, img.width, it.center.x, it.center.y,
                 it.width, it.height, it.angleDeg, it.color, clip);
    return true;
  }
  // Corner and size are rounded separately to whole pixels: centre 100 and width 45 start at 77.5,
  // which becomes 78.
  const int x = int(std::lround(it.center.x - it.width * 0.5f)), y = int(std::lround(it.center.y - it.height * 0.5f));
  const int w = int(std::lround(it.width)), h = int(std::lround(it.height));
  if (!it.image || it.image->empty()) {
    FillOver(target, it.color, {x, y, w, h}, clip);
    return true;
  }
  const Image& img = *it.image;
  if (it.srcW > 0 && it.srcW < img.width) {
    // A partly filled picture at its own size shows its left part.
    if (w != it.srcW || h != img.height) return false;
    // Only srcW columns are drawn, but the stride stays the full picture width so each row starts
    // in the right place.
    BlendOver(target, img.pixels.data(), it.srcW, h, img.width, x, y, it.color, clip);
    return true;
  }
  if (w == img.width && h == img.height) {
    BlendOver(target, img.pixels.data(), w, h, w, x, y, it.color, clip);
    return true;
  }
  // Tested before ScaledFor, so a one-colour picture never gets a stretched copy.
  if (const std::optional<Color> flat = FlatColourOf(it)) {
    // One colour stretched over a large area (a popup's dim): filled, not read.
    FillOver(target, *flat, {x, y, w, h}, clip);
    return true;
  }
  if (const ScaledEntry* scaled = ScaledFor(it, w, h)) {
    BlendOver(target, scaled->pixels.data(), w, h, w, x, y, it.color, clip);
    return true;
  }
  return false;  // a size on the move: SDL stretches it with its filter
}

// The cache looks at the texture id alone, so changed pixels need a new id to show up. If a
// texture cannot be made, the white one stands in with `opaque` false and nothing is cached, so
// the next draw tries again.
SDL_Texture* SdlRasterizer::TextureFor(const DrawItem& item, bool& opaque) {
  opaque = false;
  if (!item.image || item.image->empty()) {
    opaque = true;
    return white_;
  }
  auto it = textures_.find(item.textureId);
  if (it != textures_.end()) {
    it->second.lastFrame = frame_;
    opaque = it->second.opaque;
    return it->second.texture;
  }
  const Image& img = *item.image;
  bool allOpaque = false;
  SDL_Texture* tex = MakeTexture(img.pixels.data(), img.width, img.height, allOpaque);
  if (!tex) return white_;
  textures_[item.textureId] = {tex, item.image, allOpaque, frame_};
  opaque = allOpaque;
  return tex;
}

namespace {

constexpr int kTile = 64;
// Rounded up so that the last tile covers the remainder: a width of 1080 would take 17 tiles,
// reaching to 1088.
constexpr int kTilesX = (kScreenWidth + kTile - 1) / kTile;
constexpr int kTilesY = (kScreenHeight + kTile - 1) / kTile;

Uint8 To8(float v) { return Uint8(std::clamp(int(std::lround(v * 255.0f)), 0, 255)); }

// Hashes what decides an item's look. A new DrawItem field that changes the drawing must be mixed
// in here, or incremental frames will keep showing the old pixels.
std::uint64_t Signature(const DrawItem& it) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
  auto mixf = [&](float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    mix(u);
  };
  mix(it.textureId);
  mix(std::uint64_t(it.srcW));
  mixf(it.center.x), mixf(it.center.y), mixf(it.width), mixf(it.height), mixf(it.angleDeg);
  mixf(it.color.r), mixf(it.color.g), mixf(it.color.b), mixf(it.color.a);
  mix(std::uint64_t(it.flipX) | std::uint64_t(it.flipY) << 1 | std::uint64_t(it.clipped) << 2);
  // The casts to 32 bits keep a negative clipY from spreading its sign over the half that holds
  // clipX.
  mix(std::uint64_t(std::uint32_t(it.clipX)) << 32 | std::uint32_t(it.clipY));
  mix(std::uint64_t(std::uint32_t(it.clipW)) << 32 | std::uint32_t(it.clipH));
  return h;
}

// The screen box an item can touch, rotation and clip included.
SDL_Rect Bounds(const DrawItem& it) {
  float a = it.angleDeg * kDegToRad;
  float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
  // Half extents of the turned box, plus a pixel for rounding and filtering: 100 x 50 turned by 90
  // degrees gives 26 by 51.
  float hw = (it.width * c + it.height * s) * 0.5f + 1.0f, hh = (it.width * s + it.height * c) * 0.5f + 1.0f;
  int x0 = int(std::floor(it.center.x - hw)), y0 = int(std::floor(it.center.y - hh));
  int x1 = int(std::ceil(it.center.x + hw)), y1 = int(std::ceil(it.center.y + hh));
  if (it.clipped) {
    x0 = std::max(x0, it.clipX), y0 = std::max(y0, it.clipY);
    x1 = std::min(x1, it.clipX + it.clipW), y1 = std::min(y1, it.clipY + it.clipH);
  }
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, kScreenWidth), y1 = std::min(y1, kScreenHeight);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Each tile's hash folds in the signatures of the items touching it, in draw order, so an item
// that moves, changes, vanishes or swaps its place with another marks its tiles. Tiles that differ
// from the last frame are joined into rectangles.
void SdlRasterizer::DirtyRegions(const DrawList& list, std::vector<SDL_Rect>& out) {
  std::vector<std::uint64_t> tiles(std::size_t(kTilesX * kTilesY), 0x9e3779b97f4a7c15ull);
  bounds_.clear();
  for (const DrawItem& it : list.items) {
    SDL_Rect b = Bounds(it);
    // Pushed even when empty, because DrawItems looks boxes up by item index.
    bounds_.push_back(b);
    if (b.w <= 0 || b.h <= 0) continue;
    std::uint64_t sig = Signature(it);
    // The - 1 gives the last pixel covered: a box from 64 to 127 touches tile 1 only.
    for (int ty = b.y / kTile; ty <= (b.y + b.h - 1) / kTile; ++ty)
      for (int tx = b.x / kTile; tx <= (b.x + b.w - 1) / kTile; ++tx) {
        std::uint64_t& t = tiles[std::size_t(ty * kTilesX + tx)];
        t = (t ^ sig) * 0x100000001b3ull;
      }
  }
  // `full` is also what keeps the comparison below from reading tiles_ when its size does not
  // match.
  bool full = !haveFrame_ || tiles_.size() != tiles.size() || !(lastBackground_ == list.background);
  out.clear();
  // Runs of changed tiles in each row, merged with the same run of the row above.
  std::vector<SDL_Rect> open;
  for (int ty = 0; ty < kTilesY; ++ty) {
    std::vector<SDL_Rect> rowRuns;
    for (int tx = 0; tx < kTilesX;) {
      auto changed = [&](int x) {
        std::size_t i = std::size_t(ty * kTilesX + x);
        return full || tiles[i] != tiles_[i];
      };
      if (!changed(tx)) {
        ++tx;
        continue;
      }
      // Changed tiles 2 to 4 become one run at x = 128, 192 pixels wide.
      int start = tx;
      while (tx < kTilesX && changed(tx)) ++tx;
      rowRuns.push_back({start * kTile, ty * kTile, (tx - start) * kTile, kTile});
    }
    std::vector<SDL_Rect> next;
    for (SDL_Rect r : rowRuns) {
      // Only a run with the same left edge and width can extend the one above, as the result has
      // to stay a rectangle. It takes over that run's top and adds its height.
      auto it = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& o) { return o.x == r.x && o.w == r.w; });
      if (it != open.end()) {
        r.y = it->y;
        r.h += it->h;
        open.erase(it);
      }
      next.push_back(r);
    }
    // What is still open here found no match in this row and is finished.
    for (auto& o : open) out.push_back(o);
    open = std::move(next);
  }
  for (auto& o : open) out.push_back(o);
  for (SDL_Rect& r : out) {
    r.w = std::min(r.w, kScreenWidth - r.x);
    r.h = std::min(r.h, kScreenHeight - r.y);
  }
  // From here on the hashes describe the new frame, so the caller must repaint every rectangle
  // returned or stale pixels will stay.
  tiles_ = std::move(tiles);
  haveFrame_ = true;
  lastBackground_ = list.background;
}

// Repaints one region, or everything when `region` is null. The background goes first, so
// translucent items never blend over their own earlier pixels.
void SdlRasterizer::DrawItems(const DrawList& list, const SDL_Rect* region) {
  if (target_) {
    // Draws still queued would otherwise land on top of the fill.
    if (sdlPending_) SDL_RenderFlush(renderer_);
    sdlPending_ = false;
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    SDL_FillRect(target_, region ? region : &whole,
                 SDL_MapRGB(target_->format, To8(list.background.r), To8(list.background.g), To8(list.background.b)));
  } else {
    SDL_SetRenderDrawColor(renderer_, To8(list.background.r), To8(list.background.g), To8(list.background.b), 255);
    SDL_RenderSetClipRect(renderer_, region);
    if (region)
      SDL_RenderFillRect(renderer_, region);
    else
      SDL_RenderClear(renderer_);
  }
  const SDL_Rect whole{0, 0, kScreenWidth, kScreenHeight};
  const SDL_Rect area = region ? *region : whole;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& it = list.items[i];
    if (region && i < bounds_.size()) {
      SDL_Rect inter;
      if (!SDL_IntersectRect(&bounds_[i], region, &inter)) continue;
    }
    // Narrowed to the region, since pixels outside it are not cleared and would be blended a
    // second time.
    SDL_Rect clip = area;
    if (it.clipped) {
      SDL_Rect own{it.clipX, it.clipY, it.clipW, it.clipH};
      if (!SDL_IntersectRect(&own, &area, &clip)) continue;
    }
    if (target_) {
      // Straight into the surface where it can be done, once SDL's queued
      // draws have landed; SDL for the rest.
      if (sdlPending_) SDL_RenderFlush(renderer_);
      sdlPending_ = false;
      if (DrawDirect(it, clip)) continue;
      sdlPending_ = true;
    }
    DrawWithSdl(it, clip);
  }
  // The surface must hold the finished picture when this returns.
  if (sdlPending_) SDL_RenderFlush(renderer_);
  sdlPending_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRasterizer::DrawWithSdl(const DrawItem& it, const SDL_Rect& clip) {
  SDL_RenderSetClipRect(renderer_, &clip);
  bool opaque = false;
  SDL_Texture* tex = TextureFor(it, opaque);
  if (!tex) return;
  SDL_FRect dst{it.center.x - it.width * 0.5f, it.center.y - it.height * 0.5f, it.width, it.height};
  const bool plain = std::fabs(it.angleDeg) < 0.01f && !it.flipX && !it.flipY &&
                     !(it.image && it.srcW > 0 && it.srcW < it.image->width);
  // Any texture other than white_ means the item has an image, so the reads of it.image below
  // cannot hit null.
  if (plain && tex != white_) {
    int w = int(std::lround(it.width)), h = int(std::lround(it.height));
    if (w != it.image->width || h != it.image->height) {
      bool scaledOpaque = false;
      // Takes effect without a target surface. With one, DrawDirect has already asked for this
      // size in the same frame, so an entry still empty stays empty here.
      if (SDL_Texture* scaled = ScaledTextureFor(it, w, h, scaledOpaque)) {
        tex = scaled;
        opaque = scaledOpaque;
        // Placed on whole pixels so the stretched copy is not filtered again.
        dst = {std::round(dst.x), std::round(dst.y), float(w), float(h)};
      }
    }
  }
  // Tint, alpha and blend mode stay on the texture, which several items may share, so they are set
  // for each draw.
  SDL_SetTextureColorMod(tex, To8(it.color.r), To8(it.color.g), To8(it.color.b));
  SDL_SetTextureAlphaMod(tex, To8(it.color.a));
  // An opaque picture drawn unrotated at full alpha is a plain copy, which
  // software targets do far faster than a blend.
  bool copy = opaque && To8(it.color.a) == 255 && std::fabs(it.angleDeg) < 0.01f;
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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

// An incremental draw relies on the target still holding the previous frame, as unchanged areas
// are not painted. With no changes it draws nothing.
void SdlRasterizer::Draw(const DrawList& list, bool incremental) {
  ++frame_;
  if (!incremental) {
    // The stored hashes do not describe this frame, so the next incremental draw has to start in
    // full.
    haveFrame_ = false;
    bounds_.clear();
    DrawItems(list, nullptr);
  } else {
    std::vector<SDL_Rect> dirty;
    DirtyRegions(list, dirty);
    // Many small regions cost more in per-item overhead than they save.
    if (dirty.size() > 6) {
      // The joined box may take in unchanged tiles; painting those again gives the same pixels.
      SDL_Rect all = dirty[0];
      for (const SDL_Rect& r : dirty) SDL_UnionRect(&all, &r, &all);
      dirty.assign(1, all);
    }
    for (const SDL_Rect& r : dirty) DrawItems(list, &r);
  }
  // Textures of pictures no longer drawn are let go now and then.
  if (frame_ % 300 == 0) {
    for (auto it = textures_.begin(); it != textures_.end();) {
      // An entry goes after 301 to 600 idle frames: last used in frame 10, it survives the pass at
      // 300 and goes at 600. Incremental frames skip still areas, so a picture on screen can be
      // dropped too; TextureFor rebuilds it when needed.
      if (frame_ - it->second.lastFrame > 300) {
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
      if (frame_ - it->second.lastFrame > 300) {
        // Sizes that were asked for only once hold no texture, but their entries are cleared out
        // here as well.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = scaled_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace engine
