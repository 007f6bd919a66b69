// The coach's own file, "coach.json" in the data folder: its switch, its
// threshold and the player's figures since the profile began. It is kept
// apart from the save record, which other versions of the game must go on
// reading as it is.
#pragma once

#include <filesystem>

#include "game/strategy/CoachBook.h"

namespace game::strategy {

inline constexpr const char* kCoachFileName = "coach.json";

struct CoachFile {
  CoachSettings settings;
  CoachFigures totals;
  // False when the file is there but could not be read (an error, not
  // damage): writing would replace what it holds, so this run keeps it.
  bool mayWrite = true;
};

// Reads the folder's file. A missing file gives the defaults (coach off, no
// figures); a file that is not the coach's (unreadable as it, impossible
// figures) is moved aside as "coach.json.damaged", logged, and the defaults
// are used. Never throws.
CoachFile LoadCoachFile(const std::filesystem::path& folder);

// Replaces the file whole (write to a temporary, sync, rename); false,
// logged, on failure or when `file.mayWrite` is false.
bool SaveCoachFile(const std::filesystem::path& folder, const CoachFile& file);

}  // namespace game::strategy
