/*
 * Follows the /proc/self/exe link to the running binary, takes its folder, and probes two places
 * from there for the data folder. A file system error becomes an empty optional.
 */
#include "platform/ShareFolder.h"

#include <system_error>

namespace platform {

std::optional<std::filesystem::path> ExecutableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

// For /usr/bin this tries /usr/share/blackjack, then /usr/bin/share/blackjack.
std::optional<std::filesystem::path> ShareFolderFor(const std::filesystem::path& binFolder) {
  for (const std::filesystem::path& candidate :
       {binFolder.parent_path() / "share" / "blackjack", binFolder / "share" / "blackjack"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ShareFolder() {
  std::optional<std::filesystem::path> bin = ExecutableFolder();
  if (!bin) return std::nullopt;
  return ShareFolderFor(*bin);
}

}  // namespace platform
