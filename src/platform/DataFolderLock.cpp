/*
 * Locks a file with flock and keeps its descriptor in `fd_`, because closing it gives up the lock.
 * Acquire replaces a held descriptor only after the new lock is won, so a failed call leaves the
 * old lock in place.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path file = folder / kLockFileName;
  // Close-on-exec: a program the game starts must not keep the folder locked.
  const int fd =
      ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = file.string() + " is not a regular file";
    ::close(fd);
    return Result::Unavailable;
  }
  // The lock belongs to this opening of the file, so a repeated Acquire on the same folder also
  // gets HeldByAnother.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) return Result::HeldByAnother;
    error = "cannot lock " + file.string() + ": " + std::strerror(e);
    return Result::Unavailable;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Result::Locked;
}

}  // namespace platform
