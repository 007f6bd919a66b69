// The build settings the game ships ("settings/build-settings.json" beside
// the content), and the copy in the data folder that overrides them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The settings files to look in, the data folder's first.
std::vector<std::filesystem::path> BuildSettingsFiles(const std::string& dataFolder);

// The store page the rate prompt opens; empty when no file sets one.
std::string StorePageAddress(const std::string& dataFolder);

}  // namespace content
