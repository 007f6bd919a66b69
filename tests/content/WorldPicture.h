// Writes what a world shows now to FOLDER/NAME.png, for the picture tests
// that run when asked (their folder comes from the environment).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "engine/headless/Offscreen.h"

namespace testsupport {

inline void WritePicture(engine::World& world, const std::string& folder, const std::string& name) {
  engine::OffscreenRenderer r;
  r.Render(world);
  EXPECT_TRUE(r.WritePng(folder + "/" + name + ".png"));
}

}  // namespace testsupport
