// Every picture the game's art provides, by resource path, with the function
// that draws it. The game rasterizes these at start-up (on worker threads:
// every draw function is safe to call from several threads at once).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace content::art {

struct ArtEntry {
  std::string path;  // resource path, e.g. "Textures/chips/500"
  std::function<engine::Image()> draw;
};

std::vector<ArtEntry> ArtCatalog();

}  // namespace content::art
