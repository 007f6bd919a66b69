// One game per data folder: the running game holds an exclusive lock on
// "blackjack.lock" in its data folder for the whole run, so a second copy on
// the same folder can tell and leave before it reads or writes anything. The
// lock goes with the process (also when it is killed); the file stays.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

inline constexpr const char* kLockFileName = "blackjack.lock";

class DataFolderLock {
 public:
  enum class Result {
    Locked,         // this process holds the folder
    HeldByAnother,  // another running copy holds it
    Unavailable,    // no lock could be taken (read-only folder, no locking): `error` says why
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the folder's lock without waiting.
  Result Acquire(const std::filesystem::path& folder, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace platform
