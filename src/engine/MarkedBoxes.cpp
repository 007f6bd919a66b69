/*
 * Turns a grid of marked cells into pixel boxes, row by row: a run of marks grows the box above it
 * when left and right edges match, else starts a new one.
 */
#include "engine/MarkedBoxes.h"

#include <algorithm>
#include <utility>

namespace engine {

std::vector<std::array<int, 4>> MarkedBoxes(const std::uint8_t* marks, int cols, int rows, int grain,
                                            int width, int height) {
  std::vector<std::array<int, 4>> boxes, open, next;
  for (int y = 0; y < rows; ++y) {
    next.clear();
    const std::uint8_t* row = marks + std::size_t(y) * std::size_t(cols);
    for (int x = 0; x < cols;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < cols && row[x]) ++x;
      // Edge cells may overhang the picture: with grain 16 and width 100, cell 6 ends at 100, not
      // 112.
      std::array<int, 4> run{start * grain, y * grain, std::min(x * grain, width),
                             std::min((y + 1) * grain, height)};
      auto above = std::find_if(open.begin(), open.end(), [&](const std::array<int, 4>& o) {
        return o[0] == run[0] && o[2] == run[2];
      });
      if (above != open.end()) {
        run[1] = (*above)[1];
        open.erase(above);
      }
      next.push_back(run);
    }
    // Boxes still in `open` met no matching run in this row, so they are complete.
    boxes.insert(boxes.end(), open.begin(), open.end());
    std::swap(open, next);
  }
  boxes.insert(boxes.end(), open.begin(), open.end());
  return boxes;
}

}  // namespace engine
