// A sprite drawn in world space, in the order of its sorting order (higher
// on top), then of its depth (smaller z on top), then of the hierarchy.
#pragma once

#include "engine/Colored.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

class SpriteRenderer : public Component<SpriteRenderer>, public Colored {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s, int order = 0) : sprite(std::move(s)), sortingOrder(order) {}
  Sprite sprite;
  int sortingOrder = 0;
  bool flipX = false;
  // Draw at this size in world units instead of the sprite's own (0: own size).
  Vec2 size;
};

}  // namespace engine
