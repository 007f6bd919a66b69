// The analytics service's keys, a build setting. They live in
// "build-settings.json" under the member "analytics":
//   {"analytics": {"gameKey": "...", "secretKey": "..."}}
// The copy in the data folder wins over the one next to the binary, so a
// tester can point a build at another account without rebuilding.
// The keys are secrets: nothing here ever logs their values.
#pragma once

#include "platform/BuildSettingsFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kBuildSettingsFileName = kBuildSettingsFile;

struct AnalyticsKeys {
  std::string gameKey;
  std::string secretKey;
};

// The files to look in, in order: the data folder's, then the binary folder's.
std::vector<std::filesystem::path> AnalyticsKeyFiles(const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& binaryDir);

// The keys from the first of `files` that holds both of them. A missing file
// is skipped quietly; a damaged one, or one with keys of the wrong type, is
// logged (by path and position only) and skipped. Empty when no file has them.
std::optional<AnalyticsKeys> ReadAnalyticsKeys(const std::vector<std::filesystem::path>& files);

}  // namespace platform
