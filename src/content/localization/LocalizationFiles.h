// Where the game's two localization files (tr-TR.json, en-US.json) live, and
// a text loader over them for the localization store.
#pragma once

#include <filesystem>
#include <optional>

#include "game/localization/TextLoader.h"

namespace content {

// Inside the game's share folder; nothing when that is missing.
std::optional<std::filesystem::path> LocalizationFolder();

// Serves "Localization/tr-TR" and "Localization/en-US" from LocalizationFolder().
game::TextLoader LocalizationTextLoader();

}  // namespace content
