// Components with a colour that animation states can fade and tint
// (sprites, UI images, texts).
#pragma once

#include "engine/Math.h"

namespace engine {

class Colored {
 public:
  virtual ~Colored() = default;
  Color color;
};

}  // namespace engine
