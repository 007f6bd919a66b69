// Where the localization files come from. The store asks for a text resource
// by path ("Localization/tr-TR"); the engine's resources can answer later, a
// folder of files does for now.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The resource's text, or nothing when it does not exist or cannot be read.
using TextLoader = std::function<std::optional<std::string>(std::string_view resourcePath)>;

// "Localization/" followed by the culture name.
std::string LocalizationResourcePath(std::string_view cultureName);

// Serves "Localization/<name>" from the file <folder>/<name>.json. Any other
// path, and a name that would leave the folder, reads as missing.
TextLoader MakeLocalizationFolderLoader(std::filesystem::path folder);

}  // namespace game
