// The window as the player left it: the desktop settings file gives the
// place, full screen and the key hints; the command line may override the
// first two; the place at the end of the run is kept for the next.
#pragma once

#include <string>

#include "app/CommandLine.h"
#include "engine/Backend.h"
#include "engine/World.h"

namespace app {

void SetUpDesktopWindow(const CommandLine& cl, const std::string& dataFolder, engine::RunOptions& options,
                        engine::World& world);

}  // namespace app
