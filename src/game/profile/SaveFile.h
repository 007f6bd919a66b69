// The save file on disk: "playerInfo.dat" in the persistent data folder, with
// the previous good save beside it as "playerInfo.dat.bak".
//
// Writing never leaves a half-written save behind, and keeps the save it
// replaces as the backup when that one was good. Reading never fails the
// launch and never loses what the player had:
// - a file that is not a readable save (malformed, truncated, too large, a
//   pipe, device or folder) is damaged: it is moved aside and the backup is
//   loaded when there is a good one, else the game starts as a first launch;
// - a save that reads but lost members (missing, unknown or of another type)
//   or holds values the game never writes is kept aside (a copy) before
//   anything replaces it; the backup is loaded instead when members that carry
//   the player's progress were lost and a good backup exists;
// - a file that cannot be opened or read for any other reason (permission,
//   I/O error, no memory...) is no damage: it stays where it is, untouched,
//   and the run must not save over it; the next launch reads it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/PlayerData.h"
#include "platform/Files.h"

namespace game {

inline constexpr const char* kSaveFileName = "playerInfo.dat";
// Far above any real save (under 1 KiB); a larger file is not a save.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t(1) << 20;

std::filesystem::path SaveFilePath(const std::filesystem::path& folder);
std::filesystem::path BackupFilePath(const std::filesystem::path& folder);

// Encodes the record and writes it atomically into the folder (created if
// missing); the save it replaces becomes the backup when it reads as a good
// save. False (logged) on failure, with the errno in `errorNumber`: the
// previous save is then unchanged.
bool WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data, int* errorNumber = nullptr);

enum class SaveFileState {
  Loaded,      // `data` holds a saved record (maybe the backup's, see fromBackup)
  Missing,     // no save file and no backup: a first launch
  Damaged,     // not a readable save and no good backup; moved to `keptAs`
  Unreadable,  // could not be opened or read: left in place, must not be saved over
};

struct SaveFileReadResult {
  SaveFileState state = SaveFileState::Missing;
  PlayerData data;
  bool fromBackup = false;
  // Where the original was kept aside (moved when damaged, copied when it
  // read with lost members); empty when nothing was kept or it failed.
  std::filesystem::path keptAs;
  // Members of the loaded record that were taken from a new record's values.
  std::vector<std::string> defaulted;
  // The original needed keeping aside but could not be: saving would replace it.
  bool originalNotKept = false;
  std::string error;  // Unreadable: what failed
  int errorNumber = 0;

  bool StartAsFirstLaunch() const {
    return state == SaveFileState::Missing || state == SaveFileState::Damaged;
  }
  // False when saving would overwrite a save this run could not read, or one
  // that could not be kept aside.
  bool MaySave() const { return state != SaveFileState::Unreadable && !originalNotKept; }
};

// Reads the save file of the folder as described above. Kept-aside files are
// named "playerInfo.dat.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... when that
// name is taken; an earlier kept file is never replaced). Temporaries left by
// a save that was cut short are removed. `calls` is the file layer's seam.
SaveFileReadResult ReadSaveFile(const std::filesystem::path& folder,
                                const platform::FileCalls& calls = platform::SystemFileCalls());

}  // namespace game
