// Lays out and rasterizes a text with Pango, into a picture of the given
// size, placed by its alignment. Rich text tags are understood.
#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

struct TextStyle {
  std::string text;
  std::string font = "DejaVu Sans";
  float size = 40.0f;  // pixels
  bool bold = false;
  int halign = 1;      // 0 left, 1 centre, 2 right
  int valign = 1;      // 0 top, 1 middle, 2 bottom
  bool wrap = true;
  bool rich = true;
  bool bestFit = false;
  float minSize = 10.0f;
  float maxSize = 40.0f;
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.6f};
  Color color{1, 1, 1, 1};  // text colour (rich text may override parts)
  std::vector<Sprite> inlineSprites;
};

// A w x h picture with the text drawn in it. Text that does not fit is
// shrunk (best fit) or clipped at the picture's edge.
Image RasterizeText(const TextStyle& style, int w, int h);

// Turns the rich text tags into Pango markup and escapes everything else.
std::string RichTextToMarkup(const std::string& rich, bool richEnabled);

}  // namespace engine
