// The save file on disk: "playerInfo.dat" in the persistent data folder.
// Writing never leaves a half-written save behind, and reading never fails
// the launch: a file that cannot be read is kept aside and the game starts
// as on a first launch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "game/profile/PlayerData.h"

namespace game {

inline constexpr const char* kSaveFileName = "playerInfo.dat";
// Far above any real save (under 1 KiB); a larger file is not a save.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t(1) << 20;

std::filesystem::path SaveFilePath(const std::filesystem::path& folder);

// Writes the bytes to a temporary file beside `file` (its name plus ".tmp"),
// flushes it to disk, renames it over `file` and flushes the folder. On any
// failure the previous file is left as it was, the temporary is removed, the
// error is logged and false is returned.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Encodes the record and writes it atomically into the folder (created if missing).
bool WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data);

enum class SaveFileState {
  Loaded,   // `data` holds the saved record
  Missing,  // no save file: a first launch
  Damaged,  // a file that is not a readable save; it was moved to `keptAs`
};

struct SaveFileReadResult {
  SaveFileState state = SaveFileState::Missing;
  PlayerData data;
  std::filesystem::path keptAs;  // empty when the damaged file could not be moved

  bool StartAsFirstLaunch() const { return state != SaveFileState::Loaded; }
};

// Reads the save file of the folder. A damaged file (unreadable, too large,
// not a PlayerData message) is renamed to "playerInfo.dat.damaged-YYYYMMDD-HHMMSS"
// (with "-2", "-3"... when that name is taken; an earlier kept file is never
// replaced) and logged. A temporary left by a save that was cut short is removed.
SaveFileReadResult ReadSaveFile(const std::filesystem::path& folder);

}  // namespace game
