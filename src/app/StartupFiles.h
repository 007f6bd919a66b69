// The files the game claims before it runs: the input script (read whole,
// bounded) and the data folder (one game at a time).
#pragma once

#include <string>

#include "engine/Backend.h"
#include "platform/DataFolderLock.h"

namespace app {

// Far above any real script; a larger (or endless) file is refused.
inline constexpr std::size_t kMaxScriptBytes = std::size_t(1) << 20;

// Reads and parses the script file; false with a one-line message naming
// the file and, for a bad line, its number.
bool LoadScript(const std::string& file, engine::Script& out, std::string& error);

// Takes the data folder's lock. False (with the message for the player) only
// when another running copy holds it; a folder that cannot be locked at all
// is logged and the game runs on.
bool ClaimDataFolder(const std::string& folder, platform::DataFolderLock& lock, std::string& error);

}  // namespace app
