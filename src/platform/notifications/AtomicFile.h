// Replacing a small file so that a crash or a full disk leaves either the old
// contents or the new ones, never a mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `contents` to a temporary file beside `file`, syncs it, renames it
// over `file` and syncs the folder. On failure `file` is untouched, the
// temporary file is removed and `error` says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error);

}  // namespace platform
