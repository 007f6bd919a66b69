// The audio device over SDL_mixer. When the machine has no audio device the
// game runs silent: Open fails, and the world keeps its silent device.
#pragma once

#include <memory>

#include "engine/Audio.h"

namespace engine {

// nullptr (and one log line) when no audio device can be opened.
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace engine
