/*
 * Passes both lookups on to the platform layer and turns a store address that was not found into
 * an empty string.
 */
#include "content/settings/BuildSettings.h"

#include "platform/BuildSettingsFiles.h"
#include "platform/StoreAddress.h"

namespace content {

std::vector<std::filesystem::path> BuildSettingsFiles(const std::string& dataFolder) {
  return platform::BuildSettingsFiles(dataFolder);
}

std::string StorePageAddress(const std::string& dataFolder) {
  return platform::ReadStoreAddress(BuildSettingsFiles(dataFolder)).value_or("");
}

}  // namespace content
