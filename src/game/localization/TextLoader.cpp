/*
 * Turns a resource path into the text of one file in a fixed folder: the prefix is checked and cut
 * off, the rest must pass as a single file name, and only then is the disk read. A path that fails
 * a check gives nothing and leaves no log line. A file that is there but refused is logged before
 * it gives nothing.
 */
#include "game/localization/TextLoader.h"

#include "engine/Log.h"
#include "platform/Files.h"

namespace game {
namespace {

constexpr std::string_view kPrefix = "Localization/";

bool IsPlainName(std::string_view name) {
  // The character list needs its explicit length of 3: without it the view would end at the NUL,
  // which would then go unchecked.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The game's own files are a few KiB; anything near this is not one of them.
constexpr std::size_t kMaxLocalizationBytes = std::size_t(1) << 20;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  platform::FileRead read = platform::ReadRegularFile(path, kMaxLocalizationBytes);
  if (read.status == platform::FileReadStatus::Read) return std::move(read.bytes);
  if (read.status != platform::FileReadStatus::Missing)
    engine::LogError("localization: " + path.string() + " is refused: " + read.error);
  return std::nullopt;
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
