// The game clock. All game timing reads `time` and `deltaTime`, which the
// time scale speeds up or slows down; `unscaled*` follow the wall clock.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  double time = 0.0;              // scaled seconds since start
  float deltaTime = 0.0f;         // scaled seconds of the current frame
  float timeScale = 1.0f;         // 1.3 in fast mode
  double unscaledTime = 0.0;      // real seconds since start
  float unscaledDeltaTime = 0.0f; // real seconds of the current frame
  std::uint64_t frameCount = 0;   // frames completed
  float fixedDeltaTime = 0.02f;   // physics step, in scaled seconds
  int targetFrameRate = 60;       // the window's frame cap; <= 0: uncapped
  int vSyncCount = 1;             // 1: wait for every vertical blank
};

}  // namespace engine
