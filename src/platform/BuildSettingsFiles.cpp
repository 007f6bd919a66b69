/*
 * Builds the candidate paths without checking that a file exists; an absent folder drops its
 * entry, so the list can be empty.
 */
#include "platform/BuildSettingsFiles.h"

#include "platform/ShareFolder.h"

namespace platform {

std::vector<std::filesystem::path> BuildSettingsFiles(const std::filesystem::path& dataFolder) {
  std::vector<std::filesystem::path> files;
  if (!dataFolder.empty()) files.push_back(dataFolder / kBuildSettingsFile);
  if (auto share = ShareFolder()) files.push_back(*share / "settings" / kBuildSettingsFile);
  return files;
}

}  // namespace platform
