// The per-user data folder: $BLACKJACK_DATA_DIR, else $XDG_DATA_HOME/blackjack,
// else ~/.local/share/blackjack. Created on demand.
#pragma once

#include <string>

namespace platform {

std::string DefaultDataFolder();
// The per-user cache folder, for what the game can make again (its drawn
// art): $XDG_CACHE_HOME/blackjack, else ~/.cache/blackjack; empty without a home.
std::string DefaultCacheFolder();
// Creates the folder (and its parents); false when it cannot be made.
bool EnsureFolder(const std::string& path);

}  // namespace platform
