// A world stepped by hand at a fixed frame time, with log lines captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace enginetest {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    engine::SetLogToStderr(false);
    engine::SetLogHook(
        [](bool error, std::string_view line, void* self) {
          static_cast<WorldTest*>(self)->logs.emplace_back(line);
        },
        this);
  }
  ~WorldTest() override {
    world.Shutdown();
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  int CountLogs(const std::string& part) const {
    int n = 0;
    for (auto& l : logs)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  std::vector<std::string> logs;
  std::vector<std::string> events;  // for components that record what happened to them
  engine::World world;
};

}  // namespace enginetest
