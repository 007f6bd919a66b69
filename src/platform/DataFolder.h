// The per-user data folder: $BLACKJACK_DATA_DIR, else $XDG_DATA_HOME/blackjack,
// else ~/.local/share/blackjack. Created on demand.
#pragma once

#include <string>

namespace platform {

std::string DefaultDataFolder();
// Creates the folder (and its parents); false when it cannot be made.
bool EnsureFolder(const std::string& path);

}  // namespace platform
