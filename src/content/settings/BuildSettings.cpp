#include "content/settings/BuildSettings.h"

#include "platform/ShareFolder.h"
#include "platform/StoreAddress.h"

namespace content {

std::vector<std::filesystem::path> BuildSettingsFiles(const std::string& dataFolder) {
  std::vector<std::filesystem::path> files;
  if (!dataFolder.empty()) files.push_back(std::filesystem::path(dataFolder) / "build-settings.json");
  if (auto share = platform::ShareFolder()) files.push_back(*share / "settings" / "build-settings.json");
  return files;
}

std::string StorePageAddress(const std::string& dataFolder) {
  return platform::ReadStoreAddress(BuildSettingsFiles(dataFolder)).value_or("");
}

}  // namespace content
