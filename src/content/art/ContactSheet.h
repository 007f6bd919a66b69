// Tooling for looking at the art: lays pictures out on one labelled sheet and
// writes PNG files.
#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"

namespace content::art {

struct SheetItem {
  std::string label;
  const engine::Image* image = nullptr;
};

// Pictures in rows of `columns`, each scaled by `scale`, on a dark felt-grey
// ground with its label underneath.
engine::Image ContactSheet(const std::vector<SheetItem>& items, int columns, double scale);

// A picture laid over another: centred on (x, y), scaled, turned by `angle` radians.
struct Placed {
  const engine::Image* image = nullptr;
  double x = 0, y = 0, scale = 1, angle = 0;
};
// A copy of `ground` with the pictures laid over it in order, as a mock-up of
// a screen.
engine::Image Compose(const engine::Image& ground, const std::vector<Placed>& items);

// Writes a PNG; false (and a log line) when it cannot.
bool WritePng(const engine::Image& image, const std::string& path);

}  // namespace content::art
