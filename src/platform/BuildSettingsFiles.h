// Where the build's settings file ("build-settings.json": the store address,
// the rewarded-video service, analytics) is looked for, in order: a copy in
// the data folder wins over the one the game ships in its share folder.
#pragma once

#include <filesystem>
#include <vector>

namespace platform {

inline constexpr const char* kBuildSettingsFile = "build-settings.json";

std::vector<std::filesystem::path> BuildSettingsFiles(const std::filesystem::path& dataFolder);

}  // namespace platform
