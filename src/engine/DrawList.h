// What one frame shows: textured quads in drawing order, in screen pixels
// of the reference screen with the origin at the top-left corner (as the
// picture is stored). Both backends draw the same list, so the window and
// a headless screenshot show the same picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiOrder.h"

namespace engine {

class World;
class Text;

struct DrawItem {
  ImagePtr image;  // null: a plain rectangle of `color`
  std::uint64_t textureId = 0;
  int srcW = 0;  // horizontal part of the image shown (fill), 0: all
  Vec2 center;   // of the quad, pixels, y down
  float width = 0, height = 0;
  float angleDeg = 0;  // clockwise on screen
  bool flipX = false, flipY = false;
  Color color;
  bool clipped = false;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

struct DrawList {
  Color background{0, 0, 0, 1};
  std::vector<DrawItem> items;
  std::uint64_t hash = 0;  // equal hashes: the same picture
};

// Builds the draw list of a world; keeps the rendered texts between frames.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  void Build(World& world, DrawList& out);
  // Texts are set at `detail` picture pixels per reference pixel (a window
  // larger or smaller than the reference screen), their size on screen kept.
  // After a change, the texts shown are set again a few a frame, each
  // stretched until then.
  void SetDetail(float detail);
  float detail() const { return detail_; }

 private:
  ImagePtr TextImage(const Text& text, float pixelScale, int w, int h, std::uint64_t& id);
  // The size a text is set at: its scale and its box in pixels.
  struct TextRaster {
    float scale = 0;
    int w = 0, h = 0;
    bool operator==(const TextRaster&) const = default;
  };
  struct CachedText {
    std::weak_ptr<const Object> owner;  // the text component it was made for
    std::string key;                    // what it says and how
    ImagePtr image;
    std::uint64_t id = 0;
    std::uint64_t lastFrame = 0;
    TextRaster raster;   // the picture's
    TextRaster pending;  // asked for lately, and for how many frames running
    int settled = 0;
    float detail = 1.0f;  // the detail it was set at
  };
  // By the text component drawn; a text not drawn for a while is dropped.
  std::unordered_map<const Text*, CachedText> texts_;
  std::vector<UiNode> nodes_;  // kept to spare the allocation each frame
  std::uint64_t frame_ = 0;
  float detail_ = 1.0f;
  int detailRemakes_ = 0;  // texts set again this frame for a new detail
};

}  // namespace engine
