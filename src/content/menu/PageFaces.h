// The still layers of each menu page and themed table (shadow, card, the
// page's pictures, its glints) painted once into one picture, its face. The
// strip rescales every page on every frame while it moves; one picture to
// scale instead of four to seven keeps that frame cheap. What the strip
// animates (the overlay's alpha, the item's scale) stays apart.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"

namespace content::menu {

// A picture on a strip item: item units from its middle, y up; `angle`
// counter-clockwise in degrees, as the item's children are turned.
struct Layer {
  const char* name;
  engine::Vec2 at, size;
  std::string sprite;
  float angle = 0;
};

// The layers of page 0..2 and of the themed table 0..5 under the menu, bottom first.
std::vector<Layer> PageLayers(int page);
std::vector<Layer> TableLayers(int item);

// Where a face lies on its item (item units, y up) for layers over an item
// of `size` whose first opaque layer (the card) is `cardPixels` large.
struct FacePlace {
  engine::Vec2 at, size;
  int width = 0, height = 0;  // its picture, pixels
  int left = 0, top = 0;      // its corner, pixels from the item's top-left corner
};
FacePlace PlaceFace(const std::vector<Layer>& layers, engine::Vec2 itemSize, engine::Vec2 cardPixels);

std::string PageFacePath(int page);
std::string TableFacePath(int item);

// Registers the faces of every page and table; `draw` paints a layer's picture by its path.
void RegisterFaces(engine::Resources& resources,
                   const std::function<engine::Image(const std::string& path)>& draw);

}  // namespace content::menu
