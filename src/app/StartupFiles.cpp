/*
 * Checks the script file and the data folder's lock before a run, and returns false with a message
 * ready to print when the game should not start.
 */
#include "app/StartupFiles.h"

#include "engine/Log.h"
#include "platform/Files.h"

namespace app {

bool LoadScript(const std::string& file, engine::Script& out, std::string& error) {
  const platform::FileRead text = platform::ReadRegularFile(file, kMaxScriptBytes);
  if (text.status != platform::FileReadStatus::Read) {
    // Only a missing file gets fixed wording; any other failed status passes on the reader's own
    // error text.
    const std::string why = text.status == platform::FileReadStatus::Missing ? "no such file" : text.error;
    error = "blackjack: cannot read script \"" + file + "\": " + why;
    return false;
  }
  std::string lineError;
  if (!engine::ParseScript(text.bytes, out, lineError)) {
    error = "blackjack: " + file + ": " + lineError;
    return false;
  }
  return true;
}

bool ClaimDataFolder(const std::string& folder, platform::DataFolderLock& lock, std::string& error) {
  std::string why;
  switch (lock.Acquire(folder, why)) {
    case platform::DataFolderLock::Result::Locked:
      return true;
    case platform::DataFolderLock::Result::HeldByAnother:
      error = "blackjack: another copy of the game is running on the data folder \"" + folder + "\"";
      return false;
    // Returns true without the lock being held and leaves error untouched, so the caller cannot
    // tell this from Locked.
    case platform::DataFolderLock::Result::Unavailable:
      engine::LogError("data folder lock: " + why);
      return true;
  }
  return true;
}

}  // namespace app
