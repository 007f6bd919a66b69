// Marks on a grid of squares (the screen tiles that changed, the parts of a
// picture drawn again) as a few boxes of pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// The marked squares of a `cols` x `rows` grid (row by row, nonzero:
// marked) of squares `grain` pixels wide over a width x height picture, as
// boxes {x0, y0, x1, y1} (x1, y1 exclusive, within the picture): runs of
// marked squares along each row, a run merged with the same run of the row
// above.
std::vector<std::array<int, 4>> MarkedBoxes(const std::uint8_t* marks, int cols, int rows, int grain,
                                            int width, int height);

}  // namespace engine
