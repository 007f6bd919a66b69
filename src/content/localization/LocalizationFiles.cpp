#include "content/localization/LocalizationFiles.h"

#include "engine/Log.h"
#include "platform/ShareFolder.h"

namespace content {

std::optional<std::filesystem::path> LocalizationFolder() {
  std::optional<std::filesystem::path> share = platform::ShareFolder();
  if (!share) return std::nullopt;
  return *share / "localization";
}

game::TextLoader LocalizationTextLoader() {
  std::optional<std::filesystem::path> folder = LocalizationFolder();
  if (folder) return game::MakeLocalizationFolderLoader(*folder);
  // Never a folder relative to wherever the game was started from: the texts
  // read as missing and the labels show their keys.
  engine::LogError("the game's share folder (share/blackjack beside the binary) is missing");
  return [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
}

}  // namespace content
