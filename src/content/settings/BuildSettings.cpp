#include "content/settings/BuildSettings.h"

#include "platform/StoreAddress.h"

namespace content {

std::vector<std::filesystem::path> BuildSettingsFiles(const std::string& dataFolder) {
  std::vector<std::filesystem::path> files;
  if (!dataFolder.empty()) files.push_back(std::filesystem::path(dataFolder) / "build-settings.json");
  files.push_back(std::filesystem::path(BLACKJACK_CONTENT_DIR) / "settings" / "build-settings.json");
  return files;
}

std::string StorePageAddress(const std::string& dataFolder) {
  return platform::ReadStoreAddress(BuildSettingsFiles(dataFolder)).value_or("");
}

}  // namespace content
