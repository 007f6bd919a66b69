/*
 * Picks per-user folders from environment variables, where one that is set but empty counts as
 * unset. The paths are only named here; EnsureFolder makes them.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string DefaultDataFolder() {
  if (const char* d = std::getenv("BLACKJACK_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/blackjack";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/blackjack";
  // Relative, so it lands in the working directory.
  return ".blackjack";
}

std::string DefaultCacheFolder() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/blackjack";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.cache/blackjack";
  return {};
}

bool EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Asked separately because create_directories also returns false for a folder that already
  // exists.
  return std::filesystem::is_directory(path, ec);
}

}  // namespace platform
