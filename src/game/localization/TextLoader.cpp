#include "game/localization/TextLoader.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace game {
namespace {

constexpr std::string_view kPrefix = "Localization/";

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

std::string LocalizationResourcePath(std::string_view cultureName) {
  return std::string(kPrefix) + std::string(cultureName);
}

TextLoader MakeLocalizationFolderLoader(std::filesystem::path folder) {
  return [folder = std::move(folder)](std::string_view resourcePath) -> std::optional<std::string> {
    if (resourcePath.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    std::string_view name = resourcePath.substr(kPrefix.size());
    if (!IsPlainName(name)) return std::nullopt;
    return ReadFile(folder / (std::string(name) + ".json"));
  };
}

}  // namespace game
