#include "content/localization/LocalizationFiles.h"

namespace content {

std::filesystem::path LocalizationFolder() {
  return std::filesystem::path(BLACKJACK_CONTENT_DIR) / "localization";
}

game::TextLoader LocalizationTextLoader() { return game::MakeLocalizationFolderLoader(LocalizationFolder()); }

}  // namespace content
