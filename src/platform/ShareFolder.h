// Where the game's read-only files (the localization texts) live: beside the
// binary, in "../share/blackjack" as installed under a prefix, or in
// "share/blackjack" as the build folder lays them out. Found from the
// binary's own path, so an installed game needs neither its source nor its
// build folder, and runs from any working folder.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The folder this program runs from, or nothing when it cannot be told.
std::optional<std::filesystem::path> ExecutableFolder();

// The first of the two places above that exists, for a binary in `binFolder`.
std::optional<std::filesystem::path> ShareFolderFor(const std::filesystem::path& binFolder);

// ShareFolderFor(ExecutableFolder()).
std::optional<std::filesystem::path> ShareFolder();

}  // namespace platform
